#include "game/core/app/windows/ui_notice_board.h"

#include <ranges>

#include "game/core/app/login/sdk_manager.h"
#include "game/ui/ui_tools.h"

namespace game {

REGISTER_WINDOW(UINoticeBoard);

std::optional<proto::S2C_QueryNotice>& UINoticeBoard::cacheMsg() {
  return Global<std::optional<proto::S2C_QueryNotice>>();
}

void UINoticeBoard::InitModel() {
  OnClick(close_, [this] { CloseBtnClick(); });
  OnClick(ok_, [this] { CloseBtnClick(); });
  SetWord(title_, "UI_Notice");
  RebuildLayoutNow(title_->GetNode());
  SetWord(tag_name_, "UI_NoticeEvent");
  SetWord(ok_text_, "UI_Cruise_Confirm");
  SetData();
  OnClick(first_picture_, [] { SDKManager::S().OpenUrl(); });
  OnClick(second_picture_, [] { SDKManager::S().OpenUrl2(); });
}

void UINoticeBoard::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::None);
  OpenUIPanelAnim(panel_);
}

// One row for each part of the notice; a part with no text of its own shows an empty text under its title.
void UINoticeBoard::SetData() {
  const auto& notice = cacheMsg();
  if (!notice) return;
  notices_.Show(std::views::iota(0, notice->title_size()), [&](NoticeRow& row, int i) {
    SetWord(row.title, notice->title(i));
    i < notice->notice_size() ? SetWord(row.body, notice->notice(i)) : SetText(row.body, "");
  });
}

void UINoticeBoard::CloseBtnClick() { HideWindow(); }

}  // namespace game
