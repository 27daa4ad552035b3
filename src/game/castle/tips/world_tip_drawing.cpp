// The drawer's operations for the tips over buildings, the city, people and map points.
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/tips/building_head_tips.h"
#include "game/castle/tips/building_tips.h"
#include "game/castle/tips/screen_tips.h"
#include "game/ui/tips/uui_tip_npc_mark.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

constexpr auto kNoData = [](auto&) {};

}  // namespace

int UUITipDrawer::DrawProcessState(int id, int64_t building_id, int64_t risker_id, bool selected,
                                   ProcessViewType view_type, TimeSpan remaining, TimeSpan full, int64_t end_time,
                                   Vec3 view_point) {
  const bool nobody_assigned = risker_id <= 0;
  return Draw<UUITipProcessState>(id, view_point, [&](auto& tip) {
    tip.SetProcess(remaining, full, end_time, building_id, nobody_assigned, selected, view_type);
  });
}

int UUITipDrawer::DrawStopReason(int id, const CastleBuildingView& view, Vec3 view_point) {
  return Draw<UITopStopReason>(id, view_point, [&](auto& tip) { tip.SetBuilding(view); });
}

int UUITipDrawer::DrawProductList(int id, const CastleBuildingView& view, Vec3 view_point) {
  return Draw<UUITipProduceList>(id, view_point, [&](auto& tip) { tip.SetBuilding(view); });
}

int UUITipDrawer::DrawTipReward(int id, const CastleBuildingView& view, Vec3 view_point) {
  return Draw<TIPBuildReward>(id, view_point, [&](auto& tip) { tip.ShowData(view); });
}

int UUITipDrawer::DrawBuildLevelUp(int id, Vec3 view_point, const Shared<BuildingInfoData>& info,
                                   CastleBuildingView& view) {
  return Draw<UUILevelUp>(id, view_point, [&](auto& tip) {
    tip.SetData(info);
    tip._castleBuildingView = view;
  });
}

int UUITipDrawer::DrawCityLevelUpstar(int id, Vec3 view_point) {
  return Draw<UUITipCityLevelUpStar>(id, view_point, kNoData);
}

int UUITipDrawer::DrawNpcTip(int id, NpcMark::EMarkState state, Vec3 view_point) {
  return Draw<UUITipNpcMark>(id, view_point, [&](auto& tip) { tip.SetMark(state); });
}

// The tag learns its point before it is placed, and its state after.
int UUITipDrawer::DrawCommisionTag(int id, Vec3 view_point, std::string_view name_key, int32_t point_id, int32_t map_id,
                                   bool update_dirty, bool first_update, bool is_boss) {
  const Ref<CommissionTag> tag = TryToUpdateTip<CommissionTag>(id);
  if (!tag) return id;
  tag->SetNameAndID(name_key, point_id, map_id, is_boss);
  UpdateTip(*tag, view_point);
  if (update_dirty) tag->UpdateData();
  tag->UpdateTagState(first_update);
  return id;
}

int UUITipDrawer::DrawCruiseTip(int id, Vec3 view_point) { return Draw<UICruiseTip>(id, view_point, kNoData); }

int UUITipDrawer::DrawUUITipGuideBtn(int id, Vec3 view_point) { return Draw<UUITipGuideBtn>(id, view_point, kNoData); }

}  // namespace game
