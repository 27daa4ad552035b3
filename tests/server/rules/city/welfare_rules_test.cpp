/*
 * Covers two kinds of gifts: the rewards of the first seven days and the cards drawn while online.
 * Claims go out as requests, while the state of each day or draw is read from the latest notice
 * pushed to `ada`. The clock is advanced by whole days or by the wait between draws, and what was
 * really given is measured in the player's goods.
 */
#include <gmock/gmock.h>

#include "server/rules/economy/goods.h"
#include "support/engine/log_watch.h"
#include "support/server/test_server.h"

namespace test {
namespace {

constexpr int32_t kGold = 1, kDiamond = 2;
constexpr double kDaySeconds = 24 * 60 * 60;

class WelfareRules : public testing::Test {
 protected:
  proto::ErrorMessage Claim(int32_t day) {
    proto::C2S_GetSevenDayLoginWelfare request;
    request.set_day(day);
    return ada.Ask(request).result().msg();
  }
  // With no notice yet, an empty one is returned, since `back` must not be called on an empty
  // list.
  proto::Task_SevenLoginWelfareNotice LastSignIn() {
    const auto pushes = ada.Pushes<proto::Task_SevenLoginWelfareNotice>();
    return pushes.empty() ? proto::Task_SevenLoginWelfareNotice() : pushes.back();
  }
  // One number per day, as the checks below show: 0 waits for its day, 1 can be claimed, 2 has
  // been claimed.
  std::vector<int32_t> States() {
    std::vector<int32_t> states;
    // The notice is kept in a variable for the loop's sake: a loop directly over a part of the
    // returned temporary could outlive it.
    const proto::Task_SevenLoginWelfareNotice last = LastSignIn();
    for (const auto& day : last.welfare()) states.push_back(day.welfare_state());
    return states;
  }
  int64_t Count(int32_t item) { return server::CountOf(server.GetPlayer("ada"), item); }

  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
};

TEST_F(WelfareRules, EachDayIsClaimedOnceFromItsDayOnAndTheNewDayIsTold) {
  ada.Ask(proto::C2S_CastleInitComplete());
  EXPECT_EQ(LastSignIn().cur_to_day(), 1);
  EXPECT_THAT(States(), testing::ElementsAre(1, 0, 0, 0, 0, 0, 0));
  const int64_t gold = Count(kGold), diamonds = Count(kDiamond);

  // On day 1 the second day is still closed, and 8 lies beyond the seven.
  EXPECT_NE(Claim(2), proto::OK) << "tomorrow's reward waits";
  EXPECT_NE(Claim(8), proto::OK) << "no such day";
  // Sent by hand because `Claim` hands back only the code, and the new state of the day in the
  // reply is wanted too.
  const auto claimed = ada.Ask([] {
    proto::C2S_GetSevenDayLoginWelfare request;
    request.set_day(1);
    return request;
  }());
  EXPECT_EQ(claimed.result().msg(), proto::OK);
  EXPECT_EQ(claimed.welfare().welfare_state(), 2);
  EXPECT_EQ(Count(kGold), gold + 500);
  EXPECT_EQ(Count(kDiamond), diamonds + 20);
  EXPECT_NE(Claim(1), proto::OK) << "once only";
  EXPECT_EQ(Count(kGold), gold + 500);

  const size_t told = ada.Pushes<proto::Task_SevenLoginWelfareNotice>().size();
  // The new day has to be told by itself: no request is sent between the two counts of notices.
  server.AdvanceClock(kDaySeconds);
  EXPECT_GT(ada.Pushes<proto::Task_SevenLoginWelfareNotice>().size(), told);
  EXPECT_EQ(LastSignIn().cur_to_day(), 2);
  EXPECT_THAT(States(), testing::ElementsAre(2, 1, 0, 0, 0, 0, 0));
  EXPECT_EQ(LastSignIn().welfare(1).login_mill_second_can_receive(),
            LastSignIn().welfare(0).login_mill_second_can_receive() + 24 * 60 * 60 * 1000);
}

TEST_F(WelfareRules, BuildingsAndAdventurersAreGivenToo) {
  // Six days after day 1 it is day 7, so all seven rewards are open and can be claimed in any
  // order.
  server.AdvanceClock(6 * kDaySeconds);
  const size_t riskers = server.GetPlayer("ada").riskers_size();
  EXPECT_EQ(Claim(5), proto::OK);
  const auto free = server.GetPlayer("ada").free_buildings();
  ASSERT_EQ(free.size(), 1);
  EXPECT_EQ(free[0].config_id(), 21);
  EXPECT_EQ(free[0].nums(), 3);
  EXPECT_EQ(Claim(7), proto::OK);
  EXPECT_EQ(server.GetPlayer("ada").riskers_size(), riskers + 1);
  EXPECT_EQ(server.GetPlayer("ada").riskers().rbegin()->config_id(), 8);
  EXPECT_EQ(Claim(3), proto::OK) << "a missed day is still there";
}

TEST_F(WelfareRules, CardsAreDrawnFromTheBandAfterTheirWaitAndAFewADay) {
  ada.Ask(proto::C2S_CastleInitComplete());
  const auto pushes = ada.Pushes<proto::Task_OnlineRewardWelfareNotice>();
  ASSERT_FALSE(pushes.empty());
  EXPECT_EQ(pushes.back().all_free_gift_count(), 5);
  EXPECT_EQ(pushes.back().get_gift_count(), 0);

  // Item and amount of each card, in the order that the reply's index refers to.
  const std::vector<std::pair<int32_t, int64_t>> pool{{1, 200}, {2, 5}, {101, 10}, {102, 10}, {201, 3}};
  for (int draw = 0; draw < 5; ++draw) {
    const int64_t before_gold = Count(kGold), before_diamonds = Count(kDiamond), before_wood = Count(101),
                  before_stone = Count(102), before_bread = Count(201);
    const auto reply = ada.Ask(proto::C2S_GetOnlineRewardWelfare());
    ASSERT_EQ(reply.result().msg(), proto::OK) << draw;
    // Stops the test before an index outside the five cards is used on the pool.
    ASSERT_TRUE(reply.select_idx() >= 0 && reply.select_idx() < 5);
    const auto [item, count] = pool[reply.select_idx()];
    const std::vector<int64_t> gains{Count(kGold) - before_gold, Count(kDiamond) - before_diamonds,
                                     Count(101) - before_wood, Count(102) - before_stone, Count(201) - before_bread};
    // The draw may fall on any card, so the check follows it: the drawn item grows by its amount,
    // the other four by nothing.
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(gains[i], pool[i].first == item ? count : 0) << draw;
    const auto told = ada.Pushes<proto::Task_OnlineRewardWelfareNotice>().back();
    EXPECT_EQ(told.get_gift_count(), draw + 1);
    EXPECT_EQ(told.cd_mill_second(), 600 * 1000);
    EXPECT_NE(ada.Ask(proto::C2S_GetOnlineRewardWelfare()).result().msg(), proto::OK) << "the wait is not over";
    // Exactly the 600 seconds of the wait, the same as the 600,000 ms in the notice.
    server.AdvanceClock(600);
  }
  // The last wait is over by now, so it is the daily limit of five that refuses this draw.
  EXPECT_NE(ada.Ask(proto::C2S_GetOnlineRewardWelfare()).result().msg(), proto::OK) << "the day's cards are drawn";
  server.AdvanceClock(kDaySeconds);
  EXPECT_EQ(ada.Pushes<proto::Task_OnlineRewardWelfareNotice>().back().get_gift_count(), 0);
  EXPECT_EQ(ada.Ask(proto::C2S_GetOnlineRewardWelfare()).result().msg(), proto::OK) << "a new day";
}

}  // namespace
}  // namespace test
