/*
 * Shows the friend list in a window that asks the server anew at each opening, apart from what
 * FriendManager holds. OnShow starts the slide-in and the request side by side; the reply is
 * copied, sorted and put into rows, and a row's button leads to CruiseMgr for the visit.
 */
#include "game/social/relations/windows/ui_friend_list.h"

#include <algorithm>

#include "engine/canvas/ui_tweens.h"
#include "game/net/call.h"
#include "game/social/roam/cruise_mgr.h"

namespace game {
namespace {

// The best friends are those of this kind.
constexpr int32_t kBestFriend = 1;
constexpr float kDrop = -100, kDropSeconds = 0.1f, kRiseSeconds = 0.2f;

}  // namespace

void UIFriendList::ShowUseInnerType() { ShowAsNavigationWindow(/*auto_close=*/true); }

void UIFriendList::InitModel() {
  OnClick(back_, [this] { HideWindow(); });
}

void UIFriendList::OnShow() {
  UUIAutoGenWindow::OnShow();
  StartCoroutine(*this, BottomAnimation());
  // The window may be gone when the reply comes, so the callback holds a Ref and tests it before
  // use.
  Call(proto::C2S_QueryFriend(), kNoErrorTip, [window = Ref(this)](const proto::S2C_QueryFriend& reply) {
    if (!window || !IsOk(reply.code())) return;
    std::vector<proto::FriendInfo> friends(reply.friend_info().begin(), reply.friend_info().end());
    window->SetFriendsData(friends);
  });
}

void UIFriendList::OnUpdateLanaguage() { SetWord(caption_, "UI_friendlist_str1"); }

void UIFriendList::SetFriendsData(std::vector<proto::FriendInfo>& friends) {
  // For example, type 1 at level 5, another type at level 40 and type 1 at level 12 come out as
  // levels 12, 5, 40. Friends equal in both respects have no fixed order.
  std::ranges::sort(friends, [](const proto::FriendInfo& a, const proto::FriendInfo& b) {
    const bool a_best = a.type() == kBestFriend, b_best = b.type() == kBestFriend;
    if (a_best != b_best) return a_best;
    return a.level() > b.level();
  });
  rows_.Show(friends, [](FriendListTableModel& row, const proto::FriendInfo& info) {
    // The click handler is bound once in OnCreate and reads the friend from here, so each fill
    // must set it.
    row.FriendData = info;
    // Somebody else's words: shown as they are, never as markup.
    row.name->SetText(info.name());
    row.level->SetText(std::to_string(info.level()));
  });
}

void UIFriendList::FriendListTableModel::OnCreate() {
  OnClick(visit, [this] {
    if (FriendData) CruiseMgr::S().BeginVist(FriendData->player_id());
  });
}

Coroutine UIFriendList::BottomAnimation() {
  for (UiRect* rect : {&bottom_->Rect(), &*scroll_view_}) {
    TweenAnchoredPosition(*rect, Axis::kY, kDrop, kDropSeconds);
  }
  // Waits out the drop, so that the rise starts from -100 and the two tweens do not pull at the
  // same rects together.
  co_await Seconds(kDropSeconds);
  for (UiRect* rect : {&bottom_->Rect(), &*scroll_view_}) {
    TweenAnchoredPosition(*rect, Axis::kY, 0, kRiseSeconds).SetEase(Ease::kOutBack);
  }
}

REGISTER_WINDOW(UIFriendList);

}  // namespace game
