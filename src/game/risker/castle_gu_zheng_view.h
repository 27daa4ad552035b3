#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

// The harp of a prize pool.
class CastleGuZhengView : public Component {
 public:
  void SetInfo(const proto::PrizePoolInfo& info);
};

}  // namespace game
