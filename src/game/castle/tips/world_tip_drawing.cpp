// The drawer's operations for the tips over buildings, the city, people and map points.
#include <algorithm>
#include <optional>

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/ui_rect.h"
#include "engine/platform/screen.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/tips/building_head_tips.h"
#include "game/castle/tips/building_tips.h"
#include "game/castle/tips/screen_tips.h"
#include "game/ui/tips/uui_tip_npc_mark.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

constexpr auto kNoData = [](auto&) {};

// How near the sides of the screen a tip over a building may come, and how near the screen's own controls.
constexpr float kScreenEdge = 8, kControlGap = 12;

// A tip over a building near the top of the screen would stand under the top bar, out of sight and out of reach: it
// comes down just clear of the bar instead, for as long as the building is on the screen. Near the sides it stays
// whole on the screen, and where it would stand under the buttons down a side, such as the quests', it steps out
// beside them.
void KeepClearOfTheScreensControls(UUITip& tip) {
  UiRect& rect = *tip.Rect();
  const Vec2 unit = UUIManager::S().Size() / Vec2(Screen::Size());
  const Vec2 origin = rect.ScreenBox().min * unit;
  std::optional<Box2> drawn;
  for (const Ref<Graphic>& part : tip.Root()->GetAllInTree<Graphic>(Search::kActive)) {
    const Box2 box = part->Rect().ScreenBox();
    if (box.Size().x <= 0 || box.Size().y <= 0) continue;
    const Box2 scaled{box.min * unit - origin, box.max * unit - origin};
    drawn = drawn ? Box2{glm::min(drawn->min, scaled.min), glm::max(drawn->max, scaled.max)} : scaled;
  }
  if (!drawn) return;
  Vec2 at = rect.AnchoredPosition();
  at.y -= UUIManager::S().DropClearOfTheBar({at + drawn->min, at + drawn->max});
  const float width = UUIManager::S().Size().x;
  if (at.x + drawn->min.x < kScreenEdge) at.x = kScreenEdge - drawn->min.x;
  if (at.x + drawn->max.x > width - kScreenEdge) at.x = width - kScreenEdge - drawn->max.x;
  const Box2 placed{at + drawn->min, at + drawn->max};
  const std::vector<Box2>& controls = UUIManager::S().ScreenControlBoxes();
  for (const float shift : UUIManager::S().SidewaysClearOfControls(placed, kControlGap, kScreenEdge)) {
    // A button within a button, as an icon on its plate, is kept as far away as the plate.
    const Box2 moved{placed.min + Vec2(shift - kControlGap / 2, 0), placed.max + Vec2(shift + kControlGap / 2, 0)};
    if (std::ranges::none_of(controls, [&](const Box2& control) { return moved.Overlaps(control); })) {
      at.x += shift;
      break;
    }
  }
  if (at != rect.AnchoredPosition()) rect.SetAnchoredPosition(at);
}

template <class T, std::invocable<T&> Fill>
int DrawOverBuilding(int id, Vec3 view_point, Fill&& fill) {
  id = UUITipDrawer::Draw<T>(id, view_point, std::forward<Fill>(fill));
  if (const Ref<T> tip = UUIManager::S().TryToGetTip<T>(id)) KeepClearOfTheScreensControls(*tip);
  return id;
}

}  // namespace

int UUITipDrawer::DrawProcessState(int id, int64_t building_id, int64_t risker_id, bool selected,
                                   ProcessViewType view_type, TimeSpan remaining, TimeSpan full, int64_t end_time,
                                   Vec3 view_point) {
  const bool nobody_assigned = risker_id <= 0;
  return DrawOverBuilding<UUITipProcessState>(id, view_point, [&](auto& tip) {
    tip.SetProcess(remaining, full, end_time, building_id, nobody_assigned, selected, view_type);
  });
}

int UUITipDrawer::DrawStopReason(int id, const CastleBuildingView& view, Vec3 view_point) {
  return DrawOverBuilding<UITopStopReason>(id, view_point, [&](auto& tip) { tip.SetBuilding(view); });
}

int UUITipDrawer::DrawProductList(int id, const CastleBuildingView& view, Vec3 view_point) {
  return DrawOverBuilding<UUITipProduceList>(id, view_point, [&](auto& tip) { tip.SetBuilding(view); });
}

int UUITipDrawer::DrawTipReward(int id, const CastleBuildingView& view, Vec3 view_point) {
  return DrawOverBuilding<TIPBuildReward>(id, view_point, [&](auto& tip) { tip.ShowData(view); });
}

int UUITipDrawer::DrawBuildLevelUp(int id, Vec3 view_point, const Shared<BuildingInfoData>& info,
                                   CastleBuildingView& view) {
  return DrawOverBuilding<UUILevelUp>(id, view_point, [&](auto& tip) {
    tip.SetData(info);
    tip._castleBuildingView = view;
  });
}

int UUITipDrawer::DrawCityLevelUpstar(int id, Vec3 view_point) {
  return DrawOverBuilding<UUITipCityLevelUpStar>(id, view_point, kNoData);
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
