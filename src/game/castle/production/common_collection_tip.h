#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// Flies a collected item into the warehouse icon, and counts the top bar's warehouse up.
class CommonCollectionTip : public Component {
 public:
  // From a point on the screen, in pixels.
  void Collect(int32_t item_id, int32_t storage_num_delta, Vec2 screen_pos);

  // When everything has finished.
  std::function<void()> onTipCallback;
};

}  // namespace game
