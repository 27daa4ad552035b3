// The shortcut that collects all gold, the chat bubble and the login queue.
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_reward_process.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/app/windows/ui_login_queue.h"
#include "game/data/store/state.h"
#include "game/net/call.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// Joins the store to what is on screen: it gathers the reward displays of the castle's buildings
// to test for gold or click it all, keeps the latest chat bubble, and shows or hides the login
// queue window. The displays are searched for afresh on each call, so no list of them has to
// follow the castle's changes.
constexpr int32_t kWaitingInQueue = 2;
constexpr int32_t kAdmittedFromQueue = 3;

std::vector<Ref<CastleBuildingRewardProcess>> FindRewardDisplays() {
  std::vector<Ref<CastleBuildingRewardProcess>> displays;
  for (const auto& view : CastlePerceptionView::S().Find<CastleBuildingView>([](auto&) { return true; })) {
    // The search accepts every building view, and those whose node has no reward display drop out
    // here.
    if (const auto display = view->GetNode().Get<CastleBuildingRewardProcess>()) displays.push_back(display);
  }
  return displays;
}

}  // namespace

bool PlayerDataManager::CanCollectGold() const {
  const auto gate = UAppliaction::Get<CastleGate>();
  // Until the gate has finished its setup the answer is no, without a search of the views.
  if (!gate || !gate->InitCompleted()) return false;
  return std::ranges::any_of(FindRewardDisplays(), [](const auto& display) {
    const BuildingTopRewardShowState state = display->RewardState();
    return state == BuildingTopRewardShowState::ShowIcon || state == BuildingTopRewardShowState::IconFull;
  });
}

void PlayerDataManager::CollectAllGold() {
  // Reads and clears the flag in one step: a call that finds it true collects, and further calls
  // do nothing until it is set again.
  if (!std::exchange(triggerCold, false)) return;
  for (const auto& display : FindRewardDisplays()) {
    if (display && display->rewardModelItem) display->rewardModelItem->ClickItem();
  }
}

void PlayerDataManager::GetChatBubbleInfo() {
  Call(proto::C2S_SelectChatInfo(), [](const proto::S2C_SelectChatInfo& reply) {
    // A reply without chat info empties the bubble, so an old message does not linger.
    S().ChatBubbleInfo = reply.has_chat_info() ? MakeShared<proto::ChatInfo>(reply.chat_info()) : nullptr;
  });
}

void PlayerDataManager::UpdateChatBubbleInfo(const proto::ChatInfo& info) {
  ChatBubbleInfo = MakeShared<proto::ChatInfo>(info);
}

void PlayerDataManager::RefreshLoginWaitInfo(int32_t state, int32_t rank, int32_t wait_ms) {
  if (state == kWaitingInQueue) {
    const auto window = UUIManager::S().TryToCreateWindow<UILoginQueue>();
    if (!window) return;
    // Updates of the rank arrive while the window is open, so it is shown only if hidden, and its
    // numbers are refreshed each time.
    if (!window->IsVisable()) window->ShowAsConfirm(true);
    window->RefreshView(state, rank, wait_ms);
  } else if (state == kAdmittedFromQueue) {
    // Looks for an existing window and creates none, as there is nothing to hide if the player
    // never had to wait. States other than these two change nothing.
    if (const auto window = UUIManager::S().GetUIWindow<UILoginQueue>()) window->HideWindow();
  }
}

}  // namespace game
