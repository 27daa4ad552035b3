#include "engine/base/unbuilt.h"

#include "game/ui/base/uui_window.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {

bool UUIWindow::NeedMaskTip() const { return Unbuilt<bool>(); }
void UUIWindow::SetModal() { Unbuilt(); }
void UUIWindow::CancelModal() { Unbuilt(); }
void UUIWindow::OnShow() { Unbuilt(); }
void UUIWindow::OnHide() { Unbuilt(); }
void UUIWindow::OnDestory() { Unbuilt(); }
UUIWindow& UUIWindow::ShowAsNavigationWindow(bool, bool, bool) { return *this; }
void UUIAutoGenWindow::OnCreate() { Unbuilt(); }
bool UUIAutoGenWindow::CheckShowCondition() { return Unbuilt<bool>(); }

void UUIManager::MaskEvent(float, std::string_view) {
  ++mask_count_;
  Unbuilt();
}

void UUIManager::UnMaskEvent(float) {
  --mask_count_;
  Unbuilt();
}

void UUITipDrawer::ShowNotify(const std::string&) { Unbuilt(); }

void UUIMessageBox::ShowConfirmBox(const std::string&, const std::string&, Callback, const std::string&, Callback,
                                   const std::string&, Callback) {
  Unbuilt();
}

}  // namespace game
