/*
 * Plays pop-in scales on panels, fades groups of graphics and scrolls a view to a row. The group
 * functions gather the active graphics afresh on each call, so what is switched off in between is
 * left out. DoFadeOneGroup and DOCompleteOneGroup share the global GroupFades flag, which decides
 * whether a fade that is cut short still calls back. ScrollTo and IsChildVisible both measure the
 * row through BoxInside.
 */
#include "game/ui/ext/panel_animations.h"

#include "engine/canvas/ui_tweens.h"

namespace game {
namespace {

constexpr float kPopInTime = 0.3f;
constexpr float kPopInScale = 0.3f;
constexpr float kWobbleStartScale = 0.26703f;
constexpr std::array kWobbleScales{1.03f, 0.97f, 1.f};
constexpr float kWobbleStepTime = 0.1f;
constexpr Vec3 kToggleStartScale{0.4f, 0.4f, 1};
constexpr Vec3 kToggleSquashScale{1.2f, 0.8f, 1};

// Ends the running fades of a group at once, perhaps without their callback.
struct GroupFades {
  // True outside DOCompleteOneGroup, so a fade that runs to its natural end does call back.
  bool calls_back = true;
};

auto GraphicsIn(const AnyNode& root) { return root->GetAllInTree<Graphic>(Search::kActive); }

// The inner rectangle in the local space of the outer one; corners 0 and 2 are opposite and serve
// as its minimum and maximum.
Box2 BoxInside(const UiRect& outer, const UiRect& inner) {
  const auto corners = inner.WorldCorners();
  return {outer.GetNode().PointToLocal(corners[0]), outer.GetNode().PointToLocal(corners[2])};
}

void ScrollAlong(int axis, ScrollView& view, const UiRect& row, float seconds) {
  const UiRect& content = *view.Content();
  const float view_length = view.Viewport()->Size()[axis];
  const float travel = content.Size()[axis] - view_length;
  // The content fits in the view. Returning here also keeps the division below from having a zero
  // divisor.
  if (travel <= 0) return;
  const Box2 box = BoxInside(content, row);
  const float view_start = axis == kAxisY ? box.min.y : box.max.x - view_length;
  // Turns the wanted start of the view into a position from 0 to 1. With content from -1000 to 0,
  // a view of 400 and a row bottom at -700, travel is 600 and the target (-700 + 1000) / 600 =
  // 0.5. Rows near the ends are clamped.
  const float target = Clamp01((view_start - content.LocalBox().min[axis]) / travel);
  const auto move = [&view, axis](float position) { view.SetNormalizedPosition(axis, position); };
  if (seconds <= 0) return move(target);
  TweenNumber(view, view.NormalizedPosition()[axis], target, seconds, move);
}

}  // namespace

Tween OpenPanelAnim(AnyNode panel, UIAction on_complete, UIAction on_update) {
  return OpenPanelAnim(panel, kPopInTime, std::move(on_complete), std::move(on_update));
}

Tween OpenPanelAnim(AnyNode panel, float seconds, UIAction on_complete, UIAction on_update) {
  CompleteTweens(*panel);  // or a second pop-in would end at the scale that the first had reached
  Tween tween = TweenScale(*panel, Vec3(kPopInScale), seconds);
  // From() turns the given scale into the start and the panel's present scale into the end, so the
  // panel must have its final scale when this is called.
  return tween.From().SetEase(Ease::kOutBack).OnStep(std::move(on_update)).OnComplete(std::move(on_complete));
}

Tween OpenUIPanelAnim(AnyNode panel, UIAction on_complete, UIAction on_update) {
  panel->SetLocalScale(Vec3(kWobbleStartScale));
  Sequence wobble(*panel);
  // Three steps of 0.1 s; the last ends at 1, whatever scale the panel had before.
  for (const float scale : kWobbleScales) wobble.Append(TweenScale(*panel, Vec3(scale), kWobbleStepTime));
  return wobble.OnStep(std::move(on_update)).OnComplete(std::move(on_complete));
}

void ShowToggleAnim(AnyNode toggle, float seconds) {
  toggle->SetLocalScale(kToggleStartScale);
  // The two steps run one after the other, so the whole takes twice the given seconds, 0.4 s by
  // default.
  Sequence(*toggle)
      .Append(TweenScale(*toggle, kToggleSquashScale, seconds).SetEase(Ease::kOutCubic))
      .Append(TweenScale(*toggle, Vec3(1), seconds).SetEase(Ease::kOutBack));
}

void DoFadeOneGroup(AnyNode root, float seconds, UIAction on_complete) {
  Tween last;
  // The fades are equally long, so the callback on the last one stands for the whole group.
  for (const Ref<Graphic>& graphic : GraphicsIn(root)) last = TweenAlpha(*graphic, 0, seconds);
  last.OnComplete([on_complete = std::move(on_complete)] {
    // The flag is read when the fade ends and not when it starts, so that DOCompleteOneGroup can
    // silence a fade already running.
    if (on_complete && Global<GroupFades>().calls_back) on_complete();
  });
}

void DOCompleteOneGroup(AnyNode root, bool with_callbacks) {
  // The former value is kept and put back below, so that a nested call from a callback does not
  // change the setting for the outer one.
  const bool before = std::exchange(Global<GroupFades>().calls_back, with_callbacks);
  for (const Ref<Graphic>& graphic : GraphicsIn(root)) {
    // A callback run by an earlier completion may have destroyed this graphic. Other tweens on its
    // node are completed as well, not just fades.
    if (graphic) CompleteTweens(graphic->GetNode());
  }
  Global<GroupFades>().calls_back = before;
}

void ResetFadeOneGroup(AnyNode root) {
  // Sets full opacity, not the alpha that a graphic had before its fade.
  for (const Ref<Graphic>& graphic : GraphicsIn(root)) graphic->SetAlpha(1);
}

void ScrollTo(Ref<ScrollView> view, AnyNode row, float seconds) {
  // Rows added in this frame have no final place until the layout is rebuilt, and the measurements
  // below need it.
  RebuildLayoutNow(view->GetNode());
  if (view->vertical) ScrollAlong(kAxisY, *view, *row->Get<UiRect>(), seconds);
  if (view->horizontal) ScrollAlong(kAxisX, *view, *row->Get<UiRect>(), seconds);
}

bool IsChildVisible(Ref<ScrollView> view, AnyNode row) {
  constexpr float kRounding = 0.01f;
  const Box2 shown = view->Viewport()->LocalBox();
  const Box2 box = BoxInside(*view->Viewport(), *row->Get<UiRect>());
  // The tolerance lets a row lying exactly on the border count despite rounding: with the view
  // from -400 to 0, a top edge at -400.005 is still in. A view that scrolls neither way gives
  // false.
  if (view->vertical) return box.max.y >= shown.min.y - kRounding && box.max.y <= shown.max.y + kRounding;
  return view->horizontal && box.min.x >= shown.min.x - kRounding && box.min.x < shown.max.x;
}

}  // namespace game
