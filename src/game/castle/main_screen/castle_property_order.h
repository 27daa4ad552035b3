#pragma once

#include "game/core/singleton.h"
#include "game/net/wire/schema.h"

namespace game {

// Queues the gains that wait to be shown.
class CastlePropertyOrder : public XSingleton<CastlePropertyOrder> {
 public:
  void AddRewardPackage(const proto::RoleDrop& drop, bool is_level_up);
};

}  // namespace game
