// Flies its node along a short curve to a target, reports the arrival and then goes, as the zither's notes do.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/coroutine.h"
#include "game/ui/ext/nodes.h"

namespace game {

class FlyEffectUnit : public Component {
 public:
  // Sets the target, and sets off when the node is active.
  void Point(std::optional<Vec3> target);
  Vec3 Point() const { return point_.value_or(Vec3(0)); }
  // 1 or -1.
  static int GetRandomJudge();

  // The flight takes 1 / scaleSpeed seconds.
  float scaleSpeed = 1;
  // A random wait of up to half a second first.
  bool delayStart = false;
  std::function<void()> FlyEnd;
  FIELDS(scaleSpeed, delayStart)

 private:
  static Coroutine Fly(Ref<FlyEffectUnit> unit);

  std::optional<Vec3> point_;
  Vec3 mid_point_{0};
};

}  // namespace game
