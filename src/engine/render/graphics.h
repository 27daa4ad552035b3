#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/render/painter.h"
#include "engine/scene/roster.h"

namespace engine {

class Camera;
class DrawList;

struct DrawStats {
  int draw_calls = 0;
  int triangles = 0;
  // Those of them drawn into depth alone, as shadow maps are.
  int shadow_triangles = 0;
  // The values given to shaders' uniforms; a shader is given only those of its sources that changed.
  int uniforms_sent = 0;
};

// The cheaper forms of the passes that a quality level allows, for a renderer that draws on the processor.
struct CheaperPasses {
  int shadow_map_size = 1024;
  // Edges are found and smoothed from five pixels read as they are, not six blended reads.
  bool quick_antialias = true;

  friend bool operator==(const CheaperPasses&, const CheaperPasses&) = default;
};

struct GraphicsQuality {
  bool shadows = true;
  // From the camera; the shadow map is spread over what it sees up to here.
  float shadow_distance = 100;
  int shadow_map_size = 1536;
  bool antialias = true;
  bool quick_antialias = false;
  // Above 1, detail groups keep their high level for longer.
  float detail_bias = 1;
  // Whether a figure drawn as a picture has a soft shade on the ground for its shadow.
  bool blob_shadows = true;
  // What a software renderer draws instead; none draws the forms above on every renderer.
  std::optional<CheaperPasses> on_software;
};

// Draws the frame: the cameras in depth order, then the overlay. It is `Global<Graphics>()`.
class Graphics : public Object {
 public:
  Graphics();

  // Emitted for each camera that draws, for what is not a Renderer.
  Signal<DrawList&> collecting;
  // Emitted after the last camera. The painter's world is the screen in pixels, with z not clipped.
  Signal<Painter&> drawing_overlay;

  Roster<Camera> cameras;
  // As the quality level asks.
  GraphicsQuality quality;
  // Of the frame that was drawn last.
  DrawStats stats;

  // As the passes are drawn on this renderer: the level's, with its cheaper forms on a software renderer.
  GraphicsQuality DrawnQuality() const;

 private:
  void DrawCameras();
  void DrawOverlay();
};

// Draws `source` into `target` now, through a material that gets it as "_MainTex". Without one it is copied.
void Blit(const Texture* source, const RenderTexture& target, const Material* material = nullptr);

}  // namespace engine
