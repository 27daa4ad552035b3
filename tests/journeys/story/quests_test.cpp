/*
 * Runs the quest and commission managers in the castle against a test server, and checks goals,
 * stored choices, timers, rewards, red marks, fog and the explore button. A typical test replaces
 * the config tables it needs, enters the castle as "ada", then changes the seeded account or
 * pushes a protobuf message. The change reaches the managers some frames later, so the tests wait
 * or step before they read the singletons. Table rows must be in place before the castle is
 * entered, and ids in the pushes must match the ids in those rows.
 */
#include <google/protobuf/text_format.h>

#include "engine/render/renderers/renderer.h"
#include "engine/scene/scenes.h"
#include "game/castle/grid/castle_area_inspector.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/level_simulater.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/time/timer_manager.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/net/call.h"
#include "game/risker/change_job_manager.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"
#include "support/game/journey.h"

namespace test {
namespace {

using game::CommissionManager;
using game::StoryManager;

class Quests : public Journey {
 protected:
  // Takes protobuf text format, so fields left out keep their defaults; a fight without a status,
  // for instance, is a newly offered one. A text that does not parse fails the test and returns
  // from this helper before sending, but the calling test runs on. The push is not yet handled
  // when this returns.
  template <class Message>
  void Push(const std::string& text) {
    Message message;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message));
    server.Push("ada", message);
  }

  // Seeding comes first because the account must exist on the server before the player enters with
  // it. Later calls of Seed("ada") in the tests amend this same account while the castle is
  // running.
  void Enter() {
    server.Seed("ada");
    player.EnterCastle("ada");
  }
};

TEST_F(Quests, EachKindOfGoalIsJudgedAtItsOwnPositions) {
  // Each key lists the positions of the quest's values that the named goals compare with their
  // targets. The name with spaces around it has to be found as well, and is judged at position 1
  // like its neighbours.
  const std::map<std::vector<int>, std::vector<std::string>> kinds = {
      {{0}, {"AppComplete", "Recruit", "UnlockPoem"}},
      {{1},
       {"AssignRisker", "BeginEquip", " Build ", "BuildingReceiveGold", "MoveBuilding", "PowerWearing", "Property",
        "StartBuild", "PeopleProfession"}},
      {{2}, {"Commission", "CompletionEvent", "NpcDialog", "ViewCommission"}},
      {{1, 3, 5}, {"ItemGive", "ItemHave", "MadeEquip", "StartProduct"}}};
  game::row::QuestBase quest;
  quest.TargetParam = {5, 5, 5, 5, 5, 5};
  for (const auto& [positions, names] : kinds) {
    for (const std::string& name : names) {
      const auto kind = game::StoryTargetBase::Create(name);
      // Quest info without any values must count as unmet, not be read past its end.
      EXPECT_FALSE(kind->CheckFinishState({}, quest)) << name;
      for (int short_at = 0; short_at < 6; ++short_at) {
        proto::QuestInfo info;
        // One value falls short with 4 against a target of 5 and the other five reach it. With the
        // shortfall at 3, ItemGive is unmet, since 3 is among its positions; with it at 2 the goal
        // is met, since 2 is not looked at.
        for (int i = 0; i < 6; ++i) info.add_value(i == short_at ? 4 : 5);
        EXPECT_EQ(kind->CheckFinishState(info, quest), !game::Contains(positions, short_at)) << name << short_at;
      }
    }
  }

  // CityPromote compares its target with the live player data and not with the quest's values, so
  // the castle has to be entered first. The match is exact: a target one below the city's
  // promotion fails just as one above does.
  Enter();
  for (const int offset : {-1, 0, 1}) {
    quest.TargetParam = {game::PlayerDataManager::S().CityPromotion() + offset};
    EXPECT_EQ(game::StoryTargetBase::Create("CityPromote")->CheckFinishState({}, quest), offset == 0);
  }
  proto::QuestInfo reached;
  for (int i = 0; i < 6; ++i) reached.add_value(5);
  EXPECT_FALSE(game::StoryTargetBase::Create("RiskerCruise")->CheckFinishState(reached, quest))
      << "a stroll is judged by the roam alone, and none has been made";
}

