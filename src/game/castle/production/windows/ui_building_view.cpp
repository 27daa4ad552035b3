// The panel's frame: opening, the dispatch by the building's kind, the function buttons, the warning bar and the log.
#include "game/castle/production/windows/ui_building_view.h"

#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/production/city_promote_com.h"
#include "game/castle/production/windows/ui_rooms.h"
#include "game/castle/production/windows/uui_building_collection.h"
#include "game/castle/production/windows/uui_building_sale.h"
#include "game/castle/windows/city/ui_association_leveup.h"
#include "game/castle/windows/smithy/uui_equip_make.h"
#include "game/castle/windows/ui_building_up_grade_new.h"
#include "game/castle/windows/warehouse/ui_warehouse.h"
#include "game/commission/commission_manager.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/base_recent.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/guide/guide_runer.h"
#include "game/risker/windows/recruit/ui_recruit_risker.h"
#include "game/risker/windows/work/ui_assign_risker.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/arc_slider.h"

namespace game {
namespace {

constexpr float kEntrySeconds = 0.4f;
// The slots are found by name, Grid1 to Grid5 under function_btn_, so a higher count needs more
// nodes in the layout. The same holds for kBubbles and TextBubbleTips1 to TextBubbleTips3.
constexpr int kFunctionSlots = 5;
constexpr int kBubbles = 3;
constexpr int kLogLines = 7;
// Values of BuildingData's EditType. ShowData goes on to the building's functions only for
// kEditNormal, while roads and decorations leave it early.
constexpr int32_t kEditNormal = 1, kEditRoad = 2, kEditDecoration = 3;
constexpr int32_t kFuncNone = 0, kFuncRecruit = 1;

// May be null, so callers test it before use.
Ref<CastleGate> Gate() { return UAppliaction::Get<CastleGate>(); }

}  // namespace

// The main warehouse has a window of its own.
void OpenWarehouse() {
  if (const auto warehouse = UUIManager::S().TryToCreateWindow<UIWarehouse>()) {
    warehouse->ShowAsNavigationWindow(/*auto_close=*/true, /*mask=*/true, /*translucent=*/false);
  }
}

REGISTER_WINDOW(UIBuildingView);

void UIBuildingView::ShowNavigation(int64_t building_id, bool, bool) {
  const Ref<UIBuildingView> panel = UUIManager::S().TryToCreateWindow<UIBuildingView>();
  if (!panel) return;
  // The building has to be set before the window is shown, because OnShow looks it up again by
  // building_id_. An id that finds nothing is logged and the panel stays unshown.
  panel->SetBuildingData(building_id);
  if (!panel->building_data_) {
    Debuger::LogErrorFormat("UIBuildingView: no building of id {0}", building_id);
    return;
  }
  panel->KeepViewBefore();
  panel->ShowAsNavigationWindow(/*auto_close=*/true, /*mask=*/true, /*translucent=*/false);
}

// Before the tap that opens the panel turns the view to the building, and only the first time: the panel's own looks
// at its building and its re-openings are no view to come back to.
void UIBuildingView::KeepViewBefore() {
  if (const auto camera = CastleCameraControllor::CurrentControllor(); camera && !view_before_) {
    view_before_ = camera->TargetView();
  }
}

// The id is kept even when no building is found, and building_data_ is then null. Methods that can
// run in that state test it first.
void UIBuildingView::SetBuildingData(int64_t building_id) {
  building_id_ = building_id;
  building_data_ = PlayerDataManager::S().GetBuildingById(building_id);
}

int32_t UIBuildingView::GetBuildingDataID() const { return building_data_ ? building_data_->Config()->ID : -1; }

bool UIBuildingView::HasFunc(proto::BuildingFuncType type) const {
  return building_data_ && building_data_->HaveFunc(type);
}

void UIBuildingView::Notice(std::string_view key) { UUITipDrawer::S().ShowNotifyWord(key); }

// Wires the controls and sets the words that stay the same for every building. What depends on the
// building is filled in by ShowData at each showing.
void UIBuildingView::InitModel() {
  OnClick(close_, SoundID::EQuit, [this] { HideWindow(); });
  OnClick(close_bg_, SoundID::EQuit, [this] { HideWindow(); });
  OnClick(btn_info_, SoundID::EClick, [this] { UIBuildingUpGradeNew::Open(building_data_); });
  OnClick(btn_do_warning_, SoundID::EClick, [this] { OnWarningAction(); });
  OnClick(btn_list_recents_, SoundID::EClick, [this] { ToggleLogForm(); });
  OnMouseSingleClick(*this, text_recent_done_bg_, [this] { ToggleLogForm(); });
  OnClick(shengxing_btn_, SoundID::EClick, [this] {
    HideWindow();
    UIAssociationLeveup::Open();
  });
  OnClick(btn_add_worker_, SoundID::EClick, [this] {
    const auto assign = UUIManager::S().GetUIWindow<UIAssignRisker>();
    // While the worker list is already open, a tap on the plus does nothing, so the list is not
    // opened a second time.
    if (assign && assign->IsVisable()) return;
    ActiveSelfObject(obj_goods_mat_, false);
    ActiveSelfObject(slot_tip_, false);
    AssignRisker(false);
  });
  OnClick(img_click_change_, SoundID::EClick, [this] { AssignRisker(true); });
  OnMouseDrag(*this, img_drag_out_, [this](DragState state, PointerEvent& event) { OnDragWorkerOut(state, event); });
  for (const AnyNode hidden :
       {AnyNode(btn_back_), AnyNode(img_recent_done_), AnyNode(obj_left_info_), AnyNode(shengxing_btn_),
        AnyNode(shengxing_reddot_), AnyNode(obj_goods_mat_), AnyNode(slot_tip_)}) {
    ActiveSelfObject(hidden, false);
  }
  // Measured here, before the entry tween or the worker list can move or stretch the card, since
  // these are the values it is later put back to.
  card_top_ = obj_left_info_->AnchoredPosition().y;
  card_height_ = obj_left_info_->Size().y;
  SetWord(text_drag_out_, "UI_Assign_DragOut");
  SetWord(text_click_change_, "ClickToChange");
  SetWord(text_product_title_, "ROLE_PROPERTY_PEODUCTION");
  SetWord(text_job_title_, "UI_Recuit_Job_NoColon");
  // A turn of the wheel moves the recipes away from under their tips, so the material panel and
  // the line tip close and the tip's time text stops updating.
  wheel_->angle_changed.Connect(*this, [this] {
    ActiveSelfObject(obj_goods_mat_, false);
    ActiveSelfObject(slot_tip_, false);
    update_time_desc_ = false;
  });
  // The wheel takes the taps that land on it, so a tap without a drag closes the panel just as one
  // on the background does.
  wheel_->ClickNoDrag = [this] { HideWindow(); };
  InitSpecialViews();
}

void UIBuildingView::OnShow() {
  UUIAutoGenWindow::OnShow();
  warning_type_ = WarningType::None;
  // Looked up again at each showing, since the panel may come back after the player's data has
  // changed. If the building has gone, the panel closes before anything reads it.
  SetBuildingData(building_id_);
  if (!building_data_) {
    HideWindow(true, true);
    return;
  }
  // Has to come before ShowData, which turns the camera to the building. After it, the close-up
  // would be stored as the view to return to.
  KeepViewBefore();
  ShowData(false);
  AudioMgr::S().PlaySound(SoundID::EShowMenu);
  UITools::SetTopInfoStyle(TopInfoStyle::Storage);
  PlayEntryTweens();
  UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::OpenBuilding, {building_data_->Config()->ID});
  // A building whose status is still CREATE gets no panel: it closes again here, after the guide
  // has been told of the opening.
  if (building_data_->GetBuildingStatus() == proto::CREATE) {
    HideWindow();
    return;
  }
  RefWaringTip();
  // The mine's window stands over the panel with a close button of its own, which closes the panel too.
  ActiveSelfObject(close_, !HasFunc(proto::BFT_Collect));
  // The flag is read and cleared in one step, so a return from recruiting opens the worker list
  // once and not again at the next showing.
  if (std::exchange(Global<BackFromRecruiting>().value, false)) AssignRisker(true);
}

