// News of the player's properties, bags, equipment and rewards.
#include "game/castle/main_screen/castle_property_order.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/windows/city/ui_city_level_up.h"
#include "game/castle/windows/smithy/uui_equip_make.h"
#include "game/commission/explore_box_controller.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/pushes/handle_task_reward_package.h"
#include "game/data/pushes/pushes.h"
#include "game/guide/guide_runer.h"
#include "game/risker/windows/recruit/ui_summon.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// Applies server news of properties, bags, equipment and rewards to PlayerDataManager, then
// refreshes the windows concerned. The order matters, because the refresh calls are not given the
// new values and the windows have to find them stored. This helper redraws the warehouse figure
// for the handlers of capacity and worn equipment, and does nothing without the top bar. Reward
// packages go another way: to the box controller waiting in hacker() if there is one, otherwise to
// CastlePropertyOrder.
void RefreshWarehouseFigure() {
  if (const auto bar = UUIManager::S().GetUIWindow<UIPlayerInfo>()) bar->RefreshWarehouse(false, false);
}

// Only losses reach the top bar from here: a gain does when its display has flown there.
class Handle_Task_RoleDrop : public TaskHandler<proto::Task_RoleDrop> {
  void DoTask(const proto::Task_RoleDrop& task) override {
    // Has to come first: it stores the new values that the refreshes below show, and its result is
    // the only source here for the level before and after.
    const auto [old_level, new_level] = PlayerDataManager::S().UpdateProperties(task.role_drop());
    if (const auto screen = UUIManager::S().GetUIWindow<UICastle>()) screen->DoStorySpecial();
    // The flag is shared through a returned reference and set anew on each drop, so a later drop
    // without a level clears it. Going from 4 to 5 counts as a level up; going from -1 to 5 does
    // not, as a negative old level is ruled out.
    UICityLevelUp::isLevelUp() = old_level >= 0 && new_level > old_level;
    if (UICityLevelUp::isLevelUp()) CelebrateLevel(old_level, new_level);
    for (const auto& property : task.role_drop().properties()) {
      if (property.diff() < 0) RefreshPropertyUI(property.type());
    }
    // A diff of -3 redraws the bar, while a diff of 2 fires the gain events; 0 goes with the
    // gains.
    for (const auto& item : task.role_drop().items()) item.diff() < 0 ? RefreshItemUI() : AnnounceGain(item.type());
    UUIManager::S().UpdateUIData();
  }

  static void CelebrateLevel(int32_t old_level, int32_t new_level) {
    // The new level comes first here, the reverse of this method's own parameters.
    PlayerDataManager::S().RecordUnlockProduct(new_level, old_level);
    SystemOpenManager::S().CheckOpenDelay();
    // Both events carry just the level reached, so a jump from 3 to 5 fires each of them once,
    // with 5.
    UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::CityLevelUp, {new_level});
    FireCastleEvent(CastleGateEvent::CityLevel, {new_level});
  }

  static void AnnounceGain(int32_t item_id) {
    FireCastleEvent(CastleGateEvent::ItemPreserve, {item_id});
    // Reputation fires this event in addition to the general one above.
    if (item_id == Constants()->ItemID_Reputation) FireCastleEvent(CastleGateEvent::ReputationChange);
  }

  static void RefreshPropertyUI(proto::PropertyType type) {
    const auto bar = UUIManager::S().GetUIWindow<UIPlayerInfo>();
    // A hidden bar is left alone here, whereas RefreshItemUI asks only that the bar exists.
    if (!bar || !bar->IsVisable()) return;
    // Property types other than these three leave the bar as it is.
    if (type == proto::EXP) bar->RefreshLevelAndExp();
    if (type == proto::Reputation) bar->RefreshReputation(false, false);
    if (type == proto::Prosperity) bar->RefreshProsperity(false, false);
  }

  static void RefreshItemUI() {
    const auto bar = UUIManager::S().GetUIWindow<UIPlayerInfo>();
    if (!bar) return;
    // The method is not told which item was lost, so it redraws the three groups of figures
    // together.
    bar->RefreshProperties(false, false, false);
    bar->RefreshReputation(false, false);
    bar->RefreshWarehouse(false, false);
  }
};
SERVER_TASK(Handle_Task_RoleDrop);

class Handle_Task_BarnChange : public TaskHandler<proto::Task_BarnChange> {
  void DoTask(const proto::Task_BarnChange& task) override {
    if (const auto role = PlayerDataManager::S().PlayerInfo) {
      // Worked out before the old size is overwritten below, and in 64 bits so that the
      // subtraction cannot overflow. Growing from 100 to 150 announces 50; an equal or smaller
      // size announces nothing.
      const int64_t increase = int64_t{task.package_max_size()} - role->package_max_size();
      if (increase > 0) NotifyWord("UI_WAREHOUSE_EXPANSION_ADD", increase);
      role->set_package_max_size(task.package_max_size());
      role->set_add_capacity_count(task.add_capacity_count());
      RefreshWarehouseFigure();
    }
    UUIManager::S().UpdateUIData();
  }
};
SERVER_TASK(Handle_Task_BarnChange);

