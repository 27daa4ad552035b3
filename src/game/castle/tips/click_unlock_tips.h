#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

// Asks for a feature to be opened when its node is tapped.
class ClickUnlockTips : public Component {
 public:
  void SetClickID(int32_t open_id);
  void OnTipsClick();
};

}  // namespace game
