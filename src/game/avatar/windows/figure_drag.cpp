/*
 * Turns a figure about its upright axis by the pointer's sideways movement since the last event,
 * eased so that the turn gathers and loses speed gradually.
 */
#include "game/avatar/windows/figure_drag.h"

#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_scene.h"

namespace game {

void FigureDrag::Drag(DragState state, float pointer_x, const Ref<AvatarScene>& figure) {
  switch (state) {
    case DragState::Start:
      characterMoveX = pointer_x;
      characterRotation = {};
      return;
    case DragState::DragMoving: {
      const Vec3 target{0, -(pointer_x - characterMoveX), 0};
      characterMoveX = pointer_x;
      // From rest, a move from 100 to 110 aims at -10; with 0.02 seconds and a rate of 3.5 the
      // blend is 0.07, so this step turns by -0.7.
      characterRotation = Lerp(characterRotation, target, Time::Delta() * rotationRadio);
      if (!figure) return;
      Node& node = figure->GetNode();
      node.SetLocalRotation(node.LocalRotation() * FromEuler(characterRotation));
      return;
    }
    case DragState::End:
      characterMoveX = 0;
      return;
  }
}

}  // namespace game
