#pragma once

#include "game/ui/window.h"

namespace game {

// Asks the player to wipe across the screen before the cutscene goes on.
class UIMovieEraser : public UUIAutoGenWindow {
 public:
  static constexpr float EffectTime = 1.0f;

  // Shown until the wipe, and then in its place; either may be none.
  Ref<Node> startEffect, endEffect;

 protected:
  void InitModel() override;
  bool NeedMaskTip() const override { return false; }

 private:
  void OnWiped();

  Control<Image> image_{this, "Image"};
  Control<Node> hand_{this, "UIHand"};
  bool wiped_ = false;
};

}  // namespace game
