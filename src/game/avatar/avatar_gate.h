#pragma once

#include "game/core/app/u_gate.h"

namespace game {

// The editor of looks.
class AvatarGate : public UGate {
 public:
  void JoinGate() override;
  void ExitGate() override;
  void Tick() override;
};

}  // namespace game