class Handle_Task_GM_ClearBarn : public TaskHandler<proto::Task_GM_ClearBarn> {
  void DoTask(const proto::Task_GM_ClearBarn&) override {
    // The message's contents are not read: its arrival alone clears the barn.
    PlayerDataManager::S().ClearBarn();
    UUIManager::S().UpdateUIData();
  }
};
SERVER_TASK(Handle_Task_GM_ClearBarn);

class Handle_Task_PeopleEquipmentBody : public TaskHandler<proto::Task_PeopleEquipmentBody> {
  void DoTask(const proto::Task_PeopleEquipmentBody& task) override {
    const proto::PeopleEquipmentBody& body = task.people_equipment_bodys();
    // Despite its name, the flag is set for pieces that are put on.
    if (body.wear_off()) {
      PlayerDataManager::S().AddRiskerEquip(body.equipment_infos(), body.risker_id());
    } else {
      PlayerDataManager::S().RemoveRiskerEquip(body.equipment_infos(), body.risker_id());
    }
    // Redrawn after either branch, once the pieces have been added or removed.
    RefreshWarehouseFigure();
  }
};
SERVER_TASK(Handle_Task_PeopleEquipmentBody);

class Handle_Task_EquipMakeQueue : public TaskHandler<proto::Task_QueryEquipMakeQueue> {
  void DoTask(const proto::Task_QueryEquipMakeQueue& task) override {
    PlayerDataManager::S().RefreshEquipMakeItems(ToVector(task.equip_make_queue_info().equip_config_id()));
    // The window is told to update but is given no queue, so the queue is stored first.
    if (const auto window = UUIManager::S().GetUIWindow<UUIEquipMake>()) window->UpdataEquipListInfo();
  }
};
SERVER_TASK(Handle_Task_EquipMakeQueue);

class Handle_Task_PaperInfo : public TaskHandler<proto::Task_PaperInfo> {
  void DoTask(const proto::Task_PaperInfo& task) override {
    if (!task.has_paper_info()) return;
    PlayerDataManager::S().RefreshOneEquipMap(task.paper_info());
    // The paper is stored whatever the event, but one that came from constructing a building is
    // not shown as a reward.
    if (task.event() != proto::EME_Build_Construct) PlayerDataManager::S().ShowEquipMakeReward(task.paper_info());
  }
};
SERVER_TASK(Handle_Task_PaperInfo);

class Handle_Task_NoPaperInfo : public TaskHandler<proto::Task_NoPaperInfo> {
  void DoTask(const proto::Task_NoPaperInfo& task) override {
    if (task.has_no_paper_info()) PlayerDataManager::S().RefreshOneEquipNoMap(task.no_paper_info());
  }
};
SERVER_TASK(Handle_Task_NoPaperInfo);

class Handle_Task_PrizePoolGroup : public TaskHandler<proto::Task_PrizePoolGroup> {
  void DoTask(const proto::Task_PrizePoolGroup& task) override {
    PlayerDataManager::S().SetPrizePoolInfo(task.prize_pool_info());
    UUIManager::S().UpdateUIData<UISummon>();
    UUIManager::S().UpdateUIData<UICastle>();
  }
};
SERVER_TASK(Handle_Task_PrizePoolGroup);

class Handle_Task_OnlineRewardWelfareNotice : public TaskHandler<proto::Task_OnlineRewardWelfareNotice> {
  void DoTask(const proto::Task_OnlineRewardWelfareNotice& task) override {
    PlayerDataManager::S().SetOnlineRewardData(task.cd_mill_second(), task.all_free_gift_count(),
                                               task.other_gift_count(), task.get_gift_count());
  }
};
SERVER_TASK(Handle_Task_OnlineRewardWelfareNotice);

class Handle_Task_SevenLoginWelfareNotice : public TaskHandler<proto::Task_SevenLoginWelfareNotice> {
  void DoTask(const proto::Task_SevenLoginWelfareNotice& task) override {
    PlayerDataManager::S().SetSevenDayActiveData(task.welfare(), task.cur_to_day());
  }
};
SERVER_TASK(Handle_Task_SevenLoginWelfareNotice);

// The class comes from its own header, and its methods are defined below, after the unnamed
// namespace closes, because they belong to game itself.
SERVER_TASK(Handle_Task_RewardPackage);

// The slot for a box that waits for its reward. hacker() hands it out by reference, so it can be
// filled from elsewhere and emptied by DoTask.
struct TappedRewardBox {
  Ref<ExploreBoxController> controller;
};

}  // namespace

Ref<ExploreBoxController>& Handle_Task_RewardPackage::hacker() { return Global<TappedRewardBox>().controller; }

void Handle_Task_RewardPackage::DoTask(const proto::Task_RewardPackage& task) {
  Debuger::LogWaringFormat("Reward package, isLevel: {0}", task.is_level());
  // The slot is emptied before HackReward runs, so a waiting box takes one package. If two arrive,
  // the first goes to the box and the second to the castle, and a controller put in the slot
  // during HackReward is not wiped.
  if (const auto box = std::exchange(hacker(), {})) return box->HackReward(task);
  CastlePropertyOrder::S().AddRewardPackage(task.role_drop(), task.is_level());
}

}  // namespace game
