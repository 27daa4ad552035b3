// The areas of the player's maps and the level points on them. An area opens by its condition or when an explore
// point that opens it lifts its fog. A point shows, unlocks and completes by the conditions of its spawn; one that is
// unlocked on open land offers its level commissions, and one unlocked under fog waits.
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "server/rules/commissions/commission_kinds.h"
#include "server/rules/conditions.h"
#include "server/rules/world/exploration.h"

namespace server {
namespace {

// A point without conditions of its own is complete once each of its levels was won.
bool IsComplete(const Context& context, const row::LevelSpawn& spawn) {
  if (!spawn.CompleteConditions.empty()) return AreMet(context, spawn.CompleteConditions);
  bool has_level = false;
  for (const int32_t id : spawn.LevelCommision) {
    if (id < 1) continue;
    has_level = true;
    if (CountSucceeded(context.player, id) == 0) return false;
  }
  return has_level;
}

proto::AreaStatus BarrierStatusOf(const Context& context, const row::LevelSpawn& spawn, bool area_open) {
  if (!AreMet(context, spawn.ShowConditions)) return proto::AS_UNLOCK;
  if (!AreMet(context, spawn.UnlockConditions)) return proto::AS_SHOW;
  if (IsComplete(context, spawn)) return proto::AS_OPEN;
  return area_open ? proto::AS_COMMISSION : proto::AS_LOCK;
}

// Whether a point of the explore map that opens this area has lifted its fog.
bool IsOpenedByExplorePoint(const Context& context, int32_t area_id) {
  for (const auto& point : context.tables.GetConfigs<row::ExplorePointData>()) {
    if (point->SceneAreaID != area_id || point->UnlockGameID <= 0) continue;
    const bool lifted = std::ranges::any_of(context.player.commissions(), [&](const proto::CommissionInfo& each) {
      return each.config_id() == point->UnlockGameID &&
             (each.status() == proto::CST_SUCCESS_UnLockFog || each.status() == proto::CST_SUCCESS);
    });
    if (lifted) return true;
  }
  return false;
}

std::vector<proto::SceneAreaInfo> AreasAsTheyStand(const Context& context) {
  std::vector<proto::SceneAreaInfo> areas;
  for (const auto& config : context.tables.GetConfigs<row::SceneArea>()) {
    if (config->Race != context.player.role().race()) continue;
    const bool is_open = IsMet(context, config->UnlockCondition) || IsOpenedByExplorePoint(context, config->ID);
    proto::SceneAreaInfo& area = areas.emplace_back();
    area.set_id(config->ID);
    area.set_config_id(config->ID);
    area.set_area_status(is_open ? proto::AS_OPEN : proto::AS_LOCK);
    for (const int32_t level : config->Levels) {
      const auto spawn = context.tables.GetConfigByID<row::LevelSpawn>(level);
      if (!spawn) continue;
      proto::BarrierPointInfo& barrier = *area.add_barriers();
      barrier.set_id(level);
      barrier.set_spwan_id(level);
      barrier.set_area_status(BarrierStatusOf(context, *spawn, is_open));
    }
  }
  return areas;
}

// Each level of a point that offers commissions is on offer while none of its commissions is under way or unclaimed.
void OfferLevels(Context& context, const std::vector<proto::SceneAreaInfo>& areas) {
  for (const auto& area : areas) {
    for (const auto& barrier : area.barriers()) {
      if (barrier.area_status() != proto::AS_COMMISSION) continue;
      const auto spawn = context.tables.GetConfigByID<row::LevelSpawn>(barrier.spwan_id());
      for (const int32_t id : spawn->LevelCommision) {
        const auto level = id < 1 ? nullptr : context.tables.GetConfigByID<row::LevelData>(id);
        if (!level || IsOffered(context, id, proto::CT_Level_Commission)) continue;
        proto::CommissionInfo& commission = AddCommission(context, id, proto::CT_Level_Commission);
        commission.set_reward_gold(level->BaseGold);
        commission.set_reward_exp(level->BaseCityExp);
        commission.set_reward_risker_exp(level->BasePeopleExp);
        commission.set_reward_adventure_point(level->BaseAdventurePoint);
        // The monsters that the level shows and stages: one of its groups.
        if (!level->MonsterGroupID.empty()) {
          const size_t group = DrawByWeight(context, level->MonsterGroupWeight, level->MonsterGroupID.size());
          commission.add_monster_group_id(level->MonsterGroupID[group]);
        }
        PushCommission(context, commission);
      }
    }
  }
}

bool SameArea(const proto::SceneAreaInfo& a, const proto::SceneAreaInfo& b) {
  return a.SerializeAsString() == b.SerializeAsString();
}

}  // namespace

void PushAllAreas(Context& context) {
  const auto areas = AreasAsTheyStand(context);
  context.player.mutable_scene_areas()->Assign(areas.begin(), areas.end());
  proto::Task_SceneAreaInfo push;
  push.mutable_scene_area_info()->Assign(areas.begin(), areas.end());
  context.Push(push);
}

void FollowAreas(Context& context) {
  const auto areas = AreasAsTheyStand(context);
  proto::Task_SceneAreaInfo push;
  for (const auto& area : areas) {
    const auto* told = FindBy(context.player.scene_areas(), &proto::SceneAreaInfo::config_id, area.config_id());
    if (!told || !SameArea(*told, area)) *push.add_scene_area_info() = area;
  }
  OfferLevels(context, areas);
  if (push.scene_area_info().empty()) return;
  context.player.mutable_scene_areas()->Assign(areas.begin(), areas.end());
  context.Push(push);
}
ON_NEW_PLAYER(FollowAreas, Turn::kLate);
ON_TIME_PASSING(FollowAreas, Turn::kLate);

}  // namespace server
