/*
 * Opens a box for typing a name and passes the result to the caller's callback. ShowRenameBox
 * stores the callback and clears the input; OnConfirm checks the text, hides the box and then
 * calls back. Cancel and close hide it without calling.
 */
#include "game/ui/windows/uui_rename_box.h"

#include <utility>

#include "engine/base/text.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_WINDOW(UUIRenameBox);

Ref<UUIRenameBox> UUIRenameBox::ShowRenameBox(Confirm confirm) {
  const Ref<UUIRenameBox> box = UUIManager::S().TryToCreateWindow<UUIRenameBox>();
  if (!box) return nullptr;
  box->confirm_ = std::move(confirm);
  box->input_->SetText("");
  // Above the sheet's figure, as every box that asks something is.
  box->ShowAsConfirmWithBg(/*auto_close=*/true);
  return box;
}

void UUIRenameBox::InitModel() {
  OnClick(ok_, SoundID::EClickOK, [this] { OnConfirm(); });
  OnClick(cancel_, SoundID::EClickCancel, [this] { HideWindow(); });
  OnClick(close_, SoundID::EClickCancel, [this] { HideWindow(); });
}

void UUIRenameBox::OnConfirm() {
  const std::string typed = input_->GetText();
  // Returning here leaves confirm_ in place and the box open, so the player can try again.
  if (engine::Trim(typed).empty()) return UUITipDrawer::S().ShowNotifyWord("UI_Risker_InvalidName");
  const Confirm confirm = std::move(confirm_);
  HideWindow();
  if (confirm) confirm(typed);
}

}  // namespace game
