/*
 * Plays commissions from the offer to the claim: battles, delivery orders and levels. A battle or
 * level is started with a team, starts its clock when the team has gathered, gets its verdict by
 * the client's word or by time, and is paid by a separate claim. An order is on the board at once
 * and is settled by the claim alone. State is read back through the queue reply, the pushes or the
 * stored player, always by the commission's id.
 */
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "server/rules/commissions/commissions.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/engine/log_watch.h"
#include "support/game/test_tables.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

constexpr int32_t kWolves = 1001, kOrderFeature = 177;

class BattleAndOrderRules : public testing::Test {
 protected:
  std::vector<proto::CommissionInfo> Queue() {
    const auto reply = ada.Ask(proto::C2S_QueryCommissionQueue());
    return {reply.queue().begin(), reply.queue().end()};
  }
  // Passes over a win that has been claimed, since it stays in the queue beside the next offer. A
  // claimed loss is not passed over. With no match the record is empty and its id is 0.
  proto::CommissionInfo Wolves() {
    for (const auto& each : Queue()) {
      if (each.config_id() == kWolves && each.status() != proto::CST_SUCCESS) return each;
    }
    return {};
  }
  proto::CommissionInfo ById(int64_t id) {
    for (const auto& each : Queue()) {
      if (each.id() == id) return each;
    }
    return {};
  }
  // Sends the ids as they are given, so a test can pass zeros for empty places, doubles or unknown
  // ids.
  proto::ErrorMessage Start(int64_t commission, std::vector<int64_t> riskers) {
    proto::C2S_StartCommission request;
    request.set_commission_id(commission);
    request.set_type(proto::CT_Battle_Commission);
    for (const int64_t id : riskers) request.add_risker_ids(id);
    return ada.Ask(request).code().msg();
  }
  // Returns the whole reply, as the tests need the start and end times in it besides the code.
  proto::S2C_BattleCommissionAssembled Assemble(int64_t id) {
    proto::C2S_BattleCommissionAssembled request;
    request.set_commission_id(id);
    return ada.Ask(request);
  }
  // The client's word that the fight is over. It decides the battle but does not pay for it.
  proto::ErrorMessage FightOver(int64_t id) {
    proto::C2S_QueryFinishBattleCommission request;
    request.set_commission_id(id);
    return ada.Ask(request).code().msg();
  }
  proto::ErrorMessage Claim(int64_t id) {
    proto::C2S_RewardCommission request;
    request.set_commission_id(id);
    return ada.Ask(request).code().msg();
  }
  void SetPower(int64_t risker, int32_t power) {
    seed.With([&](Context& context) { SetValue(RiskerById(context, risker), proto::RPT_Power, power); });
  }
  proto::RiskerInfo RiskerOf(int64_t id) {
    return RecordOf(server.GetPlayer("ada").riskers(), &proto::RiskerInfo::risker_id, id);
  }
  int64_t Count(int32_t item) { return CountOf(server.GetPlayer("ada"), item); }

  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
  // Looked up last, because the ids exist only once the city has been seeded.
  int64_t hazel = seed.RiskerId(kHazel), bram = seed.RiskerId(kBram), tobin = seed.RiskerId(kTobin);
};

