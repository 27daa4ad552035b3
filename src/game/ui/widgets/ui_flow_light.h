#pragma once

#include "game/ui/ext/nodes.h"

namespace game {

// A glint that sweeps across a button, again and again.
class UIFlowLight : public Component {
 public:
  // The glint is as high as 0.9 of the button, and sweeps `widht_ratio` of its width, `y_offset` above its centre.
  void Init(float height, float width, UiRect& root, float y_offset, float widht_ratio);
};

}  // namespace game
