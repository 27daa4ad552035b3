// What buildings are put together from. Each part stands on the origin and faces +Z.
#pragma once

#include "art/kit/model.h"

namespace art {

// Cream plaster in a frame of dark beams.
FaceSet TimberWalls(Model& m, Vec3 size);
// Masonry with some stones standing out.
FaceSet StoneWalls(Model& m, Vec3 size, Color color = kStone);
// A tiled roof with gables, for walls of that width and depth. Its ridge runs along Z, and its eaves overhang.
FaceSet Roof(Model& m, Vec3 size, Color tiles, Color gable = kCream);
// A round, pointed roof with a golden tip.
FaceSet Spire(Model& m, float radius, float height, Color tiles);
// A round tower with a corbelled top, for a spire or battlements.
FaceSet Tower(Model& m, float radius, float height);
// A row of merlons along X.
FaceSet Battlements(Model& m, float length);

// These go on a wall's surface.
FaceSet Door(Model& m, float width = 0.9f, float height = 1.5f);
FaceSet Window(Model& m, Color shutters);
FaceSet Slit(Model& m);
FaceSet FlowerBox(Model& m, Color flowers);
// Hangs down from the origin.
FaceSet Banner(Model& m, Color color);
// Striped cloth that slopes down and out from the origin.
FaceSet Awning(Model& m, Vec2 size, Color stripes);

FaceSet Chimney(Model& m, float height);
FaceSet Flag(Model& m, float height, Color color);
// Along X.
FaceSet Fence(Model& m, float length);
FaceSet Barrel(Model& m);
FaceSet Crate(Model& m);
FaceSet LampPost(Model& m);

}  // namespace art
