#pragma once

#include <tsl/ordered_map.h>

#include "game/castle/camera/castle_camera_controllor.h"
#include "game/data/records.h"
#include "game/data/xin_recognizer.h"
#include "game/risker/windows/work/ui_assign_risker_impl.h"
#include "game/ui/window.h"

namespace game {

class ArcSlider;
class AvatarUI;
class BuildingInfoData;
class RiskerInfoData;
class UUIBuildingSale;
class UUIEquipMake;
namespace row {
struct RecipeItem;
}

// The panel of one finished building: its title, its worker, what stops it and what it did lately, and what it does:
// a production building's recipes and lines, the recruit and promotion buttons of the lobby, or the window of its
// function, which it opens beside itself and hides with itself.
class UIBuildingView : public UUIAutoGenWindow {
 public:
  using WarningType = game::WarningType;

  // The flags are taken and not used: every caller gets the same window.
  static void ShowNavigation(int64_t building_id, bool auto_close = true, bool mask = true);
  static void SetBackFrom(bool from_recruiting) { Global<BackFromRecruiting>().value = from_recruiting; }

  // What the player lacks of the recipe's materials, by the item to buy for each, with the count.
  static tsl::ordered_map<int32_t, int64_t> MaterialShortage(const row::RecipeItem& recipe);

  void SetBuildingData(int64_t building_id);
  // The configuration id of the building that it shows, or -1.
  int32_t GetBuildingDataID() const;
  bool NeedMaskTip() const override { return true; }

  void RestUI(bool show = true);
  void ShowBuildingTitle(bool show);
  void RefWaringTip(int flag = 0);
  void RefeshProductionLine(int64_t building_id);
  void HideAllTips();
  void ChangeMaskType();

  // The assignment window reports to the worker card.
  void AssignRisker(bool is_change_risker);
  void AssignCallBack(const Shared<RiskerInfoData>& risker);
  void CancelRiskerCallBack();
  void RefreshRiskerInfo(const Shared<RiskerInfoData>& risker, proto::RiskerPropertyType type, bool is_assign);
  void BackFromAssign();
  void CallBackQuit();
  Ref<UiRect> GetTargetScale() const;
  void RefreshEquip() {}
  void RefRiskerData();

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnUpdateUIData() override;
  void OnHide() override;

 private:
  void KeepViewBefore();
  struct BackFromRecruiting {
    bool value = false;
  };
  // One production line, or the row that buys one more.
  struct LineRow : UITableItem {
    void OnCreate() override;
    void SetItemBuyState();
    void RefData(Ptr<const proto::BuildingProductionInfo> line);
    void SetTimeInfo(proto::BuildingProducterStatus status);
    void SetBtnQuick(proto::BuildingProducterStatus status);
    void SetStopProductState(proto::BuildingProducterStatus status);
    void SetProductGoods();
    void RefTimeStr(const proto::BuildingProductionInfo& line, bool force_hide);
    void PlayStorageAnim(int32_t stored_before);
    Ptr<const proto::BuildingProductionInfo> Line() const;
    float RemainSeconds() const;
    float TotalSeconds() const;

    UIBuildingView* panel = nullptr;
    std::optional<proto::BuildingProductionInfo> ProduceData;
    bool IsBuyItem = false;
    Shared<RiskerInfoData> _riskerData;
    Shared<BuildingInfoData> buildingInfoData;
    int32_t firstItemId = -1;
    std::string GoodsName;
    int32_t _prestorageNum = 0;
    proto::BuildingProducterStatus LastStatus = proto::NORMAL;
    float LastTime = -1;
    bool canAnimate = true;
    int32_t costType = 0;
    Ref<Node> icon;

