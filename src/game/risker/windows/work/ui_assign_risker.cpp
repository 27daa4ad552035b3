/*
 * Runs the panel in which a worker is chosen for a construction, for clearing a region or for a
 * building's own trade. The place is a strategy object, installed by one of the Set...Data methods
 * before the window is shown; without one, OnShow hides the window again. A choice arrives in
 * CallBackRiskerDragEnd and is only held in assigned_risker_ and previewed; the strategy's worker
 * remains the real one until OnStartWork hands the choice over. Construction and clearing run
 * against the clock, so OnUpdate keeps calling UpdateBuildTime for them. For a trade, the building
 * view shows the worker.
 */
#include "game/risker/windows/work/ui_assign_risker.h"

#include "engine/canvas/events.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/display_text.h"
#include "game/core/log/debuger.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/guide/guide_runer.h"
#include "game/ui/input/gestures.h"
#include "game/ui/ui_tools.h"
#include "game/ui/ui_utils.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/graphics/sorting.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

constexpr Vec3 kFigurePosition{0, -168, 0};
constexpr Vec3 kFigureTurn{0, 180, 0};
constexpr float kFigureScale = 180;
// The lifted worker hangs below the pointer, and falls back this quickly.
constexpr Vec2 kDragBelowPointer{0, 60};
constexpr float kFigureBackSeconds = 0.1f;
constexpr float kButtonsRise = 35, kButtonsSeconds = 0.3f;
constexpr float kAnimSeconds = 1;
constexpr int kByStatus = 1;
constexpr std::string_view kProductTimeColor = "BC8345FF";
constexpr float kWarningTextHeight = 41.5f, kWarningPlateHeight = 50.1f, kWarningPlateMargin = 20;

std::string Seconds(float seconds) {
  const std::string text = ToSecondTimeString(std::max(seconds, 0.f));
  return seconds <= 0 || text.empty() ? NoSecondsText() : text;
}

std::string PropertyText(const RiskerInfoData& risker, proto::RiskerPropertyType type) {
  return ConfigMgrHelp::GetRiskerPropertyName(type) + " " + std::to_string(risker.Item(type));
}

// A workshop's or a kitchen's worker is measured by a skill, which cuts the time of every recipe in its own way: the
// panel shows the skill's figure, not a time.
std::string SkillText(const Shared<BuildingInfoData>& building, float figure) {
  const proto::RiskerPropertyType skill = PlayerDataManager::S().GetBuildingProduceCapacity(building);
  // Rounds down and stops at 0: 12.9 shows as 12 and -3 as 0. PlayAnim passes fractions while its
  // number is running.
  return ConfigMgrHelp::GetRiskerPropertyName(skill) + " " + std::to_string(FloorToInt(std::max(figure, 0.f)));
}

}  // namespace

REGISTER_WINDOW(UIAssignRisker);

// The window comes asynchronously, so the building is set in the callback; OnShow needs the
// strategy to be there.
void UIAssignRisker::AskForBuilders(int64_t building_id) {
  UUIManager::S().ShowWindowsAsync<UIAssignRisker>(
      [building_id](UIAssignRisker& window) {
        window.ShowFullMask();
        window.SetBuiltData(building_id);
      },
      {.AutoClose = true, .Masked = true});
}

void UIAssignRisker::ShowFullMask() { ActiveSelfObject(full_mask_, true); }

void UIAssignRisker::SetBuiltData(int64_t building_id) {
  SetStrategy(UIAssignRiskerBuildingImpl::Create(building_id, AssignType::eBuildBuilding), false);
}

// The true marks the assignment as one for the trade even if the building is not in DEFAULT
// status, which IsProductionBuilding and SetAssignTitle take into account.
void UIAssignRisker::SetProduceData(int64_t building_id, AssignType type) {
  SetStrategy(UIAssignRiskerBuildingImpl::Create(building_id, type), true);
}

void UIAssignRisker::SetRegionData(int64_t region_id) {
  SetStrategy(UIAssignRiskerRegionImpl::Create(region_id), false);
}

void UIAssignRisker::SetStrategy(std::unique_ptr<IUIAssignRisker> strategy, bool is_product) {
  ui_assign_risker_impl_ = std::move(strategy);
  // If Create gives no strategy, the flag stays false and OnShow closes the window.
  is_product_assign_ = is_product && ui_assign_risker_impl_;
}

