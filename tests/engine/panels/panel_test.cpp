#include "engine/panels/panel.h"

#include "engine/base/global.h"
#include "engine/canvas/events.h"
#include "engine/scene/node.h"
#include "support/engine/engine_harness.h"

namespace test {
namespace {

using namespace engine;

class Panels : public EngineTest {
 protected:
  void Show(std::function<void(Panel&)> show) {
    Panel::Showing().Connect(*owner, std::move(show));
    Step(2);
  }
  static Vec2 FromTop(float x, float y) { return {x, Screen::Size().y - y}; }

  Ref<Node> owner = Node::Create("console");
};

TEST_F(Panels, ControlsTakeClicksAndTextAndAWindowCanBeDragged) {
  const UiEvents& events = Global<UiEvents>();
  int clicks = 0;
  std::string text;
  PanelRect place{400, 100, 300, 200};
  Show([&](Panel& panel) {
    clicks += panel.Button({0, 0, 100, 40}, clicks % 2 ? "日志关" : "日志开");
    panel.Window("Console", place, [&] { panel.TextField(text); });
  });
  TapAt(FromTop(50, 20));
  EXPECT_TRUE(events.IsPointerOverUi());
  TapAt(FromTop(150, 20));
  EXPECT_FALSE(events.IsPointerOverUi());
  EXPECT_EQ(clicks, 1);

  TapAt(FromTop(500, 140));
  Type("城堡 ok!");
  PressKey(Key::kBackspace);
  EXPECT_EQ(text, "城堡 ok");
  Drag(FromTop(500, 110), FromTop(600, 160));
  EXPECT_EQ(Vec2(place.x, place.y), Vec2(500, 150));
}

TEST_F(Panels, AreDrawnUntilTheirOwnerGoesAndSurviveAnException) {
  Vec2 scroll;
  bool on = true;
  Show([&](Panel& panel) {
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

}  // namespace
}  // namespace test
