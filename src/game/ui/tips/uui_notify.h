#pragma once

#include <span>

#include "game/ui/base/uui_tip.h"

namespace game {

// A short message that pops up, keeps its place in the stack of such messages for a while, and floats away.
class UUINotify : public UUITip {
 public:
  UUINotify() { Layer = ShowLayerType::Top; }

  void SetNotify(std::string_view text) { text_->SetText(text); }

  // Its place in the stack, from the middle of the screen.
  Vec2 offset{0};
  // Where the middle of the lowest notice of a stack stands, from the middle of the screen: near the screen's foot,
  // below what the windows in the middle show, the faces of a talk and the login's card, so that both read.
  static float Floor();
  // The highest place for its middle, from the middle of the screen, that keeps it clear of the bar at the top and
  // of the headings of the windows (their title ribbons, and what is tagged "Heading" with them), so that both read.
  float Ceiling() const;
  // How far a stack of notices moves up, or down where that is below 0, to cover none of the tips that stand open in
  // the windows, such as that of an adventurer's card, nor the controls of the screen and of the page opened over it,
  // such as the main screen's buttons and the build menu at its foot, so that the player reads both: the nearest way
  // that keeps each notice under its ceiling and on the screen. 0 where the stack covers none, or where neither way
  // has room.
  static float ClearOfTipsAndControls(std::span<const Ref<UUINotify>> stack);

 private:
  void OnCreate() override;
  void OnDestory() override;
  Coroutine Follow();
  Coroutine FloatAway();

  Control<Text> text_{this, "Text"};
  Control<CanvasGroup> fade_{this, "Image"};
  Control<UiRect> box_{this, "Image"};
};

}  // namespace game