TEST_F(Quests, PushedQuestsBeginAndAMetOneSortsFirst) {
  SetTable<game::row::QuestBase>(R"([{"ID": 1, "Target": "Recruit", "TargetParam": [9], "Priority": 1},
                                     {"ID": 2, "Target": "Recruit", "TargetParam": [10], "Priority": 9,
                                      "LevelRequire": 2}])");
  Enter();
  // Yields the config ID of the quest that sorts to the front. The list must not be empty, as the
  // minimum of an empty range is undefined; the size check below comes before the first use.
  const auto first = [] {
    return std::ranges::min(StoryManager::S().GetStoryDataList(), game::StoryDataComparer())->Config()->ID;
  };
  EXPECT_EQ(StoryManager::S().GetStoryDataList().size(), 1);
  // Level 2 meets LevelRequire of the second quest. Neither quest is met yet, so Priority decides
  // and 9 goes before 1.
  server.Seed("ada").Level(2);
  player.WaitUntil("the second begins", [] { return StoryManager::S().GetStoryDataList().size() == 2; });
  EXPECT_EQ(first(), 2);

  // One more adventurer brings the count to 9, which meets the first quest but not the second,
  // which wants 10. Being met outweighs Priority, so the quest with priority 1 now leads.
  server.Seed("ada").Risker(kHazel);
  player.WaitUntil("the met quest leads", [&] { return first() == 1; });
  EXPECT_EQ(StoryManager::S().GetStoryDataByConfigId(1)->Info().value(0), 9);
  EXPECT_EQ(StoryManager::S().GetStoryDataList().size(), 2);
}

TEST_F(Quests, TheFirstStoryChoiceSurvivesARestart) {
  Enter();
  StoryManager::S().AddSignData(7, true);
  // A second answer for the same ID must leave the first one standing.
  StoryManager::S().AddSignData(7, false);
  StoryManager::S().AddSignData(8, false);
  player.Restart();
  EXPECT_TRUE(StoryManager::S().GetStorySignSaveDataByID(7).value().boo());
  EXPECT_FALSE(StoryManager::S().GetStorySignSaveDataByID(8).value().boo());
  // A missing record differs from a stored false: 8 has a record that says no, while 9 was never
  // answered.
  EXPECT_FALSE(StoryManager::S().IsExistSignSaveData(9));
}

TEST_F(Quests, ARunningCommissionFailsWithinASecondOfItsEnd) {
  SetTable<game::row::BattleCommission>(R"([{"ID": 1}])");
  Enter();
  const int64_t end = game::TimerManager::S().ServerTick().WholeMilliseconds() + 3000;
  // A fight on the beach, which the castle does not stage, so that only its time ends it.
  Push<proto::Task_CommissionQueue>(
      fmt::format("queue {{id: 4 config_id: 1 status: CST_DELAY}} queue {{id: 5 config_id: 1 status: CST_Doing "
                  "scene_id: 1 end_time: {}}}",
                  end));
  player.WaitUntil("it arrives", [] { return bool(CommissionManager::S().GetCommission(1)); });
  // GetCommission above looks up by config ID, which both queue entries share; GetCommissionById
  // tells them apart. The delayed entry is left out of the store.
  EXPECT_FALSE(CommissionManager::S().GetCommissionById(4));
  const auto commission = CommissionManager::S().GetCommissionById(5);
  EXPECT_TRUE(commission->IsCommissionDoing());
  player.WaitUntil("its time is up", [&] { return commission->IsTimeOut(); });
  // Time running out and failing are two separate states. The limit grants the second that the
  // change may take, with a tenth to spare.
  player.WaitUntil("it fails", [&] { return commission->FailNotReward(); }, 1.1);
}

