// The band of candidates of the assignment window: ordered by the place's strategy, with the recommended one marked,
// a recruit entry when nobody suitable is free, and the drag that makes one the chosen worker.
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/data/models/risker_info_data.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/risker/windows/recruit/ui_recruit_risker.h"
#include "game/risker/windows/work/ui_assign_risker.h"
#include "game/ui/ui_tools.h"
#include "game/ui/ui_utils.h"

namespace game {
namespace {

constexpr Vec3 kRowFigurePosition{0, -145, 0};
constexpr Vec3 kFigureTurn{0, 180, 0};
constexpr float kRowFigureScale = 165;
constexpr float kFirstWaveDelay = 0.5f;
// Where the candidate's popup stands, from the top of the picture, in pixels.
constexpr Vec2 kTipsAbove{0, 12};

}  // namespace

// Gathers the candidates without drawing a row. Resetting the order to -1 lets the next
// CallBackLeftFiltrate through even when it asks for the order last used, since that method drops
// a repeated order before it reaches RefRiskerList.
void UIAssignRisker::InitRiskerList() {
  if (!ui_assign_risker_impl_) return;
  ui_assign_risker_impl_->MoveCameraFocus();
  leisure_riskers_ = ui_assign_risker_impl_->GetInitRiskerInfos();
  filt_rate_race_ = -1;
}

void UIAssignRisker::CallBackLeftFiltrate(int order) {
  if (order == filt_rate_race_) return;
  filt_rate_race_ = order;
  RefRiskerList();
}

// Sorts the candidates in place and fills the rows again from the result. The sort comes before
// GetRecommandRisker because that method settles a tie by place in the list. Being stable, the
// sort leaves equals in the order they already had, which may come from the previous sorting.
void UIAssignRisker::RefRiskerList() {
  if (!ui_assign_risker_impl_) return;
  const IUIAssignRisker& strategy = *ui_assign_risker_impl_;
  // The strategy answers with a signed number, negative for `a` first. Only a strict less-than
  // makes a valid ordering here, so equals (0) must give false both ways round.
  const auto by_status = [&](const auto& a, const auto& b) { return strategy.SortRiskerInfoMethodByStatus(a, b) < 0; };
  const auto by_speed = [&](const auto& a, const auto& b) { return strategy.SortRiskerInfoMethodBySpeed(a, b) < 0; };
  // Only order 2 sorts by speed. Every other value, including the -1 left by InitRiskerList, falls
  // to the order by status.
  if (filt_rate_race_ == 2) {
    std::ranges::stable_sort(leisure_riskers_, by_speed);
  } else {
    std::ranges::stable_sort(leisure_riskers_, by_status);
  }
  // The recruit entry takes row 0 and pushes the candidates down by one: with 3 candidates there
  // are 4 rows, and candidate 0 stands in row 1. Without it, row and candidate indices agree.
  const bool recruit = NeedShowRecruitItem();
  const int offset = recruit ? 1 : 0;
  rows_.SetCount(static_cast<int>(leisure_riskers_.size()) + offset);
  const Shared<RiskerInfoData> recommended = GetRecommandRisker();
  const proto::RiskerPropertyType type = strategy.GetRiskerPropertyType();
  if (recruit) {
    CandidateRow& row = rows_[0];
    row.window = this;
    // An empty adventurer is what marks this row as the recruit entry: the select, drag and popup
    // handlers, PlayFirstRiskerAni and RefreshRowStates all pass over a row that has none.
    row.riskerInfoData = nullptr;
    row.ShowNoRisker(true);
    ActiveSelfObject(row.img_recommand, true);
  }
  for (int i = 0; i < std::ssize(leisure_riskers_); ++i) {
    CandidateRow& row = rows_[i + offset];
    row.window = this;
    row.ShowNoRisker(false);
    const Shared<RiskerInfoData>& risker = leisure_riskers_[i];
    // The recommended one may be the place's present worker, who is let through even when unable
    // to take work. In that case no candidate carries the mark, rather than the next best getting
    // it.
    ActiveSelfObject(row.img_recommand, risker == recommended && risker->CanTakeWork());
    row.SetRiskerData(risker, type, strategy.IsCurRisker(risker->ID()));
  }
}

// The first who would suit the place waves, for a place that has nobody yet.
Coroutine UIAssignRisker::PlayFirstRiskerAni(Ref<UIAssignRisker> window) {
  co_await Seconds(kFirstWaveDelay);
  // The window or its strategy may have gone during the wait, so both are looked at only after it.
  if (!window || !window->ui_assign_risker_impl_) co_return;
  const proto::RiskerPropertyType type = window->ui_assign_risker_impl_->GetRiskerPropertyType();
  for (CandidateRow& row : window->rows_) {
    const auto& risker = row.riskerInfoData;
    // Rows are tried from the top, so the one who waves depends on the current sorting. The search
    // ends at the first match, even if that row has no figure to animate.
    if (!risker || !risker->CanTakeWork() || risker->GoodProperty() != type) continue;
    if (row._character) row._character->SetTrigger("Ani_Waving");
    co_return;
  }
}

// The entry is wanted when neither the place's worker nor a free candidate has the work's property
// as their good one. An empty list of candidates counts as nobody suitable. The strategy must be
// set, which RefRiskerList checks before calling.
bool UIAssignRisker::NeedShowRecruitItem() const {
  const proto::RiskerPropertyType type = ui_assign_risker_impl_->GetRiskerPropertyType();
  const auto worker = ui_assign_risker_impl_->GetWorker();
  if (worker && worker->GoodProperty() == type) return false;
  return std::ranges::none_of(
      leisure_riskers_, [&](const auto& risker) { return risker->CanTakeWork() && risker->GoodProperty() == type; });
}

// Picks the highest value of the work's property among those who are good at it and either free or
// already working here. Gives null when nobody qualifies, and then no row matches it.
Shared<RiskerInfoData> UIAssignRisker::GetRecommandRisker() const {
  const proto::RiskerPropertyType type = ui_assign_risker_impl_->GetRiskerPropertyType();
  Shared<RiskerInfoData> best;
  for (const auto& risker : leisure_riskers_) {
    if (risker->GoodProperty() != type) continue;
    if (!risker->CanTakeWork() && !ui_assign_risker_impl_->IsCurRisker(risker->ID())) continue;
    // The strict comparison keeps the earlier of two equals: with values 40, 55 and 55 in list
    // order, the first 55 stays the best.
    if (!best || risker->Item(type) > best->Item(type)) best = risker;
  }
  return best;
}

// One call both shows and hides the popup. With `show` false it only switches the popup off and
// leaves its texts and cur_tips_risker_ as they were.
void UIAssignRisker::ShowRiskerTips(bool show, const Shared<RiskerInfoData>& risker, Vec2 position) {
  ActiveSelfObject(tips_, show && risker && ui_assign_risker_impl_);
  if (!show || !risker || !ui_assign_risker_impl_) return;
  cur_tips_risker_ = risker;
  const proto::RiskerPropertyType type = ui_assign_risker_impl_->GetRiskerPropertyType();
  SetText(tips_name_, risker->Name);
  SetText(tips_assign_name_, ConfigMgrHelp::GetRiskerPropertyName(type));
  SetText(tips_assign_info_, std::to_string(risker->Item(type)));
  UITools::SetRiskerProperty(tips_assign_icon_, type);
  SetWord(tips_state_name_, "UI_ASSIGN_ZHUANGTAI");
  SetWord(tips_state_, risker->GetRiskerStateName());
  ActiveSelfObject(tips_state_icon_, !risker->IsFree());
  if (!risker->IsFree()) tips_state_icon_->LoadSprite(risker->IsCommission() ? "🗺️" : "🔨");
  ActiveSelfObject(tips_recall_, false);
  ActiveSelfObject(tips_cant_recall_, false);
  // Beside the card, where the hints above the cards would be covered: the card of the place's worker, which the
  // building's own window shows while it is open beneath, and what the work needs.
  Box2 card{position, position};
  // When no row shows this adventurer, the card stays the empty box at the given point, and the
  // popup is placed around that point instead.
  for (const CandidateRow& row : rows_) {
    if (row.riskerInfoData == risker) card = row.Rect()->ScreenBox();
  }
  std::vector<Box2> hints;
  // A hint that is absent or switched off takes no room, so it must not push the popup aside.
  const auto keep_clear = [&](const Ref<UiRect>& hint) {
    if (hint && hint->GetNode().IsActive()) hints.push_back(hint->ScreenBox());
  };
  keep_clear(left_info_);
  keep_clear(right_column_);
  if (const Ref<UIBuildingView> view = BuildingView()) keep_clear(view->FindChild<UiRect>("ObjLeftInfo"));
  UIUtils::PlaceCardTip(*tips_, card, position + kTipsAbove, hints);
}

// Dropped anywhere but on the band of candidates.
bool UIAssignRisker::HitBuilding(Vec2 screen) const { return UIUtils::IsOverUI(screen, "ImgOperBoder"); }

// Updates the marks without sorting or refilling the rows. Once someone is chosen in this window,
// only that row counts as current. Until then it is the row of the place's own worker.
void UIAssignRisker::RefreshRowStates() {
  for (CandidateRow& row : rows_) {
    if (!row.riskerInfoData) continue;
    const bool chosen = assigned_risker_ && row.riskerInfoData->ID() == assigned_risker_->ID();
    row.SetFreeState(chosen || (!assigned_risker_ && ui_assign_risker_impl_ &&
                                ui_assign_risker_impl_->IsCurRisker(row.riskerInfoData->ID())));
  }
}

// A row.

void UIAssignRisker::CandidateRow::OnCreate() {
  // The handlers are attached once, while the row is given other adventurers later. They therefore
  // read riskerInfoData at the moment of the click instead of capturing an adventurer here.
  OnClick(select_btn, SoundID::EClick, [this] {
    if (window && riskerInfoData) window->CallBackRiskerDragEnd(riskerInfoData, PropertyType);
  });
  // While recruiting is locked the entry says so, as the rooms' does, and leaves no word for the next building's window
  // to open its worker list again.
  OnClick(btn_recruit, SoundID::EClick, [] {
    if (!SystemOpenManager::S().IsSystemOpenByName("RecruitBase", /*show_tips=*/true)) return;
    UIRecruitRisker::ShowRecruit(ERecruitType::Life);
    UIBuildingView::SetBackFrom(true);
  });
  // A drag puts the popup away before anything else, even on a row whose adventurer cannot be
  // dragged. The drag is kept from the scroll view so that pulling a candidate out does not also
  // move the band.
  OnMouseDrag(*this, img_pic, [this](DragState state, PointerEvent& event) {
    if (window) window->ShowRiskerTips(false);
    OnDrag(state, event);
  })->ForwardsToScrollView = false;
  OnMouseSingleClick(*this, img_pic, [this] {
    if (!window || !riskerInfoData) return;
    window->ShowRiskerTips(true, riskerInfoData, img_pic->LocalToScreen(Vec2(0, img_pic->Height() / 2)));
  });
  SetWord(game::FindChild<Text>(btn_recruit, "Text"), "UI_Assign_Recruit");
  SetWord(game::FindChild<Text>(select_btn, "Text"), "UI_Assign_Select");
}

// Turning into the recruit entry destroys the figure and clears the pointer, which makes
// SetRiskerData build a new one when the row next gets an adventurer.
void UIAssignRisker::CandidateRow::ShowNoRisker(bool show) {
  ActiveSelfObject(obj_assign_risker, !show);
  ActiveSelfObject(obj_no_risker, show);
  if (show && _character) {
    _character->GetNode().Destroy();
    _character = nullptr;
  }
}

void UIAssignRisker::CandidateRow::SetRiskerData(const Shared<RiskerInfoData>& risker, proto::RiskerPropertyType type,
                                                 bool is_current) {
  // Must be read before the assignment below, which would make the two equal every time.
  const bool same = riskerInfoData == risker;
  riskerInfoData = risker;
  PropertyType = type;
  SetText(text_lv, std::to_string(risker->Level()));
  SetText(text_name, risker->Name);
  if (const auto profession = risker->Profession()) {
    UITools::SetRiskerProfession(img_profession, profession);
    SetWord(text_profession_name, profession->ProfessionName);
  }
  ShowQuality(quality_icon, *risker);
  UITools::SetRiskerProperty(img_property, type);
  SetText(txt_property, ConfigMgrHelp::GetRiskerPropertyName(type) + " " + std::to_string(risker->Item(type)));
  // Texts and icons are set on every call, but the figure is rebuilt only for a different
  // adventurer or when there is none, so a new sorting keeps the figures of unchanged rows.
  if (!same || !_character) {
    if (_character) _character->GetNode().Destroy();
    _character = AvatarManager::S().GAvatarUI(risker, img_pic->GetNode(), kRowFigurePosition, FromEuler(kFigureTurn),
                                              Vec3(kRowFigureScale), "UI");
  }
  // Comes last because it greys the figure, which has to exist by then.
  SetFreeState(is_current);
}

// Gives the row one of three looks: current, with its label and no button; free, with the select
// button; or busy elsewhere, with the working note and a grey figure. Being current wins over
// being busy, so the place's worker is not greyed.
void UIAssignRisker::CandidateRow::SetFreeState(bool is_current) {
  if (!riskerInfoData) return;
  isFree = riskerInfoData->CanTakeWork();
  ActiveSelfObject(working_tips, !isFree && !is_current);
  ActiveSelfObject(cur_risker, is_current);
  // Chosen in this window is not yet at work: only the place's own worker is said to work here.
  const bool works_here =
      window && window->ui_assign_risker_impl_ && window->ui_assign_risker_impl_->IsCurRisker(riskerInfoData->ID());
  SetWord(text_cur_risker, works_here ? "UI_Assign_CurRisker" : "UI_Assign_Chosen");
  select_btn->SetInteractable(isFree && !is_current);
  // The state stands where the button would be.
  ActiveSelfObject(select_btn, isFree && !is_current);
  if (_character) _character->GrayAvatar(!isFree && !is_current);
}

// Carries a copy of the card under the pointer while the card itself stays in its row. Only a row
// whose last SetFreeState found the adventurer free can be dragged.
void UIAssignRisker::CandidateRow::OnDrag(DragState state, PointerEvent& event) {
  if (!window || !riskerInfoData || !isFree) return;
  switch (state) {
    case DragState::Start:
      if (!_cloneItem) {
        _cloneItem = obj_assign_risker->GetNode().Clone(window->panel_->GetNode());
        if (const auto rect = _cloneItem->Get<UiRect>()) rect->SetSize(obj_assign_risker->Size());
        // The copy sits right under the pointer, so its graphics must not take hits, or they would
        // stand in the way of what lies beneath.
        for (const auto graphic : _cloneItem->GetAllInTree<Graphic>()) graphic->SetTakesHits(false);
      }
      _cloneItem->SetActive(true);
      AudioMgr::S().PlaySound(SoundID::EDragProductInGrid);
      // The first event also places the copy, which would otherwise appear away from the pointer
      // until the first move.
      [[fallthrough]];
    case DragState::DragMoving:
      if (_cloneItem) _cloneItem->Get<UiRect>()->MoveToScreenPoint(event.position);
      break;
    case DragState::End:
      if (_cloneItem) {
        _cloneItem->Destroy();
        _cloneItem = nullptr;
      }
      // The copy is gone whatever the outcome. An accepted drop marks the row as chosen and then
      // goes through the same CallBackRiskerDragEnd as the select button.
      if (window->HitBuilding(event.position)) {
        SetFreeState(true);
        window->CallBackRiskerDragEnd(riskerInfoData, PropertyType);
      }
      break;
  }
}

}  // namespace game
