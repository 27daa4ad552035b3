// Tweens of a node's transform. The node is their target.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Node;

enum class Axis { kX, kY, kZ };

Tween TweenPosition(Node& node, Vec3 to, float seconds);
Tween TweenLocalPosition(Node& node, Vec3 to, float seconds);
Tween TweenScale(Node& node, Vec3 to, float seconds);

// These leave the other two axes free.
Tween TweenLocalPosition(Node& node, Axis axis, float to, float seconds);
Tween TweenScale(Node& node, Axis axis, float to, float seconds);

// Each angle goes the shorter way round; or, with `Relative`, as many turns as it says.
Tween TweenLocalRotation(Node& node, Vec3 degrees, float seconds);
// Each angle goes to exactly that number, which may be several turns away.
Tween TweenLocalTurns(Node& node, Vec3 degrees, float seconds);

// From where the node is, along a Catmull-Rom curve through these places in the world.
Tween TweenPath(Node& node, std::vector<Vec3> points, float seconds);

// Swings out by `offset`, and to and fro ever less, back to where it began.
struct Punch {
  Vec3 offset;
  int swings_per_second = 10;
  // How far the swings to the other side go, from 0 to 1.
  float elasticity = 1;
};
Tween PunchScale(Node& node, Punch punch, float seconds);

// Jolts about at random, and ends where it began.
struct Shake {
  Vec3 strength{1};
  int jolts_per_second = 10;
  bool fades = true;
};
Tween ShakeScale(Node& node, Shake shake, float seconds);
Tween ShakePosition(Node& node, Shake shake, float seconds);

}  // namespace engine
