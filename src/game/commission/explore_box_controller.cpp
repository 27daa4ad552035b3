/*
 * Pays out the boxes of an explored point in step with the server's reward. The first tap sends
 * the claim and puts the controller in a slot shared by all points; HackReward then takes the
 * package, passes it to the castle's reward display and opens the tapped box. Later taps open a
 * box directly, with no new request. An opened box leaves views, and once that is empty the
 * explore mode no longer holds this controller as its current one.
 */
#include "game/commission/explore_box_controller.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "game/castle/main_screen/castle_property_order.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/commission/commission_manager.h"
#include "game/commission/explore_views.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/data/pushes/handle_task_reward_package.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_COMPONENT(ExploreBoxController);

// The first tap claims the reward, and the server's package opens that box; later taps open the others one by one.
// While a claim waits, no box of any point answers; a refused claim frees them all again.
void ExploreBoxController::OnTap(ExploreBoxView& box) {
  if (const auto commission = CommissionManager::S().GetCommission(commissionId)) {
    if (!firstRewardDone) {
      // A reference to the shared slot itself, so the assignment below blocks the other points'
      // claims too.
      Ref<ExploreBoxController>& waiting = Handle_Task_RewardPackage::hacker();
      if (!waiting) {
        waiting = this;
        // A claim that the server refuses leaves the boxes as they were, to be tapped again.
        const auto refused = [controller = Ref(this)] {
          Ref<ExploreBoxController>& still_waiting = Handle_Task_RewardPackage::hacker();
          // The refusal may come after this controller has gone or when another holds the slot;
          // only the present holder may free it.
          if (!controller || still_waiting != controller) return;
          still_waiting = nullptr;
          controller->firstView = nullptr;
        };
        CommissionManager::S().RequestRewardCommission(
            commission,
            [] {
              if (const Ref<UIExploreMode> map = UUIManager::S().GetUIWindow<UIExploreMode>()) map->refreshViews();
            },
            refused);
        firstView = &box;
      }
    } else if (std::ranges::count(views, Ref(&box))) {
      // A box that was opened already is no longer in views, so tapping it again during its last
      // second does nothing. With no package queued, ProcessTask returns at once and the box still
      // opens.
      ProcessTask();
      Open(box);
    }
  }
  ForgetIfEmpty();
}

void ExploreBoxController::HackReward(const proto::Task_RewardPackage& package) {
  firstRewardDone = true;
  taskQueue = {package};
  ProcessTask();
  // The exchange empties firstView before the box opens, so a further package cannot open the same
  // box twice.
  if (const Ref<ExploreBoxView> first = std::exchange(firstView, nullptr)) Open(*first);
  if (!views.empty()) return;
  ForgetIfEmpty();
  if (const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>()) screen->UpdateExploreBtnState();
}

void ExploreBoxController::ProcessTask() {
  if (taskQueue.empty()) return;
  // A copy, because the erase below destroys the queued element.
  const proto::Task_RewardPackage package = taskQueue.front();
  taskQueue.erase(taskQueue.begin());
  CastlePropertyOrder::S().AddRewardPackage(package.role_drop(), package.is_level());
}

void ExploreBoxController::Hide() {
  for (const Ref<ExploreBoxView>& box : views) {
    if (box && box->GetNode().IsActive()) box->GetNode().SetActive(false);
  }
}

void ExploreBoxController::Show() {
  for (const Ref<ExploreBoxView>& box : views) {
    if (box && !box->GetNode().IsActive()) box->GetNode().SetActive(true);
  }
}

void ExploreBoxController::Open(ExploreBoxView& box) {
  box.OnTap();
  std::erase(views, Ref(&box));
  CastlePerceptionView::S().DestoryBox(box);
}

void ExploreBoxController::ForgetIfEmpty() const {
  Ref<ExploreBoxController>& current = UIExploreMode::curController();
  // Another point's controller may be the current one by now, and it must stay.
  if (views.empty() && current.get() == this) current = nullptr;
}

}  // namespace game
