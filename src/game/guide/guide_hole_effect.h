#pragma once

#include "engine/canvas/ui_rect.h"
#include "game/core/prelude.h"

namespace game::guide {

// A ring that closes in on a control.
class GuideHoleEffect : public Component {
 public:
  static Ref<GuideHoleEffect> Create();
  void StartTween(UiRect& target);
};

}  // namespace game::guide
