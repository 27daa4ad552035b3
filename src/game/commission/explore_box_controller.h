#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

class ExploreBoxView;

// The reward boxes that an exploration leaves at its point, from their drop until the last is opened. The first tap
// claims the commission's reward; the package that the server then sends opens that box.
class ExploreBoxController : public Component {
 public:
  void HackReward(const proto::Task_RewardPackage& package);
  void OnTap(ExploreBoxView& box);

  // The configuration id of the point's battle commission, and the point's row.
  int32_t commissionId = 0;
  int32_t pointId = 0;
  // Those still standing.
  std::vector<Ref<ExploreBoxView>> views;
};

}  // namespace game
