#pragma once

#include <functional>

#include "game/core/prelude.h"
#include "game/sim/views/request_async.h"

namespace game {

class BezierCurve;

// An adventurer's walk along one of a building's paths.
struct PathMoveState {
  void Completed(bool result) const {
    if (completedCallBack) completedCallBack(result, userState);
  }

  std::function<void(bool result, sim::RequestAsync request)> completedCallBack;
  sim::RequestAsync userState;
  float ticks = 0;
  bool reverse = false;
  bool back = false;
  bool startBack = false;
  Ref<BezierCurve> path;
  float totalTime = 2;
  // Where it starts and ends, as fractions of the path.
  float sTick = 0;
  float eTick = 1;
  float speed = 1;
};

}  // namespace game
