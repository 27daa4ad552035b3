// News of other players and tribes, and the server's own announcements.
#include "engine/platform/app.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/commission/windows/orders/ui_tribe.h"
#include "game/data/player_tribe_manager.h"
#include "game/data/pushes/pushes.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/social/chat/chat_model.h"
#include "game/social/chat/windows/ui_chat.h"
#include "game/social/chatlib/chat_system.h"
#include "game/social/relations/league_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

// Passes server news of other players' adventurers, tribes, chat, the league, the login queue and
// notices on to the managers that keep those subjects. A handler names one message type as its
// template argument, and the SERVER_NOTIFY or SERVER_TASK line below it names the handler.
// Handlers hold no state of their own. Data goes to the manager first and windows are refreshed
// afterwards, so that they draw the new values. The world chat and league handlers share one
// field, the chat's AllianceGroup, and whichever message comes later wins.
class Handle_Notify_Action : public NotifyHandler<proto::Notify_Action> {
  void DoNotify(const proto::Notify_Action& notify) override { CruiseMgr::S().SynicVisitorAction(notify); }
};
SERVER_NOTIFY(Handle_Notify_Action);

class Handle_Notify_EnterRoam : public NotifyHandler<proto::Notify_EnterRoam> {
  void DoNotify(const proto::Notify_EnterRoam& notify) override {
    // A notice with this player's own id is dropped, so the player is not spawned here as a
    // visitor.
    if (notify.player_id() == PlayerDataManager::S().PlayerID()) return;
    CruiseMgr::S().SynicVisitorSpawn(notify.player_id(), notify.risker(), notify.position(),
                                     notify.people_equipment_bodys(), notify.is_robot());
  }
};
SERVER_NOTIFY(Handle_Notify_EnterRoam);

class Handle_Notify_ExitRoam : public NotifyHandler<proto::Notify_ExitRoam> {
  void DoNotify(const proto::Notify_ExitRoam& notify) override {
    // The player's own id is not filtered out here, unlike on entering and moving.
    CruiseMgr::S().RemoveCruise(notify.player_id(), notify.risker());
  }
};
SERVER_NOTIFY(Handle_Notify_ExitRoam);

class Handle_Notify_MoveResult : public NotifyHandler<proto::Notify_MoveResult> {
  void DoNotify(const proto::Notify_MoveResult& notify) override {
    // The role id is a player id under another name: it is compared with PlayerID to skip the
    // player's own moves.
    if (notify.role_id() == PlayerDataManager::S().PlayerID()) return;
    CruiseMgr::S().SyncVisitorMove(notify.role_id(), notify.from(), notify.forward(), notify.seq_index());
  }
};
SERVER_NOTIFY(Handle_Notify_MoveResult);

// Expected, and of no use to this client.
class Handle_Notify_StopMove : public NotifyHandler<proto::Notify_StopMove> {
  void DoNotify(const proto::Notify_StopMove&) override {}
};
SERVER_NOTIFY(Handle_Notify_StopMove);

class Handle_Task_UnlockTribe : public TaskHandler<proto::Task_UnlockTribe> {
  void DoTask(const proto::Task_UnlockTribe& task) override {
    PlayerTribeManager::S().UpdateUnlock(task.unlock_tribe_info(), true);
    // The tips are refreshed after the unlock is stored; without a castle screen there is nothing
    // to refresh.
    if (const auto screen = UUIManager::S().GetUIWindow<UICastle>()) screen->ShowRedCountTips();
  }
};
SERVER_TASK(Handle_Task_UnlockTribe);

class Handle_Task_UpdateTribe : public TaskHandler<proto::Task_UpdateTribe> {
  void DoTask(const proto::Task_UpdateTribe& task) override {
    // Protobuf returns an empty default for an unset submessage, so without this check a blank
    // tribe would be passed on as an update.
    if (!task.has_update_tribe_info()) return;
    PlayerTribeManager::S().UpdateTribeInfo(task.update_tribe_info(), false);
    UUIManager::S().UpdateUIData<UITribe>();
  }
};
SERVER_TASK(Handle_Task_UpdateTribe);

