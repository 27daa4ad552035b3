/*
 * Drives a test server through a logged-in client and checks the replies, pushes and stored player
 * state for commissions, quests and changes of profession. State that play would take long to
 * reach, such as a level, a balance or an ability, is written through the seed, and time passes
 * when a test advances the clock. A commission is addressed by the id of its present offer and a
 * quest by its config id, so tests look an offer up before they start, finish or claim it. Some
 * tests outside the fixture load small tables of their own, before the player is seeded and logged
 * in, so that their rows and prices are known.
 */
#include <gmock/gmock.h>

#include "server/rules/commissions/commissions.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "server/rules/story/quests.h"
#include "support/engine/log_watch.h"
#include "support/game/test_tables.h"
#include "support/server/starter_ids.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

class CommissionAndQuestRules : public testing::Test {
 protected:
  // Sends a new query on each call, so the result is the server's state at that moment and goes
  // stale once the clock or the commission moves on.
  proto::CommissionInfo Commission(int32_t config_id) {
    const auto reply = ada.Ask(proto::C2S_QueryCommissionQueue());
    for (const auto& each : reply.queue()) {
      // A claimed success can still stand in the queue beside the offer that follows it. Passing
      // it over lets the caller find the new offer, with its new id, under the same config id.
      if (each.config_id() == config_id && each.status() != proto::CST_SUCCESS) return each;
    }
    // A row that is not on offer gives a blank message, whose id is 0; tests check for that id to
    // show that nothing is offered.
    return {};
  }

  // Finds a quest by config id in a list asked for anew. A quest that has not begun is not in the
  // list and comes back blank, with id 0.
  proto::QuestInfo Quest(int32_t config_id) {
    const auto reply = ada.Ask(proto::C2S_QueryQuestList());
    for (const auto& each : reply.quest()) {
      if (each.config_id() == config_id) return each;
    }
    return {};
  }

  // Passes the ids on as they are, repeated or none at all, so that the server's own checks on the
  // team are what a test sees.
  proto::ErrorMessage Start(int64_t commission, std::vector<int64_t> riskers) {
    proto::C2S_StartCommission request;
    request.set_commission_id(commission);
    for (const int64_t id : riskers) request.add_risker_ids(id);
    return ada.Ask(request).code().msg();
  }

  // Serves both kinds of claim. The branch not taken is discarded at compile time, which it must
  // be, because the quest request is filled by config id and the commission request by commission
  // id.
  template <class Request>
  proto::ErrorMessage Claim(int64_t id) {
    Request request;
    if constexpr (std::same_as<Request, proto::C2S_QuestReward>) {
      request.set_config_id(static_cast<int32_t>(id));
    } else {
      request.set_commission_id(id);
    }
    return ada.Ask(request).code().msg();
  }

  // Writes the ability straight into the stored adventurer, so that a test decides whether a team
  // is good enough without training anyone.
  void SetFarming(int64_t risker_id, int32_t value) {
    seed.With([&](Context& context) { SetValue(RiskerById(context, risker_id), proto::FarmeProduction, value); });
  }

  int64_t Count(int32_t item) { return CountOf(server.GetPlayer("ada"), item); }
  proto::RiskerInfo RiskerOf(int64_t id) {
    // The loop walks a copy of the player held in this function. The name before :: is looked up
    // among namespaces and types only, so the member called server does not hide the namespace.
    const server::Player player = server.GetPlayer("ada");
    for (const auto& risker : player.riskers()) {
      if (risker.risker_id() == id) return risker;
    }
    return {};
  }

  // Members are built in the order of declaration and destroyed in reverse: the server must stand
  // before the seed and the client that come from it, and the ids on the last line need the seed.
  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
  int64_t hazel = seed.RiskerId(kHazel), bram = seed.RiskerId(kBram), tobin = seed.RiskerId(kTobin);
};