// The cast of an empty strategy gives null, so this test and the two after it may be made before a
// place is set and then answer false.
bool UIAssignRisker::IsBuilding() const {
  const auto* building = dynamic_cast<const UIAssignRiskerBuildingImpl*>(ui_assign_risker_impl_.get());
  return building && building->GetAssignType() == 1;
}

bool UIAssignRisker::IsUnblocking() const {
  return dynamic_cast<const UIAssignRiskerRegionImpl*>(ui_assign_risker_impl_.get()) != nullptr;
}

bool UIAssignRisker::IsProductionBuilding() const {
  const auto* building = dynamic_cast<const UIAssignRiskerBuildingImpl*>(ui_assign_risker_impl_.get());
  if (!building) return false;
  const BuildingInfoData& data = *building->Building();
  // Outside DEFAULT status a building counts as production only if SetProduceData asked for it. It
  // must also have one of the three functions below.
  const bool as_production = data.GetBuildingStatus() == proto::DEFAULT || is_product_assign_;
  return as_production &&
         (data.HaveFunc(proto::BFT_Product) || data.HaveFunc(proto::BFT_Sell) || data.HaveFunc(proto::BFT_Equip));
}

Ref<UIBuildingView> UIAssignRisker::BuildingView() const {
  const Ref<UIBuildingView> view = UUIManager::S().GetUIWindow<UIBuildingView>();
  // A view that exists but is hidden counts as absent, so callers leave it alone.
  return view && view->IsVisable() ? view : nullptr;
}

void UIAssignRisker::InitModel() {
  OnClick(close_, SoundID::EQuit, [this] {
    if (const auto view = BuildingView()) view->HideWindow();
    HideWindow();
  });
  OnClick(back_, SoundID::EClick, [this] { OnBtnBack(); });
  OnClick(start_work_, SoundID::Assign_StartWork, [this] { OnStartWork(); });
  OnClick(delete_worker_, SoundID::EClick, [this] { OnBtnDeleteWorkerClick(); });
  SetWord(game::FindChild<Text>(start_work_, "Text"), "UI_Assign_StartWork");
  SetWord(game::FindChild<Text>(delete_worker_, "Text"), "UI_Assign_DeleteWorker");
  ActiveSelfObject(full_mask_, false);
  ShowRiskerTips(false);
  OnMouseDrag(*this, img_risker_, [this](DragState state, PointerEvent& event) { OnDragRiskerOut(state, event); });
  // Any tap but one on a candidate's picture closes the candidate's popup.
  Global<UiEvents>().clicked.Connect(*this, [this](const PointerEvent& click) {
    // The tap may land on a child of the picture, so the search climbs from the node that was hit
    // to the root.
    for (Ref<Node> node = click.over; node; node = node->Parent()) {
      if (node->Name() == "ImgPic") return;
    }
    ShowRiskerTips(false);
  });
}

