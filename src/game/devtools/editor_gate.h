#pragma once

#include "game/core/app/u_gate.h"

namespace game {

// Where developers try skills out.
class EditorGate : public UGate {
 public:
  explicit EditorGate(int32_t look_group_id);

  void JoinGate() override;
  void ExitGate() override;
  void Tick() override;
};

}  // namespace game