TEST_F(CommissionAndQuestRules, TheCityOffersCommissionsByLevel) {
  EXPECT_EQ(Commission(kHarvest).status(), proto::CST_None);
  EXPECT_EQ(Commission(kHarvest).type(), proto::CT_Life_Commission);
  EXPECT_EQ(Commission(kFair).id(), 0);
  seed.Level(3);
  ada.Ask(proto::C2S_QueryCommissionQueue());
  EXPECT_EQ(Commission(kRepairs).status(), proto::CST_None);
  EXPECT_EQ(Commission(kFair).type(), proto::CT_Celebration_Commission);
  const auto pushes = ada.Pushes<proto::Task_CommissionStatusChange>();
  // Battle, order and level commissions are left out of the tally, so offers of those kinds pushed
  // at the same time do not upset the expected two.
  EXPECT_EQ(std::ranges::count_if(pushes,
                                  [](const auto& push) {
                                    return push.info().type() != proto::CT_Battle_Commission &&
                                           push.info().type() != proto::CT_Order_Commission &&
                                           push.info().type() != proto::CT_Level_Commission;
                                  }),
            2);
}

// Runs the same harvest twice, first with a strong team and then with a weak one. The cases depend
// on their order: the success brings a new offer for the second round, and the failure leaves one
// that the last line starts again.
TEST_F(CommissionAndQuestRules, ACommissionSucceedsWhenItsWorkersBringWhatItNeeds) {
  struct Case {
    int32_t hazel_farming, bram_farming;
    proto::CommissionStatusType result;
    int64_t gold;
  };
  for (const auto& [hazel_farming, bram_farming, result, gold] :
       {Case{15, 5, proto::CST_SUCCESS_NotReward, 150}, Case{2, 2, proto::CST_FAIL_NotReward, 40}}) {
    SetFarming(hazel, hazel_farming);
    SetFarming(bram, bram_farming);
    // Looked up inside the loop because the success of the first round is followed by an offer
    // with another id.
    const int64_t id = Commission(kHarvest).id();
    EXPECT_EQ(Claim<proto::C2S_RewardCommission>(id), kNothingToClaim);
    // The refused starts must leave no trace: the same id and the same two workers are accepted
    // right after them.
    EXPECT_EQ(Start(id, {hazel, bram, tobin}), proto::Error) << "two at most";
    EXPECT_EQ(Start(id, {hazel, hazel}), proto::Error);
    EXPECT_EQ(Start(id, {}), proto::Error);
    ASSERT_EQ(Start(id, {hazel, bram}), proto::OK);
    EXPECT_EQ(Start(id, {tobin}), proto::Error) << "under way";
    proto::C2S_BattleCommissionAssembled gathered;
    gathered.set_commission_id(id);
    gathered.set_type(proto::CT_Life_Commission);
    const auto assembled = ada.Ask(gathered);
    EXPECT_EQ(assembled.code().msg(), proto::OK) << "a team gathered for work tells the server, as a fight's does";
    EXPECT_EQ(assembled.commission().end_time(), Commission(kHarvest).end_time());
    // With 15 and 5 the rate is full, with 2 and 2 it is zero, so the outcome in both cases is
    // certain and the test does not hang on chance.
    EXPECT_EQ(Commission(kHarvest).win_rate(), result == proto::CST_SUCCESS_NotReward ? 100000 : 0)
        << "the rate that the detail window previews, which decides";
    EXPECT_EQ(RiskerOf(hazel).big_state(), proto::RBST_COMMISSION);
    // Takes the pushes that have come so far, so that those read after the clock has moved tell of
    // the end of the work.
    ada.Pushes<proto::Task_CommissionStatusChange>();
    // The harvest takes 60 s: after 59 it is still being done, and the one second more ends it.
    server.AdvanceClock(59);
    EXPECT_EQ(Commission(kHarvest).status(), proto::CST_Doing);
    server.AdvanceClock(1);
    const auto pushes = ada.Pushes<proto::Task_CommissionStatusChange>();
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(pushes.back().info().status(), result);
    // The workers are free as soon as the time is up, before the reward is claimed.
    EXPECT_EQ(RiskerOf(hazel).big_state(), proto::RBST_Stroll);

    const int64_t before = Count(kGold);
    EXPECT_EQ(Claim<proto::C2S_RewardCommission>(id), proto::OK);
    // A failure pays as well, 40 gold against 150, and it too can be claimed just once.
    EXPECT_EQ(Count(kGold), before + gold);
    EXPECT_EQ(Claim<proto::C2S_RewardCommission>(id), kNothingToClaim);
    if (result == proto::CST_SUCCESS_NotReward) {
      EXPECT_NE(Commission(kHarvest).id(), id) << "offered anew";
      EXPECT_EQ(CountSucceeded(server.GetPlayer("ada"), 0), 1);
    } else {
      EXPECT_EQ(Commission(kHarvest).status(), proto::CST_FAIL) << "to be tried again";
    }
  }
  EXPECT_EQ(Start(Commission(kHarvest).id(), {hazel}), proto::OK);
}

