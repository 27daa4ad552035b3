#include "game/ui/tips/uui_notify.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/base/global.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/layout.h"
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
// What marks the parts of a window that read first and that notices keep clear of: its title ribbon, a line of its
// own just beneath, such as a hint, and the hint that tells what to do next, as that over a farm's lines.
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

// What the notices keep below, gathered once a frame for all of them: the screen's controls, of which `Ceiling` takes
// those in the screen's upper half, and the headings.
struct PartsAbove {
  int frame = -1;
  std::vector<Box2> bar, headings;

  static const PartsAbove& OfThisFrame() {
    PartsAbove& parts = Global<PartsAbove>();
    if (parts.frame != Time::FrameCount()) {
      parts = {Time::FrameCount(), UUIManager::S().ScreenControlBoxes(), TaggedBoxes(kHeadingTag)};
    }
    return parts;
  }
};

// How far the stack of notices stood moved aside in the frame before.
struct KeptAside {
  Vec2 shift{0};
};

// The boxes of the stack, moved by `shift`.
std::vector<Box2> Moved(std::span<const Box2> placed, Vec2 shift) {
  std::vector<Box2> moved;
  for (const Box2& box : placed) moved.push_back({box.min + shift, box.max + shift});
  return moved;
}

}  // namespace

REGISTER_UNPOOLED_TIP(UUINotify, "UUINotify");

void UUINotify::OnCreate() {
  Root()->SetLocalScale(Vec3(kNotifyStartScale));
  TweenScale(*Root(), Vec3(1), kNotifyPopTime).SetEase(Ease::kOutBack);
  StartCoroutine(*this, Follow());
}

void UUINotify::SetNotify(std::string_view text) {
  text_->SetText(text);
  RebuildLayoutNow(*Root());
}

bool UUINotify::IsSeen() const { return Root()->IsActive() && fade_->Alpha() > 0; }

void UUINotify::OnDestory() { Root()->Destroy(kNotifyLingerTime); }

Coroutine UUINotify::Follow() {
  for (float left = kNotifyPhaseTime; left > 0 && !gives_way_; left -= Time::Delta()) {
    const float share = Clamp01(Time::Delta() * kNotifyFollowRate);
    Rect()->SetAnchoredPosition(glm::mix(Rect()->AnchoredPosition(), offset, share));
    co_await NextFrame();
  }
  co_await FloatAway();
}

float UUINotify::Ceiling(float middle) const { return CeilingAt({offset.x, middle}); }

float UUINotify::CeilingAt(Vec2 middle) const {
  const Vec2 screen = UUIManager::S().Size();
  const Vec2 size = box_->Size();
  const float left = (screen.x - size.x) / 2 + middle.x, right = (screen.x + size.x) / 2 + middle.x;
  const float at = screen.y / 2 + middle.y;
  float bar_bottom = screen.y;
  const auto lower_to = [&](std::span<const Box2> parts) {
    for (const Box2& part : parts) {
      const bool is_above = part.min.y > screen.y / 2 && part.min.y > at;  // the buttons at the screen's foot are not
      if (is_above && part.min.x < right && left < part.max.x) bar_bottom = std::min(bar_bottom, part.min.y);
    }
  };
  lower_to(PartsAbove::OfThisFrame().bar);
  if (!over_headings_) lower_to(PartsAbove::OfThisFrame().headings);
  return bar_bottom - kNotifyBarGap - size.y / 2 - screen.y / 2;
}

float UUINotify::Floor() { return kNotifyFloor - UUIManager::S().Size().y / 2; }

float UUINotify::LowestWhole() const { return kNotifyScreenEdge + box_->Size().y / 2 - UUIManager::S().Size().y / 2; }

