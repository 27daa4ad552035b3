#pragma once

#include <array>

#include "game/data/records.h"
#include "game/ui/window.h"

namespace game {

class BuildingInfoData;
namespace row {
struct Equip;
struct EquipMap;
struct Item;
struct RecipeItem;
}  // namespace row

// One previewed property of a piece that is made: its type and the range of its value.
struct EquipMakePreviewProperty {
  int32_t type = 0;  // a RiskerPropertyType
  std::string value;
};

// Beside a recipe of the equipment making window: the piece's make time, materials and stock, how the map of its
// series has grown with use and what it still brings, how a locked recipe is unlocked, and a page of the piece's
// details with the properties that a made piece may get.
class UUIEquipMapTip : public UUIAutoGenWindow {
 public:
  void SetEquipInfo(int32_t equip_id, const Shared<BuildingInfoData>& building);
  // Beside the cell of that screen box, on the side where there is room.
  void RefreshPos(const Box2& cell);
  void HideUIEquipMapDetail();
  bool IsDetailOpen() const;
  // Whether the node is part of this window.
  bool Holds(const Node& node) const;

  // How far the map has come: the make count of the last reward reached (0 for none) and of the next one (the last
  // when all are reached), and whether it is mastered.
  struct Progress {
    int32_t reached = 0, next = 0;
    bool mastered = false;
  };
  static Progress ProgressOf(const row::EquipMap& map, int32_t times);
  // The reward state of each reward of the map: progress, step and need, with entries of -1 skipped.
  static std::vector<std::array<int32_t, 3>> RewardStatesOf(const row::EquipMap& map, int32_t times);
  // "+low~high" of a fixed property, as the detail page shows it.
  static std::string PreviewValue(int32_t base, int32_t min, int32_t max);
  // The text that says how a locked piece is unlocked.
  static std::string GetUnlockDesc(int32_t equip_id);

 protected:
  void InitModel() override;
  void OnHide() override;

 private:
  struct MaterialCell : UITableItem {
    Control<Image> icon{this, "Icon"};
    Control<Text> count{this, "Count"};
  };
  struct RewardsLayoutTableModel : UITableItem {
    void OnCreate() override;
    void SetInfo(const std::array<int32_t, 3>& state, int32_t equip_id, int32_t reward_id);

    int32_t MakeNum = 0;
    int32_t reward_id = 0;
    Control<Button> button{this, "."};
    Control<Image> icon{this, "RewardIcon"};
    Control<Image> frame{this, "_rarity"};
    Control<UiRect> map_badge{this, "MapBadge"};
    Control<Slider> slider{this, "RewardSlider"};
    Control<UiRect> finished{this, "Finished"};
    Control<Text> count{this, "RewardCount"};
    Control<Text> label{this, "RewardLabel"};
  };
  struct PropertyLine : UITableItem {
    Control<Text> text{this, "."};
  };
  // The proficiency of the map, which the tip and its detail page both show.
  struct Proficiency {
    Control<UiRect>& bonus;
    Control<UiRect>& master;
    Control<Text>& hint;
    Control<Text>& count;
    Control<Slider>& slider;
    Control<Text>& made;
  };

  void SetRewardState();
  void ShowTipInfo();
  void SetMaterial();
  void SetEquipMapStateInfo(const Proficiency& view);
  void SetMaterialDetail();
  void SetEquipDetailInfo();
  void ShowPage(bool proficiency);
  bool CheckUnlock() const;

  Ptr<const row::Equip> EquipConfig;
  Ptr<const row::Item> ItemConfig;
  Ptr<const row::RecipeItem> RecipeConfig;
  Shared<proto::PaperInfo> EquipMapData;
  Ptr<const row::EquipMap> EquipMapConfig;
  Shared<BuildingInfoData> BuildData;
  int64_t RiskerId = 0;
  std::vector<std::array<int32_t, 3>> RewardStates;

  Control<UiRect> tip_bg_{this, "TipBg"};
  Control<Text> name_{this, "EquipName"};
  Control<Text> level_{this, "EquipLevel"};
  Control<UiRect> time_row_{this, "TimeRow"};
  Control<Text> time_{this, "MakeTime"};
  Control<Text> stock_{this, "Stock"};
  UITableManager<MaterialCell> materials_{this, "Materials"};
  Control<UiRect> bonus_{this, "BonusLayout"};
  Control<UiRect> master_{this, "Master"};
  Control<Text> hint_{this, "ProgressHint"};
  Control<Text> count_{this, "ProgressCount"};
  Control<Slider> slider_{this, "ProgressSlider"};
  Control<Text> made_{this, "MadeCount"};
  Control<Text> lock_{this, "LockLine"};
  Control<Button> entry_{this, "EquipMapEntryBtn"};

  Control<UiRect> detail_{this, "DetailPanel"};
  Control<Button> detail_close_{this, "DetailClose"};
  Control<Toggle> tab_proficiency_{this, "TabProficiency"};
  Control<Toggle> tab_detail_{this, "TabDetail"};
  Control<Text> tab_proficiency_label_{this, "TabProficiencyText"};
  Control<Text> tab_detail_label_{this, "TabDetailText"};
  Control<UiRect> page_proficiency_{this, "PageProficiency"};
  Control<UiRect> page_detail_{this, "PageDetail"};
  Control<Text> detail_title_{this, "DetailTitle"};
  Control<Text> p_name_{this, "PEquipName"};
  Control<Text> p_level_{this, "PEquipLevel"};
  Control<Text> p_stock_{this, "PStock"};
  Control<UiRect> p_bonus_{this, "PBonusLayout"};
  Control<UiRect> p_master_{this, "PMaster"};
  Control<Text> p_hint_{this, "PProgressHint"};
  Control<Text> p_count_{this, "PProgressCount"};
  Control<Slider> p_slider_{this, "PProgressSlider"};
  Control<Text> p_made_{this, "PMadeCount"};
  UITableManager<RewardsLayoutTableModel> rewards_{this, "Rewards"};
  Control<Image> d_icon_{this, "DetailIcon"};
  Control<Image> d_frame_{this, "DetailFrame"};
  Control<Text> d_name_{this, "DEquipName"};
  Control<Text> d_desc_{this, "DEquipDesc"};
  Control<Text> d_desc2_{this, "DEquipDesc2"};
  Control<Text> d_level_{this, "DEquipLevel"};
  Control<Text> d_suit_{this, "DSuitName"};
  UITableManager<PropertyLine> properties_{this, "Properties"};
};

}  // namespace game
