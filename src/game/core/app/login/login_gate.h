#pragma once

#include "game/core/app/u_gate.h"

namespace game {

// Forgets the player, and asks who is next.
class LoginGate : public UGate {
 public:
  void JoinGate() override;
  void ExitGate() override;
  void Tick() override {}
};

}  // namespace game