    Control<Button> first{this, "First"};
    Control<Image> img_bg{this, "ImgBg"};
    Control<Image> high_img_bg{this, "HighImgBg"};
    Control<UiRect> img_goods{this, "ImgGoods"};
    Control<Text> empty_desc{this, "EmptyDesc"};
    Control<UiRect> img_time{this, "ImgTime"};
    Control<Slider> time_slider{this, "TimeSlider"};
    Control<Text> text_time{this, "TextTime"};
    Control<Button> btn_quick{this, "BtnQuick"};
    Control<Text> text_cost{this, "Text_Cost"};
    Control<Button> collect{this, "Collect"};
    Control<UiRect> img_state{this, "ImgState"};
    Control<Text> text_state{this, "TextState"};
    Control<UiRect> img_new_func{this, "ImgNewFunc"};
    Control<Button> btn_buy{this, "BtnBuyGoodsSlot"};
    Control<Image> img_cost{this, "ImgCost"};
    Control<Text> txt_buy_cost{this, "TxtBuySlotCost"};
  };
  // A recipe on the wheel.
  struct RecipeButton {
    Ptr<const row::RecipeItem> RecipeItem;
    int Index = 0;
    Ref<UiRect> _root;
    Ref<UiRect> _imgGoods;
    Ref<Node> _cloneItem;
    Vec3 _dragOrginPos{};
    bool isNoWorkerGray = false;
    bool canMake = true;
  };

  // The frame.
  void ShowData(bool from_call_back);
  void ShowBuildingFunction();
  void OnFunction(int32_t type);
  void OnWarningAction();
  void ShowLog(bool visible);
  void ToggleLogForm();
  void PlayEntryTweens();

  // The lines.
  void RefProduce();
  void RefreshSlotState();
  void CallBackDragGoodsStart();
  void CallBackDragGoodsMove(Vec2 pointer);
  void CallBackDragGoodsEnd(int button_index, int32_t recipe_id);
  Ref<LineRow> FirstIdleRow() const;
  void StopHighlight();
  void HidePreview();
  void StartRecipe(int32_t recipe_id, const proto::BuildingProductionInfo& line);
  bool CheckMaterialEnough(int32_t recipe_id, const proto::BuildingProductionInfo& line);
  void RequestProduceNewGoods(int32_t recipe_id, int32_t line_index);
  void ProduceChangeSuccess(const proto::BuildingProductionInfo& line);
  void OnClickQuickBtn(int row_index);
  void CallBackQuickCompleteProduceGoods(int row_index);
  void OnClickCollect(int row_index);
  void CallBackClickSlot(LineRow& row);
  void ShowDescTip(LineRow& row, std::string title, std::string text, bool producing,
                   const std::vector<std::pair<int32_t, int64_t>>& missing);
  void UpdateTipDesc(const std::string& text);
  void SetTipGroup(bool show);
  void SetBuyItem(LineRow& row);
  void OnClickBuyLine();
  void ReqBuyGoodsProductionLine();
  bool RefusedWhileAtWork() const;

  // The recipe wheel.
  void ShowProduce(bool main_ui);
  void SetRecipeData(RecipeButton& button);
  void SetNoWorkerGrayGoods(RecipeButton& button, bool gray);
  void CheckNoWorkerGrayGoods(bool gray);
  void RefDragTips();
  void OnRecipeDrag(int index, DragState state, PointerEvent& event);
  void ShowGoodsMaterial(Ptr<const row::RecipeItem> recipe, Ref<UiRect> target, bool show);
  void ShowEnterAni();

  // The worker card.
  void OnChangeWorkingRisker();
  // The shop-sale window beside this panel, while it shows.
  Ref<UUIBuildingSale> OpenSaleWindow() const;
  // The equipment making window beside a smithy's panel, while it shows.
  Ref<UUIEquipMake> OpenEquipMakeWindow() const;
  void ShowExpGain(int64_t gain);
  void UpdateWorkerRiskerExp();
  void OpenAssignRisker();
  // The empty card asks for a worker with its plus, or, while the worker list is open, marks where one goes.
  void ShowCardAsDropPlace(bool drop);
  void CloseAssignRisker();
  void FitWorkerCard(bool assigning);
  void ShowChangeButton(bool show);
  void OnDragWorkerOut(DragState state, PointerEvent& event);
  proto::RiskerPropertyType ProductionProperty() const;
  void DestroyFigure();

