#include "game/castle/windows/uui_decorator_tips.h"

#include "engine/input/input.h"
#include "engine/render/camera/camera.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/data/models/building_info_data.h"
#include "game/ui/input/hit_areas.h"

namespace game {
namespace {

// Near an edge the tip moves this share of its width to the side that has room.
constexpr float kEdgeShift = 0.75f;
// The tip's middle lies this share of its height below the decoration.
constexpr float kDrop = 0.65f;

}  // namespace

REGISTER_WINDOW(UUIDecoratorTips);

void UUIDecoratorTips::InitModel() {
  close_->exceptRect = bg_;
  close_->OnClick.Connect(*this, [this] { StartCoroutine(*this, CloseUnlessMoved(moves_)); });
  OnClick(bg_button_, [this] {
    const int64_t id = building_id_;
    HideWindow(false, false);
    if (id != 0) UIBuildingView::ShowNavigation(id);
  });
}

// The castle hears the tap only when the finger is lifted, and a tap on another decoration brings the tip there.
Coroutine UUIDecoratorTips::CloseUnlessMoved(int moves_before) {
  co_await Until([] { return Input::Touches().empty(); });
  co_await NextFrame();
  if (moves_ == moves_before) HideWindow(false, false);
}

void UUIDecoratorTips::SetDecorator(const CastleBuildingView& building_view) {
  ++moves_;
  building_id_ = building_view.DataInfo ? building_view.DataInfo->ID() : 0;
  SetWord(name_, building_view.Config() ? building_view.Config()->Name : "");
  const Ptr<const row::BuildingLevel> level =
      building_view.DataInfo ? building_view.DataInfo->LevelConfig() : building_view.LevelConfig();
  SetText(info_, std::to_string(level ? level->AddProsperity : 0));
  const Ref<Camera> camera = CastleCameraControllor::MainCamera();
  if (!camera) return;
  SetTipPos(Vec2(camera->WorldToScreen(building_view.WorldBottom())));
}

void UUIDecoratorTips::SetTipPos(Vec2 screen_pos) {
  const Vec2 size = bg_->Size();
  const float middle_height = Rect()->Size().y / 2;
  bg_->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  Vec2 pivot(0.5f);
  Vec2 point = screen_pos;
  const UiRect& root = *Rect();
  if (!root.ContainsScreenPoint({screen_pos.x - size.x / 2, middle_height})) {
    pivot.x = 0;
    point.x += kEdgeShift * size.x;
  } else if (!root.ContainsScreenPoint({screen_pos.x + size.x / 2, middle_height})) {
    pivot.x = 1;
    point.x -= kEdgeShift * size.x;
  }
  point.y -= kDrop * size.y;
  const std::optional<Vec2> local = root.ScreenToLocal(point);
  if (!local) return;
  bg_->SetPivot(pivot);
  bg_->SetAnchoredPosition3D({*local, 0});
}

}  // namespace game
