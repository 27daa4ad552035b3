#pragma once

#include <optional>
#include <string>

#include "engine/render/camera/screen_effect.h"

namespace engine {

// Blurs a picture into a target of its own size, by way of a smaller one: Gaussian passes across and down, each
// spreading further than the one before.
struct BlurSteps {
  // The small target is the source's size halved this many times.
  int downsample = 1;
  // In pixels of the small target.
  float spread = 3;
  int iterations = 2;
  std::string shader = "Screen/Blur";
  FIELDS(downsample, spread, iterations, shader)

  // Returns the small target, blurred.
  Shared<RenderTexture> Run(const Texture& source) const;
};

// Softens the whole picture.
class BlurEffect : public ScreenEffect {
 public:
  bool RendersImage() const override { return true; }
  void RenderImage(const ScreenImage& source, const RenderTexture* destination) override;

  BlurSteps blur;
  FIELDS(blur)
};

// Lets what is brighter than the threshold glow over its neighbours.
class BloomEffect : public ScreenEffect {
 public:
  bool RendersImage() const override { return true; }
  void RenderImage(const ScreenImage& source, const RenderTexture* destination) override;

  float threshold = 0.25f;
  float intensity = 0.75f;
  // The glow is gathered at a half (high) or a quarter (low) of the picture's size.
  bool high_resolution = false;
  BlurSteps blur{.downsample = 0, .spread = 1, .iterations = 1};
  std::string shader = "Screen/Bloom";
  FIELDS(threshold, intensity, high_resolution, blur, shader)
};

// Opens the bright points of what a depth of field blurs into discs of light, as large as the blur there.
struct Bokeh {
  // Each pixel looks this far for the discs that reach it, so wider ones are cut to it.
  static constexpr float kWidest = 8;

  // The widest disc's radius, in texels of the target where the points are looked for.
  float scale = 2.4f;
  // What a disc adds of its point's colour.
  float intensity = 0.15f;
  // A point is at least this bright, and brighter than the mean of its surroundings by `threshold_contrast`.
  float threshold_luminance = 0.55f;
  float threshold_contrast = 0.1f;
  // The points are looked for in the picture's size halved once and this many times more.
  int downsample = 1;
  // Which of the blurred parts open their points: behind the focus, before it, or both.
  bool background = true;
  bool foreground = false;
  std::string shader = "Screen/Bokeh";
  FIELDS(scale, intensity, threshold_luminance, threshold_contrast, downsample, background, foreground, shader)
};

// Keeps sharp what lies at the focus distance from the camera, and blurs what lies further, and nearer if
// `foreground`, the more the further from it.
class DepthOfField : public ScreenEffect {
 public:
  bool RendersImage() const override { return true; }
  void RenderImage(const ScreenImage& source, const RenderTexture* destination) override;
  // The distance, along the camera's view, of a point in the world.
  static float DistanceOf(const Camera& camera, Vec3 point);

  float focus_distance = 10;
  // Stays sharp within this of the focus distance.
  float focal_size = 0;
  // Over which the blur grows to its fullest beyond that.
  float focus_range = 5;
  // How the blur grows over that range, before the focus and behind it: evenly at 1, slower at first above 1.
  float near_curve = 1, far_curve = 1;
  bool foreground = false;
  // The blur before the focus grows this many times as fast, so that a near edge is soft over what lies behind it.
  float foreground_extrude = 1;
  // Shows the blur in place of the picture: red behind the focus, green before it.
  bool visualize = false;
  BlurSteps blur{.downsample = 1, .spread = 1.2f, .iterations = 3};
  std::string shader = "Screen/DepthOfField";
  // None: no discs.
  std::optional<Bokeh> bokeh;
  FIELDS(focus_distance, focal_size, focus_range, near_curve, far_curve, foreground, foreground_extrude, visualize,
         blur, shader, bokeh)

 private:
  // The depth and the focus, for a pass that reads them.
  void SetFocus(Material& pass, const ScreenImage& source) const;
  void OpenBokeh(const ScreenImage& source, const Texture& blurred, const RenderTexture* destination) const;
};

}  // namespace engine