  // Decorations and buildings still at level 0.
  void InitSpecialViews();
  void ShowDecorationBrowser();
  void ShowDecorateBuilding(const Shared<BuildingInfoData>& building);
  // By that many places along the player's decorations of the same kind, round at the ends.
  void StepDecoration(int step);
  void ShowLevelZero();
  void HideLevelZero();
  void StopHammerEffect();
  void OnDragHammer(DragState state, PointerEvent& event);
  void RequestUpBuilding();
  static void OnBuiltWithHammer(Ref<UIBuildingView> panel, int64_t building_id, const proto::S2C_UpBuilding& reply);
  void HideSpecialViews();

  void Notice(std::string_view key);
  bool HasFunc(proto::BuildingFuncType type) const;

  int64_t building_id_ = -1;
  // The castle's view from before the panel looked at its building, to which it returns when the panel closes.
  std::optional<CastleCameraControllor::View> view_before_;
  Shared<BuildingInfoData> building_data_;
  Shared<RiskerInfoData> working_risker_;
  Shared<RiskerInfoData> assigned_risker_;
  WarningType warning_type_ = WarningType::None;
  std::vector<std::pair<int32_t, std::string>> buildingfunction_data_list_;
  std::vector<Ref<UUIWindow>> rely_windows_;
  bool is_function_view_ = false;
  bool is_show_obj_goods_line_ = false;
  bool is_building_can_lv_up_ = false;
  float time_ = 1;
  bool update_time_desc_ = false;
  int cur_tips_index_ = -1;
  std::vector<int> enter_first_goods_list_;
  Ref<LineRow> highlighted_;
  Ref<Node> preview_;
  std::vector<RecipeButton> recipes_;
  Ref<AvatarUI> character_;
  int32_t last_working_level_ = 0;
  float last_working_exp_ = 0;
  float next_working_exp_ = 0;
  // The worker card's place and height as laid out, to which it returns once the candidates have gone.
  float card_top_ = 0, card_height_ = 0;
  ProductionLineRecognizer recognizer_;
  bool log_as_list_ = false;
  std::vector<Shared<BuildingInfoData>> decorate_type_buildings_;
  Ref<Node> hammer_clone_;
  std::optional<Sequence> hammer_effect_;

