/*
 * Puts up the page as a navigation window if one can be created, and closes it on either of its
 * two buttons.
 */
#include "game/commission/windows/world/ui_new_world.h"

#include "game/core/app/u_appliaction.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

REGISTER_WINDOW(UINewWorld);

void UINewWorld::ShowAsNavigation(bool auto_close, bool mask) {
  if (const Ref<UINewWorld> window = UUIManager::S().TryToCreateWindow<UINewWorld>()) {
    window->ShowAsNavigationWindow(auto_close, mask);
  }
}

void UINewWorld::InitModel() {
  SetWord(button_text_, "UI_Confirm");
  // Both buttons hide the page, but this one first shows a notice, so the tap gets an answer.
  OnClick(skip_, [this] {
    UUITipDrawer::S().ShowNotifyWord("UI_NewWorld_NotFinish");
    HideWindow();
  });
  OnClick(close_, [this] { HideWindow(); });
}

void UINewWorld::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::None);
}

}  // namespace game
