#include <numeric>

#include "engine/base/global.h"
#include "engine/render/camera/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/picture_renderer.h"
#include "support/engine/stage.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::colors;

using Pictures = StageTest;

// Detail groups of every level, each level a cube of its own, a fifth of the view high when the view is 10 high.
constexpr std::string_view kAllLevels = R"(
    <DetailGroup name="Levels" high="High" low="Low" least="Least" picture="Picture" switchHeight="0.4"
        leastHeight="0.2" pictureHeight="0.1" cullHeight="0.02">
      <MeshRenderer name="High" mesh="Cube" scale="2"/> <MeshRenderer name="Low" mesh="Cube" scale="2"/>
      <MeshRenderer name="Least" mesh="Cube" scale="2"/> <MeshRenderer name="Picture" mesh="Cube" scale="2"/>
      <MeshRenderer name="Shade" mesh="Plane"/></DetailGroup>)";

// Each level's place at each height on screen: drawn as usual, drawn without its shadow, casting its shadow alone,
// or hidden. The far level lets the least one cast its shadow; a picture stands alone.
TEST_F(Pictures, EachHeightOnScreenShowsOneLevelAndAtTheFarLevelTheLeastCastsTheShadow) {
  const Ref<Camera> camera = Build(kFlatCamera)->GetInTree<Camera>();
  const Ref<Node> stage = Build(kAllLevels);
  const Ref<DetailGroup> levels = stage->Find("Levels")->Get<DetailGroup>();
  enum Place { kDrawn, kUnshadowed, kShadowOnly, kHidden };
  struct Case {
    float height;
    Place high, low, least, picture;
  };
  for (const Case& each : {Case{0.5f, kDrawn, kHidden, kHidden, kHidden},
                           {0.3f, kHidden, kUnshadowed, kShadowOnly, kHidden},
                           {0.15f, kHidden, kHidden, kDrawn, kHidden},
                           {0.05f, kHidden, kHidden, kHidden, kDrawn},
                           {0.01f, kHidden, kHidden, kHidden, kHidden}}) {
    SCOPED_TRACE(each.height);
    camera->orthographic_size = 1 / each.height;  // the cube is 2 high; the view is twice its half
    DetailGroup::Choice choice;
    levels->Choose(*camera, choice);
    const auto place_of = [&](std::string_view name) {
      const Renderer* renderer = stage->Find(fmt::format("Levels/{}", name))->Get<MeshRenderer>().get();
      const auto holds = [&](const std::vector<const Renderer*>& list) { return std::ranges::count(list, renderer); };
      EXPECT_LE(holds(choice.hidden) + holds(choice.unshadowed) + holds(choice.shadow_only), 1);
      return holds(choice.hidden)        ? kHidden
             : holds(choice.unshadowed)  ? kUnshadowed
             : holds(choice.shadow_only) ? kShadowOnly
                                         : kDrawn;
    };
    EXPECT_EQ(place_of("High"), each.high);
    EXPECT_EQ(place_of("Low"), each.low);
    EXPECT_EQ(place_of("Least"), each.least);
    EXPECT_EQ(place_of("Picture"), each.picture);
  }

  // A picture's shade on the ground comes with it where the quality has blob shadows, and never without it.
  levels->picture_shadow = {stage->Find("Levels/Shade")->Get<MeshRenderer>()};
  const auto is_shaded = [&](float height) {
    camera->orthographic_size = 1 / height;
    DetailGroup::Choice choice;
    levels->Choose(*camera, choice);
    return std::ranges::count(choice.hidden, levels->picture_shadow[0].get()) == 0;
  };
  EXPECT_TRUE(is_shaded(0.05f));
  EXPECT_FALSE(is_shaded(0.15f));
  Global<Graphics>().quality.blob_shadows = false;
  EXPECT_FALSE(is_shaded(0.05f));
  Global<Graphics>().quality.blob_shadows = true;
  levels->picture_shadow.clear();

  // A group once drawn as a picture stays one until it rises clear of the threshold, and one drawn as a model turns
  // into a picture only below it.
  const auto is_pictured_at = [&](float height) {
    camera->orthographic_size = 1 / height;
    DetailGroup::Choice choice;
    levels->Choose(*camera, choice);
    return std::ranges::count(choice.hidden, stage->Find("Levels/Picture")->Get<MeshRenderer>().get()) == 0;
  };
  const float above = 0.1f * (1 + DetailGroup::kPictureHold) / 2, clear = 0.1f * DetailGroup::kPictureHold * 1.05f;
  for (const auto& [height, pictured] : {std::pair(0.15f, false),
                                         {above, false},
                                         {0.09f, true},
                                         {above, true},
                                         {0.099f, true},
                                         {clear, false},
                                         {above, false},
                                         {0.099f, true}}) {
    EXPECT_EQ(is_pictured_at(height), pictured) << height;
  }

  // Without pictures or a least level, the far level takes their heights.
  levels->picture.clear();
  levels->least.clear();
  camera->orthographic_size = 1 / 0.05f;
  DetailGroup::Choice choice;
  levels->Choose(*camera, choice);
  EXPECT_EQ(std::ranges::count(choice.hidden, stage->Find("Levels/Low")->Get<MeshRenderer>().get()), 0);
  EXPECT_TRUE(choice.unshadowed.empty() && choice.shadow_only.empty());
}