// Each tween starts at an offset from the control's laid-out place and ends at that place: the
// title starts 30 units off on the y axis and is home after 0.4 seconds. OnAllAniComplete follows
// the worker slot's slide, or is called directly where that slide is not played, as in a house.
void UIBuildingView::PlayEntryTweens() {
  const auto from = [](Ref<UiRect> rect, Axis axis, float offset) {
    if (rect) TweenAnchoredPosition(*rect, axis, offset, kEntrySeconds).Relative().From().SetEase(Ease::kOutBack);
  };
  from(img_title_, Axis::kY, 30);
  from(img_recent_done_, Axis::kX, -350);
  from(img_waring_, Axis::kX, -350);
  from(obj_left_info_, Axis::kX, -300);
  if (obj_add_worker_ && !HasFunc(proto::BFT_House)) {
    TweenAnchoredPosition(*obj_add_worker_, Axis::kX, -300, kEntrySeconds)
        .Relative()
        .From()
        .SetEase(Ease::kOutBack)
        .OnComplete([window = Ref(this)] {
          // The panel may be gone before the slide ends, hence the test of the reference.
          if (window) window->OnAllAniComplete();
        });
  } else {
    OnAllAniComplete();
  }
  from(&close_->Rect(), Axis::kY, 35);
  ShowEnterAni();
}

