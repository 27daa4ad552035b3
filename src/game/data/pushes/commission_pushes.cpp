// News of commissions and quests.
#include "game/castle/main_screen/ui_castle.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/orders/ui_order_commission.h"
#include "game/commission/windows/ui_commission_main.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/data/pushes/pushes.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/story/story_manager.h"
#include "game/story/windows/ui_story.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// Takes one changed commission through the store, the windows that show it and the notice of its
// end. Two steps come before the store is updated: the friendship gain of an order whose reward is
// being waited for, and the check for a tribe's first fight. The end is announced last, from the
// stored commission.
class Handle_Task_CommissionStatusChange : public TaskHandler<proto::Task_CommissionStatusChange> {
  void DoTask(const proto::Task_CommissionStatusChange& task) override {
    const proto::CommissionInfo& info = task.info();
    // A push without info, or one that is merely delayed, is dropped whole: neither the store nor
    // a window hears of it.
    if (!task.has_info() || info.status() == proto::CST_DELAY) return;
    const bool is_order = info.type() == proto::CT_Order_Commission;
    if (is_order && info.status() == proto::CST_SUCCESS && UIOrderCommission::CommonWin::waitReward()) {
      UIOrderCommission::CommonWin::HandleFriendExpAdd(info.reward_tribe_friend_exp());
    }
    CommissionManager& commissions = CommissionManager::S();
    const bool is_explore = commissions.IsExploreCommission(info.config_id());
    // Must run before UpdateCommission. Once the pushed fight is stored, the search for another
    // fight of the same tribe would find the fight itself, and the mark would not be set.
    if (!is_explore && info.type() == proto::CT_Battle_Commission) MarkFirstFightOfTribe(info.config_id());
    commissions.UpdateCommission(info, false);
    if (is_order) RefreshOrders(info);
    if (is_explore) RefreshExploring(info);
    UUIManager::S().UpdateUIData();
    if (const auto list = UUIManager::S().GetUIWindow<UICommissionMain>()) list->UpdateCommission();
    // Looked up again after the update; if the store holds no such commission, nothing is
    // announced.
    if (const auto commission = commissions.GetCommissionById(info.id())) AnnounceEnd(commission, info.status());
  }

  // A commission without a row belongs to no tribe.
  static void MarkFirstFightOfTribe(int32_t config_id) {
    const auto fight = FindRow<row::BattleCommission>(config_id);
    // The mark is a single one for all tribes, so once it is set there is no need to search.
    if (!fight || UIRedFlagTools::FightCommissionNewFlag()) return;
    for (const auto& [id, known] : CommissionManager::S().CommissionsDic()) {
      // Only ordinary fights count as earlier ones; other types and explore commissions are passed
      // over.
      if (known->Info().type() != proto::CT_Battle_Commission) continue;
      if (CommissionManager::S().IsExploreCommission(known->ConfigId())) continue;
      const auto other = FindRow<row::BattleCommission>(known->ConfigId());
      // With a known fight of TriberID 3, a new one of TriberID 3 ends here without a mark, while
      // one of TriberID 4 gets through the loop and sets it. A repeated push of a known fight also
      // ends here, as it meets itself.
      if (other && other->TriberID == fight->TriberID) return;
    }
    UIRedFlagTools::SetFightCommissionNewFlag();
    UUIManager::S().UpdateUIData<UICastle>();
  }

  static void RefreshOrderButton() {
    if (const auto screen = UUIManager::S().GetUIWindow<UICastle>()) screen->UpdateOrderCommissionState();
  }

  static void RefreshOrders(const proto::CommissionInfo& info) {
    const auto board = UUIManager::S().GetUIWindow<UIOrderCommission>();
    if (board) board->Refresh(info);
    // A board that is still opening counts as seen, because the player is about to look at it. A
    // board that exists but is hidden is refreshed above and still leaves the mark to be set.
    const bool is_seen = board && (board->IsVisable() || board->State() == WindowState::ONSHOWING);
    // Only an order that is under way sets the mark; its other states just refresh the board.
    if (info.status() != proto::CST_Doing || is_seen) return;
    UIRedFlagTools::SetOrderCommissionNewFlag();
    RefreshOrderButton();
  }

  static void RefreshExploring(const proto::CommissionInfo& info) {
    if (const auto screen = UUIManager::S().GetUIWindow<UICastle>()) screen->UpdateExploreBtnState();
    UIExploreMode::UpdateNpcState(info.config_id(), info.status());
  }

  static void AnnounceEnd(const Shared<CommissionInfoData>& commission, proto::CommissionStatusType status) {
    // A success whose reward is settled raises only its event. The two states without a reward yet
    // bring the notice, the order button and the clearing of monsters. Any other status announces
    // nothing.
    if (status == proto::CST_SUCCESS) {
      FireCastleEvent(CastleGateEvent::CommissionSuccessGetReward, {commission->ConfigId()});
    } else if (status == proto::CST_SUCCESS_NotReward || status == proto::CST_FAIL_NotReward) {
      NotifyWord(EndKey(*commission, status), UAppliaction::S().Item(commission->Name()));
      RefreshOrderButton();
      FireCastleEvent(CastleGateEvent::CommissionFinish);
      CommissionManager::S().CheckDispearMonster(commission);
    }
  }

  static std::string_view EndKey(const CommissionInfoData& commission, proto::CommissionStatusType status) {
    if (status == proto::CST_SUCCESS_NotReward) return "UI_Commission_Complete";
    // Running out of time has its own wording only outside level commissions; a level commission
    // that times out is told as a plain failure.
    return !commission.IsLevelCommission() && commission.IsTimeOut() ? "UI_Commission_TimeOut" : "UI_Commission_Fail";
  }
};
SERVER_TASK(Handle_Task_CommissionStatusChange);

class Handle_Task_CommissionQueue : public TaskHandler<proto::Task_CommissionQueue> {
  void DoTask(const proto::Task_CommissionQueue& task) override {
    CommissionManager::S().UpdateCommissions(task.queue(), false);
  }
};
SERVER_TASK(Handle_Task_CommissionQueue);

class Handle_Task_CommissionMultipleRewardCount : public TaskHandler<proto::Task_CommissionMultipleRewardCount> {
  void DoTask(const proto::Task_CommissionMultipleRewardCount& task) override {
    // The count is stored before the window is refreshed, so the window draws the new number.
    CommissionManager::S().UpdateMultiRewardCount(task.reward_count());
    UUIManager::S().UpdateUIData<UICommissionMain>();
  }
};
SERVER_TASK(Handle_Task_CommissionMultipleRewardCount);

class Handle_Task_QuestStatusChange : public TaskHandler<proto::Task_QuestStatusChange> {
  void DoTask(const proto::Task_QuestStatusChange& task) override {
    // The story is stored first, then the story window and the castle screen redraw from it.
    if (!task.has_info()) return;
    StoryManager::S().UpdateStoryInfo(task.info());
    UUIManager::S().UpdateUIData<UIStory>();
    UUIManager::S().UpdateUIData<UICastle>();
  }
};
SERVER_TASK(Handle_Task_QuestStatusChange);

SERVER_TASK(IgnoredTask<proto::Task_OffLineCommission>);
SERVER_TASK(IgnoredTask<proto::Task_OffLineCommissionQueue>);
SERVER_TASK(IgnoredTask<proto::Task_Fresh_BattleCommissionSpawn>);
SERVER_TASK(IgnoredTask<proto::Task_RemoveBattleCommissionSpawn>);

}  // namespace
}  // namespace game
