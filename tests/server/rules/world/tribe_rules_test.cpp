/*
 * Follows the tribes from the first meeting through unlocking and friendship rewards to the orders
 * they send. The city level is raised and the clock moved on, so that the rules notice new tribes;
 * friendship is then written into the record or won by delivering an order. Replies, the stored
 * record and pushed tasks are compared, since a claim or a delivery has to agree in each of them.
 * Pushes add up over the life of the client, so later checks expect totals.
 */
#include "game/config/tables/rows/commission_rows.h"
#include "server/rules/buildings/packing.h"
#include "server/rules/commissions/commissions.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"
#include "support/engine/log_watch.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

// The river folk are met at city level 3, the hill clans at 5. The river folk's first level pays 200 gold for 30
// friendship, the second a flower bed for 60, and their seventh is the top.
constexpr int32_t kRiverFolk = 1, kHillClans = 2, kFlowerBed = 21, kRiverOrder = 4101;

class TribeRules : public testing::Test {
 protected:
  // Asks as the client would, so it shows the list that the server sends out; Tribe below reads
  // the stored record instead.
  std::vector<proto::TribeInfo> Tribes() {
    const auto reply = ada.Ask(proto::C2S_QueryUnlockTribe());
    return {reply.tribe_info().begin(), reply.tribe_info().end()};
  }
  proto::TribeInfo Tribe(int32_t id) {
    return RecordOf(server.GetPlayer("ada").tribes(), &proto::TribeInfo::tribe_id, id);
  }
  proto::S2C_ReceiveTribeFriendReward Claim(int32_t id) {
    proto::C2S_ReceiveTribeFriendReward request;
    request.set_tribe_id(id);
    return ada.Ask(request);
  }
  // Overwrites level and friendship without running any rule. A tribe that has not been met has no
  // record here, and then nothing changes.
  void SetFriendship(int32_t id, int32_t level, int32_t exp) {
    seed.With([&](Context& context) {
      for (proto::TribeInfo& tribe : *context.player.mutable_tribes()) {
        if (tribe.tribe_id() != id) continue;
        tribe.set_current_level(level);
        tribe.set_current_friend_exp(exp);
      }
    });
  }
  // The clock has to move after the level is set, because tribes are met and unlocked as time
  // passes.
  void MeetAtLevel(int32_t level) {
    seed.Level(level);
    server.AdvanceClock(2);
  }

  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
};

TEST_F(TribeRules, TribesAreMetWhenTheirFeatureOpensAndUnlockedByTheirConditions) {
  // No record exists at all before the feature opens, which is different from a tribe that is met
  // and locked: that one has a record at level 0.
  EXPECT_TRUE(Tribes().empty()) << "the feature opens at city level 3";
  MeetAtLevel(3);
  const auto met = Tribes();
  ASSERT_EQ(met.size(), 2);
  EXPECT_EQ(met[0].tribe_id(), kRiverFolk);
  EXPECT_EQ(met[0].current_level(), 1);
  EXPECT_EQ(met[1].tribe_id(), kHillClans);
  EXPECT_EQ(met[1].current_level(), 0) << "met, and locked";
  // A locked tribe is refused for its condition, whereas an unlocked one with too little
  // friendship gets kNothingToClaim.
  EXPECT_EQ(Claim(kHillClans).code().msg(), kConditionNotMet);
  auto unlocked = ada.Pushes<proto::Task_UnlockTribe>();
  ASSERT_EQ(unlocked.size(), 1);
  ASSERT_EQ(unlocked[0].unlock_tribe_info_size(), 1);
  // The push names only the tribe that was unlocked, not the one that was merely met.
  EXPECT_EQ(unlocked[0].unlock_tribe_info(0).tribe_id(), kRiverFolk);

  MeetAtLevel(5);
  unlocked = ada.Pushes<proto::Task_UnlockTribe>();
  ASSERT_EQ(unlocked.size(), 2);
  EXPECT_EQ(unlocked[1].unlock_tribe_info(0).tribe_id(), kHillClans);
  EXPECT_EQ(Tribe(kHillClans).current_level(), 1);
  server.AdvanceClock(5);
  EXPECT_EQ(ada.Pushes<proto::Task_UnlockTribe>().size(), 2) << "once";
}