  // Title and frame.
  Control<UiRect> img_title_{this, "ImgTitle"};
  Control<Text> text_name_{this, "TextName"};
  Control<Text> text_lv_{this, "TextLv"};
  Control<Button> btn_info_{this, "BtnInfo"};
  Control<UiRect> obj_eff_{this, "ObjEff"};
  Control<Button> shengxing_btn_{this, "shengxingBtn"};
  Control<UiRect> shengxing_reddot_{this, "ShengXingReddot"};
  Control<Button> close_{this, "CloseDetailBtn"};
  Control<Button> close_bg_{this, "CloseDetailBtnBg"};
  Control<Button> btn_back_{this, "BtnBack"};
  Control<UiRect> function_btn_{this, "FunctionBtn"};
  // Warning bar and log.
  Control<UiRect> img_waring_{this, "ImgWaring"};
  Control<Image> img_waring_open_{this, "ImgWaringOpen"};
  Control<Text> text_warning_{this, "TextWarning"};
  Control<Button> btn_do_warning_{this, "BtnDoWarning"};
  Control<UiRect> img_recent_done_{this, "ImgRecentDone"};
  Control<UiRect> text_recent_done_bg_{this, "TextRecentDoneBg"};
  Control<Text> text_recent_done_{this, "TextRecentDone"};
  Control<UiRect> bubble_tips_root_{this, "BubbleTipsRoot"};
  Control<Button> btn_list_recents_{this, "BtnListRecents"};
  // Worker card.
  Control<UiRect> obj_left_info_{this, "ObjLeftInfo"};
  Control<UiRect> obj_add_worker_{this, "ObjAddWorker"};
  Control<Button> btn_add_worker_{this, "BtnAddWorker"};
  Control<UiRect> plus_{this, "Plus"};
  Control<UiRect> drop_mark_{this, "DropMark"};
  Control<Text> text_drag_in_{this, "TextDragInRisker"};
  Control<UiRect> obj_working_risker_{this, "ObjWorkingRisker"};
  Control<UiRect> risker_bg_{this, "Riskerbg"};
  Control<UiRect> img_risker_{this, "ImgRisker"};
  Control<Image> risker_quality_{this, "RiskerQualityIcon"};
  Control<Text> risk_lv_{this, "RiskLv"};
  Control<Text> text_risker_name_{this, "TextRiskerName"};
  Control<Image> img_profession_{this, "ImgProfession"};
  Control<Text> text_profession_name_{this, "TextProfessionName"};
  Control<Image> img_property_{this, "ImgProperty"};
  Control<Text> txt_property_{this, "TxtProperty"};
  Control<Text> text_drag_out_{this, "TextDragOutRisker"};
  Control<UiRect> img_drag_out_{this, "ImgDragOut"};
  Control<Text> text_click_change_{this, "TextClickChangeRisker"};
  Control<Text> text_product_title_{this, "TextProductTitle"}, text_job_title_{this, "TextJobTitle"};
  Control<Button> img_click_change_{this, "ImgClickChange"};
  Control<Text> lock_tips_{this, "LockTips"};
  Control<Text> text_job_desc_{this, "TextJobDesc"};
  // Production.
  Control<UiRect> wheel_area_{this, "ProductWheel"};
  Control<ArcSlider> wheel_{this, "RadialSliderImage"};
  Control<UiRect> drag_area_{this, "ProductDragArea"};
  Control<UiRect> drag_tips_{this, "ProductDrugTips"};
  Control<UiRect> panel_{this, "Panel"};
  Control<UiRect> obj_goods_{this, "ObjGoods"};
  UITableManager<LineRow> lines_{this, "ObjGoodsList"};
  // Material panel and line tip.
  Control<UiRect> obj_goods_mat_{this, "ObjGoodsMat"};
  Control<Text> text_produce_name_{this, "TextProduceName"};
  Control<Text> txt_product_count_{this, "TxtProductCount"};
  Control<UiRect> food_level_{this, "FoodLevel"};
  Control<Text> item_lv_{this, "ItemLv"};
  Control<Text> lock_condition_{this, "LockConditionTf"};
  Control<UiRect> time_line_{this, "TimeLine"};
  Control<Text> time_tf_{this, "TimeTf"};
  Control<UiRect> goods_mat_{this, "GoodsMat"};
  struct MaterialRow : UITableItem {
    Control<Image> icon{this, "MatIcon"};
    Control<Text> count{this, "MatCount"};
  };
  UITableManager<MaterialRow> materials_{this, "GoodsMatList"};
  Control<UiRect> slot_tip_{this, "SlotTip"};
  Control<Text> tip_title_{this, "Title"};
  Control<Text> tip_desc_{this, "TxtDesc"};
  Control<UiRect> tip_buttons_{this, "ButtonGroup"};
  Control<Button> clear_bt_{this, "ClearBt"};
  Control<Button> buy_btn_{this, "BuyBtn"};
  Control<Button> assign_btn_{this, "AssignBtn"};
  Control<Button> gain_btn_{this, "GainBtn"};
  // Decorations and the hammer.
  Control<UiRect> obj_dec_building_{this, "ObjDecBuilding"};
  Control<Text> text_dec_building_name_{this, "TextDecBuildingName"};
  Control<UiRect> img_add_icon_{this, "ImgAddIcon"};
  Control<Text> text_addition_{this, "TextAddition"};
  Control<Button> btn_up_{this, "BtnUp"};
  Control<Button> btn_down_{this, "BtnDown"};
  Control<UiRect> level_zero_show_{this, "LevelZeroShow"};
  Control<Image> hammer_{this, "Hammer"};
};

}  // namespace game
