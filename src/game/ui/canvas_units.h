// Between the screen's pixels, in which the engine gives where things are drawn, and the units of the screen's
// canvases, in which the windows lay themselves out and keep clear of each other.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace engine {
class Camera;
}

namespace game {

// How many canvas units one pixel of the screen spans, along each axis.
Vec2 CanvasUnitsPerPixel();

// A box on the screen, given in pixels, in canvas units.
Box2 PixelsToCanvasUnits(const Box2& pixels);

// Where a camera sees all that a model draws, in canvas units; none when any of it is behind the camera.
std::optional<Box2> SeenInCanvasUnits(const Camera& eye, Node& model, Search search = Search::kAll);

}  // namespace game
