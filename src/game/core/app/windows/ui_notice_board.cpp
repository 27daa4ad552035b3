#include "game/core/app/windows/ui_notice_board.h"

#include "engine/platform/preferences.h"
#include "game/core/app/login/sdk_manager.h"
#include "game/data/player_data_manager.h"
#include "game/ui/ui_tools.h"

namespace game {
namespace {

// The id of the last notice that the player opened.
std::string ReadNoticeKey() { return fmt::format("{}ui_notice_board_id", PlayerDataManager::S().PlayerID()); }

}  // namespace

REGISTER_WINDOW(UINoticeBoard);

std::optional<proto::S2C_QueryNotice>& UINoticeBoard::cacheMsg() {
  return Global<std::optional<proto::S2C_QueryNotice>>();
}

void UINoticeBoard::Open() {
  UUIManager::S().TryToCreateWindow<UINoticeBoard>()->ShowAsNavigationWindow(/*auto_close=*/false, /*mask=*/true);
  if (const auto& notice = cacheMsg()) Preferences::SetInt(ReadNoticeKey(), notice->notice_id());
}

bool UINoticeBoard::IsUnread(int32_t notice_id) {
  const std::string key = ReadNoticeKey();
  return !Preferences::Has(key) || notice_id > Preferences::GetInt(key);
}

void UINoticeBoard::InitModel() {
  OnClick(close_, [this] { CloseBtnClick(); });
  OnClick(ok_, [this] { CloseBtnClick(); });
  SetWord(title_, "UI_Notice");
  RebuildLayoutNow(title_->GetNode());
  notice_list_ = {notice_->GetNode()};
  SetWord(tag_name_, "UI_NoticeEvent");
  SetWord(ok_text_, "UI_Cruise_Confirm");
  SetData();
  OfferPage(first_picture_, SDKManager::S().HasHelpPage(), [] { SDKManager::S().OpenUrl(); });
  OfferPage(second_picture_, SDKManager::S().HasSecondPage(), [] { SDKManager::S().OpenUrl2(); });
}

// A picture opens its page of the platform; where the platform has none, as on a desktop, it is a picture alone, which
// neither gives under the finger nor clicks.
void UINoticeBoard::OfferPage(Ref<Button> picture, bool has_page, UIAction open) {
  if (!picture) return;
  picture->SetEnabled(has_page);
  if (has_page) OnClick(picture, std::move(open));
}

void UINoticeBoard::OnShow() {
  UUIAutoGenWindow::OnShow();
  bar_below_ = UITools::SetTopInfoStyle(TopInfoStyle::None);
  OpenUIPanelAnim(panel_);
}

// A part with no text of its own shows an empty text under its title.
void UINoticeBoard::SetData() {
  const auto& notice = cacheMsg();
  if (!notice) return;
  const int parts = notice->title_size();
  while (std::ssize(notice_list_) < parts) {
    const Ref<Node> row = notice_list_.front()->Clone(content_->GetNode());
    row->SetLocalScale(Vec3(1));
    notice_list_.push_back(row);
  }
  for (int i = 0; i < parts; ++i) {
    SetWord(game::FindChild<Text>(notice_list_[i], "TagName"), notice->title(i));
    const Ref<Text> body = game::FindChild<Text>(notice_list_[i], "TxtDesc");
    i < notice->notice_size() ? SetWord(body, notice->notice(i)) : SetText(body, "");
  }
}

// However the board is closed, the window beneath, such as the settings, comes back with the bar that it had.
void UINoticeBoard::OnHide() {
  UUIAutoGenWindow::OnHide();
  UITools::SetTopInfoStyle(bar_below_);
}

void UINoticeBoard::CloseBtnClick() { HideWindow(); }

}  // namespace game
