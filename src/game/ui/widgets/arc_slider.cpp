/*
 * Lays copies of a template along an ellipse and turns them with the pointer. A press notes the
 * pointer's angle, OnUpdate adds its change since the last frame to `angle_`, and release starts
 * SpringBack, which eases `angle_` into the resting range. Dragging, easing and jumps all move the
 * items through SetAngle, which then emits `angle_changed`.
 */
#include "game/ui/widgets/arc_slider.h"

#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace game {
namespace {

// In pixels.
constexpr float kFurthestArcTap = 0.1f;

}  // namespace

REGISTER_COMPONENT(ArcSlider);

void ArcSlider::SetChildCount(int count, std::string_view base_name) {
  for (const Ref<UiRect>& item : std::exchange(items_, {})) {
    if (item) item->GetNode().DestroyNow();
  }
  Child->GetNode().SetActive(false);
  for (int i = 0; i < count; ++i) {
    const Ref<Node> item = Child->GetNode().Clone(GetNode());
    item->SetName(fmt::format("{}_{:04}", base_name, i));
    item->SetLocalScale(Vec3(1));
    item->SetActive(true);
    items_.push_back(item->Get<UiRect>());
  }
  SetAngle(StratAngle);
}

void ArcSlider::SetAngle(float degrees) {
  angle_ = degrees;
  if (handleButton) handleButton->GetNode().SetLocalPosition({PointAt(degrees), 0});
  // Too few items stand in the middle of the span.
  float place = std::max(-SpareItems(), 0) / 2.f;
  // With 2 items and room for 4, `place` starts at 1, so at 16 degrees they stand at 0 and -16,
  // with one free place at each end.
  for (const Ref<UiRect>& item : items_) {
    item->GetNode().SetLocalPosition({PointAt(degrees - includedAngle * place++), 0});
  }
  angle_changed.Emit();
}

void ArcSlider::ReSet() {
  is_pointer_down_ = false;
  StopCoroutines();
  SetAngle(RestingAngle(angle_));
}

Vec2 ArcSlider::PointAt(float degrees) const {
  const Vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  // Dividing by the ellipse's measure keeps the point on the ray of that angle: 0 gives (375, 0)
  // and 90 gives (0, 335).
  return direction / glm::length(direction / Vec2(LongRadius, ShortRadius));
}

float ArcSlider::RestingAngle(float degrees) const {
  // The start wins when items are too few: 2 items put the upper end at -16, yet the result is 16.
  // With 6, the range is 16 to 48.
  return std::max(StratAngle, std::min(degrees, StratAngle + SpareItems() * includedAngle));
}

float ArcSlider::PointerAngle(Vec2 screen) const {
  const std::optional<Vec2> point = Rect().ScreenToLocal(screen);
  return point ? glm::degrees(std::atan2(point->y, point->x)) : last_pointer_angle_;
}

void ArcSlider::OnPointerDown(PointerEvent& event) {
  if (Input::Touches().empty()) return;
  StopCoroutines();
  is_pointer_down_ = true;
  last_pointer_angle_ = PointerAngle(event.position);
}

void ArcSlider::OnUpdate() {
  if (!is_pointer_down_ || !is_hovered_ || Input::Touches().empty()) return;
  const float pointer_angle = PointerAngle(Input::Touches().front().position);
  // Takes the short way round: from 179 to -179 is a turn of 2, not -358.
  const float turn = std::remainder(pointer_angle - std::exchange(last_pointer_angle_, pointer_angle), 360.f);
  if (turn != 0) SetAngle(angle_ + turn);
}

void ArcSlider::OnPointerUp(PointerEvent& event) {
  if (!std::exchange(is_pointer_down_, false)) return;
  StartCoroutine(*this, SpringBack());
  if (ClickNoDrag && glm::distance(event.position, event.press_position) <= kFurthestArcTap) ClickNoDrag();
}

Coroutine ArcSlider::SpringBack() {
  const float target = RestingAngle(angle_);
  for (float elapsed = 0; elapsed < ElasticTime; elapsed += Time::UnscaledDelta()) {
    // Each step starts from the angle that the last one left, so the SetAngle after the loop is
    // what lands exactly on the target.
    SetAngle(Lerp(angle_, target, elapsed / ElasticTime));
    co_await NextFrame();
  }
  SetAngle(target);
}

}  // namespace game
