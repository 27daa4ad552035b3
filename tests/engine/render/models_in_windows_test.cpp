#include "engine/base/global.h"
#include "engine/canvas/ui.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "support/engine/stage.h"
#include "support/engine/ui_driver.h"

namespace test {
namespace {

using namespace engine;

// A list of portraits in one window, between a window behind it and one in front.
constexpr std::string_view kWindows = R"(<Node layer="UI">
  <Camera name="Eye" orthographic="true" cullingMask="UI" clear="depth"/>
  <Window name="Back" mode="camera" camera="Eye" sortingOrder="1" size="760 300" dim="false" titleName="" close=""/>
  <Window name="People" mode="camera" camera="Eye" sortingOrder="2" size="460 440" dim="false" titleName="" close="">
    <List name="List" grow="1">
      <Include src="PortraitRow" model="Villager"/> <Include src="PortraitRow" model="Wizard"/>
      <Include src="PortraitRow" model="Guard"/> <Include src="PortraitRow" model="Maid"/>
    </List>
  </Window>
  <Window name="Front" mode="camera" camera="Eye" sortingOrder="3" size="300 380" at="-268 0" dim="false" titleName=""
          close=""/>
</Node>)";

constexpr std::string_view kPortraitRow = R"(<Template model=""><ListRow height="150">
  <Box width="140" height="140">
    <Include src="Models/Village/${model}" name="${model}" layer="UI" position="0 -64 -10000" rotation="0 170 0" scale="68"
             speed="0"/>
  </Box>
  <Text text="${model}" style="heading left" grow="1"/>
</ListRow></Template>)";

constexpr float kListInset = 2;

class ModelsInWindows : public EngineTest {
 protected:
  ModelsInWindows() {
    WriteAsset("PortraitRow.xml", kPortraitRow);
    WriteAsset("Windows.xml", kWindows);
    windows = Instantiate("Windows");
    Step();
  }

  // The least rectangle round the pixels that a figure changes.
  std::optional<Box2> CoveredBy(std::string_view figure) {
    const Picture with = Capture();
    const Ref<Renderer> renderer = Figure(figure);
    renderer->SetEnabled(false);
    const Picture without = Capture();
    renderer->SetEnabled(true);
    std::optional<Box2> box;
    const uint8_t *first = with.bytes.data(), *second = without.bytes.data();
    for (int pixel = 0, count = with.size.x * with.size.y; pixel < count; ++pixel) {
      if (first[pixel * Picture::kPixelBytes] == second[pixel * Picture::kPixelBytes]) continue;
      const Vec2 place(pixel % with.size.x, pixel / with.size.x);
      box = box ? Box2{glm::min(box->min, place), glm::max(box->max, place + 1.f)} : Box2{place, place + 1.f};
    }
    return box;
  }

  Ref<Renderer> Figure(std::string_view name) { return windows->FindBelow(name)->GetInTree<Renderer>(); }

  Ref<Node> windows;
  UiDriver ui{*this};
};

TEST_F(ModelsInWindows, AScrollingListClipsItsFigures) {
  const Box2 list = ui.Get<UiRect>("People/List").ScreenBox();
  EXPECT_NEAR(CoveredBy("Guard").value().min.y, list.min.y, kListInset + 1);
  EXPECT_FALSE(CoveredBy("Maid"));

  ui.DragBy("People/List", {0, 80});
  StepSeconds(0.1);
  ui.Get<ScrollView>("People/List").SetEnabled(false);
  Screenshot("models_in_windows");
  EXPECT_NEAR(CoveredBy("Villager").value().max.y, list.max.y, kListInset + 1);
}

TEST_F(ModelsInWindows, AFigureSortsBetweenWindows) {
  const float front_edge = ui.Get<UiRect>("Front/Frame").ScreenBox().max.x;
  EXPECT_GE(CoveredBy("Wizard").value().min.x, front_edge - 8);

  Figure("Wizard")->sorting_order = 3;
  EXPECT_LT(CoveredBy("Wizard").value().min.x, front_edge - 20);

  Figure("Wizard")->sorting_order = 1;
  EXPECT_FALSE(CoveredBy("Wizard")) << "it is behind its own window now";
}

