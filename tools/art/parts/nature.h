// Plants and rocks. No two calls give quite the same one.
#pragma once

#include "art/kit/model.h"

namespace art {

// About four units tall.
Piece Oak(Model& m, Color leaves = kLeaf);
Piece Pine(Model& m, Color needles = kNeedle);
Piece Bush(Model& m, Color leaves = kLeaf);
Piece Rock(Model& m, float radius, Color color = kRock);
Piece Flowers(Model& m, Color petals);
Piece Tuft(Model& m, Color color = kLeaf);

// Describes something `count` times, each turned and sized at random and put between two distances from the origin.
Piece Scatter(Model& m, int count, float nearest, float farthest, const std::function<void()>& describe);

}  // namespace art
