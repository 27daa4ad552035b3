#pragma once

#include "game/core/prelude.h"
#include "game/ui/input/gesture_states.h"

namespace game {

class AvatarScene;

// Turns the figure of creation as a finger drags across it: each step follows the pointer, smoothed.
struct FigureDrag {
  void Drag(DragState state, float pointer_x, const Ref<AvatarScene>& figure);

  float characterMoveX = 0;
  Vec3 characterRotation{};
  float rotationRadio = 3.5f;
};

}  // namespace game
