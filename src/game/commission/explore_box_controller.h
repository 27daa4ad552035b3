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
  // The server's package for the claim has come.
  void HackReward(const proto::Task_RewardPackage& package);
  void OnTap(ExploreBoxView& box);
  // Hands the first package that waits to the reward display.
  void ProcessTask();
  // The boxes go while the explore map is open, and come back when it closes.
  void Hide();
  void Show();

  // The configuration id of the point's battle commission, and the point's row.
  int32_t commissionId = 0;
  int32_t pointId = 0;
  // Those still standing.
  std::vector<Ref<ExploreBoxView>> views;
  bool firstRewardDone = false;
  // The box whose tap claimed the reward, until the package opens it.
  Ref<ExploreBoxView> firstView;
  std::vector<proto::Task_RewardPackage> taskQueue;

 private:
  // Opens the box, which goes a second later.
  void Open(ExploreBoxView& box);
  void ForgetIfEmpty() const;
};

}  // namespace game