TEST_F(Quests, EachRunningLevelCommissionHasOneStagerAndOnlyTheChosenOneDraws) {
  SetTable<game::row::LevelData>(R"([{"ID": 1}])");
  Enter();
  CommissionManager& store = CommissionManager::S();
  // Both entries share config 1, so a stager has to be kept by the commission's own id and not by
  // its config.
  Push<proto::Task_CommissionQueue>(
      "queue {id: 1 config_id: 1 type: CT_Level_Commission status: CST_Doing} "
      "queue {id: 2 config_id: 1 type: CT_Level_Commission status: CST_Doing}");
  player.WaitUntil("they arrive", [&] { return store.ContainsCommission(2); });
  const auto first = store.GetCommissionById(1), second = store.GetCommissionById(2);
  // The 0 stands for an empty place in the team and is dropped, which leaves 7 and 9.
  const int64_t team[] = {0, 7, 9};
  const engine::Ref<game::LevelSimulater> stager = store.StartSimulater(team, first);
  ASSERT_TRUE(stager);
  EXPECT_EQ(store.StartSimulater(team, first), stager) << "started again, not twice";
  EXPECT_EQ(stager->RiskerIds(), (std::vector<int64_t>{7, 9}));
  const engine::Ref<game::LevelSimulater> other = store.StartSimulater(team, second);
  // Three starts have been made by now. The first made sim1, the repeated one returned the same
  // stager but still used up number 2, and the start for the second commission therefore got sim3.
  EXPECT_EQ(stager->GetNode().Name(), "sim1");
  EXPECT_EQ(other->GetNode().Name(), "sim3") << "each start counts";
  EXPECT_EQ(store.GetSimulater(*second), other);
  // A copy of the second commission with its own id and another scene; it is handed over directly
  // and is not in the store. The start returns an empty Ref.
  proto::CommissionInfo elsewhere = second->Info();
  elsewhere.set_id(3);
  elsewhere.set_scene_id(9);
  EXPECT_FALSE(store.StartSimulater(team, game::MakeShared<game::CommissionInfoData>(elsewhere))) << "in another map";

  store.DestroySimulator(first);
  EXPECT_FALSE(store.GetSimulater(*first));
  Push<proto::Task_CommissionQueue>("queue {id: 2 config_id: 1 type: CT_Level_Commission status: CST_SUCCESS}");
  player.WaitUntil("a finished one leaves the scene", [&] { return !store.GetSimulater(*second); });
  // The store lets go of the stager first; one more frame gives the object itself time to be
  // destroyed. The Ref held here does not keep it alive and then reads as false.
  Step();
  EXPECT_FALSE(other);
}

TEST_F(Quests, ACommissionOfTheCityEndsWithinASecondAsksOnceAndPaysOnce) {
  // A celebration, which one adventurer is certain to win.
  SetTable<game::row::LabourCommission>(R"([{"ID": 1, "Type": 3, "Name": "Commission_Harvest", "BaseTime": 3,
                                             "BasePeopleNum": 1, "BaseGold": 150}])");
  Enter();
  const auto commission = CommissionManager::S().GetCommission(1);
  ASSERT_TRUE(commission);
  EXPECT_TRUE(commission->CanCommissionStart());
  proto::C2S_StartCommission start;
  start.set_commission_id(commission->Id());
  start.add_risker_ids(server.Seed("ada").RiskerId(kHazel));
  game::Call(start);
  player.WaitUntil("it starts", [&] { return commission->IsCommissionDoing(); });
  // BaseTime counts in seconds and the times of the commission in milliseconds, so 3 becomes 3000.
  EXPECT_EQ(commission->Info().end_time() - commission->Info().start_time(), 3000);

  const int64_t end = commission->Info().end_time();
  player.WaitUntil("its time is up", [&] { return game::TimerManager::S().ServerTick().WholeMilliseconds() >= end; });
  // Clearing the record at the very end of the commission makes the count below cover just the
  // queries sent from then on. The 90 steps would expose a query repeated on each frame.
  server.ForgetRequests();
  player.WaitUntil("it ends", [&] { return !commission->IsCommissionDoing(); }, 1);
  player.WaitUntil("the server's word holds", [&] { return commission->SuccessNotReward(); }, 2);
  Step(90);
  EXPECT_LE(server.Requests<proto::C2S_QueryCommissionQueue>().size(), 1);

  // Read before the claim, so that the difference is exactly the BaseGold of 150.
  const int64_t gold = game::PlayerDataManager::S().GetItemNumByType(kGold);
  int paid = 0;
  const auto claim = [&] { CommissionManager::S().RequestRewardCommission(commission, [&] { ++paid; }); };
  claim();
  player.WaitUntil("it is claimed", [&] { return commission->IsSuccess(); });
  player.WaitUntil("the gold comes",
                   [&] { return game::PlayerDataManager::S().GetItemNumByType(kGold) == gold + 150; });
  claim();
  Step(10);
  // Both claims reach the server, and the second is refused because the reward is already paid.
  // The callback counts agreed claims, not sent ones.
  EXPECT_EQ(server.Requests<proto::C2S_RewardCommission>().size(), 2);
  EXPECT_EQ(paid, 1) << "a refused claim runs nothing";
  log.TakeErrors();
}

