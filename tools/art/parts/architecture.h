// What buildings are put together from. Each part stands on the origin and faces +Z.
#pragma once

#include "art/kit/model.h"

namespace art {

// Cream plaster in a frame of dark beams.
Piece TimberWalls(Model& m, Vec3 size);
// Masonry with some stones standing out.
Piece StoneWalls(Model& m, Vec3 size, Color color = kStone);
// A tiled roof with gables, for walls of that width and depth. Its ridge runs along Z, and its eaves overhang.
Piece Roof(Model& m, Vec3 size, Color tiles, Color gable = kCream);
// A round, pointed roof with a golden tip.
Piece Spire(Model& m, float radius, float height, Color tiles);
// A round tower with a corbelled top, for a spire or battlements.
Piece Tower(Model& m, float radius, float height);
// A row of merlons along X.
Piece Battlements(Model& m, float length);

// These go on a wall's surface.
Piece Door(Model& m, float width = 0.9f, float height = 1.5f);
Piece Window(Model& m, Color shutters);
Piece Slit(Model& m);
Piece FlowerBox(Model& m, Color flowers);
// Hangs down from the origin.
Piece Banner(Model& m, Color color);
// Striped cloth that slopes down and out from the origin.
Piece Awning(Model& m, Vec2 size, Color stripes);

Piece Chimney(Model& m, float height);
Piece Flag(Model& m, float height, Color color);
// Along X.
Piece Fence(Model& m, float length);
Piece Barrel(Model& m);
Piece Crate(Model& m);
Piece LampPost(Model& m);

}  // namespace art
