// The team of the detail window: the candidates along the bottom, dragged up into the places of the team, and the
// places' figures, dragged out again to leave the team.
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/level_skill_controller.h"
#include "game/commission/windows/ui_entrust_detail.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/risker/windows/level_skill_item.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"

namespace game {
namespace {

// The figure is turned half round, 180 degrees about the y axis, both in the candidate rows and in
// the places of the team.
constexpr Vec3 kFigureTurn{0, 180, 0};
constexpr Vec3 kCandidateFigurePosition{0, -64, 0}, kSlotFigurePosition{0, -66, -20};
constexpr std::string_view kChoseEffect = "WeiTuoEffect_UI_XuanZhong";
constexpr float kCandidateFigureScale = 96, kSlotFigureScale = 104, kScaleInSeconds = 0.2f;
// A candidate row whose whole row is one lighter copy while it is dragged, held in front of the list.
constexpr float kDraggedAlpha = 0.85f, kDraggedDepth = -1000;

// A place's figure follows the pointer while it is dragged. Let go over its own place it goes home; let go anywhere
// else, true: it leaves the team.
bool LiftSlotFigure(AvatarUI& character, const Control<UiRect>& place, DragState state, Vec2 position) {
  // Start falls through to DragMoving, so the figure is under the pointer from the first event.
  // Only an End outside the place returns true; the figure is then left where it was dropped, and
  // the caller must take the adventurer out of the team and refresh the places, which destroys it.
  Node& figure = character.GetNode();
  switch (state) {
    case DragState::Start:
      character.SetTrigger("Ani_OnDrag");
      [[fallthrough]];
    case DragState::DragMoving:
      // A point that cannot be turned into the place's own coordinates leaves the figure where it
      // last was.
      if (const auto local = place->ScreenToLocal(position)) {
        // Half the figure's resting offset is added, so the pointer holds it above its origin:
        // with a resting y of -66, a pointer at local y 10 puts the figure at 43.
        figure.SetLocalPosition(Vec3(local->x, local->y - kSlotFigurePosition.y / 2, kSlotFigurePosition.z));
      }
      return false;
    case DragState::End:
      if (!place->ContainsScreenPoint(position)) return true;
      figure.SetLocalPosition(kSlotFigurePosition);
      character.SetTrigger("Ani_Idle");
      return false;
  }
  return false;
}

// A new figure for a place, which scales in.
Ref<AvatarUI> MakeSlotFigure(const Shared<RiskerInfoData>& risker, const Control<UiRect>& place) {
  // The figure is made at scale 0 and grows to 104 in 0.2 seconds. It may come back null, which
  // callers keep as "no figure" and test before use.
  const Ref<AvatarUI> figure = AvatarManager::S().GAvatarUI(risker, place->GetNode(), kSlotFigurePosition,
                                                            FromEuler(kFigureTurn), Vec3(0), "UI");
  if (figure) TweenScale(figure->GetNode(), Vec3(kSlotFigureScale), kScaleInSeconds);
  return figure;
}

}  // namespace

bool UIEntrustDetail::IsAvailable(const RiskerInfoData& risker) const {
  // A level equal to the commission's is enough. The sorting, the greying of rows and HasRisker
  // all use this one test, so they agree on who can be sent.
  return risker.CanTakeWork() && risker.Level() >= commissionData->CommissionLevel();
}

// Below zero puts left first. Those who can go come before those who cannot; among them the
// greater power leads, and at equal power the lower level: 500 at level 10 stands before 500 at
// level 12.
int UIEntrustDetail::SortBattle(const RiskerInfoData& left, const RiskerInfoData& right) const {
  const bool left_free = IsAvailable(left), right_free = IsAvailable(right);
  if (left_free != right_free) return left_free ? -1 : 1;
  if (left_free) {
    if (left.Power() != right.Power()) return left.Power() > right.Power() ? -1 : 1;
    if (left.Level() != right.Level()) return left.Level() < right.Level() ? -1 : 1;
    return 0;
  }
  // Power and level play no part among those who cannot go; those out on a commission come first
  // and the rest tie.
  if (left.IsCommission() != right.IsCommission()) return left.IsCommission() ? -1 : 1;
  return 0;
}

// The odds are those of the adventurer going alone, whatever team is already chosen. When the
// reckoning fails, the default odds are returned, so the candidate still takes part in the sort.
UIEntrustDetail::LevelOdds UIEntrustDetail::CalcSuccessRate(const Shared<RiskerInfoData>& risker) const {
  proto::LevelCommissionResult result;
  if (!LevelSkillController::exec_success({risker}, commissionData, result)) return {};
  // Pressures of threat count only when marked used, those of terrain and race by their number:
  // two used threats out of three, one terrain and no race give 3 matches.
  const auto used = std::ranges::count_if(result.threaten_pressure(), [](const auto& each) { return each.is_used(); });
  return {result.win_rate(), static_cast<int>(used) + result.terrain_pressure_size() + result.race_pressure_size()};
}

// Unlike the other two orders, this one goes through every key for those who cannot go as well. At
// equal rate, matches and power the higher level comes first, the reverse of SortBattle.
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

// The order depends on IndexAddRisker, since each place may ask for another ability; the list must
// be sorted again when the selected place changes. At equal capacity the higher level leads.
int UIEntrustDetail::SortLabour(const RiskerInfoData& left, const RiskerInfoData& right) const {
  const bool left_free = IsAvailable(left), right_free = IsAvailable(right);
  if (left_free != right_free) return left_free ? -1 : 1;
  if (left_free) {
    // A celebration skips the capacity, so its candidates are ordered by level alone.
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
    // The stable sort keeps candidates that compare as 0 in the order the player's data gave them,
    // so ties do not shuffle between refreshes.
    std::ranges::stable_sort(riskers, [this](const auto& a, const auto& b) { return SortBattle(*a, *b) < 0; });
  } else if (commissionData->IsLevelCommission()) {
    std::vector<std::pair<Shared<RiskerInfoData>, LevelOdds>> rated;
    for (const auto& risker : riskers) rated.emplace_back(risker, CalcSuccessRate(risker));
    std::ranges::stable_sort(
        rated, [this](const auto& a, const auto& b) { return SortLevel(*a.first, a.second, *b.first, b.second) < 0; });
    // The pairs are sorted apart from the list, so the order has to be written back; both have the
    // same length.
    for (size_t i = 0; i < rated.size(); ++i) riskers[i] = rated[i].first;
  } else {
    std::ranges::stable_sort(riskers, [this](const auto& a, const auto& b) { return SortLabour(*a, *b) < 0; });
  }
}

// This resets only the choice itself: no place filled, the first place selected, and no place
// under a drag. Ticks and figures stay as they are until the list and the team are shown again.
void UIEntrustDetail::ClearRisker() {
  selectedRisker.fill(nullptr);
  IndexAddRisker = 0;
  itemIndex = -1;
}

bool UIEntrustDetail::ContainRisker(int64_t risker_id) const {
  // The comparison is by id and skips empty places, so another object for the same adventurer is
  // still recognised.
  return std::ranges::any_of(selectedRisker, [&](const auto& risker) { return risker && risker->ID() == risker_id; });
}

// Rebuilds the candidates for the place in IndexAddRisker, which decides the job filter, the
// labour order and the property each row shows. It ends by refreshing the team, so callers need
// not do that themselves.
void UIEntrustDetail::ShowRiskerList() {
  std::vector<Shared<RiskerInfoData>> riskers = commissionData->IsRiskCommission()
                                                    ? PlayerDataManager::S().AllFightRisker()
                                                    : PlayerDataManager::S().AllLifeRisker();
  // Empty entries go first, because the job filter, the sort and the rows all dereference the
  // adventurer without a test.
  std::erase_if(riskers, [](const auto& risker) { return !risker; });
  // A commission that asks for a job takes only those of the job that the place to fill asks for.
  if (commissionData->IsJobLimit()) {
    const int32_t career = commissionData->GetConditionNum(IndexAddRisker);
    std::erase_if(riskers, [career](const auto& risker) { return risker->Info().career() != career; });
  }
  SortCandidates(riskers);
  SetWord(list_hint_, riskers.empty() ? "UI_Commission_NoRisker" : "UI_Commission_SelectRisker");
  candidates_.Show(riskers, [this](RiskerListTableModel& row, const Shared<RiskerInfoData>& risker) {
    // The window must be set before SetData, which reads the commission through it. The tick comes
    // last and is taken from the team, so a reused row does not keep the tick of its former
    // adventurer.
    row.window = this;
    row.OnDragStart = [this](Node& copy) { StartDragRisker(copy); };
    row.OnDragEnd = [this](const Shared<RiskerInfoData>& dropped, Vec2 at) { EndDragRisker(dropped, at); };
    row.SetData(risker, IndexAddRisker);
    row.SetCheck(ContainRisker(risker->ID()));
  });
  UpdateSelectedRisker();
}

// Brings both kinds of place into line with the team, then the expected outcome. Every change to
// selectedRisker has to be followed by this call, directly or through ShowRiskerList, or the
// figures go stale.
void UIEntrustDetail::UpdateSelectedRisker() {
  const auto team = GetSelectedRiskers();
  const bool can_change = IsStartable() && !departing;
  for (int i = 0; i < team_.Count(); ++i) {
    RiskerTeamTableModel& slot = team_[i];
    // The team may be shorter than the row of places; the places beyond its end are shown empty.
    const Shared<RiskerInfoData> risker = i < std::ssize(team) ? team[i] : nullptr;
    // A place whose adventurer is unchanged is left alone, which keeps its figure from being made
    // again. An empty one is set each time, so its empty look is also right on the first showing.
    if (slot.RiskerData != risker || !risker) slot.SetRiskerInfo(risker, can_change);
    // Set outside the test above, because the right to change the team can end while the
    // adventurer stays the same, as when the team departs.
    slot.draggable = can_change && risker;
  }
  for (int i = 0; i < capacities_.Count(); ++i) {
    LifeMultiTeamTableModel& slot = capacities_[i];
    const Shared<RiskerInfoData> risker = i < std::ssize(team) ? team[i] : nullptr;
    if (slot.RiskerData != risker || !risker) slot.SetRiskerInfo(risker, can_change);
    slot.draggable = can_change && risker;
  }
  ShowExpectation();
}

// A full team refuses the newcomer, so whoever is to be replaced must be removed first. Nothing
// here checks whether the adventurer is already chosen; a drag cannot start from a ticked row.
// Only the data and the ticks change, and the caller refreshes the places.
void UIEntrustDetail::AddRisker(const Shared<RiskerInfoData>& risker, int slot) {
  if (!risker || GetRiskerNum() >= commissionData->BasePeopleNum()) return;
  // With an ability for each place, the slot argument is ignored and the selected place is filled,
  // so the right place must be selected before the call.
  if (commissionData->IsMultiCapacity()) {
    if (IndexAddRisker < 0 || IndexAddRisker >= MaxItemNum) return;
    selectedRisker[IndexAddRisker] = risker;
  } else if (slot < 0) {
    // A negative slot means the first empty place. With places 0 and 2 taken, the newcomer goes to
    // 1.
    const auto empty = std::ranges::find(selectedRisker, nullptr);
    if (empty == selectedRisker.end()) return;
    *empty = risker;
  } else if (slot < MaxItemNum) {
    selectedRisker[slot] = risker;
  }
  for (RiskerListTableModel& row : candidates_) {
    if (row.RiskerData && row.RiskerData->ID() == risker->ID()) row.SetCheck(true);
  }
}

// By the id, read first: the adventurer may be given as the very place of the team that this clears.
void UIEntrustDetail::RemoveRisker(const Shared<RiskerInfoData>& risker) {
  if (!risker) return;
  const int64_t id = risker->ID();
  // The place is emptied without moving the others up, so each remaining adventurer keeps the
  // index that an ability or a drop refers to.
  for (auto& chosen : selectedRisker) {
    if (chosen && chosen->ID() == id) chosen = nullptr;
  }
  for (RiskerListTableModel& row : candidates_) {
    if (row.RiskerData && row.RiskerData->ID() == id) row.SetCheck(false);
  }
}

// Both ticking and unticking come through here. Removing leaves the selected place as it was;
// adding to a commission with an ability for each place also moves the selection on.
void UIEntrustDetail::CheckRisker(const Shared<RiskerInfoData>& risker, bool check) {
  if (!check) return RemoveRisker(risker);
  AddRisker(risker, -1);
  if (!commissionData->IsMultiCapacity()) return;
  // The selection moves on to the next place that can still be filled, else back to the first such before it.
  const int count = capacities_.Count(), next = IndexAddRisker + 1;
  // The bound is tested before the array is read. A place that no remaining candidate could fill
  // is not open, so the selection does not land on an empty list.
  const auto open = [&](int slot) { return slot < MaxItemNum && !selectedRisker[slot] && HasRisker(slot); };
  // Only the place directly after is tried, then those before from 0 up. With place 1 of four just
  // filled, that is place 2, then place 0. When none is open, the selection stays.
  if (next < count && open(next)) return OnLifeMultiItemSelected(next);
  for (int slot = 0; slot < IndexAddRisker && slot < count; ++slot) {
    if (open(slot)) return OnLifeMultiItemSelected(slot);
  }
}

void UIEntrustDetail::UncheckRisker(const Shared<RiskerInfoData>& risker) { CheckRisker(risker, false); }

bool UIEntrustDetail::HasRisker(int slot) const {
  const auto riskers = commissionData->IsRiskCommission() ? PlayerDataManager::S().AllFightRisker()
                                                          : PlayerDataManager::S().AllLifeRisker();
  const auto profession = commissionData->GetProfessionLimit(slot);
  return std::ranges::any_of(riskers, [&](const Shared<RiskerInfoData>& risker) {
    // Those already in the team do not count, so the answer changes with every choice. A place
    // without a profession limit accepts any job.
    return risker && IsAvailable(*risker) && !ContainRisker(risker->ID()) &&
           (!profession || risker->Info().career() == profession->ID);
  });
}

void UIEntrustDetail::OnLifeMultiItemSelected(int slot) {
  // The index is stored before the list is shown, because filtering, sorting and the rows'
  // property all read it.
  IndexAddRisker = slot;
  for (LifeMultiTeamTableModel& each : capacities_) each.SetSelected(each.Index == slot);
  ShowRiskerList();
}

// Gives the index of the first place holding the point, or -1 when there is none. Only the kind of
// place this commission uses is searched.
int UIEntrustDetail::SlotAt(Vec2 screen_point) const {
  const auto under = [&](const auto& slots) {
    for (int i = 0; i < slots.Count(); ++i) {
      if (slots[i].Root()->template Get<UiRect>()->ContainsScreenPoint(screen_point)) return i;
    }
    return -1;
  };
  return commissionData->IsMultiCapacity() ? under(capacities_) : under(team_);
}

// The lifted copy stays on the window itself, outside the laid-out panels, in front of everything.
void UIEntrustDetail::StartDragRisker(Node& copy) {
  // The copy hangs under the window instead of the list, so its scale is set afresh; only z is
  // changed in its position, as x and y follow the pointer.
  copy.SetLocalScale(Vec3(1));
  Vec3 at = copy.LocalPosition();
  at.z = kDraggedDepth;
  copy.SetLocalPosition(at);
  itemIndex = -1;
}

// A candidate let go over a place takes it from whoever stood there; anywhere else it takes the first free place.
void UIEntrustDetail::EndDragRisker(const Shared<RiskerInfoData>& risker, Vec2 screen_point) {
  itemIndex = SlotAt(screen_point);
  // Freeing the place first makes room in a full team: with 3 of 3 chosen, a drop on an occupied
  // place leaves 2, and the newcomer fits. A drop elsewhere on a full team changes nothing.
  if (itemIndex >= 0 && itemIndex < MaxItemNum && selectedRisker[itemIndex]) {
    RemoveRisker(selectedRisker[itemIndex]);
  }
  if (GetRiskerNum() < commissionData->BasePeopleNum()) {
    if (commissionData->IsMultiCapacity()) {
      // AddRisker fills the selected place here, so the place under the pointer is selected first.
      // This rebuilds the list, and the dragged row may then show someone else. A drop outside the
      // places fills the one already selected.
      if (itemIndex >= 0 && itemIndex != IndexAddRisker) OnLifeMultiItemSelected(itemIndex);
      CheckRisker(risker, true);
    } else if (itemIndex >= 0 && !selectedRisker[itemIndex]) {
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
                     .SetParent(Root())
                     .SetPosition(place, Vec2(0));
  // The tip hangs under the window's root, and the window keeps hold of it.
  item_tip_ = builder.Build();
}

// A place of the team.

void UIEntrustDetail::RiskerTeamTableModel::OnCreate() {
  OnMouseSingleClick(*this, figure_place, [this] {
    if (window && RiskerData) window->ShowRiskerTip(figure_place, *RiskerData);
  });
  OnMouseDrag(*this, figure_place, [this](DragState state, PointerEvent& event) {
    // Without the right to change the team, or without a figure, the drag does nothing, while a
    // click still shows the tip.
    if (!window || !draggable || !RiskerData || !Character) return;
    if (!LiftSlotFigure(*Character, figure_place, state, event.position)) return;
    // The adventurer and the window are copied first, because the refresh calls SetRiskerInfo on
    // this very place, which replaces RiskerData and destroys the dragged figure.
    const Shared<RiskerInfoData> leaving = RiskerData;
    UIEntrustDetail* owner = window;
    owner->RemoveRisker(leaving);
    owner->UpdateSelectedRisker();
  })->ForwardsToScrollView = false;
}

void UIEntrustDetail::RiskerTeamTableModel::DropFigure() {
  if (Character) Character->GetNode().Destroy();
  Character = nullptr;
}

void UIEntrustDetail::RiskerTeamTableModel::SetRiskerInfo(const Shared<RiskerInfoData>& risker, bool can_change) {
  // Taken before RiskerData is overwritten. A place whose figure could not be made does not count
  // as the same, so the next call tries again.
  const bool same = RiskerData == risker && Character;
  RiskerData = risker;
  draggable = can_change && risker;
  ActiveSelfObject(empty, !risker);
  ActiveSelfObject(property, bool(risker));
  if (!risker) return DropFigure();
  // What a commission of one amount for the whole team asks of each; otherwise the power.
  const CommissionInfoData* commission = window ? window->commissionData.get() : nullptr;
  const auto shown = commission && commission->IsTotalCapacity()
                         ? static_cast<proto::RiskerPropertyType>(commission->GetCapacityType(0))
                         : proto::RPT_Power;
  SetText(power, std::to_string(risker->Item(shown)));
  // The property's number has been refreshed by now; the figure is kept, so it does not scale in a
  // second time.
  if (same) return;
  DropFigure();
  Character = MakeSlotFigure(risker, figure_place);
}

// A place that asks for an ability of its own.

void UIEntrustDetail::LifeMultiTeamTableModel::OnCreate() {
  OnClick(Root()->GetOrAdd<Button>(), [this] {
    if (window && window->IsStartable() && !window->departing) window->OnLifeMultiItemSelected(Index);
  });
  OnMouseSingleClick(*this, figure_place, [this] {
    if (!window) return;
    // A click on a filled place shows who stands there and leaves the selection alone; on an empty
    // one it selects the place, as the button does, while the team can still be changed.
    if (RiskerData) return window->ShowRiskerTip(figure_place, *RiskerData);
    if (window->IsStartable() && !window->departing) window->OnLifeMultiItemSelected(Index);
  });
  OnMouseDrag(*this, figure_place, [this](DragState state, PointerEvent& event) {
    if (!window || !draggable || !RiskerData || !character) return;
    if (!LiftSlotFigure(*character, figure_place, state, event.position)) return;
    const Shared<RiskerInfoData> leaving = RiskerData;
    UIEntrustDetail* owner = window;
    // Unticking does not move the selection, so the place that was being filled stays selected.
    owner->UncheckRisker(leaving);
    owner->UpdateSelectedRisker();
  })->ForwardsToScrollView = false;
}

void UIEntrustDetail::LifeMultiTeamTableModel::SetCapacity(const CommissionInfoData& commission) {
  UITools::SetRiskerProperty(capacity_icon, static_cast<proto::RiskerPropertyType>(commission.GetCapacityType(Index)));
  SetText(capacity_num, std::to_string(commission.GetCapacityNum(Index)));
}

void UIEntrustDetail::LifeMultiTeamTableModel::SetSelected(bool select) {
  selected = select;
  ActiveSelfObject(check, select);
  // The effect is loaded the first time the place is selected and afterwards only shown and
  // hidden.
  if (select && !objChoseEffect) objChoseEffect = ResourcesManager::S().LoadUIEffect(kChoseEffect, effect_place);
  ActiveSelfObject(objChoseEffect, select);
}

// The bar stops at full: 150 against 100 asked, a ratio of 1.5, shows as 1.
void UIEntrustDetail::LifeMultiTeamTableModel::SetRatio(float ratio) { bar->SetValue(std::clamp(ratio, 0.f, 1.f)); }

void UIEntrustDetail::LifeMultiTeamTableModel::DropFigure() {
  if (character) character->GetNode().Destroy();
  character = nullptr;
}

void UIEntrustDetail::LifeMultiTeamTableModel::SetRiskerInfo(const Shared<RiskerInfoData>& risker, bool can_change) {
  const bool same = RiskerData == risker && character;
  RiskerData = risker;
  draggable = can_change && risker;
  ActiveSelfObject(empty, !risker);
  if (!risker) {
    // Only an empty place resets its bar here; the ratio of a filled one has to come through
    // SetRatio.
    SetRatio(0);
    return DropFigure();
  }
  if (same) return;
  DropFigure();
  character = MakeSlotFigure(risker, figure_place);
}

void UIEntrustDetail::RiskerTeamTableModel::SetCommissionShow(int32_t show_id) {
  // The row is kept even when there is no figure to play it.
  showData = FindRow<row::CommissionShow>(show_id);
  if (!showData || !Character) return;
  const std::string gesture =
      ConfigMgrHelp::GetShowAnim(showData->GoToBattleAnimation, showData->GoToBattleAnimationWeight);
  if (gesture.empty()) return;
  // The idle trigger goes out before the gesture. When no gesture is drawn, neither is sent and
  // the figure carries on as it was.
  Character->SetTrigger("Ani_Idle");
  Character->SetTrigger(gesture);
}

// A candidate.

void UIEntrustDetail::RiskerListTableModel::OnCreate() {
  for (int i = 0; i < kMostSkills; ++i) {
    skillItems[i] = MakeOwned<LevelSkillItem>();
    // The row must have children named Skill_0, Skill_1 and so on, one for each of the kMostSkills
    // icons.
    skillItems[i]->Init(game::FindChild<Node>(Root(), fmt::format("Skill_{}", i)));
  }
  OnMouseSingleClick(*this, figure_place, [this] {
    if (window && RiskerData) window->ShowRiskerTip(figure_place, *RiskerData);
  });
  OnMouseDrag(*this, figure_place, [this](DragState state, PointerEvent& event) {
    OnDrag(state, event);
  })->ForwardsToScrollView = false;
}

// Rows are reused, so everything that depends on the adventurer or the commission is set again
// here. The window must be set and the adventurer not null.
void UIEntrustDetail::RiskerListTableModel::SetData(const Shared<RiskerInfoData>& risker, int capacity_index) {
  const bool same = RiskerData == risker && character;
  RiskerData = risker;
  capacityIndex = capacity_index;
  matched = false;
  SetText(level, std::to_string(risker->Level()));
  const CommissionInfoData& commission = *window->commissionData;
  const auto property = commission.IsRiskCommission() || commission.IsCelebrationCommission()
                            ? proto::RPT_Power
                            : static_cast<proto::RiskerPropertyType>(commission.GetCapacityType(capacityIndex));
  SetText(power, std::to_string(risker->Item(property)));
  // Cleared for every commission, so a row reused after a level commission hides the skill icons
  // it showed before.
  levelSkills.clear();
  if (commission.IsLevelCommission()) {
    const auto& ids = risker->Info().level_skills();
    levelSkills = ConfigMgrHelp::GetLevelSkill(std::vector<int32_t>(ids.begin(), ids.end()));
  }
  for (int i = 0; i < kMostSkills; ++i) {
    const bool shown = i < std::ssize(levelSkills) && levelSkills[i];
    skillItems[i]->ActiveItem(shown);
    if (!shown) continue;
    skillItems[i]->SetIcon(levelSkills[i]->Icon);
    skillItems[i]->SetInfo(levelSkills[i]->SkillName, levelSkills[i]->Desc);
    skillItems[i]->SetTipParent(window->Root());
    skillItems[i]->MatchItem(false);
  }
  disableRisker = !window->IsAvailable(*risker);
  grayRisker = disableRisker;
  ActiveSelfObject(state_mark, disableRisker);
  // The state that keeps an adventurer from work goes before a level that is too low, so only one
  // reason is shown when both hold.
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
  // Greying is set even on a kept figure, since the same adventurer may be free for one commission
  // and not for another.
  if (character) character->GrayAvatar(grayRisker);
}

void UIEntrustDetail::RiskerListTableModel::SetCheck(bool check) {
  // The sound plays only when the tick goes from off to on, not when a ticked row is ticked again.
  if (check && !Check) AudioMgr::S().PlaySound(SoundID::ETogChangeClick);
  Check = check;
  ActiveSelfObject(check_mark, check);
  if (check) return;
  for (const Owned<LevelSkillItem>& item : skillItems) item->MatchItem(false);
  matched = false;
}

bool UIEntrustDetail::RiskerListTableModel::MatchSkills(const proto::LevelCommissionResult& result) {
  if (!RiskerData) return false;
  bool any = false;
  for (int i = 0; i < std::ssize(levelSkills) && i < kMostSkills; ++i) {
    if (!levelSkills[i]) continue;
    const bool counters = std::ranges::any_of(result.threaten_pressure(), [&](const auto& pressure) {
      // The result covers the whole team, so a pressure lights an icon only when both the
      // adventurer and the skill match; a teammate with the same skill does not light this row.
      return pressure.risker_id() == RiskerData->ID() && pressure.skill_id() == levelSkills[i]->ID;
    });
    skillItems[i]->MatchItem(counters);
    // The loop goes on after a match, because each icon has to be switched on or off for the new
    // result.
    any = any || counters;
  }
  return any;
}

// A copy of the row follows the pointer, and is let go over the team.
void UIEntrustDetail::RiskerListTableModel::OnDrag(DragState state, PointerEvent& event) {
  if (!window || !RiskerData) return;
  if (state == DragState::Start && (Check || disableRisker || grayRisker || window->departing)) return;
  // A refused start makes no copy, so the rest of that drag is ignored here, even if the row
  // becomes free meanwhile.
  if (state != DragState::Start && !copy) return;
  switch (state) {
    case DragState::Start: {
      copy = Root()->Clone(window->Root());
      // The copy lies under the pointer, so its graphics must not take the hits meant for what is
      // beneath.
      for (const auto graphic : copy->GetAllInTree<Graphic>()) graphic->SetTakesHits(false);
      if (const auto group = copy->Get<CanvasGroup>()) group->SetAlpha(kDraggedAlpha);
      for (const Ref<AvatarUI> figure : copy->GetAllInTree<AvatarUI>()) figure->SetTrigger("Ani_OnDrag");
      // The copy has left the list's layout, so it is given the row's present size explicitly.
      copy->Get<UiRect>()->SetSize(Root()->Get<UiRect>()->Size());
      AudioMgr::S().PlaySound(SoundID::EDragProductInGrid);
      if (OnDragStart) OnDragStart(*copy);
      [[fallthrough]];
    }
    case DragState::DragMoving:
      copy->Get<UiRect>()->MoveToScreenPoint(event.position);
      break;
    case DragState::End: {
      // The copy is gone and the adventurer held separately before OnDragEnd runs, because that
      // call may rebuild the list and give this row another adventurer.
      copy->Destroy();
      copy = nullptr;
      const Shared<RiskerInfoData> dropped = RiskerData;
      if (OnDragEnd) OnDragEnd(dropped, event.position);
      break;
    }
  }
}

}  // namespace game
