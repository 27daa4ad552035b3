// The team of the detail window: the candidates along the bottom, dragged up into the places of the team, and the
// places' figures, dragged out again to leave the team.
#include "game/avatar/avatar_manager.h"
#include "game/avatar/avatar_ui.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/level_skill_controller.h"
#include "game/commission/windows/ui_entrust_detail.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"

namespace game {
namespace {

constexpr Vec3 kFigureTurn{0, 180, 0};
constexpr Vec3 kCandidateFigurePosition{0, -64, 0}, kSlotFigurePosition{0, -66, -20};
constexpr float kCandidateFigureScale = 96, kSlotFigureScale = 104, kScaleInSeconds = 0.2f;
// A candidate row whose whole row is one lighter copy while it is dragged.
constexpr float kDraggedAlpha = 0.85f;

}  // namespace

bool UIEntrustDetail::IsAvailable(const RiskerInfoData& risker) const {
  return risker.CanTakeWork() && risker.Level() >= commissionData->CommissionLevel();
}

int UIEntrustDetail::SortBattle(const RiskerInfoData& left, const RiskerInfoData& right) const {
  const bool left_free = IsAvailable(left), right_free = IsAvailable(right);
  if (left_free != right_free) return left_free ? -1 : 1;
  if (left_free) {
    if (left.Power() != right.Power()) return left.Power() > right.Power() ? -1 : 1;
    if (left.Level() != right.Level()) return left.Level() < right.Level() ? -1 : 1;
    return 0;
  }
  if (left.IsCommission() != right.IsCommission()) return left.IsCommission() ? -1 : 1;
  return 0;
}

UIEntrustDetail::LevelOdds UIEntrustDetail::CalcSuccessRate(const Shared<RiskerInfoData>& risker) const {
  proto::LevelCommissionResult result;
  if (!LevelSkillController::exec_success({risker}, commissionData, result)) return {};
  const auto used = std::ranges::count_if(result.threaten_pressure(), [](const auto& each) { return each.is_used(); });
  return {result.win_rate(), static_cast<int>(used) + result.terrain_pressure_size() + result.race_pressure_size()};
}

int UIEntrustDetail::SortLevel(const RiskerInfoData& left, LevelOdds left_odds, const RiskerInfoData& right,
                               LevelOdds right_odds) const {
  const bool left_free = IsAvailable(left), right_free = IsAvailable(right);
  if (left_free != right_free) return left_free ? -1 : 1;
  if (left_odds.rate != right_odds.rate) return left_odds.rate > right_odds.rate ? -1 : 1;
  if (left_odds.matches != right_odds.matches) return left_odds.matches > right_odds.matches ? -1 : 1;
  if (left.Power() != right.Power()) return left.Power() > right.Power() ? -1 : 1;
  if (left.Level() != right.Level()) return left.Level() > right.Level() ? -1 : 1;
  return 0;
}

int UIEntrustDetail::SortLabour(const RiskerInfoData& left, const RiskerInfoData& right) const {
  const bool left_free = IsAvailable(left), right_free = IsAvailable(right);
  if (left_free != right_free) return left_free ? -1 : 1;
  if (left_free) {
    if (!commissionData->IsCelebrationCommission()) {
      const int32_t left_capacity = commissionData->GetRiskerCapacity(&left, IndexAddRisker);
      const int32_t right_capacity = commissionData->GetRiskerCapacity(&right, IndexAddRisker);
      if (left_capacity != right_capacity) return left_capacity > right_capacity ? -1 : 1;
    }
    if (left.Level() != right.Level()) return left.Level() > right.Level() ? -1 : 1;
    return 0;
  }
  if (left.IsCommission() != right.IsCommission()) return left.IsCommission() ? -1 : 1;
  return 0;
}

// A level's odds are reckoned once for each candidate, not at every comparison.
void UIEntrustDetail::SortCandidates(std::vector<Shared<RiskerInfoData>>& riskers) const {
  if (commissionData->IsBattleCommission()) {
    std::ranges::stable_sort(riskers, [this](const auto& a, const auto& b) { return SortBattle(*a, *b) < 0; });
  } else if (commissionData->IsLevelCommission()) {
    std::vector<std::pair<Shared<RiskerInfoData>, LevelOdds>> rated;
    for (const auto& risker : riskers) rated.emplace_back(risker, CalcSuccessRate(risker));
    std::ranges::stable_sort(
        rated, [this](const auto& a, const auto& b) { return SortLevel(*a.first, a.second, *b.first, b.second) < 0; });
    for (size_t i = 0; i < rated.size(); ++i) riskers[i] = rated[i].first;
  } else {
    std::ranges::stable_sort(riskers, [this](const auto& a, const auto& b) { return SortLabour(*a, *b) < 0; });
  }
}

void UIEntrustDetail::ClearRisker() {
  selectedRisker.fill(nullptr);
  IndexAddRisker = 0;
  itemIndex = -1;
}

bool UIEntrustDetail::ContainRisker(int64_t risker_id) const {
  return std::ranges::any_of(selectedRisker, [&](const auto& risker) { return risker && risker->ID() == risker_id; });
}

void UIEntrustDetail::ShowRiskerList() {
  std::vector<Shared<RiskerInfoData>> riskers = commissionData->IsRiskCommission()
                                                    ? PlayerDataManager::S().AllFightRisker()
                                                    : PlayerDataManager::S().AllLifeRisker();
  std::erase_if(riskers, [](const auto& risker) { return !risker; });
  // A commission that asks for a job takes only those of the job that the place to fill asks for.
  if (commissionData->IsJobLimit()) {
    const int32_t career = commissionData->GetConditionNum(IndexAddRisker);
    std::erase_if(riskers, [career](const auto& risker) { return risker->Info().career() != career; });
  }
  SortCandidates(riskers);
  SetWord(list_hint_, riskers.empty() ? "UI_Commission_NoRisker" : "UI_Commission_SelectRisker");
  candidates_.Show(riskers, [this](CandidateRow& row, const Shared<RiskerInfoData>& risker) {
    row.window = this;
    row.SetData(risker);
    row.SetCheck(ContainRisker(risker->ID()));
  });
  UpdateSelectedRisker();
}

void UIEntrustDetail::UpdateSelectedRisker() {
  const auto team = GetSelectedRiskers();
  const bool can_change = IsStartable() && !departing;
  for (int i = 0; i < team_.Count(); ++i) {
    TeamRow& slot = team_[i];
    const Shared<RiskerInfoData> risker = i < std::ssize(team) ? team[i] : nullptr;
    if (slot.RiskerData != risker || !risker) slot.SetRiskerInfo(risker, can_change);
    slot.draggable = can_change && risker;
  }
  ShowExpectation();
}

void UIEntrustDetail::AddRisker(const Shared<RiskerInfoData>& risker, int slot) {
  if (!risker || GetRiskerNum() >= commissionData->BasePeopleNum()) return;
  if (slot < 0) {
    const auto empty = std::ranges::find(selectedRisker, nullptr);
    if (empty == selectedRisker.end()) return;
    *empty = risker;
  } else if (slot < MaxItemNum) {
    selectedRisker[slot] = risker;
  }
  for (CandidateRow& row : candidates_) {
    if (row.RiskerData && row.RiskerData->ID() == risker->ID()) row.SetCheck(true);
  }
}

void UIEntrustDetail::RemoveRisker(const Shared<RiskerInfoData>& risker) {
  if (!risker) return;
  for (auto& chosen : selectedRisker) {
    if (chosen && chosen->ID() == risker->ID()) chosen = nullptr;
  }
  for (CandidateRow& row : candidates_) {
    if (row.RiskerData && row.RiskerData->ID() == risker->ID()) row.SetCheck(false);
  }
}

void UIEntrustDetail::CheckRisker(const Shared<RiskerInfoData>& risker, bool check) {
  check ? AddRisker(risker, -1) : RemoveRisker(risker);
}

int UIEntrustDetail::SlotAt(Vec2 screen_point) const {
  for (int i = 0; i < team_.Count(); ++i) {
    if (team_[i].Root()->Get<UiRect>()->ContainsScreenPoint(screen_point)) return i;
  }
  return -1;
}

// A candidate let go over a place takes it from whoever stood there; anywhere else it takes the first free place.
void UIEntrustDetail::EndDragRisker(const Shared<RiskerInfoData>& risker, Vec2 screen_point) {
  itemIndex = SlotAt(screen_point);
  if (itemIndex >= 0 && itemIndex < MaxItemNum && selectedRisker[itemIndex]) {
    RemoveRisker(selectedRisker[itemIndex]);
  }
  if (GetRiskerNum() < commissionData->BasePeopleNum()) {
    if (itemIndex >= 0 && !selectedRisker[itemIndex]) {
      AddRisker(risker, itemIndex);
    } else {
      CheckRisker(risker, true);
    }
  }
  itemIndex = -1;
  UpdateSelectedRisker();
}

void UIEntrustDetail::ShowRiskerTip(Ref<UiRect> place, const RiskerInfoData& risker) {
  auto& app = UAppliaction::S();
  auto builder = UUISimpleItemInfo::Builder()
                     .SetTitle(risker.Name)
                     .SetProperty(proto::RPT_Power, risker.Power())
                     .SetProfession(risker.Profession())
                     .SetDesc(app.FormatWord("UI_Entrust_RiskerState", app.Item("UI_ASSIGN_ZHUANGTAI"),
                                             app.Item(risker.GetRiskerStateName())))
                     .SetParent(Root());
  item_tip_ = UUISimpleItemInfo::Show(place, std::move(builder));
}

// A place of the team.

void UIEntrustDetail::TeamRow::OnCreate() {
  OnMouseSingleClick(*this, figure_place, [this] {
    if (window && RiskerData) window->ShowRiskerTip(figure_place, *RiskerData);
  });
  OnMouseDrag(*this, figure_place, [this](DragState state, PointerEvent& event) {
    if (!window || !draggable || !RiskerData || !Character) return;
    Node& figure = Character->GetNode();
    switch (state) {
      case DragState::Start:
        Character->SetTrigger("Ani_OnDrag");
        [[fallthrough]];
      case DragState::DragMoving:
        if (const auto local = figure_place->ScreenToLocal(event.position)) {
          figure.SetLocalPosition(Vec3(local->x, local->y - kSlotFigurePosition.y / 2, kSlotFigurePosition.z));
        }
        break;
      case DragState::End:
        if (figure_place->ContainsScreenPoint(event.position)) {
          figure.SetLocalPosition(kSlotFigurePosition);
          Character->SetTrigger("Ani_Idle");
          return;
        }
        const Shared<RiskerInfoData> leaving = RiskerData;
        UIEntrustDetail* owner = window;
        owner->RemoveRisker(leaving);
        owner->UpdateSelectedRisker();
        break;
    }
  })->ForwardsToScrollView = false;
}

void UIEntrustDetail::TeamRow::DropFigure() {
  if (Character) Character->GetNode().Destroy();
  Character = nullptr;
}

void UIEntrustDetail::TeamRow::SetRiskerInfo(const Shared<RiskerInfoData>& risker, bool can_change) {
  const bool same = RiskerData == risker && Character;
  RiskerData = risker;
  draggable = can_change && risker;
  ActiveSelfObject(empty, !risker);
  ActiveSelfObject(property, bool(risker));
  if (!risker) return DropFigure();
  SetText(power, std::to_string(risker->Power()));
  if (same) return;
  DropFigure();
  Character = AvatarManager::S().GAvatarUI(risker, figure_place->GetNode(), kSlotFigurePosition, FromEuler(kFigureTurn),
                                           Vec3(0), "UI");
  if (Character) TweenScale(Character->GetNode(), Vec3(kSlotFigureScale), kScaleInSeconds);
}

// A candidate.

void UIEntrustDetail::CandidateRow::OnCreate() {
  OnMouseSingleClick(*this, figure_place, [this] {
    if (window && RiskerData) window->ShowRiskerTip(figure_place, *RiskerData);
  });
  OnMouseDrag(*this, figure_place, [this](DragState state, PointerEvent& event) {
    OnDrag(state, event);
  })->ForwardsToScrollView = false;
}

void UIEntrustDetail::CandidateRow::SetData(const Shared<RiskerInfoData>& risker) {
  const bool same = RiskerData == risker && character;
  RiskerData = risker;
  SetText(level, std::to_string(risker->Level()));
  SetText(power, std::to_string(risker->Power()));
  const CommissionInfoData& commission = *window->commissionData;
  disableRisker = !window->IsAvailable(*risker);
  ActiveSelfObject(state_mark, disableRisker);
  if (!risker->CanTakeWork()) {
    SetWord(state, risker->GetRiskerStateName());
  } else if (risker->Level() < commission.CommissionLevel()) {
    SetWord(state, "UI_COMMISSION_LvNotEnough", commission.CommissionLevel());
  }
  if (!same) {
    if (character) character->GetNode().Destroy();
    character = AvatarManager::S().GAvatarUI(risker, figure_place->GetNode(), kCandidateFigurePosition,
                                             FromEuler(kFigureTurn), Vec3(kCandidateFigureScale), "UI");
  }
  if (character) character->GrayAvatar(disableRisker);
}

void UIEntrustDetail::CandidateRow::SetCheck(bool check) {
  if (check && !Check) AudioMgr::S().PlaySound(SoundID::ETogChangeClick);
  Check = check;
  ActiveSelfObject(check_mark, check);
}

// A copy of the row follows the pointer, and is let go over the team.
void UIEntrustDetail::CandidateRow::OnDrag(DragState state, PointerEvent& event) {
  if (!window || !RiskerData) return;
  if (state == DragState::Start && (Check || disableRisker || window->departing)) return;
  if (state != DragState::Start && !copy) return;
  switch (state) {
    case DragState::Start: {
      copy = Root()->Clone(window->Root());
      for (const auto graphic : copy->GetAllInTree<Graphic>()) graphic->SetTakesHits(false);
      if (const auto group = copy->Get<CanvasGroup>()) group->SetAlpha(kDraggedAlpha);
      for (const Ref<AvatarUI> figure : copy->GetAllInTree<AvatarUI>()) figure->SetTrigger("Ani_OnDrag");
      copy->Get<UiRect>()->SetSize(Root()->Get<UiRect>()->Size());
      AudioMgr::S().PlaySound(SoundID::EDragProductInGrid);
      [[fallthrough]];
    }
    case DragState::DragMoving:
      copy->Get<UiRect>()->MoveToScreenPoint(event.position);
      break;
    case DragState::End: {
      copy->Destroy();
      copy = nullptr;
      const Shared<RiskerInfoData> dropped = RiskerData;
      window->EndDragRisker(dropped, event.position);
      break;
    }
  }
}

}  // namespace game