TEST_F(Quests, CommissionPushesKeepTheStoreAndSetTheirMarks) {
  SetTable<game::row::BattleCommission>(R"([{"ID": 1, "TriberID": 7}, {"ID": 2, "TriberID": 7},
                                             {"ID": 3, "TriberID": 8}])");
  SetTable<game::row::OrderCommission>(R"([{"ID": 10}])");
  Enter();
  using game::UIRedFlagTools;
  // Entering the castle may already have raised these marks, so they are cleared before the first
  // case.
  UIRedFlagTools::ClearFightCommissionNewFlag();
  UIRedFlagTools::ClearOrderCommissionNewFlag();
  struct Case {
    std::string info;
    bool fight_mark;
  };
  // The cases build on one another, so their order matters. Fight 1 is new and sets the mark;
  // fight 2 has the same TriberID 7 and does not; fight 1 is then merely updated; fight 3 brings
  // TriberID 8 and sets it again; the delayed one is ignored.
  for (const auto& [info, fight_mark] :
       {Case{"id: 1 config_id: 1", true}, Case{"id: 2 config_id: 2", false},
        Case{"id: 1 config_id: 1 status: CST_Doing scene_id: 1", false}, Case{"id: 3 config_id: 3", true},
        Case{"id: 9 config_id: 3 status: CST_DELAY", false}}) {
    Push<proto::Task_CommissionStatusChange>("info {" + info + "}");
    Step(3);
    EXPECT_EQ(UIRedFlagTools::FightCommissionNewFlag(), fight_mark) << info;
    UIRedFlagTools::ClearFightCommissionNewFlag();
  }
  EXPECT_TRUE(CommissionManager::S().GetCommissionById(1)->IsCommissionDoing());
  EXPECT_FALSE(CommissionManager::S().GetCommissionById(9)) << "a delay is no news";
  EXPECT_FALSE(UIRedFlagTools::GetCommissionMainFlag().completeFlag);

  Push<proto::Task_CommissionStatusChange>("info {id: 20 config_id: 10 type: CT_Order_Commission status: CST_Doing}");
  Step(3);
  EXPECT_TRUE(UIRedFlagTools::OrderCommissionNewFlag());
  EXPECT_TRUE(UIRedFlagTools::OrderCommissionCanCompleteFlag()) << "it asks for nothing";

  Push<proto::Task_CommissionStatusChange>("info {id: 1 config_id: 1 status: CST_SUCCESS_NotReward}");
  player.WaitUntil("it is done", [] { return CommissionManager::S().GetCommissionById(1)->SuccessNotReward(); });
  EXPECT_TRUE(UIRedFlagTools::GetCommissionMainFlag().completeFlag);
  // The won fight 1 counts, and so does order 20, which is still running but can already be handed
  // in.
  EXPECT_EQ(CommissionManager::S().CompletedCommissionCount(), 2);
}

TEST_F(Quests, AWonFogLiftsOverItsAreaHereAndIsAnnouncedForAnotherMap) {
  SetTable<game::row::BattleCommission>(R"([{"ID": 1}, {"ID": 2}])");
  // The chain runs from the commission's config through UnlockGameID to a scene area and its fog.
  // Commission 1 leads to area 5 and fog 7, which is given a plane below. Commission 2 leads to
  // area 6, which names map 3, so a notice with that map's name takes the place of the animation.
  SetTable<game::row::ExplorePointData>(R"([{"ID": 1, "UnlockGameID": 1, "SceneAreaID": 5},
                                            {"ID": 2, "UnlockGameID": 2, "SceneAreaID": 6}])");
  SetTable<game::row::SceneArea>(R"([{"ID": 5, "LevelFog": [7], "FogAnimationTime": 1500},
                                     {"ID": 6, "MapDataID": 3, "LevelFog": [8]}])");
  SetTable<game::row::MapData>(R"([{"ID": 3, "MapName": "Area_Meadow_Name"}])");
  Enter();
  const engine::Ref<engine::Node> plane = engine::FindNode("Block2/FieldFogPlane");
  game::CastleAreaInspector& fogs = *game::CastleAreaInspector::Current();
  fogs.areas = {{7, plane, plane->Get<engine::Renderer>()}};
  for (const char* id : {"1", "2"}) {
    Push<proto::Task_CommissionStatusChange>(
        fmt::format("info {{ id: {0} config_id: {0} type: CT_Battle_Commission status: CST_SUCCESS_UnLockFog }}", id));
  }
  player.WaitUntil("both are known", [] { return CommissionManager::S().GetCommissionById(2) != nullptr; });

  server.RefuseNext<proto::C2S_RewardCommission>();
  bool claimed = false;
  CommissionManager::S().RequestFogUnlock(CommissionManager::S().GetCommissionById(1), [&] { claimed = true; });
  // Two seconds outlast the FogAnimationTime of 1500 ms, so a fog that lifted despite the refusal
  // would be gone by now.
  StepSeconds(2);
  EXPECT_FALSE(claimed);
  EXPECT_TRUE(plane->IsActive());
  log.TakeErrors();

  proto::S2C_RewardCommission agreed;
  agreed.mutable_code()->set_msg(proto::OK);
  server.AnswerNext<proto::C2S_RewardCommission>(agreed);
  CommissionManager::S().RequestFogUnlock(CommissionManager::S().GetCommissionById(1), [&] { claimed = true; });
  player.WaitUntil("the fog has gone", [&] { return !plane->IsActive(); });
  EXPECT_TRUE(claimed);

  // A prepared answer serves one request, so it is set again for the second commission.
  server.AnswerNext<proto::C2S_RewardCommission>(agreed);
  CommissionManager::S().RequestFogUnlock(CommissionManager::S().GetCommissionById(2));
  player.WaitForText("The mist has lifted over South Meadow.");
  player.Screenshot("quest_fog_lifted_elsewhere");
}