// Fills the panel for its building. The parts common to all kinds come first, with the special
// areas switched off so that nothing remains of the building shown before. Then one branch after
// another is tried, and most of them return, so their order decides for a building with several
// functions: one with both BFT_House and BFT_Product is shown as a house.
void UIBuildingView::ShowData(bool from_call_back) {
  if (!building_data_) return;
  const BuildingInfoData& building = *building_data_;
  const row::BuildingData& config = *building.Config();
  // The camera is not turned here for a decoration, which goes to ShowDecorationBrowser further
  // down.
  if (config.EditType != kEditDecoration) {
    if (const auto gate = Gate()) gate->LookAtBuilding(building.ID());
  }
  is_show_obj_goods_line_ = building.HaveFunc(proto::BFT_Product);
  SetWord(text_name_, config.Name);
  const bool has_level = building.Level() >= 1;
  ActiveParentObject(text_lv_, has_level);
  ActiveSelfObject(btn_info_, has_level);
  if (has_level) SetText(text_lv_, std::to_string(building.Level()));
  ActiveSelfObject(img_waring_, false);
  const auto job = FindRow<row::BuildingData>(building.LevelConfig()->BuidlingID);
  SetWord(text_job_desc_, job ? job->JobName : "");
  ActiveSelfObject(img_title_, true);
  ShowCardAsDropPlace(false);
  working_risker_ = PlayerDataManager::S().GetRiskerInfoById(building.Info().production_risker_id());
  OnChangeWorkingRisker();
  is_building_can_lv_up_ = building.CanBuildingLevelUp();
  ActiveSelfObject(obj_eff_, is_building_can_lv_up_);
  ActiveSelfObject(obj_goods_, false);
  ActiveSelfObject(wheel_area_, false);
  ActiveSelfObject(obj_dec_building_, false);
  ActiveSelfObject(level_zero_show_, false);
  buildingfunction_data_list_.clear();
  for (int slot = 1; slot <= kFunctionSlots; ++slot) {
    ActiveSelfObject(FindInAllChild(function_btn_, "Grid" + std::to_string(slot)), false);
  }
  // A building at level 0 stops here, before any function window is opened for it.
  if (!has_level) return ShowLevelZero();
  ActiveSelfObject(obj_left_info_, true);
  switch (config.EditType) {
    case kEditDecoration:
      return ShowDecorationBrowser();
    case kEditRoad:
      buildingfunction_data_list_.emplace_back(kFuncNone, config.Name);
      return ShowBuildingFunction();
    case kEditNormal:
      break;
    default:
      return ShowBuildingFunction();
  }
  // Shows a companion window and records it in rely_windows_, from which OnHide closes it with the
  // panel. A window opened without this would stay behind.
  const auto beside = [this](auto window, bool as_dialog) {
    if (!window) return;
    as_dialog ? window->ShowAsDialog(/*auto_close=*/false, /*mask=*/false) : window->ShowAsWindow();
    rely_windows_.push_back(Ref<UUIWindow>(window));
  };
  if (building.HaveFunc(proto::BFT_Sell)) {
    // On a call back, the companion is opened again only if it is still in the navigation. The
    // smithy and the mine follow the same rule.
    if (from_call_back && !UUIManager::S().NavigationContain<UUIBuildingSale>()) return;
    const Ref<UUIBuildingSale> sale = UUIManager::S().TryToCreateWindow<UUIBuildingSale>();
    if (sale) sale->SetBuildingInfo(building_data_);
    // There is no return here, so a shop runs on through the later tests. If none applies, it ends
    // in ShowBuildingFunction with an empty list, which hides the button slots and updates the
    // warning bar and the worker.
    beside(sale, false);
  }
  if (building.HaveFunc(proto::BFT_Warehouse)) {
    // The warehouse has a window of its own, which stands in for this one.
    HideWindow(true, true);
    OpenWarehouse();
    return;
  }
  if (building.HaveFunc(proto::BFT_CommissionBoard)) {
    HideWindow();
    CommissionManager::S().OpenCommission();
    return;
  }
  if (building.HaveFunc(proto::BFT_House)) {
    ActiveSelfObject(obj_left_info_, false);
    const Ref<UIRooms> rooms = UUIManager::S().TryToCreateWindow<UIRooms>();
    if (rooms) rooms->SetRoomData(building_data_);
    beside(rooms, true);
    RefWaringTip();
    return;
  }
  // Tested before the smithy, the lobby and the mine, so a building that also has one of those
  // functions still shows its recipes.
  if (building.HaveFunc(proto::BFT_Product)) return ShowProduce(true);
  if (building.HaveFunc(proto::BFT_Equip)) {
    if (from_call_back && !UUIManager::S().NavigationContain<UUIEquipMake>()) return;
    if (const auto recruit = UUIManager::S().GetUIWindow<UIRecruitRisker>(); recruit && recruit->IsVisable()) {
      recruit->HideWindow();
    }
    const Ref<UUIEquipMake> make = UUIManager::S().TryToCreateWindow<UUIEquipMake>();
    if (make) make->InitData(building_data_);
    beside(make, false);
    RefRiskerData();
    RefWaringTip();
    return;
  }
  // The lobby and the mine do not return: both go on to ShowBuildingFunction, the lobby with one
  // button in its list and the mine with none.
  if (building.HaveFunc(proto::BFT_Lobby)) {
    buildingfunction_data_list_.emplace_back(kFuncRecruit, "UI_Risker_Rescuit");
    ActiveSelfObject(shengxing_btn_, true);
    ActiveSelfObject(obj_left_info_, false);
  } else if (building.HaveFunc(proto::BFT_Collect)) {
    if (from_call_back && !UUIManager::S().NavigationContain<UUIBuildingCollection>()) return;
    const Ref<UUIBuildingCollection> mine = UUIManager::S().TryToCreateWindow<UUIBuildingCollection>();
    if (mine) mine->SetBuildingInfo(building_data_);
    beside(mine, false);
    ActiveSelfObject(obj_left_info_, false);
  }
  ShowBuildingFunction();
}

