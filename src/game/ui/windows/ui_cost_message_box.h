#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/net/wire/schema.h"
#include "game/ui/lists/cost_item_row.h"
#include "game/ui/window.h"

namespace game {

// Lists what an action costs, the owned and needed count of each, and confirms it; what is short is offered for
// diamonds first.
class UICostMessageBox : public UUIAutoGenWindow {
 public:
  // The title and the label are keys or texts. The caller shows the box as a window with a dark background.
  UICostMessageBox& SetCostInfo(std::string_view title, std::string_view button_label,
                                const std::vector<proto::Item>& items, UIAction callback);
  UICostMessageBox& SetReason(std::string_view key);
  static void ReOpenUnlockCondition();
  // The back key closes it as its cross does.
  bool CloseOpenTip() override { return PressByKey(*close_); }

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdateUIData() override;

 private:
  struct CostRow : CostItemRow {
    // The good's tip leaves `title` to be read.
    void SetItem(Ptr<const row::Item> item, int64_t needed, Ref<Node> parent, Ref<UiRect> title);
    void OnBtnGetClick();

    UIAction callback;
  };

  void OnSureBtnClick();
  void SureBuyAssetAndCloseWindow();

  std::vector<proto::Item> cost_materials_;
  UIAction callback_;

  Control<UiRect> unlock_condition_{this, "UnlockCondition"};
  Control<Text> title_{this, "TextTitle"};
  Control<Button> sure_{this, "BtnSure"};
  Control<Text> sure_label_{this, "TextSure"};
  Control<ScrollView> content_{this, "Content"};
  Control<Text> reason_{this, "Reason"};
  Control<Button> close_{this, "Close"};
  UITableManager<CostRow> rows_{this, "Content_Content"};
};

}  // namespace game
