/*
 * Turns the stretches stored with a building's curve into the points that the simulation plays,
 * and gives access to the curve itself.
 */
#include "game/castle/views/characters/curve_line_player.h"

#include "engine/scene/component_type.h"
#include "engine/scene/templates/template.h"
#include "game/castle/buildings/roads/bezier_curve.h"
#include "game/core/ext/conversions.h"

namespace game {

REGISTER_COMPONENT(CurveLinePlayer);

std::vector<sim::PLinePoint> CurveLinePlayer::GetPoints() const {
  std::vector<sim::PLinePoint> points;
  for (const LinePoint& point : Points) {
    // Stop rotations are relative to this node, so they turn with it when it is placed at another
    // angle.
    points.push_back({point.moveStartTicks, point.moveEndTicks, point.moveDurationTime,
                      ToUQuaternion(GetNode().Rotation() * FromEuler(point.stopRotation)), point.skillKey,
                      point.waitTime});
  }
  return points;
}

Ref<BezierCurve> CurveLinePlayer::Curve() const { return GetNode().Get<BezierCurve>(); }

}  // namespace game
