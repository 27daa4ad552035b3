#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/data/assets_not_enough_procedure.h"
#include "game/ui/lists/cost_item_row.h"
#include "game/ui/window.h"

namespace game {

// One of the goods that a block costs.
struct UnlockCndParam {
  int32_t assetId = 0;
  int32_t consumeNum = 0;
};

// Asks for the price of a block: its goods, what the player has of each, and a way to buy what is short.
class UUIUnlockCondition : public UUIAutoGenWindow {
 public:
  static constexpr int MAX_NO_SCROLL_NUM = 3;
  static constexpr float TWO_ITEM_SCROLL_WIDTH = 308;
  static constexpr float SCROLL_PADDING_LEFT = 38;
  static constexpr float SCROLL_PADDING_RIGHT = 38;
  static constexpr float SCROLL_SPACING = 20;
  static constexpr float THREE_BG_SIZE = 476;

  // The block's configuration id and its own id. Without a row for it the window keeps what it showed.
  void SetUnlockRegionId(int32_t region_id, int64_t block_id);
  // Opens it for that block, as a tap on the block does.
  static void Open(int32_t region_id, int64_t block_id);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdateUIData() override;

 private:
  struct ItemRow : CostItemRow {
    void OnCreate() override;
    void OnBtnGetClick();

    int32_t region_config_id = 0;
    int64_t region_instance_id = 0;
  };

  void SetConsumeItems(const std::vector<UnlockCndParam>& params);
  void ResetUIWidth();
  void WidthenUI(float offset);
  void OnBtnUnlockClick();
  static void C2SUnlockBlock(int32_t region_id, AssetsNotEnoughProcedure::ErrorCode code);
  static void C2SDiamondBuyItem(int32_t item_id, int64_t need_num);

  int32_t region_id_ = 0;
  int64_t region_instance_id_ = 0;
  std::vector<UnlockCndParam> unlock_cnd_list_;
  float origin_background_width_ = 0, origin_scroll_width_ = 0;
  bool inited_ = false;

  Control<UiRect> panel_{this, "UnlockCondition"};
  Control<UiRect> background_{this, "Background"};
  Control<Text> title_{this, "TextTitle"};
  Control<Button> sure_{this, "BtnSure"};
  Control<Text> sure_label_{this, "TextSure"};
  Control<ScrollView> content_{this, "Content"};
  Control<RowLayout> row_layout_{this, "Content_Content"};
  Control<Button> close_{this, "Close"};
  UITableManager<ItemRow> rows_{this, "Content_Content"};
};

}  // namespace game
