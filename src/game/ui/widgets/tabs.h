#pragma once

#include "engine/canvas/controls/toggle.h"
#include "game/core/prelude.h"

// A tab bar with a page for each tab, wired on a window's template.
namespace game::tabs {

class Tab;
class TabGroup;

// Told of every click on a tab, with the click.
using PointerTabFunc = std::function<void(Tab&, PointerEvent&)>;

// What a tab shows while it is on.
class Page : public Component {
 public:
  bool IsOn() const { return isOn; }
  void SetIsOn(bool on);

  bool isOn = false;
  FIELDS(isOn)
};

// A toggle that shows its page while it is on. A click also makes it the current tab of its group, even when it stays
// as it was.
class Tab : public Toggle {
 public:
  // The subscriptions end with their owner.
  void AddTabClickEvent(const Object& owner, PointerTabFunc on_click) {
    onTabClick.Connect(owner, std::move(on_click));
  }
  void RemoveTabClickEvent(const Object& owner) { onTabClick.Disconnect(owner); }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnPointerClick(PointerEvent& event) override;

  Ref<Page> m_Page;
  std::string m_Tag;
  Ref<TabGroup> tabGroup;
  Signal<Tab&, PointerEvent&> onTabClick;
  FIELDS_AFTER(Toggle, m_Page, m_Tag)

 private:
  void FollowPage(bool on);
};

// A toggle group that keeps its tabs in the order in which they came, and knows the current one.
class TabGroup : public ToggleGroup {
 public:
  // With `as_toggle`, it joins the group's toggles as well.
  void RegisterTab(Tab& tab, bool as_toggle);
  void UnregisterTab(Tab& tab, bool as_toggle);
  void AddSingleTabClickEvent(Ref<Tab> tab, const Object& owner, PointerTabFunc on_click);
  void RemoveSingleTabClickEvent(Ref<Tab> tab, const Object& owner);
  // Those registered by now; later ones are not told.
  void AddTabsClickEvent(const Object& owner, const PointerTabFunc& on_click);
  void RemoveTabsClickEvent(const Object& owner);
  // The callback is called also for no tab.
  void TurnTabOn(Ref<Tab> tab, const std::function<void(Ref<Tab>)>& on_turned = {});
  // The first registered tab of that tag, or none.
  void TurnTabOn(std::string_view tag, const std::function<void(Ref<Tab>)>& on_turned = {});
  static void SetTabTag(std::string_view tag, Tab& tab) { tab.m_Tag = tag; }

  Ref<Tab> CurTab() const { return m_CurTab; }
  const std::vector<Ref<Tab>>& Tabs() const { return tabs_; }

  Ref<Tab> m_CurTab;

 private:
  std::vector<Ref<Tab>> tabs_;
};

}  // namespace game::tabs
