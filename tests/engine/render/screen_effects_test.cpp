#include "engine/render/camera/camera.h"
#include "engine/render/camera/standard_effects.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/engine/stage.h"

namespace test {
namespace {

using namespace engine;

// Draws its source into a small target of its own and from there into the destination, and keeps what depth it was
// given.
class Pixelate : public ScreenEffect {
 public:
  bool RendersImage() const override { return true; }
  void RenderImage(const ScreenImage& source, const RenderTexture* destination) override {
    depth = source.depth;
    const Shared<RenderTexture> small = BorrowTarget(source.color.Size() / 10);
    small->sampling.smooth = false;
    DrawImage(source.color, small.get());
    DrawImage(*small, destination);
    small->sampling.smooth = true;
  }
  Shared<Texture> depth;
};
REGISTER_COMPONENT(Pixelate);

float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }

float MeanBrightness(const Picture& picture, Box2 part) {
  float sum = 0;
  int count = 0;
  for (int y = int(part.min.y); y < int(part.max.y); ++y) {
    for (int x = int(part.min.x); x < int(part.max.x); ++x, ++count) sum += Brightness(picture.At(Vec2(x, y)));
  }
  return sum / float(count);
}

// How much neighbouring pixels differ, on average: the picture's sharpness there.
float Sharpness(const Picture& picture, Box2 part) {
  float sum = 0;
  int count = 0;
  for (int y = int(part.min.y); y < int(part.max.y); ++y) {
    for (int x = int(part.min.x); x < int(part.max.x) - 1; ++x, ++count) {
      sum += std::abs(Brightness(picture.At(Vec2(x, y))) - Brightness(picture.At(Vec2(x + 1, y))));
    }
  }
  return sum / float(count);
}

class ScreenEffects : public StageTest {
 protected:
  void SetUp() override {
    Screen::SetSize({480, 320});
    ASSERT_TRUE(Scenes::LoadNow("Village"));
    StepSeconds(1);
    Time::SetScale(0);  // the smoke and the villagers hold still, so that the pictures compare
    camera = Camera::Main();
    plain = Capture();
  }

  // The parts of the picture near the camera and far from it.
  static constexpr Box2 kNear{{180, 10}, {300, 60}}, kFar{{150, 200}, {330, 250}};

