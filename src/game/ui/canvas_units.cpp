/*
 * Scales boxes to the canvas size held by `UUIManager`, from pixels or from what a camera sees of
 * a model.
 */
#include "game/ui/canvas_units.h"

#include "engine/platform/screen.h"
#include "engine/render/camera/seen_box.h"
#include "engine/render/renderers/renderer.h"
#include "game/ui/uui_manager.h"

namespace game {

Vec2 CanvasUnitsPerPixel() { return UUIManager::S().Size() / Vec2(Screen::Size()); }

Box2 PixelsToCanvasUnits(const Box2& pixels) {
  const Vec2 unit = CanvasUnitsPerPixel();
  return {pixels.min * unit, pixels.max * unit};
}

std::optional<Box2> SeenInCanvasUnits(const Camera& eye, Node& model, Search search) {
  std::optional<Box3> bounds;
  for (const Ref<Renderer>& part : model.GetAllInTree<Renderer>(search)) {
    bounds = bounds ? bounds->Including(part->Bounds()) : part->Bounds();
  }
  // A model without renderers has no bounds and so no box. The viewport box is in fractions of the
  // screen, so it is scaled by the whole canvas size.
  const std::optional<Box2> seen = bounds ? ViewportBoxOf(eye, *bounds) : std::nullopt;
  if (!seen) return std::nullopt;
  const Vec2 units = UUIManager::S().Size();
  return Box2{seen->min * units, seen->max * units};
}

}  // namespace game
