// The drawer's operations for the tips over buildings, the city, people and map points.
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/global.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/time.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/tips/building_head_tips.h"
#include "game/castle/tips/building_tips.h"
#include "game/castle/tips/screen_tips.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/ui/canvas_units.h"
#include "game/ui/tips/uui_tip_npc_mark.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

constexpr auto kNoData = [](auto&) {};

// How near the sides of the screen a tip over a building may come, and how near the screen's own controls.
constexpr float kScreenEdge = 8, kControlGap = 12;
// Between a tip over a building and what else it keeps clear of: another tip, or the middle of another building.
constexpr float kTipGap = 4;

// Whether a tip over a building that stands at the box, in canvas units, covers one of the screen's controls, such as
// the buttons down a side. A button within a button, as an icon on its plate, is kept as far away as the plate: a
// control less than the gap beside the tip counts as covered.
bool CoversAScreenControl(const Box2& box) {
  const Box2 wider{box.min - Vec2(kControlGap / 2, 0), box.max + Vec2(kControlGap / 2, 0)};
  return std::ranges::any_of(UUIManager::S().ScreenControlBoxes(),
                             [&](const Box2& control) { return wider.Overlaps(control); });
}

// What every tip over a building keeps clear of, wherever it moves: the top bar and the screen's controls.
bool ClearOfTheScreensControls(const Box2& box) {
  return UUIManager::S().DropClearOfTheBar(box) <= 0 && !CoversAScreenControl(box);
}

// All that a tip shows, in canvas units; none if it shows nothing.
std::optional<Box2> ShownInCanvasUnits(UUITip& tip) {
  std::optional<Box2> shown;
  for (const Ref<Graphic>& part : tip.Root()->GetAllInTree<Graphic>(Search::kActive)) {
    const Box2 box = part->Rect().ScreenBox();
    if (box.Size().x <= 0 || box.Size().y <= 0) continue;
    const Box2 units = PixelsToCanvasUnits(box);
    shown = shown ? Box2{glm::min(shown->min, units.min), glm::max(shown->max, units.max)} : units;
  }
  return shown;
}

// A tip over a building near the top of the screen would stand under the top bar, out of sight and out of reach: it
// comes down just clear of the bar instead, for as long as the building is on the screen. Near the sides it stays
// whole on the screen, and where it would stand under the buttons down a side, such as the quests', it steps out
// beside them. Gives all that the tip shows where it then stands, none if it shows nothing.
std::optional<Box2> KeepClearOfTheScreensControls(UUITip& tip) {
  UiRect& rect = *tip.Rect();
  const Vec2 origin = PixelsToCanvasUnits(rect.ScreenBox()).min;
  const std::optional<Box2> shown = ShownInCanvasUnits(tip);
  if (!shown) return std::nullopt;
  const Box2 drawn{shown->min - origin, shown->max - origin};
  Vec2 at = rect.AnchoredPosition();
  const float width = UUIManager::S().Size().x;
  if (at.x + drawn.min.x < kScreenEdge) at.x = kScreenEdge - drawn.min.x;
  if (at.x + drawn.max.x > width - kScreenEdge) at.x = width - kScreenEdge - drawn.max.x;
  // Under the parts of the bar over the columns where it stands whole on the screen, not over those it came from.
  at.y -= UUIManager::S().DropClearOfTheBar({at + drawn.min, at + drawn.max});
  const Box2 placed{at + drawn.min, at + drawn.max};
  for (const float shift : UUIManager::S().SidewaysClearOfControls(placed, kControlGap, kScreenEdge)) {
    if (!CoversAScreenControl({placed.min + Vec2(shift, 0), placed.max + Vec2(shift, 0)})) {
      at.x += shift;
      break;
    }
  }
  if (at != rect.AnchoredPosition()) rect.SetAnchoredPosition(at);
  return Box2{at + drawn.min, at + drawn.max};
}