void UIAssignRisker::OnShow() {
  UUIAutoGenWindow::OnShow();
  if (!ui_assign_risker_impl_) {
    // With no place set there is nothing to show, and the code below uses the strategy unchecked.
    HideWindow(true, true);
    return;
  }
  // Allows the finished box to come by itself once in each showing.
  has_show_msg_box_ = false;
  ActiveSelfObject(add_time_, false);
  ActiveSelfObject(slider_add_time_, false);
  // The place's present worker starts out as the choice, so starting work without touching
  // anything keeps the same one.
  assigned_risker_ = ui_assign_risker_impl_->GetWorker();
  ActiveSelfObject(right_info_, false);
  ActiveSelfObject(back_, false);
  SetAssignTitle();
  const auto level_id = ui_assign_risker_impl_->GetBuildingLevelId();
  if (IsBuilding() || IsUnblocking()) {
    UITools::SetTopInfoStyle(TopInfoStyle::Simple);
    ActiveSelfObject(left_info_, true);
    ActiveSelfObject(add_worker_, true);
    ActiveSelfObject(working_risker_, false);
    ActiveSelfObject(right_info_, true);
    // Takes the same path as a fresh choice, with its sound and its running number.
    if (assigned_risker_) CallBackRiskerDragEnd(assigned_risker_, ui_assign_risker_impl_->GetRiskerPropertyType());
    if (IsBuilding()) UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::OpenAssignRiskerUI, {level_id});
  } else {
    // The building's own panel shows the worker.
    ActiveSelfObject(left_info_, false);
    ActiveSelfObject(add_worker_, false);
    UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::OpenAssignRiskerUI, {level_id});
    const auto* building = dynamic_cast<const UIAssignRiskerBuildingImpl*>(ui_assign_risker_impl_.get());
    ActiveSelfObject(right_info_, building && building->Building()->HaveFunc(proto::BFT_Product));
  }
  const bool has_worker = ui_assign_risker_impl_->HasWorker();
  SetInfoTitle(has_worker);
  // The delete button is for a trade's worker only. At a construction or a clearing the worker is
  // dragged out of the picture and the change is sent by Start work.
  ActiveSelfObject(delete_worker_, has_worker && !IsBuilding() && !IsUnblocking());
  InitRiskerList();
  CallBackLeftFiltrate(kByStatus);
  // The first candidate is pointed out only while the place has nobody.
  if (!has_worker) StartCoroutine(*this, PlayFirstRiskerAni(Ref(this)));
  for (const Ref<Button> button : {Ref<Button>(close_), Ref<Button>(back_)}) {
    if (button)
      TweenAnchoredPosition(button->Rect(), Axis::kY, kButtonsRise, kButtonsSeconds)
          .Relative()
          .From()
          .SetEase(Ease::kOutBack);
  }
  // Comes after the choice has been set, as it works out the times of both the present worker and
  // the chosen one.
  UpdateBuildTime(has_worker);
  if (IsBuilding() || IsUnblocking()) {
    // Replaces the verdict that CallBackRiskerDragEnd has just given on the present worker, who
    // was not chosen in this showing.
    SetWarningText(has_worker ? WarningType::DontChange : WarningType::NoRisker);
  } else {
    SetWarningText(WarningType::None);
  }
}

void UIAssignRisker::SetAssignTitle() {
  const auto* building = dynamic_cast<const UIAssignRiskerBuildingImpl*>(ui_assign_risker_impl_.get());
  // These values stand for a building that fits none of the branches below: the product title, no
  // tip and the building property.
  std::string title = "UI_Assign_Product", tips;
  proto::RiskerPropertyType property = proto::BuildingProduction;
  if (IsUnblocking()) {
    title = "UI_Assign_Build";
    tips = "UI_BUILDING_Assign_Tips_Build";
  } else if (building) {
    const BuildingInfoData& data = *building->Building();
    // A building that isn't in DEFAULT status asks for builders, whatever functions it has, unless
    // the assignment was made for its trade.
    if (data.GetBuildingStatus() != proto::DEFAULT && !is_product_assign_) {
      title = "UI_Assign_Build";
      tips = "UI_BUILDING_Assign_Tips_Build";
    } else if (data.HaveFunc(proto::BFT_Sell) && data.LevelFuns()->Sale) {
      // Selling is split by what comes out: if ProduceItemID is the coin's ID, the texts speak of
      // selling and the property is GoldProduction; any other item takes the farm's tip and
      // FarmeProduction.
      const bool sells_gold = data.LevelFuns()->Sale->ProduceItemID == Constants()->COINID;
      title = sells_gold ? "UI_Assign_Sell" : "UI_Assign_Product";
      tips = sells_gold ? "UI_BUILDING_Assign_Tips_Sale" : "UI_BUILDING_Assign_Tips_Farm";
      property = sells_gold ? proto::GoldProduction : proto::FarmeProduction;
    } else if (data.HaveFunc(proto::BFT_Product) || data.HaveFunc(proto::BFT_Equip)) {
      // The skill named is the one the candidates are ranked by and the time is cut by.
      tips = data.HaveFunc(proto::BFT_Product) ? "UI_BUILDING_Assign_Tips_Product" : "UI_BUILDING_Assign_Tips_Make";
      property = PlayerDataManager::S().GetBuildingProduceCapacity(building->Building());
    }
  }
  SetWord(title_, title);
  // The job that the place asks for: building, or the building's own trade.
  const bool builds = IsUnblocking() ||
                      (building && building->Building()->GetBuildingStatus() != proto::DEFAULT && !is_product_assign_);
  // A region has no building row, so it relies on builds being true for its job texts.
  const Ptr<const row::BuildingData> config = building ? building->Building()->Config() : nullptr;
  const std::string job = builds ? "UI_Assign_JobDesc" : config ? config->JobName : "";
  const std::string job_info = builds ? "jianzaogongren" : config ? config->JobDesc : "";
  ActiveSelfObject(job_, !job.empty());
  if (!job.empty()) SetWord(job_label_, job);
  if (!job.empty()) job_info.empty() ? SetText(job_info_, "") : SetWord(job_info_, job_info);
  const std::string property_name = ConfigMgrHelp::GetRiskerPropertyName(property);
  if (tips.empty()) {
    SetText(assign_tips_, "");
  } else {
    SetText(assign_tips_, UAppliaction::S().FormatWord(tips, property_name));
  }
  UITools::SetRiskerProperty(icon_production_, property);
  const bool product_view = IsProductionBuilding() && building && building->Building()->HaveFunc(proto::BFT_Product);
  // In this view the figure is a skill and not a time, so a bar of elapsed time has nothing to
  // show.
  ActiveSelfObject(slider_time_, !product_view);
  if (product_view) {
    SetColor(time_, kProductTimeColor);
  } else {
    time_->SetColor(colors::kWhite);
  }
}

