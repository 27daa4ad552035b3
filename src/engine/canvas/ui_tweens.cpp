/*
 * Builds tweens for values of canvas components: position, size, colour, alpha and slider value.
 * Each public function pairs a getter with a setter and hands both to TweenPart, which guards them
 * against the component's end and passes them to TweenValue with the component's node as the
 * target.
 */
#include "engine/canvas/ui_tweens.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/graphic.h"

namespace engine {
namespace {

// The component may go before its node does, and then the tween has nothing left to do.
template <class Part, class Get, class Set, class T>
Tween TweenPart(Part& part, Get get, Set set, T to, float seconds) {
  const Ref<Part> held(part);
  // Once the component is gone the getter answers with the target itself. The cast gives both arms
  // of the conditional the type T, whatever the getter returns.
  return TweenValue(
      part.GetNode(), [=] { return held ? T(std::invoke(get, *held)) : to; },
      [=](T value) {
        if (held) std::invoke(set, *held, value);
      },
      to, seconds);
}

}  // namespace

Tween TweenAnchoredPosition(UiRect& rect, Vec2 to, float seconds) {
  return TweenPart(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, seconds);
}

Tween TweenAnchoredPosition(UiRect& rect, Axis axis, float to, float seconds) {
  const int index = axis == Axis::kX ? kAxisX : kAxisY;
  const auto get = [index](UiRect& moved) { return moved.AnchoredPosition()[index]; };
  const auto set = [index](UiRect& moved, float value) {
    // Reads the position anew at each step, so that a movement along the other axis in the
    // meantime is kept.
    Vec2 position = moved.AnchoredPosition();
    position[index] = value;
    moved.SetAnchoredPosition(position);
  };
  return TweenPart(rect, get, set, to, seconds);
}

Tween TweenSizeDelta(UiRect& rect, Vec2 to, float seconds) {
  return TweenPart(rect, &UiRect::SizeDelta, &UiRect::SetSizeDelta, to, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
  return TweenPart(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
  return TweenPart(graphic, [](Graphic& faded) { return faded.GetColor().a; }, &Graphic::SetAlpha, to, seconds);
}

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
  return TweenPart(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenSlider(Slider& slider, float to, float seconds) {
  return TweenPart(slider, &Slider::Value, &Slider::SetValue, to, seconds);
}

}  // namespace engine
