// Between the screen's pixels, in which the engine gives where things are drawn, and the units of the screen's
// canvases, in which the windows lay themselves out and keep clear of each other.
#pragma once

#include "game/core/prelude.h"

namespace game {

// How many canvas units one pixel of the screen spans, along each axis.
Vec2 CanvasUnitsPerPixel();

// A box on the screen, given in pixels, in canvas units.
Box2 PixelsToCanvasUnits(const Box2& pixels);

}  // namespace game
