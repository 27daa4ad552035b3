/*
 * Ties toggles to pages and keeps a group's list of tabs. An enabled tab finds its group,
 * registers there and listens to its own `changed` signal, which turns its page on or off. Clicks
 * and `TurnTabOn` both set the group's current tab, but at different moments relative to their
 * listeners.
 */
#include "game/ui/widgets/tabs.h"

#include "engine/scene/component_type.h"

namespace game::tabs {

REGISTER_COMPONENT(Page);
REGISTER_COMPONENT(Tab);
REGISTER_COMPONENT(TabGroup);

void Page::SetIsOn(bool on) {
  isOn = on;
  if (GetNode().IsSelfActive() != on) GetNode().SetActive(on);
}

void Tab::OnEnabled() {
  Toggle::OnEnabled();
  if (const Ref<ToggleGroup> group = Group()) {
    // Null when the toggle belongs to a plain group; the tab then works without registering.
    tabGroup = group.As<TabGroup>();
    if (tabGroup) tabGroup->RegisterTab(*this, /*as_toggle=*/false);
  }
  changed.Connect(*this, [this](bool on) { FollowPage(on); });
}

void Tab::OnDisabled() {
  Toggle::OnDisabled();
  // Ends the connection made on enabling, so enabling again does not make a second one.
  changed.Disconnect(*this);
  if (tabGroup) tabGroup->UnregisterTab(*this, /*as_toggle=*/false);
}

void Tab::OnPointerClick(PointerEvent& event) {
  Toggle::OnPointerClick(event);
  if (onTabClick.HasListeners()) onTabClick.Emit(*this, event);
  // Set after the click listeners have run, so during `onTabClick` the group still names the
  // previous tab.
  if (tabGroup) tabGroup->m_CurTab = Ref(this);
}

void Tab::FollowPage(bool on) {
  if (m_Page) m_Page->SetIsOn(on);
}

void TabGroup::RegisterTab(Tab& tab, bool as_toggle) {
  if (as_toggle) tab.SetGroup(Ref<ToggleGroup>(this));
  // A tab already listed keeps its place.
  if (std::ranges::find(tabs_, Ref<Tab>(tab)) == tabs_.end()) tabs_.emplace_back(tab);
}

void TabGroup::UnregisterTab(Tab& tab, bool as_toggle) {
  if (as_toggle && tab.Group() == this) tab.SetGroup({});
  std::erase(tabs_, Ref<Tab>(tab));
}

void TabGroup::AddSingleTabClickEvent(Ref<Tab> tab, const Object& owner, PointerTabFunc on_click) {
  if (tab) tab->AddTabClickEvent(owner, std::move(on_click));
}

void TabGroup::RemoveSingleTabClickEvent(Ref<Tab> tab, const Object& owner) {
  if (tab) tab->RemoveTabClickEvent(owner);
}

void TabGroup::AddTabsClickEvent(const Object& owner, const PointerTabFunc& on_click) {
  for (const Ref<Tab>& tab : tabs_) AddSingleTabClickEvent(tab, owner, on_click);
}

void TabGroup::RemoveTabsClickEvent(const Object& owner) {
  for (const Ref<Tab>& tab : tabs_) RemoveSingleTabClickEvent(tab, owner);
}

void TabGroup::TurnTabOn(Ref<Tab> tab, const std::function<void(Ref<Tab>)>& on_turned) {
  // Set before the toggle changes, so whoever hears of the change finds the new tab here. A null
  // tab clears it and switches no toggle.
  m_CurTab = tab;
  if (tab) tab->SetOn(true);  // the group switches the others off
  if (on_turned) on_turned(tab);
}

void TabGroup::TurnTabOn(std::string_view tag, const std::function<void(Ref<Tab>)>& on_turned) {
  const auto found = std::ranges::find_if(tabs_, [&](const Ref<Tab>& tab) { return tab && tab->m_Tag == tag; });
  TurnTabOn(found == tabs_.end() ? Ref<Tab>() : *found, on_turned);
}

}  // namespace game::tabs
