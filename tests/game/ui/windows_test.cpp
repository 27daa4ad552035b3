/*
 * Drives the window manager with small probe windows and checks stacking, closing, input blocking,
 * lifecycle hooks, queued notices and feature locks. The tests tap by node path or at a raw point,
 * then step frames, because much of the manager's work shows only after a step. A window handle
 * turns false once its window is destroyed, so the tests keep handles and read them as booleans to
 * see what has closed. Tests that provoke errors take them out of the log themselves.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/log/debuger.h"
#include "game/net/call.h"
#include "game/ui/base/feature_locks.h"
#include "game/ui/input/masks.h"
#include "ui_fixture.h"

namespace test {

REGISTER_WINDOW(ProbeA);
REGISTER_WINDOW(ProbeB);
REGISTER_WINDOW(ProbeC);
REGISTER_WINDOW(ProbeBox);
REGISTER_TIP(ProbeTip, "ProbeTip");

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vec2 kOutside{30, 30};

class Windows : public UiTest {};

int OrderOf(const UUIWindow& window) { return window.GetRootCanvas()->SortingOrder(); }

TEST_F(Windows, PagesStackAndGoingBackShowsTheOneBelow) {
  const auto a = Open<ProbeA>(WindowType::Navigation);
  const auto b = Open<ProbeB>(WindowType::Navigation);
  const auto c = Open<ProbeC>(WindowType::Navigation);
  const auto box = Open<ProbeBox>(WindowType::ConfirmBox);
  // Pages stand 5 apart from 105 on, while the box gets 1005, far above all three pages.
  EXPECT_THAT((std::vector{OrderOf(*a), OrderOf(*b), OrderOf(*c), OrderOf(*box)}), ElementsAre(105, 110, 115, 1005));
  EXPECT_FALSE(Manager().IsNoCovered<ProbeC>());
  EXPECT_EQ(Manager().GetTranByNamePath("ProbeBox/Frame/Pad"), box->pad);

  box->OnClick(box->ok, [&] { box->HideWindow(); });
  c->OnClick(c->ok, [&] { c->GoBack(); });
  ui.Tap("ProbeBox/Ok");
  Step();
  EXPECT_TRUE(Manager().IsNoCovered<ProbeC>());
  StepSeconds(0.3);  // the box's closing tap guards its spot for as long as a double tap takes
  ui.Tap("ProbeC/Ok");
  Step();
  EXPECT_FALSE(c);
  EXPECT_TRUE(ui.IsShown("ProbeB"));
  EXPECT_FALSE(ui.IsShown("ProbeA"));
  // Going back uncovers B with the order it had; it is not numbered anew.
  EXPECT_EQ(OrderOf(*b), 110);

  // A is spared by name and becomes the current page, though B had covered it.
  Manager().TryToHideAllWindowByExcpet(false, {"ProbeA"});
  Step();
  EXPECT_FALSE(b);
  EXPECT_EQ(Manager().GetCurrentNavigationWindow().get(), a.get());
}

TEST_F(Windows, ATapOutsideClosesOnlyAfterTheGuardTimeAndTheAnimation) {
  const auto window = Manager().TryToCreateWindow<ProbeA>();
  window->ShowAsDialog(true);
  Settle();
  // This tap comes too early and is dropped, not postponed: 0.3 s later the window still stands.
  TapAt(kOutside);
  StepSeconds(0.3);
  ASSERT_TRUE(window);

  ui.Tap("ProbeA/Pad");
  // The test never reports an end to this animation; after 2.1 s of stepping a tap outside counts
  // again.
  window->OnAnimBegin();
  TapAt(kOutside);
  StepSeconds(2.1);
  ASSERT_TRUE(window);
  TapAt(kOutside);
  Step();
  EXPECT_FALSE(window);
}

TEST_F(Windows, AMaskedRequestBlocksTapsUntilItEndsAndMayOutliveItsWindow) {
  LogInAs("ada");
  const auto window = Open<ProbeA>();
  const Vec2 ok = ui.Reach("ProbeA/Ok");
  std::vector<bool> was_there;
  // Taps while the answer is held back, so the click must not arrive. The callback owns a copy of
  // the window handle but writes to was_there by reference, so the test has to outlast both
  // callbacks.
  const auto ask = [&] {
    server.Hold<proto::C2S_Test>();
    Call(proto::C2S_Test(), kMasked | kNoErrorTip, [&, window](const auto&) { was_there.push_back(bool(window)); });
    TapAt(ok);
  };

  ask();
  EXPECT_EQ(window->ok_clicks, 0);
  server.Release();
  FinishRequests();
  TapAt(ok);
  EXPECT_EQ(window->ok_clicks, 1);

  ask();
  EXPECT_EQ(window->ok_clicks, 1);
  window->HideWindow();
  // Nobody releases the second answer. The request must still end and call back, now with a dead
  // handle, hence the false.
  ASSERT_TRUE(StepUntil([&] { return was_there.size() == 2; }, 300));
  EXPECT_THAT(was_there, ElementsAre(true, false));
  EXPECT_FALSE(Manager().IsInputBlocked());
  log.TakeErrors();
}

TEST_F(Windows, ADelayedMaskThatIsLiftedInTimeNeverShows) {
  Manager().MaskEvent(0.5f, "slow");
  Manager().UnMaskEvent(0);
  Manager().MaskEvent(0.5f, "slower");
  // The second mask waits its own 0.5 s: at 0.4 s input is still free, at 0.6 s it is blocked.
  StepSeconds(0.4);
  EXPECT_FALSE(Manager().IsInputBlocked());
  StepSeconds(0.2);
  EXPECT_TRUE(Manager().IsInputBlocked());
}

TEST_F(Windows, OnlyTheEnabledRectangleReacts) {
  const auto window = Open<ProbeA>();
  const Vec2 other = ui.Reach("ProbeA/Other");
  Manager().SetEnableRect(window->ok->Rect(), "Tap OK first");
  const Vec4 ok = CalcRect(window->ok);
  // CalcRect gives two opposite corners, (x, y) and (z, w). With {10, 20, 110, 60} the view starts
  // at (10, 60) and measures 100 by 40.
  Manager().SetRectView({ok.x, ok.w}, {ok.z - ok.x, ok.w - ok.y});
  TapAt(other);
  TapAt(other);
  ui.Tap("ProbeA/Ok");
  EXPECT_EQ(window->other_clicks, 0);
  EXPECT_EQ(window->ok_clicks, 1);
  EXPECT_THAT(ui.TextsOf("Top"), ElementsAre("Tap OK first"));
  StepSeconds(0.5);
  Screenshot("windows_enabled_rect");

  // With the enabled control gone the restriction must end too, or no other control could be
  // reached again.
  window->ok->GetNode().DestroyNow();
  Step();
  ui.Tap("ProbeA/Other");
  EXPECT_EQ(window->other_clicks, 1);
}

TEST_F(Windows, AnOverriderTakesAControlOverUntilItIsDestroyed) {
  const auto window = Open<ProbeA>();
  const auto overrider = window->ok->GetNode().Add<PointerEventOverrider>();
  std::vector<int> clicks_seen;
  overrider->onPointerClick.Connect(*window, [&] { clicks_seen.push_back(window->ok_clicks); });
  ui.Tap("ProbeA/Ok");
  overrider->EnableInvoke = true;
  ui.Tap("ProbeA/Ok");
  overrider->DestroyNow();
  ui.Tap("ProbeA/Ok");
  // The first tap reaches only the overrider, which sees 0 clicks. With EnableInvoke the control's
  // own click runs before the callback, which sees 1. The third tap, after the overrider is gone,
  // makes 2 clicks and no callback.
  EXPECT_THAT(clicks_seen, ElementsAre(0, 1));
  EXPECT_EQ(window->ok_clicks, 2);
}

TEST_F(Windows, HooksMayOpenAndCloseWindows) {
  const auto a = Manager().TryToCreateWindow<ProbeA>();
  // Opens and closes windows from inside the manager's own calls: A's show hook makes B and hides
  // A, B closes itself before it shows, and both destroy hooks open another window.
  a->on["show"] = [&] {
    const auto b = Manager().TryToCreateWindow<ProbeB>();
    // Captured by value, since the variable b ends with the enclosing hook.
    b->on["before"] = [b] { b->HideWindow(false, true); };
    b->on["destroy"] = [] { Manager().TryToCreateWindow<ProbeC>()->ShowAsNavigationWindow(); };
    b->ShowAsDialog();
    a->HideWindow();
  };
  a->on["hide"] = [] { Manager().HideAllWindow(); };
  a->on["destroy"] = [] { Manager().TryToCreateWindow<ProbeA>()->ShowAsConfirm(); };
  a->ShowWindow();
  Step(4);
  EXPECT_FALSE(a);
  // These are the hooks of the second A, opened by the destroy hook of the first.
  EXPECT_THAT(Manager().GetUIWindow<ProbeA>()->hooks, ElementsAre("before", "show"));
  EXPECT_FALSE(Manager().GetUIWindow<ProbeB>());
  EXPECT_TRUE(Manager().GetUIWindow<ProbeC>()->IsVisable());  // opened after all had been hidden
}

TEST_F(Windows, NotifyWindowsTakeTurnsAndAMissingTemplateIsDropped) {
  struct ProbeWithoutTemplate : ProbeWindow {};
  const ShowWindowParams notify{WindowType::Notify};
  std::optional<WindowState> state_in_callback;
  Manager().BlockNotifyWindows(1);
  Manager().ShowWindowsAsync<ProbeWithoutTemplate>({}, notify);
  Manager().ShowWindowsAsync<ProbeA>([&](ProbeA& window) { state_in_callback = window.State(); }, notify);
  Manager().ShowWindowsAsync<ProbeB>({}, notify);
  StepSeconds(0.9);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("ProbeWithoutTemplate")));
  EXPECT_FALSE(state_in_callback);
  StepSeconds(0.5);
  // The callback runs before the window is shown, so it still reads NONE. At 0.9 s the block of 1
  // held everything back; at 1.4 s A has its turn and B waits for A to hide.
  EXPECT_EQ(state_in_callback, WindowState::NONE);
  EXPECT_FALSE(ui.IsShown("ProbeB"));
  Manager().TryToHideWindow<ProbeA>();
  Step(2);
  EXPECT_TRUE(ui.IsShown("ProbeB"));
}

TEST_F(Windows, AWindowKnownByNameShowsAsAskedAndAnUnmadeOneChangesNothing) {
  // WType is left out here, and the window comes up as Navigation.
  const auto page = Manager().TryToShowWindowByName("ProbeA", {.AutoClose = true, .Masked = true});
  Manager().ShowWindowsAsync("ProbeB", {}, {.WType = WindowType::Dialog});
  Settle();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->WType(), WindowType::Navigation);
  EXPECT_TRUE(page->ShowMask());
  const auto box = Manager().GetUIWindow<ProbeB>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->WType(), WindowType::Dialog);
  box->HideWindow();
  Step();
  StepSeconds(0.5);
  TapAt(kOutside);
  Step();
  EXPECT_FALSE(page) << "a tap outside closes it";

  Global<DebugerConfig>().LogSwitch = true;
  std::vector<std::string> warnings;
  // Declared after warnings, so it is destroyed before the vector its lambda writes to.
  const engine::LogListener listener{[&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::kWarning && line.find("ProbeUnmade") != line.npos) warnings.emplace_back(line);
  }};
  const auto before = Manager().NavigationList();
  // Two rounds of three calls ask six times for the name, yet only one warning may appear.
  for (int again = 0; again < 2; ++again) {
    EXPECT_FALSE(Manager().TryToShowWindowByName("ProbeUnmade"));
    EXPECT_FALSE(Manager().TryToCreateWindowByName("ProbeUnmade"));
    Manager().ShowWindowsAsync("ProbeUnmade");
    Step(2);
  }
  EXPECT_EQ(warnings.size(), 1) << "said once";
  EXPECT_EQ(Manager().NavigationList(), before);
  EXPECT_FALSE(Manager().GetUIWindowByName("ProbeUnmade"));
}

TEST_F(Windows, AWindowShownTwiceHoldsThe3DCameraOnce) {
  const auto window = Manager().TryToCreateWindow<ProbeA>();
  window->RType = RenderType::_3D;
  // Shown twice but hidden once: a plain count of shows would leave the camera on.
  window->ShowWindow().ShowWindow();
  Settle();
  ui.Tap("ProbeA/Ok");
  EXPECT_TRUE(Manager().UI3DCamera()->IsEnabled());
  window->HideWindow();
  EXPECT_FALSE(Manager().UI3DCamera()->IsEnabled());
}

TEST_F(Windows, OpenWindowsFollowTheScreensShape) {
  const auto window = Open<ProbeA>();
  Screen::SetSize({1680, 720});
  Step();
  // The same open window must adapt each time: 1680 by 720 is about 2.33 wide and gives 1, 1024 by
  // 768 is about 1.33 and gives 0.
  EXPECT_EQ(window->GetCanvasScaler()->Match(), 1);
  Screen::SetSize({1024, 768});
  Step();
  EXPECT_EQ(window->GetCanvasScaler()->Match(), 0);
}

TEST_F(Windows, AMissingControlIsNamedWithItsWindow) {
  // Both faults of this template, an Ok of the wrong kind and no Rows, must land in one logged
  // line.
  WriteAsset("UIWindows/ProbeA.xml", R"(<Screen><Image name="Ok"/></Screen>)");
  EXPECT_FALSE(Manager().TryToCreateWindow<ProbeA>());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("ProbeA"), HasSubstr("\"Ok\" is of another kind"),
                                                  HasSubstr("\"Rows\" is missing"))));
  EXPECT_FALSE(ui.IsShown("ProbeA"));
}

TEST_F(Windows, ALockedFeatureHidesOrGreysItsParts) {
  const auto window = Open<ProbeA>();
  row::Open feature;
  // The three lists are read side by side by index: Other in ProbeA has type 1 and is hidden, Ok
  // has type 2 and stays visible but ignores taps. ProbeB's entry has type 0, and the call for it
  // returns false.
  feature.UINames.assign({"ProbeA", "ProbeA", "ProbeB"});
  feature.Paths.assign({"Other", "Ok", ""});
  feature.HideType.assign({1, 2, 0});
  EXPECT_TRUE(ApplyFeatureLock(feature, *window, LockedElement::kWindow));
  ui.Tap("ProbeA/Ok");
  EXPECT_EQ(window->ok_clicks, 0);
  EXPECT_FALSE(ui.IsShown("ProbeA/Other"));
  EXPECT_FALSE(ApplyFeatureLock(feature, *Open<ProbeB>(), LockedElement::kWindow));
}

}  // namespace
}  // namespace test