TEST_F(Quests, TheExploreButtonShowsTheFirstPointThatWaitsOrIsReady) {
  // Locked, so that only the pushes below offer them.
  SetTable<game::row::BattleCommission>(R"([{"ID": 1, "StrengthRecommend": 40, "CommissionUnlockConditionID": [99]},
                                             {"ID": 2, "StrengthRecommend": 90, "CommissionUnlockConditionID": [99]},
                                             {"ID": 3, "CommissionUnlockConditionID": [99]}])");
  // Points of the beach, whose fights the castle does not stage.
  SetTable<game::row::ExplorePointData>(R"([{"ID": 1, "UnlockGameID": 3, "Liner": 1, "MapID": 1},
                                            {"ID": 2, "UnlockGameID": 1, "MapID": 1},
                                            {"ID": 3, "UnlockGameID": 2, "MapID": 1}])");
  Enter();
  const auto state = [] {
    // Starts at -1 so that an expected 0 proves StateCheck wrote the power itself.
    int32_t power = -1;
    const int32_t shown = game::UIExploreMode::StateCheck(power);
    return std::pair(shown, power);
  };
  EXPECT_EQ(state(), std::pair(0, 0));
  struct Case {
    std::string pushed;
    std::pair<int32_t, int32_t> shown;
  };
  // The pushes add up, and points are searched in table order. Commission 3 is ready, but its
  // point has Liner 1 and is passed over. Commission 2 waits and shows power 90; a running
  // commission 1 changes nothing. Once 1 has failed it waits again, and its point stands before
  // that of 2, so 40 is shown, even after 2 becomes ready. When 1 itself has a result to collect,
  // the state is 2 and the power 0.
  for (const auto& [pushed, shown] :
       {Case{"id: 3 config_id: 3 status: CST_SUCCESS_NotReward scene_id: 1", {0, 0}},
        Case{"id: 2 config_id: 2", {1, 90}}, Case{"id: 1 config_id: 1 status: CST_Doing scene_id: 1", {1, 90}},
        Case{"id: 1 config_id: 1 status: CST_FAIL scene_id: 1", {1, 40}},
        Case{"id: 2 config_id: 2 status: CST_SUCCESS_UnLockFog", {1, 40}},
        Case{"id: 1 config_id: 1 status: CST_FAIL_NotReward scene_id: 1", {2, 0}}}) {
    Push<proto::Task_CommissionStatusChange>("info {" + pushed + "}");
    Step(3);
    EXPECT_EQ(state(), shown) << pushed;
  }
}

TEST_F(Quests, AnotherPlayerFindsNoUnlockedProfessions) {
  Enter();
  Push<proto::Task_UpdateUnlockProfession>("transition_id: 3");
  player.WaitUntil("it unlocks", [] { return game::ChangeJobManager::S().IsProfessionUnlock(1, 3); });
  // The player ID changes without a restart, so the unlock is still in memory; it must be tied to
  // the player it was received for.
  game::PlayerDataManager::S().SetPlayerID(game::PlayerDataManager::S().PlayerID() + 1);
  EXPECT_FALSE(game::ChangeJobManager::S().IsProfessionUnlock(1, 3));
}

}  // namespace
}  // namespace test
