#include <functional>

#include "engine/base/global.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers/renderer.h"
#include "support/engine/matchers.h"
#include "support/engine/stage.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::colors;

using MergedMeshes = StageTest;

int DrawCalls() { return Global<Graphics>().stats.draw_calls; }

// Frames until the draw calls are as few as `merged`, for things that have kept still for long enough; the last.
Picture CaptureUntilMerged(StageTest& stage, int merged) {
  Picture picture = stage.Capture();
  for (int frame = 0; frame < 5 && DrawCalls() > merged; ++frame) picture = stage.Capture();
  EXPECT_EQ(DrawCalls(), merged);
  return picture;
}

// Still things of one material share a draw call once they have kept still, and look as they did one by one: turned,
// scaled unevenly, mirrored, tinted and lit by a sun that casts their shadows on one another.
TEST_F(MergedMeshes, StillThingsOfOneMaterialShareADrawCallAndLookTheSame) {
  Build(R"(<Camera position="6 9 -6" rotation="35 0 0" background="#000000" antialias="false"/>
      <Light rotation="50 -30 0" shadows="true"/>)");
  Build(R"(<MeshRenderer mesh="Plane" position="6 0 6" scale="12 1 12" materials="Materials/Lit"/>
      <MeshRenderer mesh="Sphere" position="7 1 7" scale="2 1 1.5" materials="Materials/Lit"/>
      <MeshRenderer mesh="Sphere" position="5 0.7 3" rotation="20 40 10" materials="Materials/Lit" tint="#40FF80"/>
      <MeshRenderer mesh="Sphere" position="9 0.5 4" scale="-1.5 1 1" rotation="0 -20 0" materials="Materials/Lit"/>
      <MeshRenderer mesh="Plane" position="8 0.01 8" scale="-2 1 2" rotation="0 10 0" materials="Materials/Lit"
                    tint="#8080FF"/>
      <MeshRenderer mesh="Cube" position="4 0.5 6" rotation="0 30 0" materials="Materials/Lit" tint="#FF8040"/>
      <MeshRenderer mesh="Cube" position="3 0.5 9" materials="Materials/Lit"/>)");
  const Picture one_by_one = Capture();
  const int triangles = Global<Graphics>().stats.triangles - Global<Graphics>().stats.shadow_triangles;
  EXPECT_EQ(DrawCalls(), 5 + 5) << "one by one, and as many for their shadows";

  // The ground and the balls in one call, and what is mirrored of them in another. The boxes, whose flat faces share
  // their corners, go apart, and being alike share their own.
  const Picture merged = CaptureUntilMerged(*this, 3);
  EXPECT_EQ(Global<Graphics>().stats.triangles, triangles);
  EXPECT_EQ(DifferingPixels(one_by_one, merged), 0);
}

// Whatever changes among merged things is drawn as it is in the very next frame, and again from merged meshes once it
// keeps still.
TEST_F(MergedMeshes, EveryChangeShowsInTheNextFrame) {
  Build(kFlatCamera);
  const Ref<Node> stage = Build(R"(<MeshRenderer name="A" mesh="Cube" position="2 2 0" materials="Materials/Unlit"/>
      <MeshRenderer name="B" mesh="Sphere" position="5 2 0" materials="Materials/Unlit"/>
      <MeshRenderer name="C" mesh="Cube" position="8 2 0" materials="Materials/Unlit"/>)");
  const auto renderer = [&](const char* name) { return stage->Find(name)->Get<MeshRenderer>(); };
  CaptureUntilMerged(*this, 1);

  struct Change {
    const char* what;
    std::function<void()> make;
    // A place and the colour that it must show after the change.
    Vec2 place;
    Color seen;
    int merged_calls = 1;
  };
  const Change changes[] = {
      {"moved", [&] { stage->Find("A")->SetPosition({2, 6, 0}); }, {2, 6}, kWhite},
      {"left its place", [] {}, {2, 2}, kBlack},
      {"tinted", [&] { renderer("B")->tint = kRed; }, {5, 2}, kRed},
      {"highlighted", [&] { renderer("C")->OwnMaterial()->SetMainColor(kBlue); }, {8, 2}, kBlue, 2},
      {"upgraded", [&] { renderer("B")->mesh = Mesh::Primitive("Cube"); }, {5.4f, 2.4f}, kRed, 2},
      {"hidden", [&] { stage->Find("A")->SetActive(false); }, {2, 6}, kBlack, 2},
      {"shown", [&] { stage->Find("A")->SetActive(true); }, {2, 6}, kWhite, 2},
      {"placed",
       [&] { Build(R"(<MeshRenderer mesh="Sphere" position="5 6 0" materials="Materials/Unlit"/>)"); },
       {5, 6},
       kWhite,
       2},
      {"removed", [&] { stage->Find("C")->DestroyNow(); }, {8, 2}, kBlack},
  };
  for (const Change& change : changes) {
    change.make();
    EXPECT_THAT(Seen(Capture(), change.place.x, change.place.y), LooksLike(change.seen)) << change.what;
    const Picture merged = CaptureUntilMerged(*this, change.merged_calls);
    EXPECT_THAT(Seen(merged, change.place.x, change.place.y), LooksLike(change.seen)) << change.what << ", merged";
  }
}

}  // namespace
}  // namespace test