Vec2 UUINotify::ClearOfWindows(std::span<const Ref<UUINotify>> stack) {
  Vec2& kept = Global<KeptAside>().shift;
  if (stack.empty()) return kept = Vec2(0);
  const std::vector<Box2>& headings = PartsAbove::OfThisFrame().headings;
  std::vector<Box2> screen = TaggedBoxes(kTipTag);
  std::ranges::copy(UUIManager::S().ScreenControlBoxes(), std::back_inserter(screen));
  // A title ribbon takes the taps on it, but it is no control that the player is to tap.
  const auto with_controls_of = [&](const std::vector<Box2>& windows) {
    std::vector<Box2> controls = screen;
    std::ranges::copy_if(windows, std::back_inserter(controls), [&](const Box2& control) {
      return std::ranges::none_of(headings, [&](const Box2& heading) { return heading.Contains(control); });
    });
    return controls;
  };
  const auto with_headings = [&](std::vector<Box2> parts) {
    std::ranges::copy(headings, std::back_inserter(parts));
    return parts;
  };
  const std::vector<Box2> every_control = with_controls_of(UUIManager::S().OpenPagesControlBoxes());
  const std::vector<Box2> top_controls = with_controls_of(UUIManager::S().PageControlBoxes());
  const std::vector<Box2> every_titled = with_headings(every_control), top_titled = with_headings(top_controls);
  std::vector<Box2> framed = every_titled;
  std::ranges::copy(TaggedBoxes(UUIManager::kFrameTag), std::back_inserter(framed));

  const Vec2 middle = UUIManager::S().Size() / 2.f;
  std::vector<Box2> placed;
  for (const Ref<UUINotify>& notify : stack) {
    const Vec2 half = notify->box_->Size() / 2.f, at = middle + notify->offset;
    placed.push_back({at - half, at + half});
  }
  const float lowest = std::ranges::min(placed, {}, [](const Box2& box) { return box.min.y; }).min.y;
  const float highest = std::ranges::max(placed, {}, [](const Box2& box) { return box.max.y; }).max.y;
  const float leftmost = std::ranges::min(placed, {}, [](const Box2& box) { return box.min.x; }).min.x;
  const float rightmost = std::ranges::max(placed, {}, [](const Box2& box) { return box.max.x; }).max.x;
  const auto has_room = [&](Vec2 shift) {
    return lowest + shift.y >= kNotifyScreenEdge && leftmost + shift.x >= kNotifyScreenEdge &&
           rightmost + shift.x <= middle.x * 2 - kNotifyScreenEdge &&
           std::ranges::all_of(stack, [&](const Ref<UUINotify>& notify) {
             return notify->offset.y + shift.y <= notify->CeilingAt(notify->offset + shift);
           });
  };
  // Near enough to touch is too near: a step just clear of one box must not end against another, as a tab's badge
  // stands above the tab.
  const Vec2 margin(kNotifyTipGap / 2);
  const auto clear_of = [&](std::span<const Box2> parts, bool over_headings) -> std::optional<Vec2> {
    for (const Ref<UUINotify>& notify : stack) notify->over_headings_ = over_headings;
    const auto covers = [&](Vec2 shift) {
      return std::ranges::any_of(Moved(placed, shift), [&](const Box2& notify) {
        const Box2 near{notify.min - margin, notify.max + margin};
        return std::ranges::any_of(parts, [&](const Box2& part) { return near.Overlaps(part); });
      });
    };
    // Where it stood in the frame before, just clear of each part, above or below it, or at the foot of the screen,
    // under all that stands there: the nearest to where it stood.
    std::vector<float> shifts = {0, kNotifyScreenEdge - lowest};
    for (const Box2& part : parts) {
      shifts.push_back(part.max.y + kNotifyTipGap - lowest);
      shifts.push_back(part.min.y - kNotifyTipGap - highest);
    }
    shifts.push_back(kept.y);
    std::ranges::stable_sort(shifts, {}, [&](float shift) { return std::abs(shift - kept.y); });
    // Straight up or down first, in the middle, where notices are looked for. Where that has no free place, as where
    // a window's card and the game's name leave none, one beside them that covers nothing: just clear of a part, to
    // its left or right, the nearest to where the stack stood.
    std::vector<Vec2> places;
    for (const float shift : shifts) places.emplace_back(0, shift);
    std::vector<Vec2> aside;
    for (const Box2& part : parts) {
      for (const float across : {part.max.x + kNotifyTipGap - leftmost, part.min.x - kNotifyTipGap - rightmost}) {
        for (const float shift : {0.f, kept.y}) aside.emplace_back(across, shift);
      }
    }
    std::ranges::stable_sort(aside, {}, [&](Vec2 shift) { return glm::distance(shift, kept); });
    std::ranges::copy(aside, std::back_inserter(places));
    for (const Vec2 shift : places) {
      if (has_room(shift) && !covers(shift)) return shift;
    }
    return std::nullopt;
  };
  // As it fades, each rises no farther than to what it stood clear of. One that stands over a heading fades where it
  // stands: rising, it would come onto the title ribbon above, which would show through it until it could not be read.
  const auto rise_under = [&](std::span<const Box2> parts, Vec2 shift) {
    const std::vector<Box2> moved = Moved(placed, shift);
    for (size_t i = 0; i < stack.size(); ++i) {
      const Box2& notify = moved[i];
      float limit = stack[i]->over_headings_ ? stack[i]->offset.y + shift.y : std::numeric_limits<float>::max();
      for (const Box2& part : parts) {
        const bool is_above = part.min.y >= notify.max.y;
        if (is_above && part.min.x < notify.max.x + margin.x && notify.min.x - margin.x < part.max.x) {
          limit = std::min(limit, part.min.y - kNotifyTipGap - notify.Size().y / 2 - middle.y);
        }
      }
      stack[i]->rise_limit_ = limit;
    }
  };
  for (const auto& [parts, over_headings] :
       {std::pair(std::span<const Box2>(framed), false), std::pair(std::span<const Box2>(every_titled), false),
        std::pair(std::span<const Box2>(every_control), true), std::pair(std::span<const Box2>(top_titled), false),
        std::pair(std::span<const Box2>(top_controls), true)}) {
    if (const std::optional<Vec2> shift = clear_of(parts, over_headings)) {
      rise_under(parts, *shift);
      return kept = *shift;
    }
  }
  // Nowhere has room for the whole stack: the older ones that stand on a control give way to the newest at once, rather
  // than keep the control from the player until their time is up, and the newest is placed alone once they are gone.
  const std::vector<Box2> moved = Moved(placed, kept);
  for (size_t i = 0; i + 1 < stack.size(); ++i) {
    stack[i]->over_headings_ = false;
    if (std::ranges::any_of(top_controls, [&](const Box2& part) { return moved[i].Overlaps(part); })) {
      stack[i]->gives_way_ = true;
    }
  }
  stack.back()->over_headings_ = false;
  rise_under({}, kept);
  return kept;
}

// It rises as it fades, but not under the bar.
Coroutine UUINotify::FloatAway() {
  float speed = kNotifyRiseSpeed;
  float height = 0;
  for (float left = kNotifyPhaseTime; left > 0; left -= Time::Delta()) {
    speed += Time::Delta() * kNotifyRiseAcceleration;
    height += speed * Time::Delta();
    fade_->SetAlpha(Clamp01(fade_->Alpha() - Time::Delta() * kNotifyFadeRate));
    const float top = std::min(Ceiling(offset.y), rise_limit_);
    Rect()->SetAnchoredPosition(offset + Vec2(0, std::clamp(top - offset.y, 0.f, height)));
    co_await NextFrame();
  }
  Root()->SetActive(false);
}

}  // namespace game
