/*
 * Fills a panel of items, texts and buttons from what its caller passes in. Item rows are reused
 * between calls, and setting a button's action replaces the earlier one.
 */
#include "game/ui/windows/ui_common_item_list_display.h"

#include "engine/scene/component_type.h"
#include "game/ui/ui_tools.h"

namespace game {

REGISTER_COMPONENT(UICommonItemListDisplay);

void UICommonItemListDisplay::SetScrollItemList(const std::vector<int32_t>& ids, const std::vector<int32_t>& counts) {
  // The table is bound to `Items` on the first call only.
  if (!rows_.Root()) rows_.Init(Items);
  // Ids and counts are paired by index and the longer list is cut: three ids with two counts show
  // two rows.
  const size_t shown = std::min(ids.size(), counts.size());
  rows_.SetCount(static_cast<int>(shown));
  for (size_t i = 0; i < shown; ++i) {
    ItemRow& row = rows_[static_cast<int>(i)];
    UITools::SetItemIcon(row.icon, ids[i]);
    SetText(row.count, std::to_string(counts[i]));
  }
}

void UICommonItemListDisplay::SetTitle(std::string_view title) { SetWord(TextTitle, title); }
void UICommonItemListDisplay::SetDescTop(std::string_view desc) { SetWord(TextDescTop, desc); }
void UICommonItemListDisplay::SetDescBottom(std::string_view desc) { SetWord(TextDescBottom, desc); }

void UICommonItemListDisplay::SetButton(std::string_view label, UIAction click, bool interactable) {
  BtnSure->GetNode().SetActive(true);
  SetWord(TextSure, label);
  // Without this, each call would add another action to the same click.
  BtnSure->clicked.DisconnectAll();
  AddListener(*this, BtnSure, std::move(click));
  BtnSure->SetInteractable(interactable);
}

void UICommonItemListDisplay::HideButtonSure() { BtnSure->GetNode().SetActive(false); }

void UICommonItemListDisplay::SetOnClick(UIAction close) {
  Close->clicked.DisconnectAll();
  AddListener(*this, Close, std::move(close));
}

}  // namespace game
