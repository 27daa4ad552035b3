// The worker card of the panel, and what the assignment window tells it.
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/production/windows/uui_building_sale.h"
#include "game/castle/windows/smithy/uui_equip_make.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/risker/windows/work/ui_assign_risker.h"
#include "game/ui/effects/ui_effect_exp_gain.h"
#include "game/ui/ui_tools.h"
#include "game/ui/ui_utils.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/graphics/sorting.h"

namespace game {
namespace {

constexpr Vec3 kFigurePosition{0, -168, 0};
constexpr Vec3 kFigureTurn{0, 180, 0};
constexpr float kFigureScale = 180;
constexpr float kFigureDragDepth = -1000;
constexpr int32_t kWorkerFeatureRow = 112;
// The label starts low in the portrait, so that its hop ends inside the frame, under the heading of the card.
constexpr float kGainRise = -12;
constexpr float kLevelUpDelay = 0.3f, kLevelUpShown = 1.2f;
constexpr Vec3 kLevelUpOffset{2.1f, -68, 118};
// While the candidates' band is up, the card rises a little and ends clear above it.
constexpr float kAssigningCardTop = -120, kAssigningCardHeight = 272;

Coroutine ShowLevelUp(Ref<Node> portrait) {
  co_await Seconds(kLevelUpDelay);
  if (!portrait) co_return;
  const Ref<Node> effect = UIEffectExpGain::CreateLevelUpGo(portrait, kLevelUpOffset, /*is_ui=*/true);
  if (!effect) co_return;
  effect->SetLocalRotation(Quat(1, 0, 0, 0));
  effect->SetActive(true);
  effect->Destroy(kLevelUpShown);
}

}  // namespace

proto::RiskerPropertyType UIBuildingView::ProductionProperty() const {
  return PlayerDataManager::S().GetBuildingProduceCapacity(building_data_);
}

void UIBuildingView::DestroyFigure() {
  if (character_) character_->GetNode().Destroy();
  character_ = nullptr;
}

void UIBuildingView::RefRiskerData() {
  if (!building_data_) return;
  if (!building_data_->LevelFuns()->NeedWork) {
    ActiveSelfObject(obj_working_risker_, false);
    ActiveSelfObject(obj_add_worker_, false);
    ActiveSelfObject(lock_tips_, false);
    return;
  }
  if (!SystemOpenManager::S().IsSystemOpenByName("EquipMake")) {
    std::string condition;
    const auto open = FindRow<row::Open>(kWorkerFeatureRow);
    if (open && !open->OpenConditions.empty()) ConfigMgrHelp::TryGetCondition(open->OpenConditions[0], condition);
    ActiveSelfObject(lock_tips_, true);
    SetText(lock_tips_, condition);
    return;
  }
  ActiveSelfObject(lock_tips_, false);
  ActiveSelfObject(obj_working_risker_, bool(working_risker_));
  ActiveSelfObject(obj_add_worker_, building_data_->IsNoWorker() && !HasFunc(proto::BFT_House));
  if (working_risker_) RefreshRiskerInfo(working_risker_, ProductionProperty(), false);
}

void UIBuildingView::RefreshRiskerInfo(const Shared<RiskerInfoData>& risker, proto::RiskerPropertyType type,
                                       bool is_assign) {
  if (!risker || !building_data_) return;
  assigned_risker_ = risker;
  ActiveSelfObject(text_drag_out_, is_assign || building_data_->IsNoWorker());
  ShowChangeButton(building_data_->HasWorker() && !is_assign);
  SetText(risk_lv_, std::to_string(risker->Level()));
  ShowQuality(risker_quality_, *risker, true);
  SetText(text_risker_name_, risker->Name);
  if (const auto profession = risker->Profession()) {
    UITools::SetRiskerProfession(img_profession_, profession);
    SetWord(text_profession_name_, profession->ProfessionName);
  }
  UITools::SetRiskerProperty(img_property_, type);
  SetText(txt_property_, ConfigMgrHelp::GetRiskerPropertyName(type) + " " + std::to_string(risker->Item(type)));
  ActiveSelfObject(obj_left_info_, true);
  ActiveSelfObject(obj_working_risker_, true);
  ActiveSelfObject(obj_add_worker_, false);
  DestroyFigure();
  // The portrait's own mask clips the figure wherever the card is; a rectangle taken now would stay behind when the
  // card slides in or makes room for the candidates, and would clip the lifted figure too.
  character_ = AvatarManager::S().GAvatarUI(risker, img_risker_->GetNode(), kFigurePosition, FromEuler(kFigureTurn),
                                            Vec3(kFigureScale), "UI");
  if (!is_assign) return;
  if (const auto sale = OpenSaleWindow()) sale->AssignRisker(risker);
  if (const auto make = OpenEquipMakeWindow()) make->AssignRisker(risker);
  warning_type_ = risker->GoodProperty() == type ? WarningType::DragInRight : WarningType::DragInWrong;
  RefWaringTip();
}

// Only a place that makes or sells takes a worker of its own, and a building at work on its upgrade none until it is
// back in use, whichever button asks for one; a mine sends teams from its own window instead.
void UIBuildingView::AssignRisker(bool is_change_risker) {
  if (!building_data_ || (!HasFunc(proto::BFT_Product) && !HasFunc(proto::BFT_Equip) && !HasFunc(proto::BFT_Sell)))
    return;
  if (RefusedWhileAtWork()) return;
  warning_type_ = building_data_->Info().risker_id() > 0 || building_data_->HasWorker() ? WarningType::DontChange
                                                                                        : WarningType::NoRisker;
  RefWaringTip();
  const Ref<UIAssignRisker> assign = UUIManager::S().TryToCreateWindow<UIAssignRisker>();
  if (!assign) return;
  UIAssignRisker::AssignType kind = UIAssignRisker::AssignType::eProduceGoods;
  if (HasFunc(proto::BFT_Sell)) kind = UIAssignRisker::AssignType::eSellGolds;
  if (HasFunc(proto::BFT_Product) || HasFunc(proto::BFT_Equip)) kind = UIAssignRisker::AssignType::eProduceGoods;
  assign->SetProduceData(building_id_, kind);
  ShowChangeButton(false);
  ActiveSelfObject(text_drag_out_, true);
  assign->IsShowCastleAfterHide = !is_change_risker;
  assign->ShowAsWindow(/*auto_close=*/false, /*mask=*/false);
  ActiveSelfObject(slot_tip_, false);
  update_time_desc_ = false;
  OpenAssignRisker();
  ActiveSelfObject(img_title_, false);
  ShowCardAsDropPlace(true);
  ActiveSelfObject(close_, false);
  ActiveSelfObject(obj_goods_mat_, false);
}

void UIBuildingView::ShowCardAsDropPlace(bool drop) {
  ActiveSelfObject(plus_, !drop);
  ActiveSelfObject(drop_mark_, drop);
  SetWord(text_drag_in_, drop ? "UI_Assign_DragIn" : "UI_Assign_AssignWorker");
}

void UIBuildingView::OpenAssignRisker() {
  FitWorkerCard(true);
  if (const auto sale = OpenSaleWindow()) sale->OnOpenAssignRisker();
  if (const auto make = OpenEquipMakeWindow()) make->OnOpenAssignRisker();
  if (!HasFunc(proto::BFT_Product)) return;
  ActiveSelfObject(wheel_area_, false);
  ActiveSelfObject(obj_goods_, false);
}

void UIBuildingView::CloseAssignRisker() {
  FitWorkerCard(false);
  if (const auto sale = OpenSaleWindow()) sale->OnCloseAssignRisker();
  if (const auto make = OpenEquipMakeWindow()) make->OnCloseAssignRisker();
  if (!HasFunc(proto::BFT_Product)) return;
  ActiveSelfObject(wheel_area_, true);
  CheckNoWorkerGrayGoods(!building_data_ || !building_data_->HasWorker());
  ActiveSelfObject(obj_goods_, true);
}

// The band of candidates covers the lower screen; the card drops its job heading, which the band's window names too,
// and the change button, which has no use while the band is up, and so stays above it.
void UIBuildingView::FitWorkerCard(bool assigning) {
  ActiveSelfObject(text_job_desc_, !assigning);
  UiRect& card = *obj_left_info_;
  Vec2 place = card.AnchoredPosition();
  place.y = assigning ? kAssigningCardTop : card_top_;
  card.SetAnchoredPosition(place);
  card.SetHeight(assigning ? kAssigningCardHeight : card_height_);
}

// "Tap to change" is a button with its text; the two show together.
void UIBuildingView::ShowChangeButton(bool show) {
  ActiveSelfObject(text_click_change_, show);
  ActiveSelfObject(img_click_change_, show);
}

Ref<UUIEquipMake> UIBuildingView::OpenEquipMakeWindow() const {
  if (!HasFunc(proto::BFT_Equip) || HasFunc(proto::BFT_Product)) return nullptr;
  const Ref<UUIEquipMake> make = UUIManager::S().GetUIWindow<UUIEquipMake>();
  return make && make->IsVisable() ? make : nullptr;
}

Ref<UUIBuildingSale> UIBuildingView::OpenSaleWindow() const {
  if (!HasFunc(proto::BFT_Sell)) return nullptr;
  const Ref<UUIBuildingSale> sale = UUIManager::S().GetUIWindow<UUIBuildingSale>();
  return sale && sale->IsVisable() ? sale : nullptr;
}

void UIBuildingView::AssignCallBack(const Shared<RiskerInfoData>& risker) {
  if (!IsVisable()) return;
  working_risker_ = risker;
  OnChangeWorkingRisker();
  if (risker) RecentManager::S().AddRecent(MakeShared<RecentWorking>(risker->ID(), building_id_));
  RefRiskerData();
  RefWaringTip();
  if (const auto sale = OpenSaleWindow()) sale->PlayNumAnim();
}

void UIBuildingView::CancelRiskerCallBack() {
  working_risker_ = nullptr;
  OnChangeWorkingRisker();
  RefRiskerData();
  RefWaringTip();
}

void UIBuildingView::BackFromAssign() {
  warning_type_ = WarningType::None;
  if (const auto sale = OpenSaleWindow()) sale->AssignRisker(working_risker_);
  if (working_risker_) {
    RefreshRiskerInfo(working_risker_, ProductionProperty(), false);
  } else {
    ShowData(true);
    warning_type_ = WarningType::NoRisker;
    RefWaringTip();
  }
  ActiveSelfObject(text_drag_out_, false);
  ShowChangeButton(bool(working_risker_));
  ShowCardAsDropPlace(false);
  ActiveSelfObject(close_, true);
  ActiveSelfObject(img_title_, true);
}

void UIBuildingView::CallBackQuit() {
  if (!IsVisable()) return;
  working_risker_ = building_data_
                        ? PlayerDataManager::S().GetRiskerInfoById(building_data_->Info().production_risker_id())
                        : nullptr;
  CloseAssignRisker();
  ShowEnterAni();
  RefProduce();
  RefRiskerData();
}

Ref<UiRect> UIBuildingView::GetTargetScale() const { return risker_bg_; }

void UIBuildingView::OnChangeWorkingRisker() {
  last_working_exp_ = working_risker_ ? static_cast<float>(working_risker_->CurrentExp()) : 0;
  last_working_level_ = working_risker_ ? working_risker_->Level() : 0;
  next_working_exp_ = working_risker_ ? static_cast<float>(working_risker_->NextExp()) : 0;
}

void UIBuildingView::UpdateWorkerRiskerExp() {
  if (!working_risker_) return;
  const auto current = static_cast<float>(working_risker_->CurrentExp());
  if (current != last_working_exp_) {
    const float gain = last_working_level_ < working_risker_->Level()
                           ? (next_working_exp_ - last_working_exp_) + current
                           : current - last_working_exp_;
    last_working_exp_ = current;
    if (gain > 0) ShowExpGain(ToInt<int64_t>(gain));
  }
  if (working_risker_->Level() != last_working_level_) {
    last_working_level_ = working_risker_->Level();
    // The next level's experience is the new level's, not the one it was when the worker came.
    next_working_exp_ = static_cast<float>(working_risker_->NextExp());
    StartCoroutine(*this, ShowLevelUp(img_risker_->GetNode()));
    RefRiskerData();
  }
}

void UIBuildingView::ShowExpGain(int64_t gain) {
  // Beside the portrait rather than in it, whose mask would cut the label off as it hops above the frame.
  Node& portrait = img_risker_->GetNode();
  const Ref<Node> label = UIEffectExpGain::CreateGo(portrait.Parent());
  if (!label) return;
  const Vec3 over_portrait = portrait.LocalPosition() + Vec3(0, kGainRise, 0);
  label->SetLocalPosition({over_portrait.x, over_portrait.y, label->LocalPosition().z});
  // Models in a window come after all of its canvas; the label rises in front of the figure.
  SortBranch(*label, GetRootCanvas()->SortingOrder() + 1);
  const auto now = static_cast<float>(engine::Time::Real());
  if (const auto effect = label->Get<UIEffectExpGain>()) effect->SetGainExp(gain, now, now + 1);
}

void UIBuildingView::OnDragWorkerOut(DragState state, PointerEvent& event) {
  if (!character_ || !assigned_risker_) return;
  Node& figure = character_->GetNode();
  switch (state) {
    case DragState::Start:
      character_->SetTrigger("Ani_OnDrag");
      figure.SetParent(img_risker_->GetNode().Parent(), Keep::kWorld);
      SetLocalPosZ(figure, kFigureDragDepth);
      break;
    case DragState::DragMoving:
      if (const auto rect = img_risker_->ParentRect()) {
        if (const auto local = rect->ScreenToLocal(event.position)) {
          figure.SetLocalPosition({local->x, local->y + kFigurePosition.y / 2, kFigureDragDepth});
        }
      }
      break;
    case DragState::End:
      character_->SetTrigger("Ani_Idle");
      if (UIUtils::IsOverUI(event.position, "ImgRisker")) {
        figure.SetParent(img_risker_->GetNode());
        figure.SetLocalPosition(kFigurePosition);
        return;
      }
      warning_type_ = WarningType::NoRisker;
      RefWaringTip();
      if (const auto assign = UUIManager::S().GetUIWindow<UIAssignRisker>(); assign && assign->IsVisable()) {
        assign->ResetRiskerState();
      }
      DestroyFigure();
      assigned_risker_ = nullptr;
      ActiveSelfObject(obj_left_info_, true);
      ActiveSelfObject(obj_add_worker_, true);
      ActiveSelfObject(obj_working_risker_, false);
      break;
  }
}

}  // namespace game
