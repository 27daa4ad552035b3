/*
 * Turns the server's pushes about friends and online status into calls on the relation managers.
 * The managers hold the data; the chat window, if there is one, is brought up to date after them.
 */
#include "game/net/push_handler.h"
#include "game/social/chat/windows/ui_chat.h"
#include "game/social/relations/friend_manager.h"
#include "game/social/relations/league_manager.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

class Handle_Task_Friend : public TaskHandler<proto::Task_Friend> {
  void DoTask(const proto::Task_Friend& task) override {
    // Both actions can share one path because the merge behind RefreshFriend adds an unknown
    // player and refreshes a known one.
    if (task.action() == proto::FA_Add || task.action() == proto::FA_Update) {
      FriendManager::S().RefreshFriend(task.friend_info());
    } else if (task.action() == proto::FA_Delete) {
      FriendManager::S().DeleteFriendTask(task.friend_info());
    }
  }
};
SERVER_TASK(Handle_Task_Friend);

class Handle_Task_StatusChange : public TaskHandler<proto::Task_StatusChange> {
  void DoTask(const proto::Task_StatusChange& task) override {
    if (task.function() == proto::Fun_Friend) {
      FriendManager::S().UpdateFriendOnlineStatus(task.player_id(), task.status());
    } else if (task.function() == proto::Fun_League) {
      LeagueManager::S().UpdateLeagueFriendStatus(task.player_id(), task.status());
    }
    // Neither status update above redraws anything, so the window is told here, whichever function
    // the push names.
    if (const auto chat = UUIManager::S().GetUIWindow<UIChat>()) {
      chat->RefreshOnlineStatus(task.player_id(), task.status(), task.function());
    }
  }
};
SERVER_TASK(Handle_Task_StatusChange);

}  // namespace
}  // namespace game