void UIAssignRisker::SetInfoTitle(bool has_worker) {
  if (IsBuilding() || IsUnblocking()) {
    SetWord(info_title_, has_worker ? "UI_Assign_AssignBuildTime" : "UI_Assign_BuildTime");
  } else {
    SetWord(info_title_, "UI_Product_ReduceTime");
  }
}

// Works out two sets of times: one for the worker the place really has, which tells whether the
// work is finished, and one for the choice, which is only a preview.
void UIAssignRisker::UpdateBuildTime(bool has_worker) {
  if (!ui_assign_risker_impl_) return;
  AssignTimes now;
  // The real worker decides here; a candidate who would bring the time to its end must not raise
  // the finished box.
  const float ratio = ui_assign_risker_impl_->GetBuildingTime(ui_assign_risker_impl_->GetWorker(), now);
  // In a lesson the box would stand behind the lesson's veil, out of reach: the lesson finishes the work itself.
  if (!has_show_msg_box_ && (IsBuilding() || IsUnblocking()) && ratio >= 1 && !UAppliaction::S().IsInGuide())
    ShowFinishedBox();
  AssignTimes chosen;
  const float chosen_ratio = ui_assign_risker_impl_->GetBuildingTime(assigned_risker_, chosen);
  if (add_time_->GetNode().IsActive()) {
    // Both sides run down with the clock, also while the big figure is still counting to the chosen builder's time:
    // a time that has run out reads 0s on each.
    SetText(before_time_, Seconds(chosen.before));
    SetText(after_time_, Seconds(chosen.after));
  }
  // While PlayAnim's number is running it owns the big figure and the bars, and writing them here
  // would make them jump.
  if (is_playing_) return;
  const auto* building = dynamic_cast<const UIAssignRiskerBuildingImpl*>(ui_assign_risker_impl_.get());
  if (IsProductionBuilding() && building && building->Building()->HaveFunc(proto::BFT_Product)) {
    // The place's own worker goes before the choice. With neither of them, the box is hidden.
    const auto worker = has_worker ? ui_assign_risker_impl_->GetWorker() : assigned_risker_;
    const auto shown = worker ? worker : assigned_risker_;
    // A recipe's time says something only for somebody who would make it.
    ActiveSelfObject(time_box_, shown != nullptr);
    if (shown) SetText(time_, SkillText(building->Building(), ui_assign_risker_impl_->GetCostTime(shown)));
    return;
  }
  ActiveSelfObject(time_box_, true);
  SetText(time_, Seconds(chosen.after));
  // This bar shows the progress with the real worker, and the one below it the progress with the
  // choice; the distance between them is the gain.
  slider_time_->SetValue(ratio);
  // The chosen builder's bar fills with his time as it runs down, so that it is full when his time reads 0s.
  if (slider_add_time_->GetNode().IsActive()) slider_add_time_->SetValue(chosen_ratio);
}

void UIAssignRisker::ShowFinishedBox() {
  // Set before the box is made, since UpdateBuildTime comes round again at each interval and would
  // raise another.
  has_show_msg_box_ = true;
  // The box comes by itself when the time runs out, half over Start work: a tap meant for that button, which would
  // ask the same, leaves it standing rather than sweep it away. Its own close still does.
  const Ref<UUIMessageBox> box = UUIMessageBox::ShowConfirmBox(
      UAppliaction::S().Item("UI_MsgBox_Content"), UAppliaction::S().Item("UI_MessageBox_BtnSureText_AssetsNotEnough"),
      [window = Ref(this)] {
        if (!window) return;
        if (const auto view = window->BuildingView()) view->HideWindow();
        window->HideWindow();
        // OnHide leaves the strategy in place, so it can still be told after the window is hidden.
        if (window->ui_assign_risker_impl_) window->ui_assign_risker_impl_->OnTap();
      },
      {}, {}, UAppliaction::S().Item("UI_MsgBox_Title"));
  if (box) box->HoldOpen(true);
}