// In a crowd, the camera draws no more than kMostModels of the groups that it sees as models: of those above their
// picture heights, the smallest on the screen are drawn as pictures, though never those tall enough for their first
// level, and groups out of view count for nothing. With the crowd gone, the rest are drawn by their heights again.
TEST_F(Pictures, ACameraDrawsAtMostSoManyOfACrowdAsModelsAndTheSmallestAsPictures) {
  const Ref<Camera> camera = Build(kFlatCamera)->GetInTree<Camera>();
  constexpr int kCrowd = DetailGroup::kMostModels + 6;
  // On a view 20 high, a cube of side 2 stands a tenth of it: the crowd stands from 0.065 to 0.2375, the giant 0.6.
  const auto group = [](int i, float side, float x) {
    return fmt::format(
        R"(<DetailGroup name="G{}" high="High" picture="Picture" switchHeight="0.5" pictureHeight="0.05"
            position="{} {} 0"><MeshRenderer name="High" mesh="Cube" scale="{}"/>
            <MeshRenderer name="Picture" mesh="Cube"/></DetailGroup>)",
        i, x, i % 9 * 2 - 8, side);
  };
  std::string crowd;
  for (int i = 0; i < kCrowd; ++i) crowd += group(i, 1.3f + i * 0.05f, i / 9 * 2 - 8);
  crowd += group(kCrowd, 12, 0);         // the giant
  crowd += group(kCrowd + 1, 1.1f, 40);  // out of view, the smallest of all
  const Ref<Node> stage = Build(crowd);
  const auto is_pictured = [&](int i) {
    DetailGroup::Choice choice;
    stage->Find(fmt::format("G{}", i))->Get<DetailGroup>()->Choose(*camera, choice);
    return std::ranges::count(choice.hidden, stage->Find(fmt::format("G{}/Picture", i))->Get<MeshRenderer>().get()) ==
           0;
  };
  std::vector<int> pictured;
  for (int i = 0; i <= kCrowd; ++i) {
    if (is_pictured(i)) pictured.push_back(i);
  }
  // The giant is one of the models, and the crowd's smallest make room for it.
  std::vector<int> smallest(kCrowd + 1 - DetailGroup::kMostModels);
  std::iota(smallest.begin(), smallest.end(), 0);
  EXPECT_EQ(pictured, smallest);

  // With the crowd gone but for as many as may be models, each is drawn by its height.
  for (int i = DetailGroup::kMostModels - 1; i < kCrowd; ++i) stage->Find(fmt::format("G{}", i))->Destroy();
  Step();
  for (int i = 0; i < DetailGroup::kMostModels - 1; ++i) EXPECT_FALSE(is_pictured(i)) << i;
}