// A level's reward is paid once, when its friendship is full; what is left over counts towards the next.
TEST_F(TribeRules, AFullLevelIsClaimedOnceAndLeadsToTheNext) {
  MeetAtLevel(5);
  EXPECT_EQ(Claim(kRiverFolk).code().msg(), kNothingToClaim) << "no friendship yet";
  // The first level needs 30, so 35 is enough for one claim and 5 carry over to level 2. Those 5
  // fall short of the 60 needed there, which is why the second claim is refused.
  SetFriendship(kRiverFolk, 1, 35);
  const int64_t gold = CountOf(server.GetPlayer("ada"), kGold);
  const auto claimed = Claim(kRiverFolk);
  ASSERT_EQ(claimed.code().msg(), proto::OK);
  EXPECT_EQ(claimed.tribe_info().current_level(), 2);
  EXPECT_EQ(claimed.tribe_info().current_friend_exp(), 5);
  EXPECT_EQ(CountOf(server.GetPlayer("ada"), kGold), gold + 200);
  EXPECT_EQ(Claim(kRiverFolk).code().msg(), kNothingToClaim) << "once";
  EXPECT_EQ(CountOf(server.GetPlayer("ada"), kGold), gold + 200);

  SetFriendship(kRiverFolk, 2, 60);
  ASSERT_EQ(Claim(kRiverFolk).code().msg(), proto::OK);
  EXPECT_EQ(FreeCountOf(server.GetPlayer("ada"), kFlowerBed), 1) << "a flower bed to place";
  EXPECT_EQ(ada.Pushes<proto::Task_UpdateTribe>().back().update_tribe_info().current_level(), 3);

  // With 999 friendship the amount cannot be the reason for the refusal; level 7 has nothing after
  // it.
  SetFriendship(kRiverFolk, 7, 999);
  EXPECT_EQ(Claim(kRiverFolk).code().msg(), kNothingToClaim) << "the top level";
  EXPECT_NE(Claim(99).code().msg(), proto::OK) << "no such tribe";
}

// Only an unlocked tribe sends orders; what it orders wins its friendship, which the delivery adds to the tribe before
// it tells the client that the order succeeded.
TEST_F(TribeRules, ADeliveredTribeOrderWinsItsFriendship) {
  MeetAtLevel(3);
  seed.Feature(177);
  server.AdvanceClock(2);
  proto::CommissionInfo order;
  // One visit to the record does two things: it checks the orders that the server drew, then turns
  // one of them into an order with known values.
  seed.With([&](Context& context) {
    for (proto::CommissionInfo& each : *context.player.mutable_commissions()) {
      ASSERT_NE(each.config_id(), 4102) << "the hill clans are locked";
      if (each.type() != proto::CT_Order_Commission) continue;
      const auto row = context.tables.GetConfigByID<game::row::OrderCommission>(each.config_id());
      int64_t goods = 0;
      for (const auto& need : each.need_items()) goods += need.count();
      // A tribe's order is worth 2 friendship for each piece asked for: 3 of one thing and 4 of
      // another make 14. An order from no tribe is worth 0.
      EXPECT_EQ(each.reward_tribe_friend_exp(), row->TribeID > 0 ? 2 * goods : 0) << each.config_id();
    }
    // The first commission is only a starting value; the loop leaves the last order of the list in
    // its place.
    order = context.player.commissions(0);
    for (const auto& each : context.player.commissions()) {
      if (each.type() == proto::CT_Order_Commission) order = each;
    }
    // Which orders are drawn is not fixed, so the chosen one is made a river folk order worth 12.
    // Its id and the goods it needs stay as drawn.
    auto& chosen = *FindBy(context.player.mutable_commissions(), &proto::CommissionInfo::id, order.id());
    chosen.set_config_id(kRiverOrder);
    chosen.set_reward_tribe_friend_exp(12);
    // Copied out again, as the goods and the id are needed after this visit ends.
    order = chosen;
  });
  // Hands the player what the order asks for, so that the delivery cannot fail for lack of goods.
  for (const auto& need : order.need_items()) seed.Item(need.config_id(), need.count());
  proto::C2S_RewardCommission request;
  request.set_commission_id(order.id());
  // Status changes pushed before the delivery are skipped by starting the loop below at this
  // count.
  const size_t before = ada.Pushes<proto::Task_CommissionStatusChange>().size();
  ASSERT_EQ(ada.Ask(request).code().msg(), proto::OK);
  EXPECT_EQ(Tribe(kRiverFolk).current_friend_exp(), 12);
  EXPECT_EQ(ada.Pushes<proto::Task_UpdateTribe>().back().update_tribe_info().current_friend_exp(), 12);
  std::vector<proto::CommissionStatusType> came;
  const auto pushes = ada.Pushes<proto::Task_CommissionStatusChange>();
  for (size_t i = before; i < pushes.size(); ++i) {
    if (pushes[i].info().id() == order.id()) came.push_back(pushes[i].info().status());
  }
  // Success must be told first and the wait for a new order second; further changes may follow.
  ASSERT_GE(came.size(), 2);
  EXPECT_EQ(came[0], proto::CST_SUCCESS);
  EXPECT_EQ(came[1], proto::CST_SUCCESS_WAIT_REFRESH);
}

}  // namespace
}  // namespace test
