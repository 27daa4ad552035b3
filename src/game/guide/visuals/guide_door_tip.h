#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace engine {
class Collider;
}

namespace game {

// A sign in the castle that points the way to the lands beyond it. A tap on it sails to the first of them once an
// exploration there is known, and tells of the new world until then.
class GuideDoorTip : public Component {
 public:
  void OpenNewLand();
  void SetDoorTip() { initing = true; }

  Ref<Collider> bcollider;
  bool initing = true;
  FIELDS(bcollider, initing)
};

}  // namespace game
