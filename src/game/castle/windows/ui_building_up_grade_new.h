#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/window.h"

namespace game {

class BuildingInfoData;

// One property that a level of a building gives.
struct BuildingUpgradeItem {
  // A text key, which also matches the values of two levels.
  std::string NameStr;
  float Value = 0;
  float NextValue = 0;
  std::string IconPath;
  // The gain, or else the next value itself.
  bool IsShowDiff = true;
  std::string Suffix;
  std::string DescPrama;
};

// What the next level of a building brings and costs, and its upgrade; while work goes on, its progress and a finish
// for diamonds; at the top, a warehouse's next expansion.
class UIBuildingUpGradeNew : public UUIAutoGenWindow {
 public:
  UIBuildingUpGradeNew();

  // Opens it as a page for that building.
  static void Open(const Shared<BuildingInfoData>& building);
  void SetBuildingData(const Shared<BuildingInfoData>& data);

  // "+3", "+2.50", "-0.05%".
  static std::string StrStyle(float value, std::string_view suffix);
  static std::vector<BuildingUpgradeItem> GetProperties(Ptr<const row::BuildingLevel> level);
  // Nothing when the city allows a building of level row `cur` to go up to `next` now: its city level is high enough
  // and fewer of that level stand or are on their way than it allows. Otherwise the city level that would allow it,
  // -1 when none would.
  static std::optional<int32_t> LevelNeededFor(const row::BuildingLevel& cur, const row::BuildingLevel& next);

 protected:
  bool NeedMaskTip() const override { return false; }
  void OnShow() override;
  void OnUpdate() override;
  void InitModel() override;

 private:
  struct GainRow : UITableItem {
    void OnCreate() override;
    void SetData(const BuildingUpgradeItem& item);

    Control<UiRect> bg{this, "."};
    Control<Image> icon{this, "IconItem"};
    Control<Text> text{this, "Text"};
    BuildingUpgradeItem data;
    std::function<void(const BuildingUpgradeItem&)> ShowItemTip;
  };

  struct CostRow : UITableItem {
    void OnCreate() override;
    void SetItemData(int32_t id, int64_t num, int64_t own);

    Control<UiRect> button{this, "."};
    Control<Node> img_item{this, "ImgItem"};
    Control<Text> text_num{this, "TextNum"};
    int32_t item_id = 0;
    int64_t needed = 0, owned = 0;
    std::function<void(int32_t, int64_t, int64_t)> ActionShowOrginTip;
  };

  void InitBaseInfo();
  void InitUpGradeBuildingProperties();
  void InitBottomWideget();
  void ShowExpansion();
  void FillCosts(const std::vector<int32_t>& ids, const std::vector<int32_t>& counts, bool drop_zero_ids);
  bool CanClickUpgradeBtn(Ptr<const row::BuildingLevel> cur, Ptr<const row::BuildingLevel> next);
  void ShowNeedLevel(int32_t level);
  void RequestUpgrade();
  // For the building that the costs were shown for, which is not always the one shown when a shortage is made up.
  static void RequestLvUp(int64_t building_id, bool useDimond);
  void QuickFinish();
  void RequestFinishBuild();
  void OnCompleteUpgradeCloseUI();
  void RequestExpansionCapacity(Ptr<const row::WareHouseCapacity> row);
  void SureRequestExpansionCapacity(bool needDiamond);
  void SetItemTip(int32_t itemid, int64_t num, int64_t ownNum);
  void SetPropertyItemTip(const BuildingUpgradeItem& item);

  Shared<BuildingInfoData> buildingData_;
  bool canUpGrade_ = false;
  std::string tip_;
  UIAction OnCompleted_;

  Control<UiRect> panel_{this, "Panel"};
  Control<Text> name_{this, "TextBuildingName"};
  Control<Text> level_{this, "TextBuildingLevel"};
  Control<Text> congratulation_{this, "TextBuildingCongratulation"};
  Control<Text> level_full_{this, "TextBuildingLevelFull"};
  Control<Text> level_up_point_{this, "TextLevelUpPoint"};
  Control<Text> level_up_info_{this, "TextLevelUpInfo"};
  Control<Text> level_up_need_{this, "TextLevelUpNeedTf"};
  Control<Button> level_up_{this, "BtnBuildingLevelUp"};
  Control<Text> level_up_label_{this, "TextBuildingLevelUp"};
  Control<Text> state_root_{this, "BuildingStateRoot"};
  Control<Slider> slider_{this, "Slider"};
  Control<Text> slide_text_{this, "SlideText"};
  Control<Button> quick_finish_{this, "QuickFinish"};
  Control<Text> text_sure_{this, "TextSure"};
  Control<Button> close_{this, "CloseButton"};
  Control<Node> info_{this, "ItemInfoRoot"};
  Control<Text> item_name_{this, "ItemName"};
  Control<Text> item_info_{this, "ItemInfo"};
  Control<Node> item_desc_{this, "ItemDesc"};
  Control<Image> item_desc_image_{this, "ItemDesc/_Values/Image"};
  Control<Text> property_l_{this, "ItemPropertyL"};
  Control<Text> property_r_{this, "ItemPropertyR"};
  Control<Node> btn_root_{this, "BtnRoot"};
  Control<Button> btn_buy_{this, "BtnBuy"};
  Control<Text> text_buy_{this, "TextBuy"};
  UITableManager<GainRow> gains_{this, "LevelUpGet"};
  UITableManager<CostRow> costs_{this, "GridNeedItem"};
  Control<Node> cost_row_{this, "GridNeedItem"};
};

}  // namespace game
