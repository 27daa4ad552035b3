#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// Marks the object that stands for one controller of a bone face maker, and shows its box while it is tuned.
class ControlHost : public Component {
 public:
  void OnUpdate() override;

  bool DebugBound = false;
  // The controller it stands for, by name.
  std::string Controller;
  FIELDS(DebugBound, Controller)
};

}  // namespace game
