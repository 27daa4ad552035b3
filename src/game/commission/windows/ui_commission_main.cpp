/*
 * Shows the battle commissions as a sorted list with two tabs, a count of daily rewards and an
 * item tip. UpdateCommission fetches the list and SetCommissionData sorts it, keeps it in source_
 * by index and fills the rows from there. Each update then only refreshes the times on the rows,
 * so a change in the commissions themselves needs UpdateCommission again. Showing the window turns
 * the application's gesture events off, and hiding it turns them on.
 */
#include "game/commission/windows/ui_commission_main.h"

#include <algorithm>

#include "game/commission/commission_info_data.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/ui/ui_tools.h"
#include "game/ui/widgets/graphics/ui_mask_clip.h"

namespace game {
namespace {

// How far above the tapped place the item tip stands.
constexpr float kTipRise = 60;

}  // namespace

REGISTER_WINDOW(UICommissionMain);

void CommissionComDataSource::ScrollCellContent(CommissionComItem& row, int index) const {
  // Uses find, so an index without an entry hands the row a null commission and adds nothing to
  // the map.
  const auto found = rows_.find(index);
  row.ScrollCellContent(index, found != rows_.end() ? found->second : nullptr);
}

void UICommissionMain::InitModel() {
  OnClick(close_, [this] { HideWindow(); });
  OnClick(tip_close_, [this] { HideItemTip(); });
  tab_list_ = {tab_fight_, tab_life_};
  const std::array<std::string_view, 2> labels = {"UI_Risker_Race_Rectnt_Fight", "UI_Risker_Job_Life"};
  for (int index = 0; index < std::ssize(tab_list_); ++index) {
    SetWord(tab_list_[index], labels[index]);
    AddListener(*this, tab_list_[index], [this, index](bool on) {
      // Switching tabs also reports the one that goes off; only the one that comes on counts.
      if (on) TabClick(index);
    });
  }
  // Scrolling moves the rows, so the clip of each picture has to be worked out again. A row
  // without one is passed over.
  scroll_->scrolled.Connect(*this, [this](Vec2) {
    for (const CommissionComItem& row : rows_) {
      if (const Ref<UIMaskClip> clip = row.FindChild<UIMaskClip>("ImgPicture")) clip->RefreshMaskClip();
    }
  });
  if (UIRedFlagTools::FightCommissionNewFlag()) UIRedFlagTools::ClearFightCommissionNewFlag();
  HideItemTip();
}

void UICommissionMain::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::Storage);
  SetMoreReward();
  TabClick(kFightTab);
  UpdateCommission();
  ActiveSelfObject(more_reward_, false);
  // Must be paired with OnHide, or gestures would stay off after the window has gone.
  UAppliaction::S().EnableGestureEvent = false;
  OpenUIPanelAnim(base_panel_);
}

void UICommissionMain::OnHide() {
  UAppliaction::S().EnableGestureEvent = true;
  UUIAutoGenWindow::OnHide();
}

void UICommissionMain::OnUpdate() {
  for (CommissionComItem& row : rows_) row.UpdateTimes();
}

void UICommissionMain::OnUpdateUIData() { SetMoreReward(); }

void UICommissionMain::OnUpdateLanaguage() {
  SetWord(title_, "UI_Commission_MainTitle");
  for (CommissionComItem& row : rows_) row.UpdateLanguage();
}

void UICommissionMain::UpdateCommission() {
  // Held in a named variable because SetCommissionData takes a reference and sorts in place.
  CommissionList list = CommissionManager::S().GetAllBattleCommissions();
  SetCommissionData(list);
}

void UICommissionMain::OpenTribe(int32_t) { curTab = CommissionTab::tCity; }
void UICommissionMain::OpenCity(int32_t) { curTab = CommissionTab::tCity; }