// Entry n of the list goes to slot n + 1, so the lobby's single entry lands in Grid1 and Grid2 to
// Grid5 are switched off. Entries beyond the fifth would not be shown.
void UIBuildingView::ShowBuildingFunction() {
  is_function_view_ = true;
  for (int slot = 0; slot < kFunctionSlots; ++slot) {
    const Ref<Node> grid = FindInAllChild(function_btn_, "Grid" + std::to_string(slot + 1));
    if (!grid) continue;
    const bool used = slot < std::ssize(buildingfunction_data_list_);
    grid->SetActive(used);
    if (!used) continue;
    const auto& [type, label] = buildingfunction_data_list_[slot];
    const Ref<Button> button = game::FindChild<Button>(grid, "Button");
    if (!button) continue;
    SetWord(game::FindChild<Text>(button, "Text"), label);
    // The slots outlive a showing, so without this each refresh would add another handler and one
    // tap would act several times.
    button->clicked.DisconnectAll();
    // The type is captured by value because ShowData clears the list that it comes from.
    OnClick(button, SoundID::EClick, [this, type = type] { OnFunction(type); });
  }
  ActiveSelfObject(btn_back_, false);
  ActiveSelfObject(obj_goods_, false);
  RefWaringTip();
  RefRiskerData();
}

