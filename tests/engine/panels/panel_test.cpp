/*
 * Checks panels whose controls are drawn by a callback that runs again for each frame. A control
 * reports its outcome as a return value or through a reference, so the tests keep clicks, texts,
 * places and scroll positions in local variables that the callback captures. Show connects the
 * callback in the name of the owner node, and drawing stops when that node is destroyed. Tests
 * then send pointer and key input, or compare single pixels of a picture.
 */
#include "engine/panels/panel.h"

#include "engine/base/global.h"
#include "engine/canvas/events.h"
#include "engine/panels/panel_skin.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "support/engine/engine_harness.h"

namespace test {
namespace {

using namespace engine;

class Panels : public EngineTest {
 protected:
  void Show(std::function<void(Panel&)> show) {
    Panel::Showing().Connect(*owner, std::move(show));
    // Lets the callback run before the test goes on, so that the controls are in place when input
    // arrives.
    Step(2);
  }
  // Panel rectangles count y down from the top and the pointer counts it up from the bottom. On a
  // screen 600 high, 20 from the top is 580.
  static Vec2 FromTop(float x, float y) { return {x, Screen::Size().y - y}; }

  Ref<Node> owner = Node::Create("console");
};

TEST_F(Panels, ControlsTakeClicksAndTextAndAWindowCanBeDragged) {
  const UiEvents& events = Global<UiEvents>();
  int clicks = 0;
  std::string text;
  PanelRect place{400, 100, 300, 200};
  Show([&](Panel& panel) {
    // The label changes with each click, and the button has to remain the same control for all
    // that.
    clicks += panel.Button({0, 0, 100, 40}, clicks % 2 ? "日志关" : "日志开");
    panel.Window("Console", place, [&] { panel.TextField(text); });
  });
  TapAt(FromTop(50, 20));
  EXPECT_TRUE(events.IsPointerOverUi());
  // Right of the button, which ends at 100, and outside the window, so the click reaches neither.
  TapAt(FromTop(150, 20));
  EXPECT_FALSE(events.IsPointerOverUi());
  EXPECT_EQ(clicks, 1);

  TapAt(FromTop(500, 140));
  Type("城堡 ok!");
  PressKey(Key::kBackspace);
  EXPECT_EQ(text, "城堡 ok");
  // Takes the window by the strip along its top, 10 below the edge. The movement of (100, 50) is
  // written back to place, which the callback passes in again for the next frame.
  Drag(FromTop(500, 110), FromTop(600, 160));
  EXPECT_EQ(Vec2(place.x, place.y), Vec2(500, 150));
}

TEST_F(Panels, AreDrawnUntilTheirOwnerGoesAndSurviveAnException) {
  Vec2 scroll;
  bool on = true;
  Show([&](Panel& panel) {
    // The stray byte is not valid UTF-8 and must do no harm. The text is set to the right, so the
    // pixel read at (20, 20) shows the plain background.
    panel.Label({0, 0, 400, 40}, "<color=#00CD00>30 fps</color> 日志 \xFF",
                {.background = colors::kBlue, .alignment = {1, 0.5}});
    panel.TextArea({0, 50, 400, 100}, "[Log] - first\n[Error] - 第二");
    panel.Area({0, 160, 400, 100}, [&] {
      panel.ScrollView(scroll, [&] {
        panel.Row([&] {
          for (const char* label : {"IsDebug", "网络", "FPS", "GMTool", "关闭引导", "Snow"})
            panel.Button(label, {90, 40});
        });
        panel.Toggle("Hide the interface", on);
        // Thrown from inside a scroll view inside an area. The label drawn before it must still
        // show, and the error is logged instead of ending the test.
        if (!on) throw std::runtime_error("broken");
      });
    });
  });
  EXPECT_EQ(Screenshot("panels").At(FromTop(20, 20)), colors::kBlue);
  on = false;
  EXPECT_EQ(Capture().At(FromTop(20, 20)), colors::kBlue);
  EXPECT_EQ(log.TakeErrors().size(), 1);
  owner->DestroyNow();
  EXPECT_NE(Capture().At(FromTop(20, 20)), colors::kBlue);
}

TEST_F(Panels, ABackingLiesBehindAllAndLinesAndSkinsHaveTheLooksTheyAreGiven) {
  Material tool_lines("Unlit/TestDraw"), tinted("Unlit");
  tinted.SetMainColor(colors::kRed);
  PanelSkin skin;
  skin.button = colors::kRed;
  Show([&](Panel& panel) {
    panel.Button({0, 0, 100, 40}, "");
    // The skin holds for what is drawn inside this callback, so the first button keeps its usual
    // look.
    panel.WithSkin(skin, [&] { panel.Button({0, 60, 100, 40}, ""); });
    // Called after the buttons, and still drawn behind them.
    panel.Backing({0, 0, 300, 200}, colors::kBlue);
    for (float y = 120; y < 140; ++y) panel.Line({200, y}, {260, y}, colors::kGreen, tool_lines);
    for (float y = 160; y < 180; ++y) panel.Line({200, y}, {260, y}, colors::kWhite, tinted);
  });
  const Picture shot = Screenshot("panel_looks");
  EXPECT_NE(shot.At(FromTop(50, 20)), colors::kBlue) << "the first button stays in front";
  EXPECT_EQ(shot.At(FromTop(50, 80)), colors::kRed);
  EXPECT_EQ(shot.At(FromTop(150, 150)), colors::kBlue);
  EXPECT_EQ(shot.At(FromTop(230, 130)), colors::kGreen);
  EXPECT_EQ(shot.At(FromTop(230, 170)), colors::kRed) << "drawn with the caller's material";
}

TEST_F(Panels, RepeatButtonsTogglesGridsAndSizedButtonsTakeThePointerWhereTheyAreDrawn) {
  int held_frames = 0, selected = 0, wide_clicks = 0;
  bool on = false;
  const std::vector<std::string> cells = {"Rain", "Snow", "Sun", "Fog"};
  Show([&](Panel& panel) {
    // Returns true for each frame in which it is held, not once for a click, so the sum counts
    // frames.
    held_frames += panel.RepeatButton({0, 0, 100, 40}, "Faster");
    panel.Toggle({0, 50, 160, 30}, "Only the scene", on);
    selected = panel.SelectionGrid({0, 100, 200, 80}, selected, cells, 2);
    panel.Area({300, 0, 300, 200}, [&] {
      panel.Space(60);
      wide_clicks += panel.Button("Go", PanelSizes{.least = {200, 60}, .most = {250, 0}});
    });
  });
  PressAt(FromTop(50, 20));
  Step(5);
  Release();
  Step();
  EXPECT_GE(held_frames, 5);
  const int after_release = held_frames;
  Step(3);
  EXPECT_EQ(held_frames, after_release);

  TapAt(FromTop(10, 65));
  EXPECT_TRUE(on);
  // Two columns in 200 by 80 make cells of 100 by 40. The point lies in the second column and, 60
  // below the grid's top, in the second row: 1 * 2 + 1 = 3.
  TapAt(FromTop(150, 160));
  EXPECT_EQ(selected, 3);
  TapAt(FromTop(20, 110));
  EXPECT_EQ(selected, 0);

  TapAt(FromTop(310, 30));  // the space above the button
  // The space of 60 puts the button's top at 60. It starts at 300 and is 200 to 250 wide, so its
  // right edge is at 500 to 550: 480 is inside and 560 is not.
  EXPECT_EQ(wide_clicks, 0);
  TapAt(FromTop(480, 90));  // wider than its label needs
  EXPECT_EQ(wide_clicks, 1);
  TapAt(FromTop(560, 90));  // beyond its largest width
  EXPECT_EQ(wide_clicks, 1);
}

TEST_F(Panels, AScrollbarsThumbIsDraggedAcrossItsRangeLessItsOwnWidth) {
  float value = 0;
  // The thumb stands for 5 of a range of 360, so the value goes up to 180 - 5 = 175. On a bar 400
  // wide it is about 5.6 wide, from 300 at value 0 and from about 494 at 175, which is why the
  // drags begin at 302 and 495.
  Show([&](Panel& panel) { value = panel.HorizontalScrollbar({100, 50, 400, 50}, value, 5, -180, 180); });
  EXPECT_EQ(value, 0) << "a value inside the range stays";
  Drag(FromTop(302, 75), FromTop(700, 75));
  EXPECT_EQ(value, 175);
  Drag(FromTop(495, 75), FromTop(0, 75));
  EXPECT_EQ(value, -180);
}

TEST_F(Panels, ARowWiderThanItsViewScrollsAcross) {
  Vec2 scroll;
  int last = 0;
  Show([&](Panel& panel) {
    panel.Area({0, 0, 300, 120}, [&] {
      panel.ScrollViewAcross(scroll, [&] {
        panel.Row([&] {
          for (int i = 1; i <= 12; ++i) {
            if (panel.Button(fmt::format("B{}", i), {90, 60})) last = i;
          }
        });
      });
    });
  });
  TapAt(FromTop(45, 30));
  EXPECT_EQ(last, 1);
  // Twelve buttons of 90 need at least 1080 in a view of 300. The drag runs below the buttons,
  // which are 60 high, along the bar at the bottom of the view.
  Drag(FromTop(50, 112), FromTop(290, 112));
  EXPECT_GT(scroll.x, 0);
}

}  // namespace
}  // namespace test