// Cells go round the figure along a row, a turn in `kAngles` steps from the side it faces, and up by the phase of
// its clip.
TEST_F(Pictures, TheCellFollowsTheSideThatTheEyeSeesAndThePhaseOfTheClip) {
  constexpr int kAngles = FigurePictures::kAngles;
  static_assert(kAngles == 8 && FigurePictures::kPhases == 8);
  const Vec3 kNorth = kForward, kEast = kRight;
  struct Case {
    Vec3 facing, to_eye;
    float phase;
    int cell;
  };
  const auto at = [](float degrees) {
    return Vec3(std::sin(glm::radians(degrees)), 0.5f, std::cos(glm::radians(degrees)));
  };
  for (const Case& each : {Case{kNorth, kNorth, 0, 0},
                           {kNorth, kEast, 0, 2},
                           {kNorth, -kNorth, 0, 4},
                           {kNorth, -kEast, 0, 6},
                           {kEast, kEast, 0, 0},
                           {kEast, -kNorth, 0, 2},
                           {kNorth, at(20), 0, 0},
                           {kNorth, at(25), 0, 1},
                           {kNorth, at(-25), 0, 7},
                           {kNorth * 3.f + kUp, at(180) * 5.f, 0, 4},
                           {kNorth, kNorth, 0.124f, 0},
                           {kNorth, kNorth, 0.125f, kAngles},
                           {kNorth, kEast, 0.99f, 7 * kAngles + 2},
                           {kNorth, kNorth, 1.3f, 2 * kAngles}}) {
    EXPECT_EQ(FigurePictures::CellFor(each.facing, each.to_eye, each.phase), each.cell)
        << each.to_eye.x << " " << each.to_eye.z << " at " << each.phase;
  }
  EXPECT_EQ(FigurePictures::CellRect(kAngles + 3).min, Vec2(3, 1) * Vec2(FigurePictures::kCellSize));
}

// A tall green figure, pictured: the groups stand at x 3 and -3, their feet at y -5, each as high as four units.
constexpr std::string_view kPicturedFigures = R"(
    <DetailGroup name="Left" high="Body" picture="Picture" switchHeight="2" pictureHeight="1" position="-3 -5 0">
      <MeshRenderer name="Body" mesh="Cube" position="0 2 0" scale="1 4 1" materials="Materials/Unlit"
          tint="#00FF00"/>
      <PictureRenderer name="Picture" figure="Body"/></DetailGroup>
    <DetailGroup name="Right" high="Body" picture="Picture" switchHeight="2" pictureHeight="1" position="3 -5 0"
        rotation="0 60 0">
      <MeshRenderer name="Body" mesh="Cube" position="0 2 0" scale="1 4 1" materials="Materials/Unlit"
          tint="#00FF00"/>
      <PictureRenderer name="Picture" figure="Body"/></DetailGroup>)";

// The picture stands where the figure stands, as high as it is and no higher, with what is clear round it left out;
// both figures, of one look, share one set of pictures.
TEST_F(Pictures, APicturedFigureStandsAtItsPlaceAndHeight) {
  Build(kFlatCamera);
  const Ref<Node> stage = Build(kPicturedFigures);
  const Picture picture = CaptureWhenPicturesAreTaken();
  for (const float x : {-3.f, 3.f}) {
    SCOPED_TRACE(x);
    for (const float y : {-4.8f, -3.f, -1.2f}) {
      const Color seen = Seen(picture, x, y);
      EXPECT_GT(seen.g, 0.3f) << y;
      EXPECT_LT(seen.r + seen.b, 0.1f) << y;
    }
    for (const auto& [dx, y] : {std::pair(0.f, -0.4f), {0.f, -5.6f}, {0.9f, -3.f}, {-0.9f, -3.f}}) {
      EXPECT_THAT(Seen(picture, x + dx, y), LooksLike(kBlack)) << dx << " " << y;
    }
  }
  const Ref<PictureRenderer> left = stage->Find("Left/Picture")->Get<PictureRenderer>();
  const Ref<PictureRenderer> right = stage->Find("Right/Picture")->Get<PictureRenderer>();
  ASSERT_TRUE(left->Pictures());
  EXPECT_EQ(left->Pictures(), right->Pictures());
  const Box3 bounds = left->Bounds();
  EXPECT_NEAR(bounds.min.y, -5, 0.3f);
  EXPECT_NEAR(bounds.max.y, -1, 0.5f);
  EXPECT_NEAR(bounds.Center().x, -3, 0.01f);
}

