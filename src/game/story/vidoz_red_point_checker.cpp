/*
 * Works out which red dots to show by holding config rows against the player's progress. The
 * treasure check goes from the map of the player's race to its mini maps, their areas and their
 * levels, and stops at the first reward that is earned and not yet claimed. Nothing is cached
 * here: each call reads the tables and PlayerDataManager again.
 */
#include "game/story/vidoz_red_point_checker.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/ui/ui_utils.h"

namespace game {
namespace {

// Stands in a list of areas or levels where there is none; the clear checks pass over it, so that
// a gap does not count as something left to clear.
constexpr int32_t kEmptyMapSlot = -1;
constexpr int32_t kRewardPointType = 1;

bool IsLevelCleared(int32_t area_id, int32_t level_id) {
  const auto& areas = PlayerDataManager::S().AreaInfos;
  const auto area = areas.find(area_id);
  if (area == areas.end()) return false;
  // A level that has not been reached has no entry, and counts as not cleared.
  const auto barrier = VidozRedPointChecker::GetBarrierPointInfo(area->second, level_id);
  return barrier && barrier->area_status() == proto::AS_OPEN;
}

bool HasLevelReward(const row::SceneArea& area, int32_t mini_map_id) {
  // ExtraPoints[i] belongs to Levels[i], so only indices found in both lists are used: 3 points
  // and 5 levels check indices 0 to 2.
  for (size_t i = 0; i < std::min(area.ExtraPoints.size(), area.Levels.size()); ++i) {
    const auto point = FindRow<row::ExtraPoint>(area.ExtraPoints[i]);
    if (!point || point->Type != kRewardPointType) continue;
    if (IsLevelCleared(area.ID, area.Levels[i]) &&
        !VidozRedPointChecker::ContainsLevelReward(area, area.Levels[i], mini_map_id))
      return true;
  }
  return false;
}

bool IsAreaCleared(int32_t area_id) {
  const auto area = FindRow<row::SceneArea>(area_id);
  if (!area) return false;
  // Levels {11, -1, 12} need 11 and 12 cleared. With no real level left the area is not cleared,
  // though all_of on an empty list would say it is.
  auto levels = ToVector(area->Levels);
  std::erase(levels, kEmptyMapSlot);
  return !levels.empty() && std::ranges::all_of(levels, [&](int32_t id) { return IsLevelCleared(area_id, id); });
}

}  // namespace

std::optional<proto::BarrierPointInfo> VidozRedPointChecker::GetBarrierPointInfo(const proto::SceneAreaInfo& area_info,
                                                                                 int32_t level_id) {
  const auto& barriers = area_info.barriers();
  const auto barrier = std::ranges::find(barriers, level_id, &proto::BarrierPointInfo::spwan_id);
  if (barrier == barriers.end()) return std::nullopt;
  return *barrier;
}

bool VidozRedPointChecker::ContainsLevelReward(const row::SceneArea& scene_area, int32_t level_id,
                                               int32_t mini_map_id) {
  const auto& claimed = PlayerDataManager::S().VidozTreasureRewardInfo;
  // Before the claims arrive this says "not claimed", so callers that offer a reward check for the
  // claims themselves first.
  if (!claimed) return false;
  // levelNum counts from 1: a claim with levelNum 3 stands for Levels[2]. Numbers outside the list
  // match nothing.
  return std::ranges::any_of(claimed->levelRewards, [&](const auto& claim) {
    return claim.minimapId == mini_map_id && claim.areaId == scene_area.ID && claim.levelNum >= 1 &&
           claim.levelNum <= std::ssize(scene_area.Levels) && scene_area.Levels[claim.levelNum - 1] == level_id;
  });
}

bool VidozRedPointChecker::CheckScentenceAvailable() {
  const PlayerDataManager& store = PlayerDataManager::S();
  int32_t item = 0, cost = 0;
  // The parse fills item and cost, so it has to come before the count is compared.
  return !store.CheckVidozUnlockFinish() && UIUtils::ParseVidozConsumeItem(item, cost) &&
         store.GetItemNumByType(item) >= cost;
}

bool VidozRedPointChecker::CheckTreasureAvailable() {
  // The table's races are one higher than MyRaceType: type 0 looks for Race 1.
  const int32_t race = UAppliaction::S().MyRaceType + 1;
  const auto map = FindRow<row::SceneMap>([&](const row::SceneMap& each) { return each.Race == race; });
  return map && std::ranges::any_of(map->MiniMaps, [](int32_t id) {
           return CheckMiniMapExtraPointRewardAvailable(id) || CheckMiniMapRewardAvailable(id);
         });
}

bool VidozRedPointChecker::CheckMiniMapExtraPointRewardAvailable(int32_t mini_map_id) {
  const auto map = FindRow<row::SceneMiniMap>(mini_map_id);
  if (!map || !PlayerDataManager::S().VidozTreasureRewardInfo) return false;
  return std::ranges::any_of(map->Areas, [&](int32_t area_id) {
    const auto area = FindRow<row::SceneArea>(area_id);
    return area && HasLevelReward(*area, mini_map_id);
  });
}

bool VidozRedPointChecker::CheckMiniMapRewardAvailable(int32_t mini_map_id) {
  const auto map = FindRow<row::SceneMiniMap>(mini_map_id);
  const auto claimed = PlayerDataManager::S().VidozTreasureRewardInfo;
  if (!map || !claimed || Contains(claimed->receivedClearMapRewards, mini_map_id)) return false;
  return std::ranges::all_of(map->Areas, [](int32_t id) { return id == kEmptyMapSlot || IsAreaCleared(id); });
}

}  // namespace game
