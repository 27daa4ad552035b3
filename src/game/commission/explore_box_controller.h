#pragma once

#include "engine/scene/component.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

class ExploreBoxView;

// The reward boxes that an exploration leaves on the map.
class ExploreBoxController : public Component {
 public:
  void HackReward(const proto::Task_RewardPackage& package);
  void OnTap(ExploreBoxView& box);
};

}  // namespace game