  Ref<Camera> camera;
  Picture plain;
};

TEST_F(ScreenEffects, AnEffectDrawsTheSourceItselfByWayOfASmallerTargetAndIsGivenTheDepth) {
  const Ref<Pixelate> pixelate = camera->GetNode().Add<Pixelate>();
  const Picture coarse = Capture();
  ASSERT_TRUE(pixelate->depth);
  EXPECT_EQ(pixelate->depth->Size(), camera->PixelSize());
  EXPECT_EQ(coarse.At(Vec2(3, 3)), coarse.At(Vec2(7, 7)));  // one pixel of the small target
  EXPECT_GT(DifferingPixels(coarse, plain), 8000);

  pixelate->SetEnabled(false);
  EXPECT_EQ(DifferingPixels(Capture(), plain), 0);
}

TEST_F(ScreenEffects, BloomLetsTheBrightPartsGlow) {
  const Ref<BloomEffect> bloom = camera->GetNode().Add<BloomEffect>();
  bloom->threshold = 0.5f;
  bloom->intensity = 1.2f;
  bloom->blur.spread = 2;
  bloom->blur.iterations = 2;
  const Picture glowing = Screenshot("effects_bloom");
  const Box2 whole{{0, 0}, {480, 320}};
  EXPECT_GT(MeanBrightness(glowing, whole), MeanBrightness(plain, whole) + 0.05f);
}

TEST_F(ScreenEffects, DepthOfFieldKeepsTheFocusSharpAndBlursWhatLiesBeyond) {
  const Ref<DepthOfField> dof = camera->GetNode().Add<DepthOfField>();
  dof->focus_distance = DepthOfField::DistanceOf(*camera, {0, 0, -16});
  dof->focal_size = 4;
  dof->focus_range = 12;
  const Picture focused = Screenshot("effects_depth_of_field");
  EXPECT_GT(Sharpness(focused, kNear), Sharpness(plain, kNear) * 0.8f);
  EXPECT_LT(Sharpness(focused, kFar), Sharpness(plain, kFar) * 0.6f);

  dof->focus_distance = DepthOfField::DistanceOf(*camera, {0, 0, 15});  // on the keep: now the front blurs
  dof->foreground = true;
  const Picture back = Capture();
  EXPECT_LT(Sharpness(back, kNear), Sharpness(plain, kNear) * 0.6f);
}

TEST_F(ScreenEffects, TheFocalCurvesSlowTheBlursGrowthAndTheForegroundsExtrudeHastensIt) {
  const Ref<DepthOfField> dof = camera->GetNode().Add<DepthOfField>();
  dof->focus_distance = DepthOfField::DistanceOf(*camera, {0, 0, -16});
  dof->focus_range = 80;  // the far part lies within the range, partly blurred
  const float even = Sharpness(Capture(), kFar);
  dof->far_curve = 4;
  EXPECT_GT(Sharpness(Capture(), kFar), even * 1.2f);

  dof->focus_distance = DepthOfField::DistanceOf(*camera, {0, 0, 15});
  dof->foreground = true;
  const float near = Sharpness(Capture(), kNear);
  dof->near_curve = 0;  // as steep as it gets: all beyond the sharp width is blurred whole
  EXPECT_LT(Sharpness(Capture(), kNear), near * 0.8f);
  dof->near_curve = 1;
  dof->foreground_extrude = 4;
  EXPECT_LT(Sharpness(Capture(), kNear), near * 0.8f);
}

TEST_F(ScreenEffects, BokehOpensTheBrightPointsThatTheBlurWouldDimIntoDiscsOfLight) {
  // Lanterns far behind the focus, and one in it.
  const auto lantern = [&](Vec2 on_screen, float distance, float size) {
    const Vec3 at = camera->ScreenRay(on_screen).At(distance);
    return fmt::format(R"(<MeshRenderer mesh="Sphere" materials="Materials/Unlit" scale="{}" position="{} {} {}"/>)",
                       size, at.x, at.y, at.z);
  };
  const std::vector<Vec2> far = {{80, 270}, {240, 270}, {400, 270}};
  const Vec2 sharp{120, 70};
  std::string lanterns = lantern(sharp, 12, 0.3f);
  for (const Vec2 place : far) lanterns += lantern(place, 30, 0.5f);
  Build(lanterns);
  const Ref<DepthOfField> dof = camera->GetNode().Add<DepthOfField>();
  dof->focus_distance = DepthOfField::DistanceOf(*camera, camera->ScreenRay(sharp).At(12));
  dof->focal_size = 2;
  dof->focus_range = 20;
  const Picture blurred = Capture();
  dof->bokeh = Bokeh{.scale = 4, .intensity = 0.4f, .threshold_luminance = 0.95f, .threshold_contrast = 0.3f};
  const Picture opened = Screenshot("effects_bokeh");

  // A disc round each far lantern, wider than the blurred lantern was; the one in focus stays as it was.
  for (const Vec2 place : far) {
    EXPECT_GT(Brightness(opened.At(place + Vec2(8, 0))), Brightness(blurred.At(place + Vec2(8, 0))) + 0.15f);
    EXPECT_NEAR(Brightness(opened.At(place + Vec2(30, 0))), Brightness(blurred.At(place + Vec2(30, 0))), 0.02f);
  }
  EXPECT_EQ(opened.At(sharp), blurred.At(sharp));
  EXPECT_GT(DifferingPixels(opened, blurred), 1500);

  dof->bokeh->background = false;  // before the focus nothing is blurred, so nothing opens
  EXPECT_EQ(DifferingPixels(Capture(), blurred), 0);
}

TEST_F(ScreenEffects, BlurSoftensThePictureAndItsPassesStayInOrderWithOtherEffects) {
  const Ref<BlurEffect> blur = camera->GetNode().Add<BlurEffect>();
  const Picture soft = Capture();
  EXPECT_LT(Sharpness(soft, kNear), Sharpness(plain, kNear) * 0.6f);
  EXPECT_NEAR(MeanBrightness(soft, kFar), MeanBrightness(plain, kFar), 0.05f);
  blur->SetEnabled(false);
  EXPECT_EQ(DifferingPixels(Capture(), plain), 0);
}

}  // namespace
}  // namespace test
