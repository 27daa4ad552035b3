#pragma once

#include "game/net/push_handler.h"

namespace game {

class ExploreBoxController;

// Shows a gain. The goods themselves come by `Task_RoleDrop`.
class Handle_Task_RewardPackage : public TaskHandler<proto::Task_RewardPackage> {
 public:
  // The box that has been tapped, which takes the next package in place of the usual display.
  static Ref<ExploreBoxController>& hacker();

  void DoTask(const proto::Task_RewardPackage& task) override;
};

}  // namespace game
