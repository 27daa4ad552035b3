/*
 * Runs a panel of filter buttons over a filter object that it does not own. Init must come first,
 * as it binds the controls and stores the filter that the other methods use. Clicks go straight to
 * the filter, and Refresh reads the state back from it to set the check marks, so the panel keeps
 * no copy of what is chosen.
 */
#include "game/risker/windows/roster/adventurer_filter_window.h"

#include <string>
#include <utility>

#include "game/core/log/debuger.h"

namespace game {
namespace {

using F = EAdventureBagFilter;

struct FilterButton {
  const char* path;
  F filter;
  const char* key;
};
// Init finds and labels the buttons by these paths, and Refresh adds "/Select" to reach their
// marks. Work and Free appear twice with the same label, but each layout has its own filter value.
constexpr FilterButton kFilterButtons[] = {
    {"FightLayout/FilterBtnNoJob", F::EF_NoJob, "UI_Filter_NoJob"},
    {"FightLayout/FilterBtnFighter", F::EF_Fighter, "UI_Filter_Fighter"},
    {"FightLayout/FilterBtnWizard", F::EF_Wizard, "UI_Filter_Wizard"},
    {"FightLayout/FilterBtnThief", F::EF_Thief, "UI_Filter_Thief"},
    {"FightLayout/FilterBtnArcher", F::EF_Archer, "UI_Filter_Archer"},
    {"FightLayout/FilterBtnPriest", F::EF_Priest, "UI_Filter_Priest"},
    {"LifeLayout/FilterBtnBuilder", F::EL_Builder, "UI_Filter_Builder"},
    {"LifeLayout/FilterBtnProducer", F::EL_Producer, "UI_Filter_Producer"},
    {"LifeLayout/FilterBtnSalesman", F::EL_Salesman, "UI_Filter_Salesman"},
    {"LifeLayout/FilterBtnFarmer", F::EL_Farmer, "UI_Filter_Farmer"},
    {"LifeLayout/FilterBtnGatherer", F::EL_Gatherer, "UI_Filter_Gatherer"},
    {"LifeLayout/FilterBtnCook", F::EL_Cook, "UI_Filter_Cook"},
    {"LifeWorkLayout/FilterBtnWork", F::EL_Work, "UI_Filter_Work"},
    {"LifeWorkLayout/FilterBtnFree", F::EL_Free, "UI_Filter_Free"},
    {"FightWorkLayout/FilterBtnWork", F::EF_Work, "UI_Filter_Work"},
    {"FightWorkLayout/FilterBtnFree", F::EF_Free, "UI_Filter_Free"},
};

}  // namespace

void AdventurerFilterWindow::Init(Ref<Node> root, AdventurerBagFilterSubSystem& filter, std::function<void()> hidden) {
  // Kept as a plain pointer, so the filter must outlive this window and its click handlers.
  filter_ = &filter;
  hidden_ = std::move(hidden);
  BindControls(root);
  OnClick(close_, [this] { Hide(); });
  OnClick(all_, SoundID::EClick, [this] { filter_->SetFilterBtnCheck(static_cast<int32_t>(F::All)); });
  SetWord(FindChild<Text>("FilterAllBtnLabel"), "UI_Filter_All");
  SetWord(work_label_, "UI_ASSIGN_ZHUANGTAI");
  for (const FilterButton& each : kFilterButtons) {
    // Used below without a null check, so every path in the table must exist in the layout.
    const auto button = FindChild<Button>(each.path);
    SetWord(game::FindChild<Text>(button->GetNode(), "Text"), each.key);
    const F chosen = each.filter;
    OnClick(button, SoundID::EClick, [this, chosen] { filter_->SetFilterBtnCheck(static_cast<int32_t>(chosen)); });
  }
  // Hide also calls the hidden callback, so the callback runs once during Init, before the panel
  // was ever shown, and must cope with that.
  Hide();
}

void AdventurerFilterWindow::Show(RiskerListTabType tab) {
  // Runs before the root is activated, so the marks are already up to date when the panel appears.
  Refresh();
  // All has no layout of its own: it is logged, and the panel opens with the layouts as they were.
  // Any tab other than All and Fight gets the life layouts.
  if (tab == RiskerListTabType::All) {
    Debuger::LogError("Error AdventurerList TabTyp");
  } else {
    const bool fight = tab == RiskerListTabType::Fight;
    fight_layout_->SetActive(fight);
    fight_work_layout_->SetActive(fight);
    life_layout_->SetActive(!fight);
    life_work_layout_->SetActive(!fight);
    SetWord(career_label_, fight ? "UI_Recuit_Job_NoColon" : "UI_Filter_GoodAt");
  }
  Root()->SetActive(true);
}

void AdventurerFilterWindow::Hide() {
  if (Root()) Root()->SetActive(false);
  // Called on every Hide, even if the panel was already hidden or has no root.
  if (hidden_) hidden_();
}

bool AdventurerFilterWindow::IsShown() const { return Root() && Root()->IsSelfActive(); }

void AdventurerFilterWindow::Refresh() {
  all_mark_->SetActive(filter_->IsCheck(F::All));
  for (const FilterButton& each : kFilterButtons) {
    // A button without a Select node is simply passed over, unlike in Init, where the button
    // itself is required.
    if (const auto mark = FindChild<Node>(std::string(each.path) + "/Select"))
      mark->SetActive(filter_->IsCheck(each.filter));
  }
}

}  // namespace game
