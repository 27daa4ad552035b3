// A chunky person, 1.7 units tall, in parts that all follow one skeleton.
#pragma once

#include "art/kit/model.h"

namespace art {

// The joints of the left side.
inline constexpr Vec3 kShoulder{-0.27f, 0.92f, 0}, kElbow{-0.33f, 0.73f, 0}, kWrist{-0.36f, 0.57f, 0};
inline constexpr Vec3 kHip{-0.12f, 0.5f, 0}, kKnee{-0.12f, 0.28f, 0};
inline constexpr float kChin = 1;

// Hips > Spine > Head; Spine > Arm > Forearm > Hand and Hips > Leg > Shin, each of those with "_L" and "_R".
void HumanSkeleton(Model& m);
// "Idle", "Walk" and "Wave".
void HumanClips(Model& m);

// With the blend shapes "Smile" and "Blink".
FaceSet Head(Model& m, Color skin, Color brows);
FaceSet ShortHair(Model& m, Color color);
FaceSet LongHair(Model& m, Color color);
FaceSet Hands(Model& m, Color skin);
FaceSet Tunic(Model& m, Color cloth, Color sleeves);
FaceSet Skirt(Model& m, Color cloth);
// With boots.
FaceSet Trousers(Model& m, Color cloth);

}  // namespace art
