#pragma once

#include "game/ui/window.h"

namespace game {

// A scrolling row of items with their counts, between two lines of text, with a confirm button and a close control.
class UICommonItemListDisplay : public Component {
 public:
  void SetScrollItemList(const std::vector<int32_t>& ids, const std::vector<int32_t>& counts);
  // These take keys or plain texts.
  void SetTitle(std::string_view title);
  void SetDescTop(std::string_view desc);
  void SetDescBottom(std::string_view desc);
  void SetButton(std::string_view label, UIAction click, bool interactable);
  void HideButtonSure();
  // What the close control runs.
  void SetOnClick(UIAction close);

  Ref<Text> TextTitle, TextDescTop, TextDescBottom, TextSure;
  Ref<Button> BtnSure, Close;
  // The first child is the row of one item, with "MaterialIcon" and "ContentNum".
  Ref<Node> Items;
  FIELDS(TextTitle, TextDescTop, TextDescBottom, TextSure, BtnSure, Close, Items)

 private:
  struct ItemRow : UITableItem {
    Control<Image> icon{this, "MaterialIcon"};
    Control<Text> count{this, "ContentNum"};
  };

  UITableManager<ItemRow> rows_;
};

}  // namespace game
