#pragma once

#include <string>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/net/wire/schema.h"
#include "game/sim/sim_fwd.h"

namespace game::sim {

struct DamageResult {
  proto::EffectDamageType Type = proto::EDT_NONE;
  bool Missed = false;
  float CrtMultiple = 1;
  int32_t Value = 0;
  // The defender is immune.
  bool IsIgnore = false;

  bool Success() const { return !Missed && !IsIgnore; }
  std::string ToString() const;
};

// The rules of the effects.
struct EffectBaseLogic {
  // Throws for a kind of effect that has no rule.
  static void EffectActive(Character& effect_target, const EffectBase& effect, MagicReleaser& releaser);
  // The amount of an effect. "Target" means the releaser's, whoever is affected.
  static int32_t GetValue(proto::EffectDamageEffectType type, const MagicReleaser& releaser, int32_t params);
  // What becomes of a positive damage. A physical hit rolls for a miss, then for a critical hit.
  static DamageResult CalFightResult(const CastlePerception& per, const Character& attacker, const Character& defance,
                                     int32_t damage_value, proto::EffectDamageType damage_type);
};

}  // namespace game::sim
