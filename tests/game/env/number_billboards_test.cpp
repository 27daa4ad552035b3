/*
 * Checks the damage-style numbers that are drawn as glyphs from one ring of quads held in a single
 * mesh. A call to DisplayNumberRandom writes four vertices for each character into the next slots,
 * and the first tests read those vertices straight from the mesh. The later ones let time pass and
 * look at captured pictures or triangle counts, to see glyphs move, fade and stop being drawn. The
 * buffer is one shared instance, so the fixture sets it up again before each test.
 */
#include "engine/render/graphics.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scenes.h"
#include "game/env/numbers/gpu_billboard_buffer.h"
#include "support/engine/stage.h"

namespace test {
namespace {

using namespace game;

class NumberBillboards : public StageTest {
 protected:
  NumberBillboards() {
    numbers.Init();
    numbers.SetupBillboard(1000);
  }

  // Looks the node up by name on each call, so it follows a buffer that has been destroyed and
  // made again.
  static const MeshData& Glyphs() { return FindNode("GPUBillboardBuffer")->Get<MeshRenderer>()->mesh->Data(); }

  // The atlas cell of the glyph in that slot, from its top left corner.
  static int CellOf(size_t slot) {
    const Vec2 top_left = Glyphs().uv.at(slot * 4);
    // The atlas has four columns and four rows, and v counts from the bottom, hence the 1 - y. A
    // corner at u 0.75 and v 0.5 gives column 3 and row 2, so cell 3 + 2 * 4 = 11.
    return static_cast<int>(std::round(top_left.x * 4) + std::round((1 - top_left.y) * 4) * 4);
  }

  void Show(std::string_view text, bool have_scale = true) {
    numbers.DisplayNumberRandom(text, Vec2(0.2f), Vec3(1, 2, 3), colors::kWhite, have_scale, {.NormalTime = 1});
  }

  // Initialised before the body of the constructor runs, although it is declared after it, so Init
  // can be called there.
  GPUBillboardBuffer& numbers = GPUBillboardBuffer::Instance();
};

TEST_F(NumberBillboards, EachGlyphTakesItsCellOfTheAtlasAndTheNextSlotOfTheRing) {
  struct Case {
    std::string text;
    std::vector<int> cells;
  };
  size_t slot = 0;
  for (const Case& each : {Case{"MISS", {11, 12, 13, 13}}, Case{"-25", {10, 2, 5}}, Case{"7", {7}}}) {
    Show(each.text);
    for (const int cell : each.cells) EXPECT_EQ(CellOf(slot++), cell) << each.text;
  }
  const MeshData& glyphs = Glyphs();
  // 1000 slots of two triangles, at three indices each; the index list covers the whole ring and
  // not just the glyphs in use.
  EXPECT_EQ(glyphs.indices.size(), 6000);
  EXPECT_EQ(glyphs.positions.at(0), Vec3(1, 2, 3));
  // "7" alone is centred 0.3 glyph widths left of its anchor.
  EXPECT_FLOAT_EQ(glyphs.tangents.at(7 * 4).x, -0.06f - 0.1f);
  EXPECT_FLOAT_EQ(glyphs.tangents.at(7 * 4 + 3).x, -0.06f + 0.1f);
  EXPECT_EQ(glyphs.tangents.at(0).w, 1);
  Show("12", /*have_scale=*/false);
  // The last part of the tangent carries have_scale, 1 for the glyphs above and 0 for these two.
  EXPECT_EQ(Glyphs().tangents.at(8 * 4 + 2).w, 0);
  EXPECT_EQ(Glyphs().tangents.at(9 * 4 + 3).w, 0);
}

TEST_F(NumberBillboards, TheRingWrapsRoundEvenWhenItGetsSmaller) {
  for (int i = 0; i < 999; ++i) Show("1");
  // The 999 glyphs before fill slots 0 to 998, so the 2 takes the last slot and the 3 starts over
  // at the first.
  Show("23");
  EXPECT_EQ(CellOf(999), 2);
  EXPECT_EQ(CellOf(0), 3) << "the thousand and first glyph takes the first slot";

  numbers.SetupBillboard(1000);
  for (int i = 0; i < 10; ++i) Show("1");
  numbers.SetupBillboard(4);
  // The next slot would have been 10, which a ring of four does not have. The glyph goes to slot
  // 0, not to 10 modulo 4, which is 2.
  Show("5");
  EXPECT_EQ(CellOf(0), 5);
  EXPECT_EQ(Glyphs().positions.size(), 16);
}

// Where on a white picture the glyphs show, as the lowest and highest row with any.
std::pair<int, int> RowsWithGlyphs(const Picture& picture) {
  int lowest = -1, highest = -1;
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      // A glyph that has faded most of the way into the white no longer counts, and both rows stay
      // -1 if no pixel is dark enough.
      if (picture.At({x, y}).r > 0.5f) continue;
      if (lowest < 0) lowest = y;
      highest = y;
    }
  }
  return {lowest, highest};
}