void UIBuildingView::OnFunction(int32_t type) {
  // A road's button carries kFuncNone and so ends here. Recruiting also needs its system to be
  // open, and the panel stays up if it is not.
  if (type != kFuncRecruit || !SystemOpenManager::S().IsSystemOpenByName("RecruitBase", true)) return;
  HideWindow();
  PlayerDataManager::S().OpenRecruitRiskerAfterMsg(ERecruitType::Life);
}

// The back button appears only outside the function view, and the lines only for a normal building
// with BFT_Product, whatever the caller asks for.
void UIBuildingView::RestUI(bool show) {
  ActiveSelfObject(btn_back_, show && !is_function_view_);
  ActiveSelfObject(obj_goods_, show && building_data_ && building_data_->Config()->EditType == kEditNormal &&
                                   is_show_obj_goods_line_);
  ActiveSelfObject(obj_eff_, is_building_can_lv_up_);
}

void UIBuildingView::ShowBuildingTitle(bool show) { ActiveSelfObject(img_title_, show); }

void UIBuildingView::HideAllTips() {
  ActiveSelfObject(obj_goods_mat_, false);
  ActiveSelfObject(slot_tip_, false);
  update_time_desc_ = false;
}

void UIBuildingView::ChangeMaskType() {}

// Decides between the warning bar and the log, which are never shown together. A warning_type_ set
// by the worker window takes precedence over the building's own state: it forces the bar open even
// for a quiet kind and supplies the text. For example, a production building in state NOT_RISKER
// with no such warning shows the state's text and the action button, while the same state at level
// 0 leaves the bar hidden.
void UIBuildingView::RefWaringTip(int) {
  if (!building_data_) return;
  const proto::BuildingProducterStatus state = building_data_->GetProductState();
  // Decorations and buildings still to be built make nothing, so nothing stops them.
  const bool quiet_kind = HasFunc(proto::BFT_House) || HasFunc(proto::BFT_Lobby) || HasFunc(proto::BFT_Warehouse) ||
                          HasFunc(proto::BFT_Collect) || building_data_->Config()->EditType == kEditDecoration ||
                          building_data_->Level() < 1;
  const bool show = (state != proto::PRODUCTER && !quiet_kind) || warning_type_ != WarningType::None;
  ShowLog(!show);
  ActiveSelfObject(img_waring_, show);
  if (!show) return;
  // A worker who suits the place is good news, not a warning.
  img_waring_open_->LoadSprite(warning_type_ == WarningType::DragInRight ? "👍" : "⚠️");
  if (warning_type_ == WarningType::None) {
    SetText(text_warning_, ConfigMgrHelp::GetProduceState(state));
  } else {
    SetWord(text_warning_, "UI_Produce_State_" + std::string(WarningName(warning_type_)));
  }
  // Back from the worker window with nobody chosen, the bar says that the place has no worker, as its state does:
  // the button that finds one stays with it.
  const bool tells_state =
      warning_type_ == WarningType::None || (warning_type_ == WarningType::NoRisker && state == proto::NOT_RISKER);
  ActiveSelfObject(btn_do_warning_, tells_state && (state == proto::KNAPSACK_FULL || state == proto::NOT_RISKER));
}

void UIBuildingView::OnWarningAction() {
  if (!building_data_) return;
  // The state is read again at the tap, since it may have changed after the bar was drawn.
  switch (building_data_->GetProductState()) {
    case proto::GOLD_FULL:
      HideWindow();
      break;
    case proto::KNAPSACK_FULL:
      HideWindow();
      OpenWarehouse();
      break;
    case proto::NOT_RISKER:
      AssignRisker(false);
      break;
    default:
      break;
  }
}

