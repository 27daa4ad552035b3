#pragma once

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// A path through a model.
class BezierCurve : public Component {
 public:
  // At that share of its length.
  Vec3 GetPointAt(float t) const;
};

}  // namespace game
