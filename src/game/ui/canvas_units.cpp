#include "game/ui/canvas_units.h"

#include "engine/platform/screen.h"
#include "game/ui/uui_manager.h"

namespace game {

Vec2 CanvasUnitsPerPixel() { return UUIManager::S().Size() / Vec2(Screen::Size()); }

Box2 PixelsToCanvasUnits(const Box2& pixels) {
  const Vec2 unit = CanvasUnitsPerPixel();
  return {pixels.min * unit, pixels.max * unit};
}

}  // namespace game
