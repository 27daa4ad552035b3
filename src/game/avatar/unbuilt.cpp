/*
 * Defines AvatarGate's three methods, whose bodies only call Unbuilt().
 */
#include "engine/base/unbuilt.h"

#include "game/avatar/avatar_gate.h"

namespace game {

void AvatarGate::JoinGate() { Unbuilt(); }
void AvatarGate::ExitGate() { Unbuilt(); }
void AvatarGate::Tick() { Unbuilt(); }

}  // namespace game
