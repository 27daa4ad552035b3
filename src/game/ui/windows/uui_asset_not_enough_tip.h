#pragma once

#include <tsl/ordered_map.h>

#include "game/ui/window.h"

namespace game {

// Lists what an action lacks, with the diamonds that would buy it, and goes on when the player agrees. It also asks
// before diamonds are spent on anything else (`SureUseDiamond`).
class UUIAssetNotEnoughTip : public UUIAutoGenWindow {
 public:
  using Assets = tsl::ordered_map<int32_t, int64_t>;

  static constexpr int ITEM_COUNT_NEED_MODIFY_SCROLL_WIDTH = 2;
  static constexpr int ITEM_PADDING_NO_NEED_MODIFY = 85;
  static constexpr int ITEM_PADDING_NEED_MODIFY = 26;
  static constexpr float MANUAL_SCROLL_WIDTH = 355;

  UUIAssetNotEnoughTip& SetNotEnoughAssets(const Assets& assets);
  UUIAssetNotEnoughTip& SetBtnSureCallback(UIAction callback);
  // The action runs only if the player owns that many diamonds, or what the assets cost.
  UUIAssetNotEnoughTip& SetBtnSureCallback(UIAction callback, int64_t diamonds);
  UUIAssetNotEnoughTip& SetBtnSureCallback(UIAction callback, const Assets& assets);
  // Buys the assets with diamonds, and runs the action once the server has sold them.
  UUIAssetNotEnoughTip& SetAddAssetCallback(UIAction callback, const Assets& assets);
  UUIAssetNotEnoughTip& SetOnHideCallback(UIAction callback);
  UUIAssetNotEnoughTip& SureUseDiamond(int64_t price, std::string_view title_key, std::string_view desc_key);
  UUIAssetNotEnoughTip& SetDisplayDuration(double seconds);

  static int64_t CalDiamondCount(const Assets& assets);
  static int64_t CalculatePurchasePrice(const Assets* assets) { return assets ? CalDiamondCount(*assets) : 0; }
  // False, with the tip that says how many are missing, if the player has fewer.
  static bool CheckDiamond(int64_t amount);
  static void C2SDiamondBuyItem(const Assets& assets, UIAction callback);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnHide() override;

 private:
  struct AssetRow : UITableItem {
    void SetAsset(Ref<Node> icon, int64_t count, int32_t item_id, Ref<Node> parent);

    Control<Image> material_icon{this, "MaterialIcon"};
    Control<Text> content_num{this, "ContentNum"};
    int64_t asset_num = 0;
    // The item of the first fill, which the tip keeps showing.
    std::optional<int32_t> tip_item;
    Ref<OnClickPressEvent> press_;
  };

  void OnBtnSureClick();
  void SetContentSizeFitterMode(Fit mode);

  UIAction btn_sure_callback_, on_hide_callback_;
  double display_duration_ = -1;

  Control<UiRect> panel_{this, "MessageBox_Tips1Res"};
  Control<Text> title_{this, "TextTitle"};
  Control<Button> sure_{this, "BtnSure"};
  Control<Text> sure_label_{this, "TextSure"};
  Control<Image> res_icon_{this, "ResIcon"};
  Control<Button> close_{this, "Close"};
  Control<Text> sure_desc_{this, "SureDesc"};
  Control<UiRect> lack_asset_{this, "LackAsset"};
  Control<ScrollView> content_{this, "Content"};
  Control<RowLayout> row_layout_{this, "Content_Content"};
  Control<Text> desc_{this, "TextDesc"};
  UITableManager<AssetRow> rows_{this, "Content_Content"};
};

}  // namespace game
