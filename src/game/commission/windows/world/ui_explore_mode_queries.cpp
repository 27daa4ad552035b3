// What others ask about the explore points, whether the map is open or not.
#include <map>
#include <optional>

#include "engine/base/text.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

bool IsForPlayersRace(const row::ExplorePointData& point) { return point.Race == UAppliaction::S().MyRaceType; }

// The people of the story who stand at the point; they keep out of the way of a battle there.
void ShowPointsPeople(const row::ExplorePointData& point, proto::CommissionStatusType status) {
  // With the other statuses, such as CST_None, CST_FAIL and CST_SUCCESS_UnLockFog, the people are
  // shown.
  const bool is_away =
      status == proto::CST_Doing || status == proto::CST_SUCCESS_NotReward || status == proto::CST_SUCCESS;
  // BaseNpc holds ids parted by bars. In "12|x|0" only 12 is looked up: x does not parse and
  // becomes 0, and ids of 0 or less are skipped.
  for (const std::string_view part : Split(point.BaseNpc, '|')) {
    const int32_t npc_id = ParseNumber<int32_t>(part).value_or(0);
    if (npc_id <= 0) continue;
    const Ref<NPCView> view = CastlePerceptionView::S().FindOneI<NPCView>(
        [&](const NPCView& each) { return each.npcBase && each.npcBase->ID == npc_id; });
    if (view) view->GetNode().SetActive(!is_away);
  }
}

// The points of the player's race, all and by map, looked up once: the tables do not change while the game runs.
struct ExplorePointCache {
  // Empty until the first use, and an empty optional differs from every race, so the first call to
  // Cache fills the rest.
  std::optional<proto::RaceType> race;
  std::vector<Ptr<const row::ExplorePointData>> collection;
  std::map<int32_t, std::vector<Ptr<const row::ExplorePointData>>> dataCache;
};

// Made again for another race, as when another player has entered the game.
ExplorePointCache& Cache() {
  ExplorePointCache& cache = Global<ExplorePointCache>();
  if (cache.race != UAppliaction::S().MyRaceType) {
    // The whole cache is emptied, not just the collection, or dataCache would go on giving out the
    // lists of the former race.
    cache = {};
    cache.race = UAppliaction::S().MyRaceType;
    cache.collection = FindRows<row::ExplorePointData>(IsForPlayersRace);
  }
  return cache;
}

}  // namespace

bool UIExploreMode::IsExploreModeEnable() { return bool(UUIManager::S().GetUIWindow<UIExploreMode>()); }

std::vector<Ptr<const row::ExplorePointData>> UIExploreMode::GetDataCollection() { return Cache().collection; }

// The first main-chain point whose status decides ends the search, and later ones are not looked
// at. With points won, running and failed, the first two decide nothing and the third gives 1 with
// its recommended strength. needed_power stays 0 for the other results.
int32_t UIExploreMode::StateCheck(int32_t& needed_power) {
  needed_power = 0;
  for (const auto point : GetDataCollection()) {
    if (point->Liner >= 1) continue;
    const auto commission = CommissionManager::S().GetCommission(point->UnlockGameID);
    if (!commission) continue;
    switch (commission->Info().status()) {
      case proto::CST_SUCCESS_NotReward:
      case proto::CST_FAIL_NotReward:
      // A box left after the fog has lifted counts as a waiting reward too.
      case proto::CST_SUCCESS_UnLockFog:
        return 2;
      case proto::CST_None:
      case proto::CST_FAIL: {
        const auto battle = FindRow<row::BattleCommission>(commission->ConfigId());
        needed_power = battle ? battle->StrengthRecommend : 0;
        return 1;
      }
      default:
        break;
    }
  }
  return 0;
}

void UIExploreMode::UpdateNpcState(int32_t config_id, proto::CommissionStatusType status) {
  // A commission that belongs to no explore point of the player's race changes nothing.
  if (const auto point = GetPointDataByCommissionID(config_id)) ShowPointsPeople(*point, status);
}

void UIExploreMode::UpdateAllNPCState() {
  for (const auto point : GetCurrentDataList()) {
    const auto commission = CommissionManager::S().GetCommission(point->UnlockGameID);
    // Where there is no commission, the people stay as they are, shown or hidden.
    if (commission) ShowPointsPeople(*point, commission->Info().status());
  }
}

std::vector<Ptr<const row::ExplorePointData>> UIExploreMode::GetCurrentDataListByMap(int32_t map_id) {
  ExplorePointCache& cache = Cache();
  // The entry is made even for a map without points, so its empty list is remembered and the
  // collection is not searched again.
  const auto [found, is_new] = cache.dataCache.try_emplace(map_id);
  if (is_new) {
    std::ranges::copy_if(cache.collection, std::back_inserter(found->second),
                         [&](const auto& point) { return point->MapID == map_id; });
  }
  // Returned as a copy, so a caller's loop is not disturbed if the cache is emptied or filled
  // meanwhile.
  return found->second;
}

std::vector<Ptr<const row::ExplorePointData>> UIExploreMode::GetCurrentDataList() {
  return GetCurrentDataListByMap(UAppliaction::S().SceneID());
}

Ptr<const row::ExplorePointData> UIExploreMode::GetPointDataByCommissionID(int32_t config_id) {
  // Should two points share a commission, the earlier one in the collection is returned.
  for (const auto& point : Cache().collection) {
    if (point->UnlockGameID == config_id) return point;
  }
  return nullptr;
}

int32_t UIExploreMode::GetUnlockFog(int32_t map_id) {
  for (const auto point : GetCurrentDataListByMap(map_id)) {
    const auto commission = CommissionManager::S().GetCommission(point->UnlockGameID);
    // Points whose fog has not been lifted are passed over; the first that passes decides the
    // result.
    if (!commission || !commission->IsFogUnlockSuccess()) continue;
    const auto area = FindRow<row::SceneArea>(point->SceneAreaID);
    // Ends the search even when the area has no row or no fog: the answer is then 0, though a
    // later point might have one. Of several fogs in the area the first is given.
    return area && !area->LevelFog.empty() ? area->LevelFog.front() : 0;
  }
  return 0;
}

}  // namespace game