// Pictures are taken once for each look and clip, when a figure of that look is first pictured, and let go when no
// figure of that look is left.
TEST_F(Pictures, PicturesAreTakenOncePerLookAndLetGoWhenNoFigureHasIt) {
  Build(kFlatCamera);
  const Ref<Node> stage = Build(kPicturedFigures);
  EXPECT_EQ(FigurePictures::Count(), 0) << "none before they are drawn";
  CaptureWhenPicturesAreTaken();
  EXPECT_EQ(FigurePictures::Count(), 1);
  const FigurePictures* first = stage->Find("Left/Picture")->Get<PictureRenderer>()->Pictures().get();
  CaptureWhenPicturesAreTaken();
  EXPECT_EQ(stage->Find("Left/Picture")->Get<PictureRenderer>()->Pictures().get(), first) << "not taken again";

  // Another look: the right one turns red.
  stage->Find("Right/Body")->Get<MeshRenderer>()->tint = kRed;
  const Picture picture = CaptureWhenPicturesAreTaken();
  EXPECT_EQ(FigurePictures::Count(), 2);
  EXPECT_GT(Seen(picture, 3, -3).r, 0.3f);
  EXPECT_LT(Seen(picture, 3, -3).g, 0.1f);
  EXPECT_GT(Seen(picture, -3, -3).g, 0.3f);

  stage->Find("Right")->Destroy();
  Step();
  EXPECT_EQ(FigurePictures::Count(), 1);
  stage->Destroy();
  Step();
  EXPECT_EQ(FigurePictures::Count(), 0);
}

// A new look's pictures are taken over several frames, a bounded number of cells in each, of all looks together; a
// figure is drawn as its model until the pictures of its look are all taken.
TEST_F(Pictures, PicturesAreTakenOverFramesAndTheFiguresStayModelsMeanwhile) {
  const Ref<Camera> camera = Build(kFlatCamera)->GetInTree<Camera>();
  const Ref<Node> stage = Build(kPicturedFigures);
  stage->Find("Right/Body")->Get<MeshRenderer>()->tint = kRed;
  const Ref<PictureRenderer> left = stage->Find("Left/Picture")->Get<PictureRenderer>();
  const Ref<PictureRenderer> right = stage->Find("Right/Picture")->Get<PictureRenderer>();
  constexpr int kCells = FigurePictures::kAngles * FigurePictures::kPhases;
  const int frames_for_a_look = kCells / FigurePictures::kCellsPerFrame;
  for (int frame = 0; frame < 2 * frames_for_a_look; ++frame) {
    SCOPED_TRACE(frame);
    DetailGroup::Choice choice;
    for (const char* group : {"Left", "Right"}) stage->Find(group)->Get<DetailGroup>()->Choose(*camera, choice);
    const auto is_hidden = [&](const Renderer* renderer) { return std::ranges::count(choice.hidden, renderer) == 1; };
    const bool is_left_pictured = frame >= frames_for_a_look;
    EXPECT_EQ(is_hidden(stage->Find("Left/Body")->Get<MeshRenderer>().get()), is_left_pictured);
    EXPECT_EQ(is_hidden(left.get()), !is_left_pictured);
    EXPECT_FALSE(is_hidden(stage->Find("Right/Body")->Get<MeshRenderer>().get()));
    EXPECT_TRUE(is_hidden(right.get()));
    const Picture picture = Capture();
    EXPECT_LE(Global<Graphics>().stats.draw_calls, FigurePictures::kCellsPerFrame + 2) << "the models and the cells";
    EXPECT_GT(Seen(picture, -3, -3).g, 0.3f);
    EXPECT_GT(Seen(picture, 3, -3).r, 0.3f);
  }
  EXPECT_TRUE(left->IsReady() && right->IsReady());
  EXPECT_NE(left->Pictures(), right->Pictures());
  Capture();
  EXPECT_EQ(Global<Graphics>().stats.draw_calls, 2) << "two looks, a picture each";
}

}  // namespace
}  // namespace test
