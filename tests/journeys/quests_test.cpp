/*
 * Checks how the client's quests, story choices, commissions and professions follow the server.
 * State reaches the client in two ways: by messages written as protobuf text and pushed to the
 * account, or by changing the seeded account and waiting for the change to arrive. Tables are
 * replaced before Enter, so that the login already works with them. The commission tests measure
 * against the server's clock as the client keeps it, in milliseconds.
 */
#include <google/protobuf/text_format.h>

#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/config/tables/commission_rows.h"
#include "game/config/tables/story_rows.h"
#include "game/core/time/timer_manager.h"
#include "game/data/player_data_manager.h"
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
  // The message type cannot be deduced from the text, so callers name it. Text that does not parse
  // fails the test and pushes nothing.
  template <class Message>
  void Push(const std::string& text) {
    Message message;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message));
    server.Push("ada", message);
  }

  void Enter() {
    server.Seed("ada");
    player.EnterCastle("ada");
  }
};

TEST_F(Quests, EachKindOfGoalIsJudgedAtItsOwnPositions) {
  // Maps the positions a goal compares to the names of the goals that compare them there. The
  // spaces in " Build " belong to the name and must stay.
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
      // Progress without any values counts as unfinished, however few positions the goal looks at.
      EXPECT_FALSE(kind->CheckFinishState({}, quest)) << name;
      for (int short_at = 0; short_at < 6; ++short_at) {
        proto::QuestInfo info;
        // One position is short by one, 4 against a target of 5, and the others are met. ItemHave,
        // judged at 1, 3 and 5, must fail when 3 is short and pass when 2 is.
        for (int i = 0; i < 6; ++i) info.add_value(i == short_at ? 4 : 5);
        EXPECT_EQ(kind->CheckFinishState(info, quest), !game::Contains(positions, short_at)) << name << short_at;
      }
    }
  }

  Enter();
  for (const int offset : {-1, 0, 1}) {
    // The city's level must equal the target: one above it does not finish the goal either. The
    // progress passed in is empty, so the judgement rests on the player's data, which is why Enter
    // comes first.
    quest.TargetParam = {game::PlayerDataManager::S().CityPromotion() + offset};
    EXPECT_EQ(game::StoryTargetBase::Create("CityPromote")->CheckFinishState({}, quest), offset == 0);
  }
}

TEST_F(Quests, PushedQuestsBeginAndAMetOneSortsFirst) {
  SetTable<game::row::QuestBase>(R"([{"ID": 1, "Target": "Recruit", "TargetParam": [9], "Priority": 1},
                                     {"ID": 2, "Target": "Recruit", "TargetParam": [10], "Priority": 9,
                                      "LevelRequire": 2}])");
  Enter();
  const auto first = [] {
    // Takes the smallest by the comparer, so the stored order of the list does not matter. The
    // list must not be empty, as min has no answer then.
    return std::ranges::min(StoryManager::S().GetStoryDataList(), game::StoryDataComparer())->Config()->ID;
  };
  EXPECT_EQ(StoryManager::S().GetStoryDataList().size(), 1);
  // Seeding an account that is already in the game changes it on the spot, and the client hears of
  // it.
  server.Seed("ada").Level(2);
  player.WaitUntil("the second begins", [] { return StoryManager::S().GetStoryDataList().size() == 2; });
  // Neither quest is met yet, so priority decides, and 9 goes before 1.
  EXPECT_EQ(first(), 2);

  // One more adventurer makes 9, which meets the first quest's target of 9 but not the second's of
  // 10. Being met outweighs the lower priority.
  server.Seed("ada").Risker(kHazel);
  player.WaitUntil("the met quest leads", [&] { return first() == 1; });
  EXPECT_EQ(StoryManager::S().GetStoryDataByConfigId(1)->Info().value(0), 9);
  EXPECT_EQ(StoryManager::S().GetStoryDataList().size(), 2);
}

TEST_F(Quests, TheFirstStoryChoiceSurvivesARestart) {
  Enter();
  StoryManager::S().AddSignData(7, true);
  // A second answer under the same id must not replace the first. Id 8 then shows that a stored
  // false is kept as an answer, unlike id 9, which has none.
  StoryManager::S().AddSignData(7, false);
  StoryManager::S().AddSignData(8, false);
  player.Restart();
  EXPECT_TRUE(StoryManager::S().GetStorySignSaveDataByID(7).value().boo());
  EXPECT_FALSE(StoryManager::S().GetStorySignSaveDataByID(8).value().boo());
  EXPECT_FALSE(StoryManager::S().IsExistSignSaveData(9));
}

