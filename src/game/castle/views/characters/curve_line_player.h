#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"
#include "game/sim/views/character_views.h"

namespace game {

class BezierCurve;

// A stretch of a walking line, in percent of its length, and what is done at its end.
struct LinePoint {
  int32_t moveStartTicks = 0;
  int32_t moveEndTicks = 0;
  float moveDurationTime = -1;  // -1 for no move
  Vec3 stopRotation{0};         // degrees
  std::string skillKey;
  float waitTime = 0;
  FIELDS(moveStartTicks, moveEndTicks, moveDurationTime, stopRotation, skillKey, waitTime)
};

// Makes a walking line with stops out of the curve on its node.
class CurveLinePlayer : public Component, public sim::IPointLinePlay {
 public:
  const Life& GetLife() const override { return Object::GetLife(); }

  void Lock() override { IsLock = true; }
  void UnLock() override { IsLock = false; }
  std::vector<sim::PLinePoint> GetPoints() const override;
  Ref<BezierCurve> Curve() const;

  std::vector<LinePoint> Points;
  bool IsLock = false;
  FIELDS(Points)
};

}  // namespace game