// Blank sentences are left out before anything is counted. Of five that remain, the first three
// fill the bubbles and all five go into the list; of nine, the list takes the first seven. With
// none, the whole log is hidden.
void UIBuildingView::ShowLog(bool visible) {
  if (!visible || HasFunc(proto::BFT_Lobby) || HasFunc(proto::BFT_Collect) || HasFunc(proto::BFT_House)) {
    ActiveSelfObject(img_recent_done_, false);
    return;
  }
  std::vector<std::string> sentences;
  if (const auto building = PlayerDataManager::S().GetBuildingById(building_id_)) {
    for (const auto& entry : building->Recent()) {
      std::string sentence = entry ? entry->ToBuildingString() : "";
      if (!sentence.empty()) sentences.push_back(std::move(sentence));
    }
  }
  for (int i = 0; i < kBubbles; ++i) {
    const std::string index = std::to_string(i + 1);
    const Ref<Text> bubble = game::FindChild<Text>(bubble_tips_root_, "TextBubbleTips" + index);
    if (!bubble) {
      Debuger::LogError("_TextBubbleTips is null");
      continue;
    }
    const bool used = i < std::ssize(sentences);
    ActiveParentObject(bubble, used);
    if (used) SetText(bubble, sentences[i]);
  }
  std::string list;
  for (int i = 0; i < std::min<int>(kLogLines, static_cast<int>(sentences.size())); ++i) {
    if (i > 0) list += '\n';
    list += sentences[i];
  }
  // Both forms are filled whichever is showing, so ToggleLogForm only has to switch visibility.
  SetText(text_recent_done_, list);
  ActiveSelfObject(img_recent_done_, !list.empty());
  ActiveSelfObject(text_recent_done_bg_, log_as_list_);
  ActiveSelfObject(bubble_tips_root_, !log_as_list_);
  ActiveSelfObject(btn_list_recents_, !log_as_list_);
}

void UIBuildingView::ToggleLogForm() {
  log_as_list_ = !log_as_list_;
  ActiveSelfObject(text_recent_done_bg_, log_as_list_);
  ActiveSelfObject(bubble_tips_root_, !log_as_list_);
  ActiveSelfObject(btn_list_recents_, !log_as_list_);
}

void UIBuildingView::OnUpdate() {
  UUIAutoGenWindow::OnUpdate();
  if (const auto gate = Gate(); gate && HasFunc(proto::BFT_Lobby) && gate->cityPromoteCom()) {
    ActiveSelfObject(shengxing_reddot_, gate->cityPromoteCom()->CanLevelUp());
  }
  time_ -= engine::Time::Delta();
  if (time_ <= 0) {
    // Adding 1 instead of setting it keeps the overshoot, so the refreshes hold to one a second on
    // average. From 0.01, a frame of 0.03 gives -0.02 and then 0.98. After a frame of 2.5 seconds
    // the timer stays below zero, and the following frames refresh until it has caught up.
    time_ += 1;
    RefreshSlotState();
  }
}

void UIBuildingView::OnUpdateUIData() {
  UUIAutoGenWindow::OnUpdateUIData();
  UpdateWorkerRiskerExp();
}

// Undoes what the showing set up: companions and the worker list close, the wheel's angle is
// saved, the figure and the drag preview go, and the camera returns.
void UIBuildingView::OnHide() {
  for (const Ref<UUIWindow>& window : rely_windows_) {
    if (window) window->HideWindow();
  }
  rely_windows_.clear();
  if (const auto assign = UUIManager::S().GetUIWindow<UIAssignRisker>(); assign && assign->IsVisable()) {
    assign->HideWindow();
  }
  UUIAutoGenWindow::OnHide();
  AudioMgr::S().PlaySound(SoundID::EQuit);
  // Saved under a key of its own for each building, such as SliderAngle42 for id 42. Without
  // recipes the wheel was not in use, so nothing is written.
  if (wheel_ && !recipes_.empty()) {
    wheel_->ReSet();
    Preferences::SetFloat("SliderAngle" + std::to_string(building_id_), wheel_->GetAngle());
  }
  HideSpecialViews();
  StopHighlight();
  HidePreview();
  DestroyFigure();
  // Its looks at the building, however often they came, saved their own close-up: the castle comes back into view as
  // the player left it, where it was and as near.
  const auto camera = CastleCameraControllor::CurrentControllor();
  if (camera && view_before_) {
    camera->ReturnTo(*view_before_);
  } else if (camera) {
    camera->RecoverCameraData();
  }
  // Cleared so that the next opening records the view of that moment; KeepViewBefore leaves a
  // stored view alone.
  view_before_.reset();
}

}  // namespace game