// A tip over a building that would stand on the middle of another, as the tip over a field stands on the mine behind
// it, would take the taps meant for that one: it sinks onto its own building, or steps sideways along it, just clear
// of the others' middles and of the screen's controls, by the least way there is. Where its building leaves it no
// such place, it stays where it was. The middle of a body is the half of the box that it is seen in about its centre,
// where a player taps it and where the body surely is; a tip may stand on the edges of the box, which are as often
// grass or sky. Roads and decorations are left out, as they lie everywhere under the tips.
class BuildingBodies {
 public:
  // How far the tip moves; none for a building whose body is not seen.
  Vec2 ClearOfTheOthers(const CastleBuildingView& own, const Box2& tip) {
    Update();
    const auto found = std::ranges::find(seen_, &own, &Seen::view);
    if (found == seen_.end()) return Vec2(0);
    const Box2 home = found->body;
    std::vector<Box2> others, in_the_way;
    for (const Seen& other : seen_) {
      if (other.view == &own) continue;
      others.push_back(other.middle);
      if (other.middle.Overlaps(Grown(tip))) in_the_way.push_back(other.middle);
    }
    if (in_the_way.empty()) return Vec2(0);
    std::vector<float> shifts = {0}, sinks = {0};
    for (const Box2& other : in_the_way) {
      shifts.push_back(other.min.x - kTipGap - tip.max.x);
      shifts.push_back(other.max.x + kTipGap - tip.min.x);
      if (other.min.y - kTipGap < tip.max.y) sinks.push_back(other.min.y - kTipGap - tip.max.y);
    }
    std::optional<Vec2> best;
    const float width = UUIManager::S().Size().x;
    for (const float shift : shifts) {
      for (const float sink : sinks) {
        const Vec2 move(shift, sink);
        const Box2 moved{tip.min + move, tip.max + move};
        const float middle = moved.Center().x;
        if (middle < home.min.x || middle > home.max.x || moved.min.y < home.min.y) continue;
        if (moved.min.x < kScreenEdge || moved.max.x > width - kScreenEdge) continue;
        if (best && glm::length(move) >= glm::length(*best)) continue;
        if (std::ranges::any_of(others, [&](const Box2& other) { return other.Overlaps(moved); })) continue;
        if (!ClearOfTheScreensControls(moved)) continue;
        best = move;
      }
    }
    return best.value_or(Vec2(0));
  }

 private:
  struct Seen {
    const CastleBuildingView* view = nullptr;
    Box2 body, middle;
  };

  static Box2 Grown(const Box2& box) { return {box.min - Vec2(kTipGap), box.max + Vec2(kTipGap)}; }

  // Each building once a frame, and only in the frames that draw a tip over one.
  void Update() {
    if (frame_ == Time::FrameCount()) return;
    frame_ = Time::FrameCount();
    seen_.clear();
    const Ref<Camera> eye = CastleCameraControllor::MainCamera();
    if (!eye || !CastlePerceptionView::S().IsReady()) return;
    const Box2 screen{Vec2(0), UUIManager::S().Size()};
    CastlePerceptionView::S().Each<CastleBuildingView>([&](CastleBuildingView& view) {
      const Ptr<const row::BuildingData> row = view.Config();
      if (!row || row->EditType != proto::BET_Normal) return false;
      const std::optional<Box2> body = SeenInCanvasUnits(*eye, view.Building(), Search::kActive);
      if (!body || !body->Overlaps(screen)) return false;
      const Vec2 quarter = body->Size() / 4.f;
      seen_.push_back({&view, *body, {body->min + quarter, body->max - quarter}});
      return false;
    });
  }

  int frame_ = -1;
  std::vector<Seen> seen_;
};

// Tips over buildings that would cover or touch each other stand one above the other: the tip of the chosen building,
// or else of the nearer one, stays over its building, and the farther rises just clear of it; where that would take it
// off the screen, under the top bar or over the screen's controls, as over the houses at the top of the view or by the
// quests' button, it sinks just clear below it instead.
// As the tips are drawn one by one and in no order, where each stands is settled from where they all stood in the
// frame before.
class BuildingTipStack {
 public:
  void Place(UUITip& tip, const Box2& shown) {
    if (frame_ != Time::FrameCount()) {
      Settle();
      frame_ = Time::FrameCount();
    }
    const int id = tip.InstanceID();
    std::erase_if(drawn_, [&](const Drawn& other) { return other.id == id; });
    const Ref<Canvas> canvas = tip.Root()->Get<Canvas>();
    drawn_.push_back({id, canvas ? canvas->SortingOrder() : 0, shown});
    if (const auto lift = lifts_.find(id); lift != lifts_.end()) {
      tip.Rect()->SetAnchoredPosition(tip.Rect()->AnchoredPosition() + Vec2(0, lift->second));
    }
  }

 private:
  struct Drawn {
    int id = 0, order = 0;
    Box2 box;
  };

  void Settle() {
    lifts_.clear();
    std::ranges::stable_sort(drawn_, std::greater{}, &Drawn::order);
    std::vector<Box2> placed;
    for (const Drawn& tip : drawn_) {
      const auto moved = [&](float lift) { return Box2{tip.box.min + Vec2(0, lift), tip.box.max + Vec2(0, lift)}; };
      float lift = RiseClear(tip.box, placed);
      if (lift > 0 && !HasRoom(moved(lift))) {
        lift = -SinkClear(tip.box, placed);
        if (!HasRoom(moved(lift))) lift = 0;
      }
      if (lift != 0) lifts_[tip.id] = lift;
      placed.push_back(moved(lift));
    }
    drawn_.clear();
  }

  // Whole on the screen, above its foot, and clear of the top bar and of the screen's controls, such as the buttons
  // down the side, which the tip stepped out beside where it stood.
  static bool HasRoom(const Box2& box) {
    return box.min.y >= kScreenEdge && box.max.y <= UUIManager::S().Size().y - kScreenEdge &&
           ClearOfTheScreensControls(box);
  }