TEST_F(CommissionAndQuestRules, FinishingACommissionAtOnceCostsItsTimeInDiamonds) {
  const int64_t id = Commission(kHarvest).id();
  ASSERT_EQ(Start(id, {hazel}), proto::OK);
  // Half of the harvest's 60 s is over, so 30 s are left to buy, which at 30 s a diamond costs
  // one: 100 becomes 99.
  server.AdvanceClock(30);
  seed.Diamonds(0);
  proto::C2S_CompleteCommissionImmediately now;
  now.set_commission_id(id);
  // The refusal for want of diamonds leaves the commission running, as the same request goes
  // through once the balance is raised.
  EXPECT_EQ(ada.Ask(now).code().msg(), kDiamondsNotEnough);
  seed.Diamonds(100);
  EXPECT_EQ(ada.Ask(now).code().msg(), proto::OK);
  EXPECT_EQ(Count(kDiamond), 99) << "a diamond buys 30 s";
  // Hazel's farming is not set here, so the test asks only that the work has ended, not how.
  EXPECT_NE(Commission(kHarvest).status(), proto::CST_Doing);
  EXPECT_EQ(ada.Ask(now).code().msg(), proto::Error);
}

// Follows the chain of quests: the larder opens when the reward for the roofs is claimed, not when
// the goal is met, and the new face is looked for after level 2. Goals about the city show its
// present state in value(1), so houses and bread owned before the quest began count too.
TEST_F(CommissionAndQuestRules, QuestsBeginInTurnAndAreMeasuredFromTheCity) {
  const proto::QuestInfo roofs = Quest(kMoreRoofs);
  EXPECT_EQ(roofs.status(), proto::QST_Doing);
  EXPECT_EQ(roofs.value(1), 2) << "the two houses of a new city";
  EXPECT_EQ(Quest(kFullLarder).id(), 0);
  EXPECT_EQ(Quest(kNewFace).id(), 0);
  EXPECT_EQ(Claim<proto::C2S_QuestReward>(kMoreRoofs), kQuestNotDone);
  EXPECT_EQ(Claim<proto::C2S_QuestReward>(kFullLarder), kQuestNotOpen);

  // Empties the pushes of the first queries; the exact count of one below is meant for the new
  // house alone.
  ada.Pushes<proto::Task_QuestStatusChange>();
  seed.Building(kHouse);
  ada.Ask(proto::C2S_QueryQuestList());
  const auto progress = ada.Pushes<proto::Task_QuestStatusChange>();
  ASSERT_EQ(progress.size(), 1);
  EXPECT_EQ(progress[0].info().value(1), 3);

  const int64_t gold = Count(kGold);
  EXPECT_EQ(Claim<proto::C2S_QuestReward>(kMoreRoofs), proto::OK);
  EXPECT_EQ(Count(kGold), gold + 300);
  EXPECT_EQ(Quest(kMoreRoofs).status(), proto::QST_SUCCESS);
  // A quest already rewarded gets the same answer as one that has not begun, so the code alone
  // does not tell the two apart.
  EXPECT_EQ(Claim<proto::C2S_QuestReward>(kMoreRoofs), kQuestNotOpen);
  EXPECT_EQ(Quest(kFullLarder).status(), proto::QST_Doing);
  EXPECT_EQ(Quest(kFullLarder).value(1), 20) << "bread in store";

  seed.Level(2);
  // Read before another adventurer joins. The one added next is enough to complete the quest.
  EXPECT_EQ(Quest(kNewFace).value(0), 8);
  seed.Risker(kHazel);
  EXPECT_EQ(Claim<proto::C2S_QuestReward>(kNewFace), proto::OK);
}

