// Plants and rocks. No two calls give quite the same one.
#pragma once

#include "art/kit/model.h"

namespace art {

// About four units tall.
FaceSet Oak(Model& m, Color leaves = kLeaf);
FaceSet Pine(Model& m, Color needles = kNeedle);
FaceSet Bush(Model& m, Color leaves = kLeaf);
FaceSet Rock(Model& m, float radius, Color color = kRock);
FaceSet Flowers(Model& m, Color petals);
FaceSet Tuft(Model& m, Color color = kLeaf);

// Describes something `count` times, each turned and sized at random and put between two distances from the origin.
FaceSet Scatter(Model& m, int count, float nearest, float farthest, const std::function<void()>& describe);

}  // namespace art
