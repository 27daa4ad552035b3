#pragma once

#include "engine/canvas/ui_rect.h"

namespace engine {

// Marks the control that the keys have reached (`KeyboardNavigation::Focused`) with `frame`, a rectangle below its
// node that it lays round the control and the badges on its edge, `margin` wider on each side. The frame hides while
// the keys have reached none, so a player who only points and taps never sees it. Put it on a canvas above those of
// the windows.
class FocusFrame final : public UiComponent {
 public:
  FIELDS(frame_, margin_)

  void OnLateUpdate() override;

 private:
  Ref<UiRect> frame_;
  float margin_ = 6;
};

}  // namespace engine
