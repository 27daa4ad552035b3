/*
 * Shows a visitor's name and, on a single click on the background, opens that visitor's card as a
 * dialog and hides itself. `SetData` supplies the view that the click handler later hands to the
 * card.
 */
#include "game/social/roam/windows/uui_cruise_head.h"

#include "game/castle/views/characters/castle_risker_view.h"
#include "game/social/roam/windows/uui_cruise_player_info.h"
#include "game/ui/input/gestures.h"

namespace game {

REGISTER_WINDOW(UUICruiseHead);

void UUICruiseHead::SetData(CastleRiskerView& view) {
  riskerView = Ref(&view);
  // Another player's words: shown as they are, never as markup.
  name_->SetText(view.Name);
}

void UUICruiseHead::OnShow() {
  UUIAutoGenWindow::OnShow();
  OnMouseSingleClick(*this, bg_, [this] {
    const Ref<UUICruisePlayerInfo> card = UUIManager::S().TryToCreateWindow<UUICruisePlayerInfo>();
    // The name window hides even when no card opens.
    if (card && riskerView) {
      card->SetData(*riskerView);
      card->ShowAsDialog(/*auto_close=*/true);
    }
    HideWindow();
  });
}

}  // namespace game
