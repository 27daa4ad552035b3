/*
 * Infers from the player's buildings, items, role and quests that certain lessons are already
 * behind them. Each table row ties a record to a predicate, and a lookup runs only the predicate
 * of its own row. The runner asks after it has added the server's records, which matters because
 * the first predicate reads them too.
 */
#include "game/guide/guide_step_judgment.h"

#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/data/player_data_manager.h"
#include "game/guide/guide_runer.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"

namespace game::guide {
namespace {

bool Guide_GameStart() {
  constexpr int32_t kFirstHouseRecord = 88;
  constexpr size_t kStartingBuildings = 10;
  // The count must exceed the limit: 10 buildings are not enough, 11 are.
  return GuideRuner::IsCompleteRecordContain(kFirstHouseRecord) ||
         PlayerDataManager::S().Buildings().size() > kStartingBuildings;
}

bool Guide_OrderCommission() {
  constexpr int32_t kOrderedItem = 111030101;
  constexpr size_t kBuildingsAtFirstOrder = 13;
  const PlayerDataManager& player = PlayerDataManager::S();
  // Both must hold, and the count must match exactly: with 14 buildings this is false again.
  return player.GetItemNumByType(kOrderedItem) == 0 && player.Buildings().size() == kBuildingsAtFirstOrder;
}

bool Guide_CityComplete() {
  constexpr int kApplicationAccepted = 2;
  const auto role = PlayerDataManager::S().RoleInfo();
  return role && role->application_process() == kApplicationAccepted;
}

bool Guide_Harp() {
  constexpr int32_t kHarpQuest = 1510207;
  const auto quest = StoryManager::S().GetStoryDataByConfigId(kHarpQuest);
  return quest && quest->Info().status() == proto::QST_SUCCESS;
}

bool Guide_TribeFirst() { return SystemOpenManager::S().IsSystemOpenByID(Constants()->AFFFAIR); }

struct Milestone {
  int32_t record;
  bool (*is_passed)();
};

// A row reaches further than its own lesson: the runner takes the highest passed record as its
// bound and completes the groups up to it. If 600 passes, a group with record 540 is completed as
// well, whatever its own predicate says.
constexpr Milestone kMilestones[] = {
    {1, Guide_GameStart},         {5, Guide_GameStart},      {6, Guide_GameStart},
    {455, Guide_OrderCommission}, {530, Guide_CityComplete}, {540, Guide_CityComplete},
    {550, Guide_CityComplete},    {600, Guide_Harp},         {1010, Guide_TribeFirst},
};

}  // namespace

bool GuideStepJudgment::IsGuideOverCmpleted(int32_t id) {
  const auto milestone = std::ranges::find(kMilestones, id, &Milestone::record);
  return milestone != std::end(kMilestones) && milestone->is_passed();
}

}  // namespace game::guide