TEST_F(CommissionAndQuestRules, ACommissionGoalCountsClaimedSuccesses) {
  // The quests begun at the start are cleared first and the finished larder is added after; the
  // other way round the clearing would remove it too. With the larder recorded as a success, the
  // next query can begin the quest that follows it.
  seed.With([](Context& context) { context.player.mutable_quests()->Clear(); });
  seed.With([](Context& context) {
    proto::QuestInfo& done = *context.player.add_quests();
    done.set_config_id(kFullLarder);
    done.set_status(proto::QST_SUCCESS);
  });
  ada.Ask(proto::C2S_QueryQuestList());
  EXPECT_EQ(Quest(kHelpingHands).status(), proto::QST_Doing);
  // Hazel works alone here, and 30 is enough for the harvest to succeed without a second worker.
  SetFarming(hazel, 30);
  const int64_t id = Commission(kHarvest).id();
  ASSERT_EQ(Start(id, {hazel}), proto::OK);
  server.AdvanceClock(60);
  // The harvest has succeeded by now, yet the goal moves only when its reward is claimed:
  // value(2), the counter for such goals, becomes 1 after that.
  EXPECT_EQ(Claim<proto::C2S_QuestReward>(kHelpingHands), kQuestNotDone) << "not claimed yet";
  ASSERT_EQ(Claim<proto::C2S_RewardCommission>(id), proto::OK);
  EXPECT_EQ(Quest(kHelpingHands).value(2), 1);
  const int64_t diamonds = Count(kDiamond);
  EXPECT_EQ(Claim<proto::C2S_QuestReward>(kHelpingHands), proto::OK);
  EXPECT_EQ(Count(kDiamond), diamonds + 10);
}

// The harvest may be given up; another, the same, comes once its wait is over or for the diamonds that the wait costs.
TEST(CommissionRefreshRules, AGivenUpCommissionComesBackAfterItsWaitOrForItsDiamonds) {
  // Two rows that differ in DeleteTime alone, so one can be given up and the other not. The battle
  // and level tables are emptied so that the queue holds just these two, which the size check
  // below relies on.
  TestTables tables;
  tables.Set<game::row::LabourCommission>(R"([{"ID": 3001, "Type": 2, "BaseTime": 60, "DeleteTime": 300},
                                               {"ID": 3002, "Type": 2, "BaseTime": 60}])");
  tables.Set<game::row::BattleCommission>("[]");
  tables.Set<game::row::LevelData>("[]");
  TestServer server;
  server.UseTables(tables);
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
  const auto of_row = [&](int32_t row) {
    const auto reply = ada.Ask(proto::C2S_QueryCommissionQueue());
    for (const auto& each : reply.queue()) {
      if (each.config_id() == row) return each;
    }
    // The type is written out because a lambda without a declared return type cannot deduce one
    // from empty braces.
    return proto::CommissionInfo();
  };
  const auto harvest = [&] { return of_row(3001); };
  // The id is looked up at each call, so the helper acts on whatever offer the row has at that
  // moment.
  const auto give_up = [&](int32_t row = 3001) {
    proto::C2S_RemoveCommission request;
    request.set_commission_id(of_row(row).id());
    return ada.Ask(request).code().msg();
  };
  const auto clean = [&] {
    proto::C2S_CleanCommissionRefreshTime request;
    request.set_commission_id(harvest().id());
    return ada.Ask(request).code().msg();
  };
  const auto wait_over = [&] { return ada.Ask(proto::C2S_WaitRefreshCommission()).code().msg(); };

  EXPECT_EQ(clean(), proto::Error) << "nothing to wait for";
  ASSERT_EQ(give_up(), proto::OK);
  EXPECT_EQ(harvest().status(), proto::CST_REMOVE_WAIT_REFRESH);
  // DeleteTime is given in seconds and the two times are in milliseconds: 300 s make 300'000.
  EXPECT_EQ(harvest().next_refresh_time() - harvest().start_next_refresh_time(), 300'000);
  EXPECT_EQ(give_up(), proto::Error) << "given up already";
  EXPECT_EQ(ada.Ask(proto::C2S_QueryCommissionQueue()).queue_size(), 2) << "the city offers no other in its place";
  EXPECT_EQ(give_up(3002), proto::Error) << "a row without a wait is not given up";
  server.AdvanceClock(299);
  // The request is answered with OK even when no wait has ended; the status tells whether anything
  // came back.
  EXPECT_EQ(wait_over(), proto::OK);
  EXPECT_EQ(harvest().status(), proto::CST_REMOVE_WAIT_REFRESH) << "not yet";
  server.AdvanceClock(1);
  EXPECT_EQ(harvest().status(), proto::CST_REMOVE_WAIT_REFRESH) << "not before the client's word";
  EXPECT_EQ(wait_over(), proto::OK);
  EXPECT_EQ(harvest().status(), proto::CST_None);
  // The wait's end is cleared to 0 when the commission returns, so no old time is left on an open
  // offer.
  EXPECT_EQ(harvest().next_refresh_time(), 0);
  EXPECT_EQ(ada.Pushes<proto::Task_CommissionStatusChange>().back().info().status(), proto::CST_None);

  ASSERT_EQ(give_up(), proto::OK);
  // This is a new wait of 300 s. After 60 s there are 240 left, which at 30 s a diamond cost 8, so
  // 100 becomes 92.
  server.AdvanceClock(60);
  seed.Diamonds(0);
  EXPECT_EQ(clean(), kDiamondsNotEnough);
  seed.Diamonds(100);
  EXPECT_EQ(clean(), proto::OK);
  EXPECT_EQ(CountOf(server.GetPlayer("ada"), kDiamond), 92) << "a diamond buys 30 s of the four minutes left";
  EXPECT_EQ(harvest().status(), proto::CST_None);
}

