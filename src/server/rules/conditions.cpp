/*
 * Decides whether conditions from the config tables hold for a player, and keeps the player's list
 * of open features in step with them. AreMet asks IsMet about each id, and IsMet hands each part
 * of the row to IsPartMet, which reads only the player and an optional risker. OpenEarnedFeatures
 * runs that check over the features of the player's race and passes those earned to OpenFeatures,
 * which extends the list and tells the client.
 */
#include "server/rules/conditions.h"

#include "game/config/tables/rows/story_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

bool IsPartMet(const Player& player, int32_t type, int32_t a, int32_t b, const proto::RiskerInfo* risker) {
  // Counts only buildings in DEFAULT status, so one under construction or upgrade does not add to
  // the result; the field decides whether `a` is matched as a level id or a config id.
  const auto finished_with = [&](auto field) {
    return std::ranges::count_if(player.buildings(), [&](const proto::BuildingInfo& building) {
      return building.status() == proto::DEFAULT && std::invoke(field, building) == a;
    });
  };
  switch (type) {
    case proto::CT_LEVEL:
      return CityLevelOf(player) >= a;
    case proto::CT_BUILDING_LEVEL:
      return std::ranges::count(player.buildings(), a, &proto::BuildingInfo::building_level_id) > 0;
    case proto::CT_Appoint_Building_Count:
      return finished_with(&proto::BuildingInfo::building_level_id) >= b;
    case proto::CT_RiskerLevel:
      // Without a risker this part is unmet, so a condition that contains it cannot hold for
      // callers that pass none, such as OpenEarnedFeatures.
      return risker && ValueOf(*risker, proto::RPT_Level) >= a;
    case proto::CT_BuildingTypeCount:
      return std::ranges::count(player.buildings(), a, &proto::BuildingInfo::config_id) >= b;
    case proto::CT_HaveProfession:
      return std::ranges::count(player.riskers(), a, &proto::RiskerInfo::career) > 0;
    case proto::CT_CityPromotion:
      return PropertyOf(player, proto::CityPromotion) >= a;
    case proto::CT_Reputation:
      return PropertyOf(player, proto::Reputation) > a;
    case proto::CT_OwnBuildingInPack:
      return finished_with(&proto::BuildingInfo::config_id) > 0;
    case proto::CT_TribeLevel: {
      const proto::TribeInfo* tribe = FindBy(player.tribes(), &proto::TribeInfo::tribe_id, a);
      return tribe && tribe->current_level() >= b;
    }
    default:
      return false;
  }
}

bool HasFeature(const Player& player, int32_t id) { return std::ranges::count(player.open_features(), id) > 0; }

void OpenEarnedFeatures(Context& context) {
  std::vector<int32_t> earned;
  for (const auto feature : context.tables.GetConfigs<row::Open>()) {
    if (feature->Race != context.player.role().race() || HasFeature(context.player, feature->ID)) continue;
    // An empty condition list counts as met, so such a feature opens on the first run.
    if (AreMet(context, feature->OpenConditions)) earned.push_back(feature->ID);
  }
  OpenFeatures(context, earned);
}
ON_TIME_PASSING(OpenEarnedFeatures, Turn::kLast);
ON_NEW_PLAYER(OpenEarnedFeatures, Turn::kLast);

void ListOpenFeatures(Context& context, const proto::C2S_QueryUnlockFun&, proto::S2C_QueryUnlockFun& reply) {
  *reply.mutable_open_config_id() = context.player.open_features();
}
RULE(ListOpenFeatures);

}  // namespace

bool IsMet(const Context& context, int32_t condition_id, const proto::RiskerInfo* risker) {
  const auto condition = context.tables.GetConfigByID<row::Condition>(condition_id);
  if (!condition) return true;
  if (!condition->Expression.empty()) return false;
  bool has_parts = false;
  for (size_t i = 0; i < condition->ConditionTypes.size(); ++i) {
    const int32_t type = condition->ConditionTypes[i];
    // An unused slot is skipped but keeps its index: with types {0, CT_LEVEL}, the level is still
    // compared with the second ParamA.
    if (type <= 0) continue;
    if (!IsPartMet(context.player, type, condition->ParamA[i], condition->ParamB.Or(i), risker)) return false;
    has_parts = true;
  }
  return has_parts;
}

bool AreMet(const Context& context, const std::vector<int32_t>& condition_ids, const proto::RiskerInfo* risker) {
  return std::ranges::all_of(condition_ids, [&](int32_t id) { return IsMet(context, id, risker); });
}

bool IsFeatureOpen(const Context& context, std::string_view name) {
  const auto feature = context.tables.FirstConfig<row::Open>(
      [&](const row::Open& each) { return each.SysName == name && each.Race == context.player.role().race(); });
  // A name without a row for the player's race counts as open.
  return !feature || HasFeature(context.player, feature->ID);
}

// Checks neither conditions nor race, which is left to the caller. Each id is looked up in the
// growing list, so a repeated id is added once, and the client hears only when the list grew.
void OpenFeatures(Context& context, const std::vector<int32_t>& ids) {
  const int before = context.player.open_features_size();
  for (const int32_t id : ids) {
    if (!HasFeature(context.player, id)) context.player.add_open_features(id);
  }
  if (context.player.open_features_size() == before) return;
  proto::Task_OpenFunList task;
  *task.mutable_config_id() = context.player.open_features();
  context.Push(task);
}

}  // namespace server