TEST_F(NumberBillboards, TheTestObjectShowsANumberEveryTwentiethOfASecond) {
  // The fixture's buffer has to go first, so that Glyphs finds the one that comes with the test
  // object.
  FindNode("GPUBillboardBuffer")->DestroyNow();
  Build("<Node/>")->Add<Testobject>();
  StepSeconds(1);
  const MeshData& glyphs = Glyphs();
  size_t shown = 0;
  for (size_t slot = 0; slot < glyphs.positions.size() / 4; ++slot) {
    // A slot that has not been used yet has an alpha of 0.
    if (glyphs.colors[slot * 4].a > 0) {
      ++shown;
      EXPECT_EQ(glyphs.positions[slot * 4].y, -2);
    }
  }
  // Each number has one to three digits.
  EXPECT_GE(shown, 10);
  EXPECT_LE(shown, 3 * 20);
}

TEST_F(NumberBillboards, ANumberRisesAndFadesAway) {
  Build(R"(<Camera position="0 0 -20" orthographic="true" orthographicSize="10" background="#FFFFFF"
      antialias="false"/>)");
  numbers.SetScaleParams(0, 0.5f, 0.5f, 1, 1);
  // Equal lowest and highest speeds take the chance out of the rise. The number lives for 1 + 0.5
  // seconds, so it is still whole at 0.6 and gone at 2.1.
  numbers.DisplayNumberRandom(
      "-125", Vec2(2), Vec3(0), colors::kWhite, true,
      {.RandomYInitialSpeedMin = 1, .RandomYInitialSpeedMax = 1, .NormalTime = 1, .FadeTime = 0.5f});
  Step();
  const auto [low_start, high_start] = RowsWithGlyphs(Capture());
  ASSERT_GE(low_start, 0) << "nothing was drawn";
  StepSeconds(0.6);
  const auto [low_later, high_later] = RowsWithGlyphs(Capture());
  EXPECT_NE(low_later, low_start) << "it moves";
  StepSeconds(1.5);
  EXPECT_EQ(RowsWithGlyphs(Capture()).first, -1) << "it is gone";
}

TEST_F(NumberBillboards, TheRingIsDrawnOnlyUntilItsLastGlyphHasFaded) {
  Build(R"(<Camera position="0 0 -20" orthographic="true" orthographicSize="10" antialias="false"/>)");
  // The statistics belong to the last picture drawn, so one is captured before they are read.
  const auto triangles = [&] {
    Capture();
    return Global<Graphics>().stats.triangles;
  };
  EXPECT_EQ(triangles(), 0) << "nothing has been shown";
  numbers.DisplayNumberRandom("12", Vec2(2), Vec3(0), colors::kWhite, true, {.NormalTime = 1, .FadeTime = 0.5f});
  StepSeconds(0.5);
  // Shown at 0.5 seconds, this one ends at 1.2, while the first lasts until 1.5. The checks at 1.3
  // and 1.6 seconds show that the latest end counts, not the end of the newest number.
  numbers.DisplayNumberRandom("3", Vec2(2), Vec3(0), colors::kWhite, true, {.NormalTime = 0.5f, .FadeTime = 0.2f});
  EXPECT_EQ(triangles(), 2000);
  StepSeconds(0.8);
  EXPECT_EQ(triangles(), 2000) << "the first number is still fading, though the second has gone";
  StepSeconds(0.3);
  EXPECT_EQ(triangles(), 0);
}

TEST_F(NumberBillboards, TheSunsShadowsStayAsSharpAsWithoutThem) {
  Build(R"(<Camera position="0 20 0" rotation="90 0 0" orthographic="true" orthographicSize="10" antialias="false"/>
      <Light rotation="45 90 0" color="#FFFFFF" intensity="0.7071"/>
      <Environment skyAmbient="0.25 0.25 0.25"/>
      <MeshRenderer mesh="Plane" scale="40"/> <MeshRenderer mesh="Cube" scale="2" position="0.3 5 0.3"/>)");
  // No number is on show; the buffer's node by itself must not alter a single pixel of the cube's
  // shadow.
  const Picture with_numbers = Capture();
  FindNode("GPUBillboardBuffer")->SetActive(false);
  EXPECT_EQ(DifferingPixels(with_numbers, Capture()), 0);
}

}  // namespace
}  // namespace test
