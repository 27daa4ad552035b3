/*
 * Supplies windows that record their show, hide and destroy hooks by name and run whatever action
 * a test has set for each, and a fixture that opens them. Open creates a window, shows it under
 * the requested type and then steps 0.3 seconds, so a test starts after the block that follows a
 * creation. Clicks on the two buttons land in counters bound in InitModel.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/ui/window.h"
#include "support/engine/ui_driver.h"
#include "support/game/network_harness.h"

namespace test {

using namespace game;

struct ProbeRow : UITableItem {
  Control<Text> label{this, "Label"};
};

// Notes its hooks, and runs what a test gives it for each.
class ProbeWindow : public UUIAutoGenWindow {
 public:
  Control<Button> ok{this, "Ok"};
  Control<Button> other{this, "Other"};
  Control<Node> pad{this, "Pad"};
  Control<ScrollView> list{this, "List"};
  UITableManager<ProbeRow> rows{this, "Rows"};

  int ok_clicks = 0;
  int other_clicks = 0;
  std::map<std::string, UIAction> on;
  std::vector<std::string> hooks;

 private:
  // The name is recorded before the action runs, so an action that reads hooks finds its own entry
  // last. Asking contains first keeps operator[] from adding an empty action and calling it.
  void Note(const std::string& hook) {
    hooks.push_back(hook);
    if (on.contains(hook)) on[hook]();
  }
  void InitModel() override {
    OnClick(ok, SoundID::EClickOK, [this] { ++ok_clicks; });
    OnClick(other, [this] { ++other_clicks; });
  }
  // Noted ahead of the base class's work, while the other three hooks are noted after theirs.
  bool OnBeforeShow() override { return Note("before"), UUIAutoGenWindow::OnBeforeShow(); }
  void OnShow() override { UUIWindow::OnShow(), Note("show"); }
  void OnHide() override { UUIWindow::OnHide(), Note("hide"); }
  void OnDestory() override { UUIWindow::OnDestory(), Note("destroy"); }
};

class ProbeA : public ProbeWindow {};
class ProbeB : public ProbeWindow {};
class ProbeC : public ProbeWindow {};
class ProbeBox : public ProbeWindow {};

struct ProbeTip : UUITip {
  Control<Text> label{this, "Label"};
  UITableManager<ProbeRow> rows{this, "Rows"};

  void OnCreate() override {}
};

class UiTest : public NetworkTest {
 protected:
  static UUIManager& Manager() { return UUIManager::S(); }

  // Steps past the block that follows a creation.
  void Settle() { StepSeconds(0.3); }

  template <class T>
  Ref<T> Open(WindowType type = WindowType::Window) {
    const Ref<T> window = Manager().TryToCreateWindow<T>();
    type == WindowType::Navigation ? window->ShowAsNavigationWindow() : window->DoShow(type, false);
    Settle();
    return window;
  }

  UiDriver ui{*this};
};

}  // namespace test