void UIAssignRisker::OnUpdate() {
  UUIAutoGenWindow::OnUpdate();
  // A figure comes just after the window's canvas, so the badges of its row stand on a canvas of their own above it,
  // and a card's tip above them all.
  const int order = GetRootCanvas()->SortingOrder();
  for (CandidateRow& row : rows_) {
    // Done on each update with the order just read, so the badges follow when the window's canvas
    // changes its place.
    if (row.badges) SortBranch(row.badges->GetNode(), order + kCardMarkOrder);
  }
  SortBranch(tips_->GetNode(), order + kCardTipOrder);
  // Only construction and clearing have a time that runs down by itself; for a trade the figure
  // changes with the worker alone.
  if (!IsBuilding() && !IsUnblocking()) return;
  count_time_ += engine::Time::Delta();
  if (count_time_ < interval_) return;
  // Starts again from 0 and drops the overshoot, so two updates lie at least interval_ apart.
  count_time_ = 0;
  UpdateBuildTime(ui_assign_risker_impl_ && ui_assign_risker_impl_->HasWorker());
}

// Takes the choice without telling the strategy. For a trade the building view draws the worker;
// otherwise ShowWorker does it on this panel. The number runs in both cases.
void UIAssignRisker::CallBackRiskerDragEnd(const Shared<RiskerInfoData>& risker, proto::RiskerPropertyType type) {
  assigned_risker_ = risker;
  RefreshRowStates();
  SetInfoTitle(true);
  if (IsProductionBuilding()) {
    PlayAnim();
    if (const auto view = BuildingView()) view->RefreshRiskerInfo(risker, type, true);
    return;
  }
  // Has to come before PlayAnim, which moves the second bar only if it is active, and ShowWorker
  // is what switches it on.
  ShowWorker(risker, type);
  PlayAnim();
  if (IsBuilding() || IsUnblocking()) {
    // Construction and clearing both want somebody whose GoodProperty is BuildingProduction.
    // Anybody else, or nobody, gets the other warning, but the choice stands.
    SetWarningText(risker && risker->GoodProperty() == proto::BuildingProduction ? WarningType::DragInRight
                                                                                 : WarningType::DragInWrong);
  }
}

void UIAssignRisker::ShowWorker(const Shared<RiskerInfoData>& risker, proto::RiskerPropertyType type) {
  // Without a worker the panel is left as it is.
  if (!risker) return;
  SetText(risk_lv_, std::to_string(risker->Level()));
  ShowQuality(risker_quality_, *risker);
  SetText(risker_name_, risker->Name);
  if (const auto profession = risker->Profession()) {
    UITools::SetRiskerProfession(profession_, profession);
    SetWord(profession_name_, profession->ProfessionName);
  }
  UITools::SetRiskerProperty(property_, type);
  SetText(txt_property_, PropertyText(*risker, type));
  ActiveSelfObject(left_info_, true);
  ActiveSelfObject(working_risker_, true);
  ActiveSelfObject(add_worker_, false);
  ActiveSelfObject(add_time_, true);
  ActiveSelfObject(slider_add_time_, true);
  // character_ holds a single figure, so the former one is destroyed before the handle is
  // overwritten.
  DestroyFigure();
  character_ = AvatarManager::S().GAvatarUI(risker, img_risker_->GetNode(), kFigurePosition, FromEuler(kFigureTurn),
                                            Vec3(kFigureScale), "UI");
}

