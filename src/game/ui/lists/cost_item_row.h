#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/window.h"

namespace game {

// A row of the goods that something costs: the item's icon, what the player has of it against what is needed, and a
// button to get what is short. Its template has `MaterialIcon`, `BtnGet` with `TextGet`, `ImageSatisfy` and
// `ContentNum`; the window decides what the button does.
struct CostItemRow : UITableItem {
  // When the icon shows the item's tip: while it is held, or once it is let go.
  enum class TipOnIcon { kWhileHeld, kOnRelease };

  void OnCreate() override;
  // Places the item's icon, and counts.
  void SetCost(Ptr<const row::Item> item, int64_t needed);
  // Shows or hides the button and the tick, and writes what is owned in red while it is short.
  void UpdateItemCount();
  int64_t Owned() const;
  // Once; the tip opens below `parent`, and leaves `clear` to be read, such as the window's title.
  void ShowTipOnIcon(Ref<Node> parent, TipOnIcon when, Ref<UiRect> clear = {});

  Control<Image> material_icon{this, "MaterialIcon"};
  Control<Button> get{this, "BtnGet"};
  Control<Text> get_label{this, "TextGet"};
  Control<Node> satisfy{this, "ImageSatisfy"};
  Control<Text> count{this, "ContentNum"};
  Ptr<const row::Item> item_data;
  int64_t consume_num = 0;

 private:
  Ref<Node> tip_parent_;
  Ref<UiRect> tip_clear_;
  Ref<OnClickPressEvent> press_;
};

}  // namespace game
