// Gains that fly from a popup to the counters of the top bar, along a quarter ellipse and ever faster.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/coroutine.h"
#include "game/ui/ext/nodes.h"

namespace game {

class UIResourceFly : public Component {
 public:
  // Told the index of the point that the element heads for, and how far off it is, on every step.
  using FlyCallback = std::function<void(int index, float distance)>;

  // Stops a flight that `PlayFlyCurve` started.
  void Init(FlyCallback fly_callback, int count, float speed_scale);
  void PlayFlyCurve(Vec3 start, Vec3 end);
  // The same flight, for the caller to run.
  Coroutine PlayFlyCurveCoroutine(Vec3 start, Vec3 end);

  // `count` points from the start's level to the end, the last being the end. Below 1, the end alone. Where the two
  // share their x, the points lie evenly on the straight line between them.
  static std::vector<Vec2> CalculatePath(Vec2 start, Vec2 end, int count);

 private:
  static Coroutine Fly(Ref<UIResourceFly> fly, std::vector<Vec2> path);

  FlyCallback fly_callback_;
  int count_ = 0;
  float speed_scale_ = 1;
  CoroutineHandle fly_coroutine_;
};

// The path of `UIResourceFly`, for windows that move things themselves.
class EllipticalCurve {
 public:
  EllipticalCurve(Vec2 start_point, Vec2 end_point, int count)
      : start_point_(start_point), end_point_(end_point), count_(count) {}

  std::vector<Vec3> Generate() const;

 private:
  Vec2 start_point_, end_point_;
  int count_;
};

}  // namespace game
