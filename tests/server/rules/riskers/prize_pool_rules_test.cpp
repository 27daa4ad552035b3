/*
 * Draws from a prize pool as a client would and checks the price, the prizes and the time of the
 * next free draw. The pool's state arrives as a push after a query, while the prizes come in the
 * reply to the draw. Purse and bag are set directly on the stored player between draws, so that
 * one reason for success or refusal is left at a time.
 */
#include <gmock/gmock.h>

#include "server/rules/economy/goods.h"
#include "support/server/starter_ids.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

constexpr int32_t kHarpString = 9, kMeadowPool = 1, kSingle = 0, kTen = 1;

class PrizePoolRules : public testing::Test {
 protected:
  PrizePoolRules() : seed(server.Seed("ada")), ada(server.LogIn("ada")) { seed.Level(3).Building(kHouse); }

  // The query's answer is read from the newest push. Without one it records a failure and returns
  // an empty message, so the caller's checks fail instead of reading past the end.
  proto::PrizePoolInfo Pool() {
    ada.Ask(proto::C2S_QueryPrizePoolGroup());
    const auto pushes = ada.Pushes<proto::Task_PrizePoolGroup>();
    EXPECT_FALSE(pushes.empty());
    if (pushes.empty() || pushes.back().prize_pool_info_size() == 0) return {};
    return pushes.back().prize_pool_info(0);
  }
  proto::S2C_ExtractPrizePool Draw(int32_t type) {
    proto::C2S_ExtractPrizePool request;
    request.set_type(type);
    request.set_config_id(kMeadowPool);
    return ada.Ask(request);
  }
  int64_t Count(int32_t item) { return CountOf(server.GetPlayer("ada"), item); }
  // Both are cleared because diamonds can stand in for missing strings.
  void EmptyPurse() {
    seed.With([](Context& context) {
      SetCount(context, kHarpString, 0);
      SetCount(context, kDiamond, 0);
    });
  }

  TestServer server;
  PlayerSeed seed;
  TestClient ada;
};

TEST_F(PrizePoolRules, TheSingleDrawIsFreeOnceItsTimeHasComeAndThenCostsAString) {
  const proto::PrizePoolInfo pool = Pool();
  ASSERT_EQ(pool.config_id(), kMeadowPool);
  EXPECT_GT(pool.next_free_extract(), 0) << "a free time is never kept as 0";
  EXPECT_LE(pool.next_free_extract(), server.Now());

  // With nothing to pay with, a draw that succeeds must have been free.
  EmptyPurse();
  const size_t riskers = server.GetPlayer("ada").riskers_size();
  const auto free = Draw(kSingle);
  ASSERT_EQ(free.code().msg(), proto::OK);
  const proto::ExtractPrizeResult& result = free.extract_prize_result();
  // A prize is either an adventurer or items. Several item ids still count as one prize, hence the
  // 0 or 1.
  EXPECT_EQ(result.risker_id_size() + (result.item_id_size() > 0 ? 1 : 0), 1) << "one draw, one prize";
  EXPECT_EQ(server.GetPlayer("ada").riskers_size(), riskers + result.risker_id_size());
  const proto::PrizePoolInfo after = Pool();
  EXPECT_GT(after.next_free_extract(), server.Now()) << "the next free draw lies ahead";

  EXPECT_NE(Draw(kSingle).code().msg(), proto::OK) << "neither strings nor diamonds to pay with";
  seed.Item(kHarpString, 3);
  ASSERT_EQ(Draw(kSingle).code().msg(), proto::OK);
  EXPECT_EQ(Count(kHarpString), 2);
  EXPECT_EQ(Pool().next_free_extract(), after.next_free_extract()) << "a paid draw leaves the free time";
}

TEST_F(PrizePoolRules, TenDrawsPayOnTheServerAndNeedTenFreeBagPlaces) {
  // Four strings do not cover ten draws, so the rest of the price has to come out of the diamonds.
  seed.Item(kHarpString, 4).Diamonds(2000);
  const int64_t diamonds = Count(kDiamond);
  const auto ten = Draw(kTen);
  ASSERT_EQ(ten.code().msg(), proto::OK);
  const proto::ExtractPrizeResult& result = ten.extract_prize_result();
  EXPECT_EQ(Count(kHarpString), 0) << "the strings that there are";
  EXPECT_LT(Count(kDiamond), diamonds) << "and diamonds for those that are short";
  for (const int64_t id : result.risker_id()) {
    const auto pushes = ada.Pushes<proto::Task_RiskerInfo>();
    EXPECT_TRUE(std::ranges::any_of(pushes, [&](const auto& push) { return push.risker_info(0).risker_id() == id; }));
  }

  seed.With([](Context& context) {
    int64_t taken = 0;
    // Each stack in the main bag adds 1 and the others add 0. With 12 places taken the size
    // becomes 21, one place short of what ten draws need.
    for (const proto::Item& stack : context.player.role().items()) taken += stack.barn_type() == proto::BT_MAIN;
    context.player.mutable_role()->set_package_max_size(static_cast<int32_t>(taken + 9));
  });
  seed.Item(kHarpString, 20);
  EXPECT_EQ(Draw(kTen).code().msg(), kWarehouseFull) << "nine free places";
  EXPECT_EQ(Count(kHarpString), 20) << "a refused draw costs nothing";
}

}  // namespace
}  // namespace test
