/*
 * Each tick acts directly on the element it is given, by a tree tick, a releaser's or missile's
 * own Tick, or a rest until woken. The action returned is the empty one throughout, so what a tick
 * does happens within the call.
 */
#include "game/sim/controllors.h"

#include <stdexcept>

#include "game/sim/elements/character.h"
#include "game/sim/skills/magic_releaser.h"
#include "game/sim/skills/missile.h"

namespace game::sim {

const GAction& EmptyControllor::GetAction(GTime, GObject& current) {
  RestUntilWoken(current);  // the next tick would do nothing either
  return GAction::Empty();
}

const GAction& RiskerAITreeControllor::GetAction(GTime, GObject& current) {
  Character* character = current.AsCharacter();
  if (!character) throw std::invalid_argument("Only a character has a tree to tick.");
  character->TickAi();
  return GAction::Empty();
}

const GAction& MagicReleaserControllor::GetAction(GTime time, GObject& current) {
  // The cast to a reference throws std::bad_cast when this controllor is given another kind of
  // element.
  dynamic_cast<MagicReleaser&>(current).Tick(time);
  return GAction::Empty();
}

const GAction& MissileControllor::GetAction(GTime time, GObject& current) {
  dynamic_cast<Missile&>(current).Tick(time);
  return GAction::Empty();
}

}  // namespace game::sim
