#include "engine/base/unbuilt.h"

#include "game/avatar/avatar_gate.h"
#include "game/avatar/character_gate.h"

namespace game {

void CharacterGate::JoinGate() { Unbuilt(); }
void CharacterGate::ExitGate() { Unbuilt(); }
void CharacterGate::Tick() { Unbuilt(); }

void AvatarGate::JoinGate() { Unbuilt(); }
void AvatarGate::ExitGate() { Unbuilt(); }
void AvatarGate::Tick() { Unbuilt(); }

}  // namespace game