class Handle_Task_ChatLoginToken : public TaskHandler<proto::Task_ChatLoginToken> {
  void DoTask(const proto::Task_ChatLoginToken& task) override {
    // StartChat is not handed the token, so the token has to be stored before the call.
    PlayerDataManager::S().ChatToken = task.token();
    ChatDataManager::S().StartChat();
    UUIManager::S().UpdateUIData();
  }
};
SERVER_TASK(Handle_Task_ChatLoginToken);

class Handle_Task_WorldChat : public TaskHandler<proto::Task_WorldChat> {
  void DoTask(const proto::Task_WorldChat& task) override {
    ChatDataManager::S().WorldGroup = task.world_group_id();
    // The league handler below writes this field too, with the league's id.
    ChatDataManager::S().AllianceGroup = task.alliance_group_id();
    UUIManager::S().UpdateUIData();
  }
};
SERVER_TASK(Handle_Task_WorldChat);

// The player's chat title and bubble, which every message sent carries.
class Handle_Task_ChatInfo : public TaskHandler<proto::Task_ChatInfo> {
  void DoTask(const proto::Task_ChatInfo& task) override {
    LogModule::DebugLog(fmt::format("Task-----ChatInfo---------Title: {}, bubble id: {}", task.chat_info().title(),
                                    task.chat_info().bubble_id()));
    PlayerDataManager::S().UpdateChatBubbleInfo(task.chat_info());
    UUIManager::S().UpdateUIData<UIChat>();
  }
};
SERVER_TASK(Handle_Task_ChatInfo);

class Handle_Task_LeagueInfo : public TaskHandler<proto::Task_LeagueInfo> {
  void DoTask(const proto::Task_LeagueInfo& task) override {
    if (!task.has_league_all()) return;
    const proto::LeagueInfo& league = task.league_all().league_info();
    // League 7 named Wolves is shown as LeagueInfo[7]Wolves.
    UUITipDrawer::S().ShowNotify(fmt::format("{0}[{1}]{2}", "LeagueInfo", league.league_id(), league.league_name()));
    // The manager gets its own copy of the message, because the task is only lent to this call.
    LeagueManager::S().SetLeagueAll(MakeShared<proto::LeagueAll>(task.league_all()));
    ChatDataManager::S().AllianceGroup = league.league_id();
  }
};
SERVER_TASK(Handle_Task_LeagueInfo);

class Handle_Task_StrangerChanger : public TaskHandler<proto::Task_StrangerChanger> {
  void DoTask(const proto::Task_StrangerChanger& task) override {
    // An action has one value, so at most one of these three calls runs, and an action of another
    // kind changes nothing.
    if (task.action() == proto::FA_Add) ChatModel::S().AddStranger(task.stranger_info());
    if (task.action() == proto::FA_Delete) ChatModel::S().DeleteStranger(task.stranger_info());
    if (task.action() == proto::FA_Update) ChatModel::S().UpdateStranger(task.stranger_info());
  }
};
SERVER_TASK(Handle_Task_StrangerChanger);

class Handle_Task_LoginQueue : public TaskHandler<proto::Task_LoginQueue> {
  void DoTask(const proto::Task_LoginQueue& task) override {
    PlayerDataManager::S().RefreshLoginWaitInfo(task.state(), task.rank(), task.wait_mill_second());
  }
};
SERVER_TASK(Handle_Task_LoginQueue);

class Handle_Task_NoticeMessage : public TaskHandler<proto::Task_NoticeMessage> {
  static constexpr int32_t kCloseOnOk = 0, kQuitOnOk = 2;

  // The text is the server's, shown as it stands. Only a notice of status 0 lets OK close it; OK on one of status 2
  // quits, and on any other leaves the notice standing.
  static void ShowNotice(const std::string& text, int32_t status) {
    // The text is captured by value, since the string behind the reference need not live until the
    // player taps OK.
    const auto on_ok = [text, status] {
      if (status == kQuitOnOk) return App::Quit();
      // A notice of status 1, for example, opens again with the same text and status after each
      // OK. The new box is opened from the tap, so the calls do not pile up.
      if (status != kCloseOnOk) ShowNotice(text, status);
    };
    UUIMessageBox::ShowConfirmBox(text, UAppliaction::S().Item("UI_Quit_Sure"), on_ok);
  }

  void DoTask(const proto::Task_NoticeMessage& task) override {
    ShowNotice(UAppliaction::S().Item(task.message()), task.status());
  }
};
SERVER_TASK(Handle_Task_NoticeMessage);

}  // namespace
}  // namespace game