TEST_F(ModelsInWindows, AMaterialsRectangleClipsToo) {
  const Box2 whole = CoveredBy("Villager").value();
  const float middle = std::round(whole.Center().x);
  for (const Shared<Material>& material : Figure("Villager")->OwnMaterials()) {
    material->SetVector(kClipRect, {middle, 0, 9999, 9999});
  }
  EXPECT_NEAR(CoveredBy("Villager").value().min.x, middle, 1);
}

// A window's figures are drawn into their layer again only when one of them looks other than in the frame before:
// until then the frame pastes the layer that it kept, and looks the same.
TEST_F(ModelsInWindows, FiguresAreDrawnAgainOnlyWhenTheyChange) {
  const auto draw = [&] {
    Picture picture = Capture();
    return std::pair(Global<Graphics>().stats.draw_calls, std::move(picture));
  };
  const auto [first_calls, first] = draw();
  Step();
  const auto [still_calls, still] = draw();
  EXPECT_LT(still_calls, first_calls);
  EXPECT_EQ(still.bytes, first.bytes);

  const auto bone = [&](std::string_view figure) {
    return windows->FindBelow(figure)->GetInTree<SkinnedMeshRenderer>()->bones.at(1);
  };
  const std::pair<std::string_view, std::function<void()>> changes[] = {
      {"turned", [&] { windows->FindBelow("Wizard")->SetLocalEuler({0, 120, 0}); }},
      {"recoloured", [&] { Figure("Guard")->OwnMaterial()->SetColor("_Color", Color::Hex(0xD9534F)); }},
      {"posed", [&] { bone("Villager")->SetLocalEuler({0, 0, 40}); }},
  };
  for (const auto& [change, make] : changes) {
    make();
    Step();
    const auto [calls, changed] = draw();
    EXPECT_EQ(calls, first_calls) << change;
    EXPECT_NE(changed.bytes, first.bytes) << change;
    Step();
    EXPECT_LT(draw().first, first_calls) << "then kept again, " << change;
  }
}

// A figure that goes on changing in place, as a portrait does that breathes, is drawn again ten times a second rather
// than in every frame, also where what it wears hangs from a bone and moves with the pose; never more than three
// frames apart, so that a blink of four shows. A figure that turns meanwhile is drawn at once, and so is the last pose
// when the change stops.
TEST_F(ModelsInWindows, AFigureThatGoesOnChangingIsDrawnAgainTenTimesASecond) {
  const Ref<Node> bone = windows->FindBelow("Villager")->GetInTree<SkinnedMeshRenderer>()->bones.at(1);
  WriteAsset("Hat.xml", R"(<MeshRenderer layer="UI" mesh="Sphere" scale="0.2" position="0 0.3 0"
                                         materials="Materials/Unlit" tint="#D9534F"/>)");
  Instantiate("Hat")->SetParent(bone);
  // Each capture is a frame of its own, a thirtieth of a second.
  Capture();
  const int kept_calls = (Capture(), Global<Graphics>().stats.draw_calls);
  const auto is_redrawn = [&] { return (Capture(), Global<Graphics>().stats.draw_calls > kept_calls); };
  constexpr int kFrames = 30, kTurnFrame = 17;
  constexpr int kMostFramesApart = 3;
  int redrawn = 0, last_drawn = 0;
  bool is_drawn = false;
  for (int frame = 1; frame <= kFrames; ++frame) {
    bone->SetLocalEuler({0, 0, frame * 1.f});
    if (frame == kTurnFrame) windows->FindBelow("Wizard")->SetLocalEuler({0, 120, 0});
    is_drawn = is_redrawn();
    redrawn += is_drawn;
    if (frame == 1 || frame == kTurnFrame) EXPECT_TRUE(is_drawn) << frame;
    if (is_drawn) last_drawn = frame;
    EXPECT_LE(frame + 1 - last_drawn, kMostFramesApart) << frame;
  }
  EXPECT_GE(redrawn, 7);
  EXPECT_LE(redrawn, 12);

  EXPECT_NE(is_redrawn(), is_drawn) << "the last pose is drawn once, unless it was already";
  EXPECT_FALSE(is_redrawn());
}

}  // namespace
}  // namespace test
