/*
 * Runs the drawing of a frame in two engine phases, first the cameras and then the overlay, and
 * offers Blit() for drawing outside of them. The statistics are reset as the cameras start, so
 * they span both phases.
 */
#include "engine/render/graphics.h"

#include "engine/base/global.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/render/camera/camera.h"
#include "engine/render/camera/camera_pass.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"

namespace engine {

Graphics::Graphics() {
  OnPhase(Phase::kDrawCameras).Connect(*this, [this] { DrawCameras(); });
  OnPhase(Phase::kDrawOverlay).Connect(*this, [this] { DrawOverlay(); });
}

GraphicsQuality Graphics::DrawnQuality() const {
  GraphicsQuality drawn = quality;
  if (!quality.on_software || !Global<Device>().IsSoftwareRenderer()) return drawn;
  // The software limits can only make a pass cheaper: a map of 1536 with a limit of 1024 gives
  // 1024, while one of 512 stays.
  drawn.shadow_map_size = std::min(drawn.shadow_map_size, quality.on_software->shadow_map_size);
  drawn.quick_antialias = drawn.quick_antialias || quality.on_software->quick_antialias;
  return drawn;
}

void Graphics::DrawCameras() {
  EmptyGpuTrash();
  stats = {};
  std::vector<Ref<Camera>> in_order;
  cameras.ForEachRunning([&](Camera& camera) { in_order.emplace_back(camera); });
  // Being stable, the sort leaves cameras of equal depth in the order in which the roster gave
  // them.
  std::ranges::stable_sort(in_order, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  for (const Ref<Camera>& camera : in_order) {
    // Drawing one camera may do away with a later one, so each reference is tested just before
    // use.
    if (camera) Guarded("a camera", [&] { DrawCamera(*camera); });
  }
}

void Graphics::DrawOverlay() {
  const Vec2 size = Screen::Size();
  Mat4 pixels = glm::ortho(0.f, size.x, 0.f, size.y);
  // Without a z scale, whatever z a point has, it gets the same clip depth and is not cut off.
  pixels[2][2] = 0;
  Painter painter(nullptr, {.projection = pixels});
  painter.ClearDepthAndStencil();
  drawing_overlay.Emit(painter);
}

void Blit(const Texture* source, const RenderTexture& target, const Material* material) {
  Engine::RequireGraphics();
  Painter painter(&target, {});
  painter.ClearDepthAndStencil();
  painter.Fill(material ? *material : Material("Screen/Copy"), {.texture = source});
}

}  // namespace engine
