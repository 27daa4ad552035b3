#pragma once

#include <tsl/ordered_map.h>

#include "game/data/records.h"
#include "game/data/xin_recognizer.h"
#include "game/ui/window.h"

namespace game {

class BuildingInfoData;
class RiskerInfoData;
namespace row {
struct Equip;
struct RecipeItem;
}  // namespace row

// Beside the panel of a smithy: the equipment it can make, in tabs by type, and its production lines. A recipe dropped
// on a line, anywhere off the recipes or on the building itself starts it on the first free line; a done piece is
// collected into the warehouse, a running one finished with diamonds, and one more line bought.
class UUIEquipMake : public UUIAutoGenWindow {
 public:
  void InitData(const Shared<BuildingInfoData>& building);
  // The recipes again, after what the player may make changed.
  void UpdataEquipListInfo();

  // While the panel's worker list is open, the window shows how fast the chosen smith makes.
  void OnOpenAssignRisker();
  void AssignRisker(const Shared<RiskerInfoData>& risker);
  void OnCloseAssignRisker();

  int64_t BuildingId() const;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnUpdateUIData() override;

 private:
  // A recipe cell.
  struct ProduceItem : UITableItem {
    void OnCreate() override;

    UUIEquipMake* window = nullptr;
    Ptr<const row::Equip> equip;
    Ptr<const row::RecipeItem> recipe;
    Ref<Node> clone;

    Control<UiRect> img_goods{this, "ImgGoods"};
    Control<Image> icon{this, "Icon"};
    Control<Image> frame{this, "_rarity"};
    Control<UiRect> lock{this, "ImgLock"};
    Control<UiRect> no_risker{this, "NoRisker"};
  };
  // A tab of one equipment subtype.
  struct TypeTab : UITableItem {
    Control<Toggle> toggle{this, "."};
    Control<Text> label{this, "TabText"};
    int32_t subtype = 0;
  };
  // A production line, or the row that buys one more.
  struct ProductionGroupTableModel : UITableItem {
    void OnCreate() override;
    Ptr<const proto::BuildingProductionInfo> ProduceData() const;
    void SetProduceData();
    void RefData();
    void RefreshNoRiskerText();
    void SetTimeInfo(proto::BuildingProducterStatus status);
    void SetBtnState(proto::BuildingProducterStatus status);
    void HideTime();

    UUIEquipMake* window = nullptr;
    bool IsBuyItem = false;
    std::function<void()> CallbackRequestBuySlot;
    float pruduceTotalTime = -1;
    int32_t buySlotCost = 0;
    int32_t costType = 0;
    int32_t shown_item = -1;
    proto::BuildingProducterStatus shown_status = proto::NORMAL;
    Ref<Node> item_icon;

    Control<Button> first{this, "First"};
    Control<Image> high_img_bg{this, "HighImgBg"};
    Control<UiRect> slot_icon{this, "ProduceSlotIcon"};
    Control<Image> quality{this, "QualityLine"};
    Control<Text> text_state{this, "TextState"};
    Control<UiRect> img_time{this, "ImgTime"};
    Control<Slider> time_slider{this, "TimeSlider"};
    Control<Text> text_time{this, "TextTime"};
    Control<Button> btn_quick{this, "BtnQuick"};
    Control<Text> text_cost{this, "Text_Cost"};
    Control<Button> collect{this, "Collect"};
    Control<UiRect> img_new{this, "ImgNewFunc"};
    Control<Button> btn_buy{this, "BtnBuyGoodsSlot"};
    Control<Text> txt_buy_cost{this, "TxtBuySlotCost"};
  };

  // The recipes.
  void SetSubTypeDic(const std::vector<int32_t>& types);
  void SetToggleGroup(const std::vector<int32_t>& sub_types);
  void RefreshEquipMakeTable(int32_t subtype);
  bool CheckUnlock(int32_t equip_id) const;
  void OnClickRecipe(ProduceItem& cell);
  void OnRecipeDrag(ProduceItem& cell, DragState state, PointerEvent& event);
  void StartHighlight();
  void StopHighlight();
  void ShowPreview(int32_t equip_id);
  void HidePreview();
  void CallBackEquipDragEnd(int32_t equip_id, Vec2 pointer);
  bool DroppedOnBuilding(Vec2 pointer) const;
  bool CheckMaterialEnough(int32_t equip_id);
  void RequestProduceNewGoods(int32_t equip_id);
  void ProduceChangeSuccess(const proto::BuildingProductionInfo& line);

  // The lines.
  void InitProduceLineState();
  Ref<ProductionGroupTableModel> FirstNormalRow() const;
  void RefreshLines();
  void CallBackQuickCompleteProduceGoods(int row_index);
  void RequestQuickFinish(int row_index);
  void CallBackReceiveCompleteProduceEquip(int row_index);
  void AfterCollected(const Records<proto::BuildingProductionInfo>& lines, int32_t item_id, int count, Vec2 from,
                      int32_t stored_before);
  void SetBuyRow(ProductionGroupTableModel& row);
  void OnClickBuyLine();
  void ReqBuyGoodsProductionLine();
  void OpenSlotTip(ProductionGroupTableModel& row);
  void RefreshSlotTip();
  void CloseSlotTip();
  void OnPointerPressed(const PointerEvent& click);

  void PlayEntryAnimation();
  void CountUpProductTime(const Shared<RiskerInfoData>& risker);
  bool HasWorker() const;

  Shared<BuildingInfoData> building_;
  int32_t buildTypeIndex = 0;
  std::vector<int32_t> MakeTypes;
  tsl::ordered_map<int32_t, std::vector<Ptr<const row::Equip>>> equipMakeList;
  std::vector<proto::BuildingProductionInfo> CurProduceQueueInfos;
  std::vector<int> DragListForProduce;
  int32_t CurEquipTypeTab = 0;
  int _newProductionLineCount = 0;
  // The line whose tip is open, by its index from 1; 0 for none.
  int32_t _curClickproduceData = 0;
  float time = 0;
  ProductionLineRecognizer recognizer_;
  Ref<ProductionGroupTableModel> highlighted_;
  Ref<Node> preview_;
  std::optional<Tween> count_up_;
  std::vector<Tween> entry_;

  Control<UiRect> type_tabs_root_{this, "TypeTabs"};
  UITableManager<TypeTab> tabs_{this, "TypeTabs"};
  Control<UiRect> product_group_{this, "ProductGroup"};
  Control<UiRect> drag_tips_{this, "ProductDrugTips"};
  Control<UiRect> drag_area_{this, "ProductDragArea"};
  UITableManager<ProduceItem> items_{this, "Recipes"};
  Control<UiRect> lines_root_{this, "ProduceLines"};
  UITableManager<ProductionGroupTableModel> lines_{this, "ObjGoodsList"};
  Control<UiRect> slot_tip_{this, "SlotTip"};
  Control<Text> tip_title_{this, "SlotTip/Title"};
  Control<Text> tip_desc_{this, "SlotTip/TxtDesc"};
  Control<UiRect> tip_buttons_{this, "SlotTip/ButtonGroup"};
  Control<Button> assign_btn_{this, "AssignBtn"};
  Control<UiRect> time_view_{this, "TimeView"};
  Control<Text> time_view_tips_{this, "TimeViewTips"};
  Control<Image> time_view_property_{this, "TimeViewProperty"};
  Control<Text> product_time_{this, "ProductTime"};
};

}  // namespace game