// The wolves are offered from the start. The client's five places come with zeros; the team's power fixes the
// outcome at the start, the gathered team starts the clock once, and the claim pays the win in full, doubled as the
// first of the day, and the loss what its report says.
TEST_F(BattleAndOrderRules, ABattleIsFixedAtItsStartTimedOnceGatheredAndPaysWhatItsReportSays) {
  // The two statuses are the one before the claim and the one after it.
  struct Case {
    int32_t power;
    proto::CommissionStatusType verdict, claimed;
    int64_t gold;
  };
  // The win has to come first: `Wolves` skips a claimed win and finds the next offer, but would
  // return a claimed loss.
  for (const auto& [power, verdict, claimed, gold] :
       {Case{1000, proto::CST_SUCCESS_NotReward, proto::CST_SUCCESS, 2 * 200},
        Case{0, proto::CST_FAIL_NotReward, proto::CST_FAIL, 50}}) {
    // 1000 and 0 are far enough apart to give win rates of 100,000 and 0, so that neither outcome
    // depends on chance.
    SetPower(hazel, power);
    SetPower(bram, power);
    const proto::CommissionInfo offered = Wolves();
    ASSERT_NE(offered.id(), 0);
    EXPECT_EQ(offered.reward_gold(), 200);
    const int64_t id = offered.id();
    // These refusals must leave the offer untouched, since the proper start below uses the same
    // id.
    EXPECT_EQ(Start(id, {0, 0, 0, 0, 0}), proto::Error) << "nobody";
    EXPECT_EQ(Start(id, {hazel, hazel, 0, 0, 0}), proto::Error) << "twice";
    EXPECT_NE(Start(id, {hazel, 424242, 0, 0, 0}), proto::OK) << "a stranger";
    EXPECT_EQ(FightOver(id), proto::Error) << "not started";
    ASSERT_EQ(Start(id, {hazel, bram, 0, 0, 0}), proto::OK);
    proto::CommissionInfo running = ById(id);
    EXPECT_EQ(running.status(), proto::CST_Doing);
    // The zeros are dropped from the record: five places sent, two ids stored, in their order.
    EXPECT_EQ(std::vector<int64_t>(running.risker_id().begin(), running.risker_id().end()),
              (std::vector<int64_t>{hazel, bram}));
    EXPECT_EQ(running.end_time(), 0) << "the clock waits for the team to gather";
    EXPECT_EQ(running.win_rate(), power > 0 ? 100'000 : 0);
    EXPECT_FALSE(running.monsters().empty());
    EXPECT_EQ(RiskerOf(hazel).big_state(), proto::RBST_COMMISSION);
    // Tobin is free, so it is the running battle that refuses him.
    EXPECT_EQ(Start(id, {tobin}), proto::Error) << "under way";

    // Pushes from the start and from an earlier round are already in the list. Only the number
    // added by the gathering counts.
    const size_t earlier = ada.Pushes<proto::Task_CommissionStatusChange>().size();
    // Ten seconds pass before the team gathers, and the full 300 s still lie between start and
    // end.
    server.AdvanceClock(10);
    const auto first = Assemble(id);
    ASSERT_EQ(first.code().msg(), proto::OK);
    EXPECT_EQ(first.commission().end_time() - first.commission().start_time(), 300'000);
    server.AdvanceClock(10);
    // A second message ten seconds later gets the same end time, and there is one push and not
    // two.
    EXPECT_EQ(Assemble(id).commission().end_time(), first.commission().end_time()) << "once";
    const auto pushes = ada.Pushes<proto::Task_CommissionStatusChange>();
    ASSERT_EQ(pushes.size(), earlier + 1);
    EXPECT_EQ(pushes.back().info().end_time(), first.commission().end_time());

    EXPECT_EQ(Claim(id), kNothingToClaim);
    // Only ten seconds of the 300 have gone: the client's word ends the battle ahead of its time.
    ASSERT_EQ(FightOver(id), proto::OK);
    EXPECT_EQ(ById(id).status(), verdict);
    // The team is free again as soon as the verdict stands, before anything is claimed.
    EXPECT_EQ(RiskerOf(hazel).big_state(), proto::RBST_Stroll);
    const int64_t before = Count(kGold);
    ASSERT_EQ(Claim(id), proto::OK);
    // The win brings 400, twice the 200 on offer, and the loss 50.
    EXPECT_EQ(Count(kGold), before + gold);
    EXPECT_EQ(ById(id).status(), claimed);
    EXPECT_EQ(Claim(id), kNothingToClaim);
  }
  const auto counts = ada.Pushes<proto::Task_CommissionMultipleRewardCount>();
  // Two claims, one push: the loss neither uses up a multiplied reward nor reports one.
  ASSERT_EQ(counts.size(), 1) << "a loss is not multiplied";
  EXPECT_EQ(counts[0].reward_count(), 1);
  EXPECT_EQ(ada.Ask(proto::C2S_QueryCommissionQueue()).multiple_reward_count(), 1);
}

// A fight may be over before its team has gathered, as when others have killed its monsters: the client's word
// decides it then as well, by the verdict fixed at its start, and there is no gathering left to tell of.
TEST_F(BattleAndOrderRules, AFightOverBeforeItsTeamHasGatheredIsDecidedAtOnce) {
  SetPower(hazel, 1000);
  const int64_t id = Wolves().id();
  ASSERT_EQ(Start(id, {hazel, 0, 0, 0, 0}), proto::OK);
  ASSERT_EQ(FightOver(id), proto::OK);
  EXPECT_EQ(ById(id).status(), proto::CST_SUCCESS_NotReward);
  EXPECT_EQ(RiskerOf(hazel).big_state(), proto::RBST_Stroll);
  // The first word has already settled the battle, and a repeat must not settle it again.
  EXPECT_EQ(FightOver(id), proto::Error) << "once";
  EXPECT_EQ(Assemble(id).code().msg(), proto::Error);
  // The clock never started, and the late gathering must not start it.
  EXPECT_EQ(ById(id).end_time(), 0);
  EXPECT_EQ(Claim(id), proto::OK);
}

// A battle whose team never gathers, as when the player has gone, ends by itself, and says that it ended meanwhile.
TEST_F(BattleAndOrderRules, ABattleEndsByItsTimeAlsoWhileThePlayerIsAway) {
  SetPower(hazel, 1000);
  const int64_t id = Wolves().id();
  ASSERT_EQ(Start(id, {hazel, 0, 0, 0, 0}), proto::OK);
  server.DropConnections();
  // The battle's own 300 s and five minutes for a gathering that never comes make 600. One second
  // earlier, at 599, it is still under way.
  server.AdvanceClock(300 + 5 * 60 - 1);
  // Read from the stored player, because `ada` no longer has a connection to ask through.
  EXPECT_EQ(RecordOf(server.GetPlayer("ada").commissions(), &proto::CommissionInfo::id, id).status(), proto::CST_Doing);
  server.AdvanceClock(1);
  TestClient back = server.LogIn("ada");
  back.Ask(proto::C2S_QueryCommissionQueue());
  const auto ended = RecordOf(server.GetPlayer("ada").commissions(), &proto::CommissionInfo::id, id);
  EXPECT_EQ(ended.status(), proto::CST_SUCCESS_NotReward);
  // The time came while nobody was connected. The login and the query after it must not wipe out
  // that mark.
  EXPECT_EQ(ended.on_off_line_status(), proto::OffLineStatus);
}

// The board fills up once orders are open. An order takes its goods and pays; after its wait another comes in its
// place, first as new and then as on offer.
TEST_F(BattleAndOrderRules, TheBoardFillsAndADeliveredOrderMakesWayForAnother) {
  // Asks for the queue at each call, so the board can be compared before and after a change.
  const auto orders = [&] {
    std::vector<proto::CommissionInfo> found;
    for (const auto& each : Queue()) {
      if (each.type() == proto::CT_Order_Commission) found.push_back(each);
    }
    return found;
  };
  EXPECT_TRUE(orders().empty()) << "not open yet";
  seed.Feature(kOrderFeature);
  const auto board = orders();
  ASSERT_EQ(board.size(), 6);
  for (const auto& order : board) {
    EXPECT_EQ(order.status(), proto::CST_Doing);
    EXPECT_FALSE(order.need_items().empty());
    EXPECT_GT(order.reward_gold(), 0);
  }
  const proto::CommissionInfo order = board[0];
  // Sets all goods that an order can ask for to zero. Otherwise the starter goods might cover this
  // order, and the refusal would depend on which one was drawn.
  seed.With([](Context& context) {
    for (const auto& row : context.tables.GetConfigs<game::row::OrderCommissionItem>())
      SetCount(context, row->ItemID, 0);
  });
  EXPECT_EQ(Claim(order.id()), kItemsNotEnough);
  // One more than needed of each, so that the single piece left over shows that exactly the asked
  // amount was taken.
  for (const auto& need : order.need_items()) seed.Item(need.config_id(), need.count() + 1);
  const int64_t gold = Count(kGold);
  ASSERT_EQ(Claim(order.id()), proto::OK);
  EXPECT_EQ(Count(kGold), gold + 2 * order.reward_gold()) << "the day's first multiplied reward";
  for (const auto& need : order.need_items()) EXPECT_EQ(Count(need.config_id()), 1);
  const proto::CommissionInfo waiting = ById(order.id());
  EXPECT_EQ(waiting.status(), proto::CST_SUCCESS_WAIT_REFRESH);
  EXPECT_EQ(Claim(order.id()), kNothingToClaim);
  const int64_t wait = waiting.next_refresh_time() - waiting.start_next_refresh_time();
  ASSERT_GT(wait, 0);
  const size_t earlier = ada.Pushes<proto::Task_CommissionStatusChange>().size();
  // The wait is in milliseconds and the clock takes seconds. Dividing as a double keeps the
  // fraction: 90,500 ms become 90.5 s, where whole numbers would stop at 90 and fall short.
  server.AdvanceClock(static_cast<double>(wait) / 1000);
  std::vector<proto::CommissionStatusType> came;
  const auto pushes = ada.Pushes<proto::Task_CommissionStatusChange>();
  for (size_t i = earlier; i < pushes.size(); ++i) {
    // The new order takes over the id of the delivered one, so the id picks out its pushes among
    // those of the other five.
    if (pushes[i].info().id() == order.id()) came.push_back(pushes[i].info().status());
  }
  EXPECT_EQ(came, (std::vector{proto::CST_None, proto::CST_Doing}));
  // Still six: the delivered order has been replaced, not joined by a seventh.
  EXPECT_EQ(orders().size(), 6);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// A level is reckoned on the five places as sent, waits for its team like a battle, ends by its time and pays what its
// outcome pays.
TEST(LevelCommissionRules, ALevelIsReckonedAtItsStartAndPaysItsOutcome) {
  TestTables tables;
  // A single row with known numbers, so that the time, gold and experience below can be checked
  // exactly.
  tables.Set<game::row::LevelData>(R"([{"ID": 1, "BaseTime": 60, "BaseGold": 120, "MaxGold": 500, "FailGold": 30,
      "BasePeopleExp": 40, "MaxPeopleExp": 500, "FailPeoplelExp": 10, "BasePeopleNum": 3}])");
  TestServer server;
  // The tables are put in place before the city is seeded and the level with config id 1 is added.
  server.UseTables(tables);
  PlayerSeed seed = server.Seed("ada");
  // The level is written straight into the player's record, with no status set, and then started
  // by the client like an offer.
  seed.With([](Context& context) {
    proto::CommissionInfo& level = *context.player.add_commissions();
    level.set_id(context.NewId());
    level.set_config_id(1);
    level.set_type(proto::CT_Level_Commission);
  });
  TestClient ada = server.LogIn("ada");
  const auto level = [&] {
    const auto reply = ada.Ask(proto::C2S_QueryCommissionQueue());
    for (const auto& each : reply.queue()) {
      if (each.type() == proto::CT_Level_Commission) return each;
    }
    return proto::CommissionInfo();
  };
  const int64_t id = level().id(), hazel = seed.RiskerId(kHazel), bram = seed.RiskerId(kBram);
  proto::C2S_StartCommission start;
  start.set_commission_id(id);
  start.set_type(proto::CT_Level_Commission);
  // Bram stands in the third place with a gap before him, to show that empty places between
  // members are accepted. The zeros are written as int64_t because a braced list needs one type
  // throughout.
  for (const int64_t each : {hazel, int64_t{0}, bram, int64_t{0}, int64_t{0}}) start.add_risker_ids(each);
  ASSERT_EQ(ada.Ask(start).code().msg(), proto::OK);
  const proto::CommissionInfo running = level();
  EXPECT_EQ(running.status(), proto::CST_Doing);
  EXPECT_EQ(running.end_time(), 0);
  EXPECT_EQ(std::vector<int64_t>(running.risker_id().begin(), running.risker_id().end()),
            (std::vector<int64_t>{hazel, bram}));
  // Both members are already promised their 40 at the start, before the outcome is known.
  EXPECT_EQ(std::vector<int32_t>(running.risker_exp().begin(), running.risker_exp().end()),
            (std::vector<int32_t>{40, 40}));
  proto::C2S_BattleCommissionAssembled gathered;
  gathered.set_commission_id(id);
  const auto times = ada.Ask(gathered).commission();
  // The 60 s of the row's BaseTime, counted from the gathering.
  EXPECT_EQ(times.end_time() - times.start_time(), 60'000);
  // Nobody reports the level as over: it ends because its time has run out.
  server.AdvanceClock(60);
  const proto::CommissionInfo ended = level();
  // The outcome is left open here, so either is accepted and the amounts follow from it: 120 for a
  // win, 30 for a loss.
  ASSERT_TRUE(ended.status() == proto::CST_SUCCESS_NotReward || ended.status() == proto::CST_FAIL_NotReward);
  const bool won = ended.status() == proto::CST_SUCCESS_NotReward;
  EXPECT_EQ(ended.reward_gold(), won ? 120 : 30);
  const int64_t gold = CountOf(server.GetPlayer("ada"), kGold);
  proto::C2S_RewardCommission claim;
  claim.set_commission_id(id);
  ASSERT_EQ(ada.Ask(claim).code().msg(), proto::OK);
  // Paid exactly as reported: a won level brings 120 and is not doubled, unlike the first battle
  // won in a day.
  EXPECT_EQ(CountOf(server.GetPlayer("ada"), kGold), gold + (won ? 120 : 30));
}

}  // namespace
}  // namespace test