TEST(QuestEvents, AreCountedForTheGoalsThatNameThem) {
  TestTables tables;
  // The first parameter picks the character spoken to and the third is the number wanted: quest 1
  // needs two talks with character 7, quest 3 one with character 8. Quest 2 has 0 in the first
  // place and takes a look at whichever commission is first in the queue.
  tables.Set<game::row::QuestBase>(R"([{"ID": 1, "Target": "NpcDialog", "TargetParam": [7, 0, 2]},
                                       {"ID": 2, "Target": "ViewCommission", "TargetParam": [0, 0, 1], "CountType": 2},
                                       {"ID": 3, "Target": "NpcDialog", "TargetParam": [8, 0, 1]}])");
  TestServer server;
  server.UseTables(tables);
  server.Seed("ada");
  TestClient ada = server.LogIn("ada");
  proto::C2S_NpcDialogSeq talk;
  talk.set_npc_condig_id(7);
  ada.Ask(talk);
  ada.Ask(talk);
  proto::C2S_TapCommissionIcon look;
  look.set_commission_id(ada.Ask(proto::C2S_QueryCommissionQueue()).queue(0).id());
  EXPECT_EQ(ada.Ask(look).code().msg(), proto::OK);
  std::map<int32_t, int64_t> counts;
  const auto quests = ada.Ask(proto::C2S_QueryQuestList());
  for (const auto& quest : quests.quest()) counts[quest.config_id()] = quest.value(2);
  // Comparing whole maps also shows that no other quest is in the list. Both talks went to
  // character 7, so quest 3 stays at 0.
  EXPECT_EQ(counts, (std::map<int32_t, int64_t>{{1, 2}, {2, 1}, {3, 0}}));
  proto::C2S_QuestReward claim;
  for (const auto& [config_id, done] : {std::pair{1, true}, {2, true}, {3, false}}) {
    claim.set_config_id(config_id);
    EXPECT_EQ(game::IsOk(ada.Ask(claim).code()), done) << config_id;
  }
}

