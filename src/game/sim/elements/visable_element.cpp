/*
 * Finds an element's castle perception by a run-time cast of its controllor's perception.
 */
#include "game/sim/elements/visable_element.h"

#include "game/sim/castle_perception.h"

namespace game::sim {

Ref<CastlePerception> CastleElement::Per() const {
  return Controllor() ? dynamic_cast<CastlePerception*>(&Controllor()->Perception()) : nullptr;
}

}  // namespace game::sim
