// A chunky person, 1.7 units tall, in parts that all follow one skeleton.
#pragma once

#include "art/kit/model.h"

namespace art {

// Hips > Spine > Head; Spine > Arm > Forearm > Hand and Hips > Leg > Shin, each of those with "_L" and "_R".
void HumanSkeleton(Model& m);
// "Idle", "Walk" and "Wave".
void HumanClips(Model& m);

// With the blend shapes "Smile" and "Blink".
Piece Head(Model& m, Color skin, Color brows);
Piece ShortHair(Model& m, Color color);
Piece LongHair(Model& m, Color color);
Piece Hands(Model& m, Color skin);
Piece Tunic(Model& m, Color cloth, Color sleeves);
Piece Skirt(Model& m, Color cloth);
// With boots.
Piece Trousers(Model& m, Color cloth);

}  // namespace art