void UICommissionMain::SetCommissionData(CommissionList& list) {
  // Changes the order of the caller's own list. The sort is stable, so commissions that tie on
  // every rule keep the order they came in.
  std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return SortCommission(*a, *b); });
  CommissionComDataSource::Rows rows;
  for (int index = 0; index < std::ssize(list); ++index) rows[index] = list[index];
  source_.emplace(std::move(rows), static_cast<int>(list.size()));
  rows_.SetCount(source_->Count());
  for (CommissionComItem& row : rows_) {
    // Set before the row is filled, so that the row knows its window from the start.
    row.window = this;
    source_->ScrollCellContent(row, row.Index());
  }
  scroll_->StopMovement();
}

// Copies what is not an explore commission, in the same order, and leaves the given list as it
// was.
CommissionList UICommissionMain::GetList(const CommissionList& list) {
  CommissionList found;
  std::ranges::copy_if(list, back_inserter(found), [](const auto& commission) {
    return !CommissionManager::S().IsExploreCommission(commission->ConfigId());
  });
  return found;
}

// Each rule after the first decides only when one of the two has its property and the other has not.
bool UICommissionMain::SortCommission(const CommissionInfoData& a, const CommissionInfoData& b) {
  // The lower recommend type goes first, before any state is looked at.
  if (a.RecommendType() != b.RecommendType()) return a.RecommendType() < b.RecommendType();
  const std::array<bool (CommissionInfoData::*)() const, 4> rules = {
      &CommissionInfoData::CanReward, &CommissionInfoData::IsCommissionDoingExitOrder,
      &CommissionInfoData::IsStartOrDoingOrder, &CommissionInfoData::IsDeleted};
  for (const auto rule : rules) {
    const bool in_a = (a.*rule)(), in_b = (b.*rule)();
    // The first rule that both meet ends the search, and the commission type decides. If both can
    // be rewarded and only one is deleted, the deletion no longer matters. So a commission ranks
    // by the first rule it meets, which keeps the order consistent for the sort.
    if (in_a && in_b) break;
    if (in_a != in_b) return in_a;
  }
  return a.CommissionType() < b.CommissionType();
}

void UICommissionMain::TabClick(int index) {
  // The life tab only brings a notice: cur_tab_index_ keeps its value and the list stays.
  if (index == kLifeTab) {
    // Give the chosen tab back its look, which the tap took.
    if (cur_tab_index_ >= 0 && cur_tab_index_ < std::ssize(tab_list_)) tab_list_[cur_tab_index_]->SetOnSilently(true);
    return UUITipDrawer::S().ShowNotifyWord("UI_MessageBox_Function_NotOpen");
  }
  cur_tab_index_ = index;
  // Set silently, because a reported change would reach the listener and call TabClick again.
  for (int i = 0; i < std::ssize(tab_list_); ++i) tab_list_[i]->SetOnSilently(i == index);
}

void UICommissionMain::SetMoreReward() {
  const int32_t times = Constants()->Daily_Reward_Times;
  // Shows what is left, then the limit: 5 a day with 2 used gives 3 and 5.
  SetWord(more_reward_, "UI_Commission_DailyReward", times - CommissionManager::S().MultiRewardCount(), times);
}

void UICommissionMain::ShowItemTip(Ptr<const row::Item> item, AnyNode place) {
  if (!item || !place) return;
  SetWord(tip_text_, item->Name);
  SetWord(tip_desc_, item->Desc);
  ActiveSelfObject(item_tip_, true);
  ActiveSelfObject(tip_close_, true);
  const Vec3 corner = place->Get<UiRect>()->WorldCorners()[1];
  // The tip is placed in steps: onto a corner of the tapped place, then up by kTipRise, then up by
  // its own height. The height is read only after the layout is rebuilt, since it depends on the
  // new texts. A tip 120 high ends 180 above the corner.
  item_tip_->GetNode().SetPosition(corner);
  item_tip_->SetAnchoredPosition(item_tip_->AnchoredPosition() + Vec2(0, kTipRise));
  RebuildLayoutNow(item_tip_->GetNode());
  item_tip_->SetAnchoredPosition(item_tip_->AnchoredPosition() + Vec2(0, item_tip_->Size().y));
}

// The tip and its close button go on and off together, so the button does not catch taps without a
// tip.
void UICommissionMain::HideItemTip() {
  ActiveSelfObject(item_tip_, false);
  ActiveSelfObject(tip_close_, false);
}

}  // namespace game