TEST(ProfessionRules, AStepOpensWithItsConditionsAndIsTakenAtItsPrice) {
  TestTables tables;
  // Step 8 has three separate hurdles, an unlock condition, a condition on the adventurer and a
  // price of 500, while step 9 has none. The test clears the hurdles one at a time.
  tables.Set<game::row::PeopleTransition>(R"([
      {"ID": 2, "ProfessionID": 2, "Stage": 1, "NextTransition": [8, 9]},
      {"ID": 8, "ProfessionID": 8, "Stage": 2, "Unlockcondition": [2], "Transitioncondition": [201],
       "MaterialIDs": [1], "MaterialNums": [500]},
      {"ID": 9, "ProfessionID": 9, "Stage": 2}])");
  TestServer server;
  server.UseTables(tables);
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
  const int64_t hazel = seed.RiskerId(kHazel);
  seed.With([&](Context& context) {
    proto::RiskerInfo& risker = RiskerById(context, hazel);
    risker.set_career(kVillager);
    // The career is set directly, so the abilities that depend on it are worked out again in the
    // same edit.
    RefreshAbilities(context, risker, BodyOf(context.player, risker.risker_id()));
  });
  const auto unlocked = [&] {
    const auto info = ada.Ask(proto::C2S_UnlockProfessionInfo()).unlock_profession_info();
    return std::vector<int32_t>(info.unlock_transition_id().begin(), info.unlock_transition_id().end());
  };
  EXPECT_EQ(unlocked(), (std::vector{2, 9}));
  proto::C2S_ChangeProfession change;
  change.set_risker_id(hazel);
  change.set_next_profession(8);
  // The same code stands for a locked step and for an unmet condition of the adventurer, so the
  // list of unlocked steps is checked as well to tell which of them applies.
  EXPECT_EQ(ada.Ask(change).code().msg(), kConditionNotMet) << "locked";

  seed.Level(2);
  ada.Ask(proto::C2S_QueryQuestList());
  // The newly opened step is put at the end, not in order of id, and the comparison depends on
  // that order.
  EXPECT_EQ(unlocked(), (std::vector{2, 9, 8}));
  const auto pushed = ada.Pushes<proto::Task_UpdateUnlockProfession>();
  ASSERT_FALSE(pushed.empty());
  EXPECT_EQ(pushed.back().transition_id(0), 8);
  EXPECT_EQ(ada.Ask(change).code().msg(), kConditionNotMet) << "level 2 is wanted";

  seed.With([&](Context& context) { GrantRiskerExp(context, RiskerById(context, hazel), 1'000'000); });
  // One gold short of the price is refused, and exactly 500 is enough.
  seed.Gold(499);
  EXPECT_EQ(ada.Ask(change).code().msg(), proto::GoldNotEnough);
  seed.Gold(500);
  proto::C2S_QueryZhuanzhiProperty preview;
  preview.set_risker_id(hazel);
  EXPECT_EQ(ada.Ask(preview).change_properties_size(), 3) << "the two next steps and its own";
  const auto reply = ada.Ask(change);
  EXPECT_EQ(reply.code().msg(), proto::OK);
  EXPECT_EQ(reply.next_profession(), 8);
  const server::Player player = server.GetPlayer("ada");
  for (const auto& risker : player.riskers()) {
    if (risker.risker_id() == hazel) EXPECT_EQ(risker.career(), kFarmer);
  }
  // Row 8 names no next step, so once Hazel has taken it she cannot go on to 9, which was open to
  // her as a villager.
  change.set_next_profession(9);
  EXPECT_EQ(ada.Ask(change).code().msg(), proto::Error) << "not a step from a farmer";
}

}  // namespace
// In the starter tree a farmer is taught by a farmer: the server takes no tutor of another job, nor the student
// itself, nor none; the new step brings its profession's own skill.
TEST(ProfessionRules, AStepThatNamesATutorIsTaughtByOneOfItsJobAndBringsItsSkills) {
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
  const int64_t mabel = seed.RiskerId(kMabel), hazel = seed.RiskerId(kHazel), rowena = seed.RiskerId(kRowena);
  // The experience comes first so that the refusals below hang on the tutor: the last request
  // differs from them in the tutor alone and is accepted.
  seed.With([&](Context& context) { GrantRiskerExp(context, RiskerById(context, mabel), 1'000); });
  proto::C2S_ChangeProfession change;
  change.set_risker_id(mabel);
  change.set_next_profession(kFarmer);
  EXPECT_EQ(ada.Ask(change).code().msg(), kConditionNotMet) << "no tutor";
  change.set_tutor_id(mabel);
  EXPECT_EQ(ada.Ask(change).code().msg(), proto::Error) << "her own tutor";
  change.set_tutor_id(rowena);
  EXPECT_EQ(ada.Ask(change).code().msg(), kConditionNotMet) << "an archer teaches no farming";
  change.set_tutor_id(hazel);
  const auto reply = ada.Ask(change);
  ASSERT_EQ(reply.code().msg(), proto::OK);
  // The reply lists exactly the skill that the step brings, and the loop below checks that it was
  // stored with the adventurer as well.
  EXPECT_THAT(reply.skill_id(), testing::ElementsAre(4));
  const server::Player player = server.GetPlayer("ada");
  for (const auto& risker : player.riskers()) {
    if (risker.risker_id() != mabel) continue;
    EXPECT_EQ(risker.career(), kFarmer);
    EXPECT_THAT(risker.skills(), testing::Contains(4));
  }
  EXPECT_NE(ada.Ask(change).code().msg(), proto::OK) << "a farmer takes no farmer's step again";
}

}  // namespace test
