#include "game/ui/tips/uui_notify.h"

#include <algorithm>
#include <iterator>

#include "engine/base/global.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "game/ui/canvas_units.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kNotifyStartScale = 0.3f;
constexpr float kNotifyPopTime = 0.4f;
constexpr float kNotifyPhaseTime = 2;
constexpr float kNotifyFollowRate = 5;
constexpr float kNotifyRiseSpeed = 250;
constexpr float kNotifyRiseAcceleration = 20;
constexpr float kNotifyFadeRate = 2.5f;
constexpr float kNotifyLingerTime = 0.1f;
// Between a notice and the bar at the top of the screen.
constexpr float kNotifyBarGap = 8;
// Between a notice and a tip that stands open.
constexpr float kNotifyTipGap = 8;
// How near the foot of the screen a notice may come.
constexpr float kNotifyScreenEdge = 8;
// The middle of the lowest notice over the foot of the screen: clear of the edge, and of the buttons along the foot of
// the windows in the middle.
constexpr float kNotifyFloor = 60;
// What marks the parts of a window that read first and that notices keep clear of: its title ribbon, and a line of
// its own just beneath, such as a hint.
constexpr std::string_view kHeadingTag = "Heading";
// What marks a tip that a window opens over itself at a tap, such as that of an adventurer's card.
constexpr std::string_view kTipTag = "Tip";

// The parts of the windows that show with that tag, in the units of the screen's canvases.
std::vector<Box2> TaggedBoxes(std::string_view tag) {
  std::vector<Box2> boxes;
  for (const Ref<Node>& window : UUIManager::S().GetNode().Children()) {
    const Ref<Canvas> canvas = window->Get<Canvas>();
    if (!window->IsActive() || !canvas || !canvas->IsEnabled()) continue;
    window->AnyInTree(Search::kActive, [&](Node& node) {
      const Ref<UiRect> rect = node.Tag() == tag ? node.Get<UiRect>() : nullptr;
      if (rect) boxes.push_back(PixelsToCanvasUnits(rect->ScreenBox()));
      return false;
    });
  }
  return boxes;
}

// What the notices keep below: the screen's controls, of which `Ceiling` takes those in the screen's upper half, and
// the headings, gathered once a frame for all of them.
const std::vector<Box2>& PartsAbove() {
  struct Parts {
    int frame = -1;
    std::vector<Box2> boxes;
  };
  Parts& parts = Global<Parts>();
  if (parts.frame != Time::FrameCount()) {
    parts = {Time::FrameCount(), UUIManager::S().ScreenControlBoxes()};
    std::ranges::copy(TaggedBoxes(kHeadingTag), std::back_inserter(parts.boxes));
  }
  return parts.boxes;
}

}  // namespace

REGISTER_UNPOOLED_TIP(UUINotify, "UUINotify");

void UUINotify::OnCreate() {
  Root()->SetLocalScale(Vec3(kNotifyStartScale));
  TweenScale(*Root(), Vec3(1), kNotifyPopTime).SetEase(Ease::kOutBack);
  StartCoroutine(*this, Follow());
}

void UUINotify::OnDestory() { Root()->Destroy(kNotifyLingerTime); }

Coroutine UUINotify::Follow() {
  for (float left = kNotifyPhaseTime; left > 0; left -= Time::Delta()) {
    const float share = Clamp01(Time::Delta() * kNotifyFollowRate);
    Rect()->SetAnchoredPosition(glm::mix(Rect()->AnchoredPosition(), offset, share));
    co_await NextFrame();
  }
  co_await FloatAway();
}

float UUINotify::Ceiling() const {
  const Vec2 screen = UUIManager::S().Size();
  const Vec2 size = box_->Size();
  const float left = (screen.x - size.x) / 2, right = (screen.x + size.x) / 2;
  float bar_bottom = screen.y;
  for (const Box2& part : PartsAbove()) {
    const bool is_above = part.min.y > screen.y / 2;  // the buttons at the foot of the screen are not
    if (is_above && part.min.x < right && left < part.max.x) bar_bottom = std::min(bar_bottom, part.min.y);
  }
  return bar_bottom - kNotifyBarGap - size.y / 2 - screen.y / 2;
}

float UUINotify::Floor() { return kNotifyFloor - UUIManager::S().Size().y / 2; }

float UUINotify::ClearOfTipsAndControls(std::span<const Ref<UUINotify>> stack) {
  if (stack.empty()) return 0;
  std::vector<Box2> open = TaggedBoxes(kTipTag);
  std::ranges::copy(UUIManager::S().ScreenControlBoxes(), std::back_inserter(open));
  std::ranges::copy(UUIManager::S().PageControlBoxes(), std::back_inserter(open));
  if (open.empty()) return 0;
  const Vec2 middle = UUIManager::S().Size() / 2.f;
  std::vector<Box2> placed;
  for (const Ref<UUINotify>& notify : stack) {
    const Vec2 half = notify->box_->Size() / 2.f, at = middle + notify->offset;
    placed.push_back({at - half, at + half});
  }
  // Near enough to touch is too near: a step just clear of one box must not end against another, as a tab's badge
  // stands above the tab.
  const Vec2 margin(kNotifyTipGap / 2);
  const auto covers = [&](float shift) {
    return std::ranges::any_of(placed, [&](const Box2& notify) {
      const Box2 moved{notify.min + Vec2(0, shift) - margin, notify.max + Vec2(0, shift) + margin};
      return std::ranges::any_of(open, [&](const Box2& tip) { return moved.Overlaps(tip); });
    });
  };
  if (!covers(0)) return 0;
  const float lowest = std::ranges::min(placed, {}, [](const Box2& box) { return box.min.y; }).min.y;
  const float highest = std::ranges::max(placed, {}, [](const Box2& box) { return box.max.y; }).max.y;
  std::vector<float> shifts;
  for (const Box2& tip : open) {
    shifts.push_back(tip.max.y + kNotifyTipGap - lowest);
    shifts.push_back(tip.min.y - kNotifyTipGap - highest);
  }
  std::ranges::stable_sort(shifts, {}, [](float shift) { return std::abs(shift); });
  const auto has_room = [&](float shift) {
    return lowest + shift >= kNotifyScreenEdge && std::ranges::all_of(stack, [&](const Ref<UUINotify>& notify) {
             return notify->offset.y + shift <= notify->Ceiling();
           });
  };
  for (const float shift : shifts) {
    if (has_room(shift) && !covers(shift)) return shift;
  }
  return 0;
}

// It rises as it fades, but not under the bar.
Coroutine UUINotify::FloatAway() {
  float speed = kNotifyRiseSpeed;
  float height = 0;
  for (float left = kNotifyPhaseTime; left > 0; left -= Time::Delta()) {
    speed += Time::Delta() * kNotifyRiseAcceleration;
    height += speed * Time::Delta();
    fade_->SetAlpha(Clamp01(fade_->Alpha() - Time::Delta() * kNotifyFadeRate));
    Rect()->SetAnchoredPosition(offset + Vec2(0, std::clamp(Ceiling() - offset.y, 0.f, height)));
    co_await NextFrame();
  }
  Root()->SetActive(false);
}

}  // namespace game
