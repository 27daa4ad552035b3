// Tweens of things on a canvas. Their target is the node, as for those of node_tweens.h, so `KillTweens(node)` ends
// both.
#pragma once

#include "engine/tween/node_tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Slider;
class UiRect;

Tween TweenAnchoredPosition(UiRect& rect, Vec2 to, float seconds);
// Along X or Y, leaving the other free.
Tween TweenAnchoredPosition(UiRect& rect, Axis axis, float to, float seconds);
Tween TweenSizeDelta(UiRect& rect, Vec2 to, float seconds);

Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenAlpha(CanvasGroup& group, float to, float seconds);

Tween TweenSlider(Slider& slider, float to, float seconds);

}  // namespace engine