TEST_F(Quests, ARunningCommissionFailsWithinASecondOfItsEnd) {
  SetTable<game::row::BattleCommission>(R"([{"ID": 1}])");
  Enter();
  const int64_t end = game::TimerManager::S().ServerTick().WholeMilliseconds() + 3000;
  // The doubled braces come out of fmt as single ones; only the lone pair takes the end time. Both
  // entries share config 1, so they are told apart by id, and the delayed one must not be listed.
  Push<proto::Task_CommissionQueue>(fmt::format(
      "queue {{id: 4 config_id: 1 status: CST_DELAY}} queue {{id: 5 config_id: 1 status: CST_Doing end_time: {}}}",
      end));
  player.WaitUntil("it arrives", [] { return bool(CommissionManager::S().GetCommission(1)); });
  EXPECT_FALSE(CommissionManager::S().GetCommissionById(4));
  const auto commission = CommissionManager::S().GetCommissionById(5);
  EXPECT_TRUE(commission->IsCommissionDoing());
  player.WaitUntil("its time is up", [&] { return commission->IsTimeOut(); });
  // A second for the check that notices the end, and a tenth to spare.
  player.WaitUntil("it fails", [&] { return commission->FailNotReward(); }, 1.1);
}

TEST_F(Quests, ACommissionOfTheCityEndsWithinASecondAsksOnceAndPaysOnce) {
  SetTable<game::row::LabourCommission>(R"([{"ID": 1, "Type": 2, "Name": "Commission_Harvest", "BaseTime": 3,
                                             "BasePeopleNum": 1, "BaseGold": 150}])");
  Enter();
  // Found by its config id; the request below needs the commission's own id. This one object is
  // watched to the end of the test, so updates have to reach it in place.
  const auto commission = CommissionManager::S().GetCommission(1);
  ASSERT_TRUE(commission);
  EXPECT_TRUE(commission->CanCommissionStart());
  proto::C2S_StartCommission start;
  start.set_commission_id(commission->Id());
  start.add_risker_ids(server.Seed("ada").RiskerId(kHazel));
  game::Call(start);
  player.WaitUntil("it starts", [&] { return commission->IsCommissionDoing(); });
  // A BaseTime of 3 in the table gives 3000 milliseconds here.
  EXPECT_EQ(commission->Info().end_time() - commission->Info().start_time(), 3000);

  const int64_t end = commission->Info().end_time();
  player.WaitUntil("its time is up", [&] { return game::TimerManager::S().ServerTick().WholeMilliseconds() >= end; });
  // Cleared only once the time is up, so the count below covers just the queries that the ending
  // causes.
  server.ForgetRequests();
  player.WaitUntil("it ends", [&] { return !commission->IsCommissionDoing(); }, 1);
  player.WaitUntil("the server's word holds", [&] { return commission->SuccessNotReward(); }, 2);
  // Gives a repeated query time to show itself before the requests are counted.
  Step(90);
  EXPECT_LE(server.Requests<proto::C2S_QueryCommissionQueue>().size(), 1);

  const int64_t gold = game::PlayerDataManager::S().GetItemNumByType(kGold);
  int paid = 0;
  const auto claim = [&] { CommissionManager::S().RequestRewardCommission(commission, [&] { ++paid; }); };
  claim();
  player.WaitUntil("it is claimed", [&] { return commission->IsSuccess(); });
  player.WaitUntil("the gold comes",
                   [&] { return game::PlayerDataManager::S().GetItemNumByType(kGold) == gold + 150; });
  // The second claim does go out, hence two requests, but its callback must not run. The errors
  // this may log are taken at the end.
  claim();
  Step(10);
  EXPECT_EQ(server.Requests<proto::C2S_RewardCommission>().size(), 2);
  EXPECT_EQ(paid, 1) << "a refused claim runs nothing";
  log.TakeErrors();
}

TEST_F(Quests, AnotherPlayerFindsNoUnlockedProfessions) {
  Enter();
  Push<proto::Task_UpdateUnlockProfession>("transition_id: 3");
  player.WaitUntil("it unlocks", [] { return game::ChangeJobManager::S().IsProfessionUnlock(1, 3); });
  // Only the id changes, with no new login, so the lookup itself has to tell whose unlocks it
  // holds.
  game::PlayerDataManager::S().SetPlayerID(game::PlayerDataManager::S().PlayerID() + 1);
  EXPECT_FALSE(game::ChangeJobManager::S().IsProfessionUnlock(1, 3));
}

}  // namespace
}  // namespace test
