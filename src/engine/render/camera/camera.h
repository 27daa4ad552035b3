#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/platform/picture.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

// What a camera starts from. kSky is the background colour where the scene has no sky.
BOOST_DEFINE_ENUM_CLASS(ClearMode, kSky, kColor, kDepth, kNothing)

struct CameraSettings {
  bool orthographic = false;
  float field_of_view = 60;     // vertical
  float orthographic_size = 5;  // half the height
  float near_clip = 0.3f;
  float far_clip = 1000;
  // Cameras draw from the lowest depth to the highest.
  float depth = 0;
  LayerMask culling_mask;
  // By layer: how far away things are still drawn. 0, or no entry, is up to `far_clip`.
  std::vector<float> layer_cull_distances;
  ClearMode clear = ClearMode::kSky;
  Color background = Color::Hex(0xBFE3F5);
  bool shadows = true;
  // A camera that does not clear its colour smooths only the models in windows.
  bool antialias = true;
  // None is the screen.
  Shared<RenderTexture> target;

  FIELDS(orthographic, field_of_view, orthographic_size, near_clip, far_clip, depth, culling_mask, layer_cull_distances,
         clear, background, shadows, antialias, target)
};

// Draws what lies along its node's +Z. Screen points are pixels of its target from the bottom left, viewport points
// go from 0 to 1, and the z of both is the distance in front of the camera.
class Camera : public Component, public CameraSettings {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";

  // The oldest running camera whose node has the tag above.
  static Ref<Camera> Main();

  void CopySettings(const CameraSettings& other) { static_cast<CameraSettings&>(*this) = other; }

  // By its own switch and the quality settings.
  bool IsAntialiased() const;
  // The pass that smooths its edges, in the form that the quality draws on this renderer, or one that copies where it
  // is not antialiased.
  Shared<Material> SmoothingPass() const;

  Int2 PixelSize() const;
  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  // Half the width and height of the view at that distance.
  Vec2 HalfExtentAt(float distance) const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }
  Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }
  // These start on the near plane.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const { return ViewportRay(point / Vec2(PixelSize())); }

  // Draws now, running or not.
  void Render();
  // Draws now, into a picture.
  Picture Capture(Int2 size);

  void OnCreated() override;
};

}  // namespace engine