void UIAssignRisker::PlayAnim() {
  if (!ui_assign_risker_impl_) return;
  AssignTimes times;
  const float ratio = ui_assign_risker_impl_->GetBuildingTime(assigned_risker_, times);
  AudioMgr::S().PlaySound(SoundID::Assign_TimeShort);
  SetText(before_time_, Seconds(times.before));
  SetText(after_time_, Seconds(times.after));
  if (slider_add_time_->GetNode().IsActive()) {
    const float from = slider_time_->Value();
    // The second bar starts level with the first and grows to the chosen worker's ratio: from 0.4
    // to 0.6, say, within kAnimSeconds.
    slider_add_time_->SetValue(from);
    TweenSlider(*slider_add_time_, ratio, kAnimSeconds);
  }
  // Makes UpdateBuildTime leave the figure and the bars alone until the number arrives.
  // ResetRiskerState and OnHide clear the flag early.
  is_playing_ = true;
  ActiveSelfObject(time_box_, true);
  const auto* building = dynamic_cast<const UIAssignRiskerBuildingImpl*>(ui_assign_risker_impl_.get());
  const bool product_view = IsProductionBuilding() && building && building->Building()->HaveFunc(proto::BFT_Product);
  const float after = product_view ? ui_assign_risker_impl_->GetCostTime(assigned_risker_) : times.after;
  const Shared<BuildingInfoData> skilled = product_view ? building->Building() : nullptr;
  // For a time of 600 seconds before and 450 after, the number runs from 600 down to 450 in one
  // second and is formatted anew at each step.
  TweenNumber<float>(*time_, times.before, after, kAnimSeconds, [text = Ref<Text>(time_), skilled](float value) {
    if (text) SetText(text, skilled ? SkillText(skilled, value) : Seconds(value));
  }).OnComplete([window = Ref(this)] {
    if (window) window->is_playing_ = false;
  });
}

void UIAssignRisker::OnStartWork() {
  if (!ui_assign_risker_impl_) return;
  if (IsBuilding() || IsUnblocking()) {
    AssignTimes times;
    // A ratio of 1 or more means that the time has run out with the present worker, so there is
    // nothing left to assign.
    if (ui_assign_risker_impl_->GetBuildingTime(ui_assign_risker_impl_->GetWorker(), times) >= 1) {
      if (!UAppliaction::S().IsInGuide()) return ShowFinishedBox();
      // Work that ran out while the lesson waited needs no builder: the window goes, and the lesson points at the
      // finished building.
      if (const auto view = BuildingView()) view->HideWindow();
      HideWindow();
      return;
    }
  }
  // The strategy may call this later, so the kind of place and the level are copied now, and the
  // window is tested again when the call comes.
  const auto done_for = [window = Ref(this), construction = IsBuilding(), region = IsUnblocking(),
                         level_id =
                             ui_assign_risker_impl_->GetBuildingLevelId()](const Shared<RiskerInfoData>& risker) {
    if (!window) return;
    if (const auto view = window->BuildingView()) view->AssignCallBack(risker);
    window->OnBtnBack();
    // The guide hears only of somebody set to work at a building. Clearing, and a worker taken
    // away, end here.
    if (region || !risker) return;
    const auto event = construction ? guide::TGuideEventType::OnAssignContructRisker
                                    : guide::TGuideEventType::OnAssignProductRiskerEvent;
    UAppliaction::S().Runner().FireEvent(event, {level_id, risker->Info().config_id()});
  };
  if (!assigned_risker_) {
    // With nobody chosen there are three ways out: a place that had nobody is simply left, a
    // trade's worker goes through the delete route, and a builder is taken off by sending null.
    if (!ui_assign_risker_impl_->HasWorker()) return OnBtnBack();
    if (!IsBuilding() && !IsUnblocking()) return OnBtnDeleteWorkerClick();
    ui_assign_risker_impl_->OnDragSuccess(nullptr, false, done_for);
    return;
  }
  // Must be set before the strategy is called: done_for hides the window, and OnHide would
  // otherwise report to the guide that nobody was assigned.
  is_assign_contruct_risker_for_guide_ = true;
  const auto worker = ui_assign_risker_impl_->GetWorker();
  // The flag says whether the worker changes. Choosing the present worker, ID 7, again gives
  // false; ID 9 in place of 7, or anybody at an empty place, gives true.
  ui_assign_risker_impl_->OnDragSuccess(assigned_risker_, !worker || worker->ID() != assigned_risker_->ID(), done_for);
}

void UIAssignRisker::OnBtnDeleteWorkerClick() {
  if (!ui_assign_risker_impl_) return;
  ui_assign_risker_impl_->OnDeleteWorker([window = Ref(this)](bool ok) {
    // If the removal fails, the panel stays open with its worker and its button.
    if (!ok || !window) return;
    ActiveSelfObject(window->delete_worker_, false);
    window->RefreshRowStates();
    if (const auto view = window->BuildingView()) view->CancelRiskerCallBack();
    window->OnBtnBack();
  });
}

