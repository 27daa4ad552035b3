#pragma once

#include "game/core/app/u_gate.h"

namespace game {

// Where a new player creates a character.
class CharacterGate : public UGate {
 public:
  void JoinGate() override;
  void ExitGate() override;
  void Tick() override;
};

}  // namespace game
