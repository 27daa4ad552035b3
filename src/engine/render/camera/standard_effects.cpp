/*
 * Each effect reads the camera's picture, works in borrowed targets and writes the destination
 * last. They share BlurSteps::Run, whose small blurred result is shown as it is, or handed as a
 * texture to a pass that also reads the sharp picture. Depth of field can go through one more
 * target, over which the discs are then drawn. A material that serves several passes keeps its
 * settings from one to the next.
 */
#include "engine/render/camera/standard_effects.h"

#include "engine/render/camera/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

namespace engine {

REGISTER_COMPONENT(BlurEffect);
REGISTER_COMPONENT(BloomEffect);
REGISTER_COMPONENT(DepthOfField);

namespace {

// A curve of 0 would blur all at once; this is as steep as one gets.
constexpr float kFlattestCurve = 0.05f;

// Rounds down but keeps each side at 1 or more: 5 by 1 halved twice is 1 by 1. The clamp keeps the
// shift valid for a negative or huge count.
Int2 Shrunk(Int2 size, int halvings) { return glm::max(size >> std::clamp(halvings, 0, 8), Int2(1)); }

}  // namespace

Shared<RenderTexture> BlurSteps::Run(const Texture& source) const {
  const Int2 size = Shrunk(source.Size(), downsample);
  Shared<RenderTexture> small = BorrowTarget(size), spare = BorrowTarget(size);
  // With no iterations this shrunken copy is the result.
  DrawImage(source, small.get());
  Material pass(shader);
  for (int step = 0; step < iterations; ++step) {
    // Pixels become a share of the target: with a spread of 3 the second step reaches 6 pixels,
    // 0.015 of a width of 400.
    const float reach = spread * static_cast<float>(step + 1);
    pass.SetVector("_Direction", Vec4(reach / static_cast<float>(size.x), 0, 0, 0));
    DrawImage(*small, spare.get(), &pass);
    pass.SetVector("_Direction", Vec4(0, reach / static_cast<float>(size.y), 0, 0));
    // Each step ends back in `small`, so that is the one to return after any number of steps.
    DrawImage(*spare, small.get(), &pass);
  }
  return small;
}

void BlurEffect::RenderImage(const ScreenImage& source, const RenderTexture* destination) {
  DrawImage(*blur.Run(source.color), destination);
}

void BloomEffect::RenderImage(const ScreenImage& source, const RenderTexture* destination) {
  const Shared<RenderTexture> bright = BorrowTarget(Shrunk(source.color.Size(), high_resolution ? 1 : 2));
  Material pass(shader);
  pass.SetFloat("_Threshold", threshold);
  pass.EnableKeyword("BLOOM_BRIGHT");
  DrawImage(source.color, bright.get(), &pass);

  // The same material now draws the final picture, so the keyword of the first pass must be off.
  pass.DisableKeyword("BLOOM_BRIGHT");
  pass.SetFloat("_Intensity", intensity);
  pass.SetTexture("_BloomTex", blur.Run(*bright));
  DrawImage(source.color, destination, &pass);
}

float DepthOfField::DistanceOf(const Camera& camera, Vec3 point) {
  // A point 3 ahead and 4 aside is at 3, not 5; one behind the camera is negative.
  return glm::dot(point - camera.GetNode().Position(), camera.GetNode().Forward());
}

void DepthOfField::SetFocus(Material& pass, const ScreenImage& source) const {
  pass.SetTexture("_DepthTex", source.depth);
  pass.SetVector("_DepthParams",
                 Vec4(source.camera.near_clip, source.camera.far_clip, source.camera.orthographic ? 1 : 0, 0));
  pass.SetVector("_Focus", Vec4(focus_distance, focal_size, focus_range, foreground ? 1 : 0));
  pass.SetVector("_FocusShape", Vec4(std::max(near_curve, kFlattestCurve), std::max(far_curve, kFlattestCurve),
                                     std::max(foreground_extrude, 0.f), 0));
}

void DepthOfField::RenderImage(const ScreenImage& source, const RenderTexture* destination) {
  Material pass(shader);
  pass.SetTexture("_BlurTex", blur.Run(source.color));
  SetFocus(pass, source);
  pass.SetKeyword("VISUALIZE", visualize);
  if (!bokeh || visualize) return DrawImage(source.color, destination, &pass);
  // The discs' pass reads the blurred picture as a texture, which the destination cannot serve as
  // when it is the screen.
  const Shared<RenderTexture> blurred = BorrowTarget(source.color.Size());
  DrawImage(source.color, blurred.get(), &pass);
  OpenBokeh(source, *blurred, destination);
}

// The bright points are picked from the sharp picture into a small target, each with the blur at its place; every
// pixel of the blurred picture then gathers the discs of the points around it that reach it.
void DepthOfField::OpenBokeh(const ScreenImage& source, const Texture& blurred,
                             const RenderTexture* destination) const {
  Material pass(bokeh->shader);
  SetFocus(pass, source);
  pass.SetVector("_Bokeh", Vec4(std::clamp(bokeh->scale, 0.f, Bokeh::kWidest), bokeh->intensity,
                                bokeh->threshold_luminance, bokeh->threshold_contrast));
  pass.SetVector("_BokehPlace", Vec4(bokeh->background ? 1 : 0, bokeh->foreground ? 1 : 0, 0, 0));
  // At least one halving: the default of 1 makes two, so 1600 by 900 gives 400 by 225.
  const Shared<RenderTexture> points = BorrowTarget(Shrunk(source.color.Size(), 1 + std::max(bokeh->downsample, 0)));
  pass.EnableKeyword("BOKEH_POINTS");
  DrawImage(source.color, points.get(), &pass);
  pass.DisableKeyword("BOKEH_POINTS");
  pass.SetTexture("_PointsTex", points);
  DrawImage(blurred, destination, &pass);
}

}  // namespace engine