void UIAssignRisker::OnBtnBack() {
  HideWindow();
  if (const auto view = BuildingView()) view->BackFromAssign();
}

// The plate fits its words, so that it keeps clear of the panels at its sides.
void UIAssignRisker::SetWarningText(WarningType type) {
  ActiveSelfObject(warning_, type != WarningType::None);
  if (type == WarningType::None) return;
  SetWord(warning_text_, "UI_Produce_State_" + std::string(WarningName(type)));
  // Measured after the words are set, as the width depends on them. Words 200 wide give a text of
  // 200 and a plate of 220.
  const float width = warning_text_->PreferredWidth();
  warning_text_->Rect().SetSize({width, kWarningTextHeight});
  warning_->SetSize({width + kWarningPlateMargin, kWarningPlateHeight});
}

// The chosen worker is dragged out of the picture to be let go, or falls back into it.
void UIAssignRisker::OnDragRiskerOut(DragState state, const PointerEvent& event) {
  if (!character_) return;
  Node& figure = character_->GetNode();
  switch (state) {
    case DragState::Start:
      character_->SetTrigger("Ani_OnDrag");
      // The first event already moves the figure, so it doesn't wait in the picture for the next
      // one.
      [[fallthrough]];
    case DragState::DragMoving:
      // The offset is taken off in screen space: a pointer at (300, 500) puts the figure at (300,
      // 440). If the point can't be converted, the figure stays where it was.
      if (const auto local = img_risker_->ScreenToLocal(event.position - kDragBelowPointer)) {
        figure.SetLocalPosition({local->x, local->y, kFigurePosition.z});
      }
      break;
    case DragState::End:
      character_->SetTrigger("Ani_Idle");
      // Letting go over the picture keeps the choice, and the figure glides back to its place.
      if (!UIUtils::IsOverUI(event.position, "ImgRisker")) {
        TweenLocalPosition(figure, kFigurePosition, kFigureBackSeconds);
        break;
      }
      // Only the choice is dropped here. The strategy keeps its worker until OnStartWork, which
      // then finds nobody chosen.
      ResetRiskerState();
      // As the window opened: the place asks for a worker again.
      ActiveSelfObject(working_risker_, false);
      ActiveSelfObject(left_info_, IsBuilding() || IsUnblocking());
      ActiveSelfObject(add_worker_, true);
      ActiveSelfObject(add_time_, false);
      ActiveSelfObject(slider_add_time_, false);
      ActiveSelfObject(time_, true);
      SetWarningText(WarningType::NoRisker);
      break;
  }
}

void UIAssignRisker::ResetRiskerState() {
  // Nobody is chosen any more, so the cards show the place's own worker, if any.
  assigned_risker_ = nullptr;
  RefreshRowStates();
  DestroyFigure();
  // If the number were still running, UpdateBuildTime would return before writing the figure.
  is_playing_ = false;
  UpdateBuildTime(ui_assign_risker_impl_ && ui_assign_risker_impl_->HasWorker());
}

void UIAssignRisker::DestroyFigure() {
  if (character_) character_->GetNode().Destroy();
  character_ = nullptr;
}

void UIAssignRisker::OnHide() {
  // The mark holds for one showing; SetProduceData sets it again for the next.
  is_product_assign_ = false;
  if (ui_assign_risker_impl_) ui_assign_risker_impl_->OnHide();
  if (const auto view = BuildingView()) {
    view->CallBackQuit();
    view->RefreshEquip();
  }
  UUIAutoGenWindow::OnHide();
  filt_rate_race_ = -1;
  is_playing_ = false;
  ActiveSelfObject(time_, true);
  ActiveSelfObject(slider_add_time_, false);
  slider_time_->SetValue(0);
  DestroyFigure();
  assigned_risker_ = nullptr;
  // A construction window that closes without Start work having sent a choice is reported to the
  // guide. The strategy is still there at this point, so IsBuilding can answer.
  if (IsBuilding() && !is_assign_contruct_risker_for_guide_ && ui_assign_risker_impl_) {
    UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::OnNotAssignRisker,
                                         {ui_assign_risker_impl_->GetBuildingLevelId()});
  }
  // Cleared after the test above, so that the next showing starts without it.
  is_assign_contruct_risker_for_guide_ = false;
}

}  // namespace game