  // Tips side by side with less than the gap between them look as if they touch: they count as in each other's way.
  static bool ApartInColumns(const Box2& box, const Box2& other) {
    return other.max.x + kTipGap <= box.min.x || box.max.x + kTipGap <= other.min.x;
  }

  // How far the box must sink to cover none of those placed, passing from the highest down under each in its columns.
  static float SinkClear(const Box2& box, std::vector<Box2> placed) {
    std::ranges::sort(placed, std::greater{}, [](const Box2& other) { return other.max.y; });
    const float height = box.Size().y;
    float top = box.max.y;
    for (const Box2& other : placed) {
      if (ApartInColumns(box, other)) continue;
      if (other.max.y + kTipGap <= top - height) break;
      if (other.min.y - kTipGap < top) top = other.min.y - kTipGap;
    }
    return box.max.y - top;
  }

  // How far the box must rise to cover none of those placed, passing from the lowest up over each in its columns.
  static float RiseClear(const Box2& box, std::vector<Box2> placed) {
    std::ranges::sort(placed, {}, [](const Box2& other) { return other.min.y; });
    const float height = box.Size().y;
    float bottom = box.min.y;
    for (const Box2& other : placed) {
      if (ApartInColumns(box, other)) continue;
      if (other.min.y >= bottom + height + kTipGap) break;
      if (other.max.y + kTipGap > bottom) bottom = other.max.y + kTipGap;
    }
    return bottom - box.min.y;
  }

  int frame_ = -1;
  std::vector<Drawn> drawn_;
  std::map<int, float> lifts_;
};

template <class T, std::invocable<T&> Fill>
int DrawOverBuilding(int id, Vec3 view_point, const CastleBuildingView* over, Fill&& fill) {
  id = UUITipDrawer::Draw<T>(id, view_point, std::forward<Fill>(fill));
  const Ref<T> tip = UUIManager::S().TryToGetTip<T>(id);
  if (!tip) return id;
  std::optional<Box2> shown = KeepClearOfTheScreensControls(*tip);
  if (!shown) return id;
  if (over) {
    const Vec2 move = Global<BuildingBodies>().ClearOfTheOthers(*over, *shown);
    if (move != Vec2(0)) {
      tip->Rect()->SetAnchoredPosition(tip->Rect()->AnchoredPosition() + move);
      shown = Box2{shown->min + move, shown->max + move};
    }
  }
  Global<BuildingTipStack>().Place(*tip, *shown);
  return id;
}

}  // namespace

int UUITipDrawer::DrawProcessState(int id, int64_t building_id, int64_t risker_id, bool selected,
                                   ProcessViewType view_type, TimeSpan remaining, TimeSpan full, int64_t end_time,
                                   Vec3 view_point) {
  const bool nobody_assigned = risker_id <= 0;
  // The chosen building's bar, with its buttons, stays over it: the player is working with that one.
  const CastleBuildingView* over = nullptr;
  if (view_type == ProcessViewType::Building && !selected && CastlePerceptionView::S().IsReady()) {
    CastlePerceptionView::S().Each<CastleBuildingView>([&](const CastleBuildingView& view) {
      if (view.BuildID() == building_id) over = &view;
      return over != nullptr;
    });
  }
  return DrawOverBuilding<UUITipProcessState>(id, view_point, over, [&](auto& tip) {
    tip.SetProcess(remaining, full, end_time, building_id, nobody_assigned, selected, view_type);
  });
}

int UUITipDrawer::DrawStopReason(int id, const CastleBuildingView& view, Vec3 view_point) {
  return DrawOverBuilding<UITopStopReason>(id, view_point, &view, [&](auto& tip) { tip.SetBuilding(view); });
}

int UUITipDrawer::DrawProductList(int id, const CastleBuildingView& view, Vec3 view_point) {
  return DrawOverBuilding<UUITipProduceList>(id, view_point, &view, [&](auto& tip) { tip.SetBuilding(view); });
}

int UUITipDrawer::DrawTipReward(int id, const CastleBuildingView& view, Vec3 view_point) {
  return DrawOverBuilding<TIPBuildReward>(id, view_point, &view, [&](auto& tip) { tip.ShowData(view); });
}

int UUITipDrawer::DrawBuildLevelUp(int id, Vec3 view_point, const Shared<BuildingInfoData>& info,
                                   CastleBuildingView& view) {
  return DrawOverBuilding<UUILevelUp>(id, view_point, &view, [&](auto& tip) {
    tip.SetData(info);
    tip._castleBuildingView = view;
  });
}

int UUITipDrawer::DrawCityLevelUpstar(int id, Vec3 view_point) {
  return DrawOverBuilding<UUITipCityLevelUpStar>(id, view_point, nullptr, kNoData);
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
