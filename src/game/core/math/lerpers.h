// Interpolators that travel at a constant speed. Each `Lerp` goes `delta` further and gives the value reached.
#pragma once

#include "engine/base/math.h"

namespace game {

// How far a lerper has to go, and how far it has come.
struct LerpProgress {
  float angle = 0;
  float cur_angle = 0;

  // Gives the fraction of the way, which is 1 from the step that arrives on.
  float Advance(float delta) {
    if (angle <= cur_angle) return 1;
    cur_angle += delta;
    return engine::Clamp01(cur_angle / angle);
  }
};

class FloatLerper {
 public:
  void Set(float start, float end);
  float Lerp(float delta);

 private:
  float start_ = 0, end_ = 0;
  LerpProgress progress_;
};

// Its steps are degrees between the two vectors as directions.
class VectorLerper {
 public:
  // Goes on from the amount already travelled.
  void Set(engine::Vec3 start, engine::Vec3 end);
  engine::Vec3 Lerp(float delta);

 private:
  engine::Vec3 start_, end_;
  LerpProgress progress_;
};

// Its steps are degrees.
class QuaternionLerper {
 public:
  void Set(engine::Quat start, engine::Quat end);
  engine::Quat Lerp(float delta);

 private:
  engine::Quat start_, end_;
  LerpProgress progress_;
};

}  // namespace game
