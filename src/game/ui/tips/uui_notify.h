#pragma once

#include "game/ui/base/uui_tip.h"

namespace game {

// A short message that pops up, keeps its place in the stack of such messages for a while, and floats away.
class UUINotify : public UUITip {
 public:
  UUINotify() { Layer = ShowLayerType::Top; }

  void SetNotify(std::string_view text) { text_->SetText(text); }

  // Its place in the stack, from the middle of the screen.
  Vec2 offset{0};
  // The highest place for its middle, from the middle of the screen, that keeps it clear of the bar at the top and
  // of the headings of the windows (their title ribbons, and what is tagged "Heading" with them), so that both read.
  float Ceiling() const;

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
