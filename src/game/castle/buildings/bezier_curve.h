#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

// A path through a model.
class BezierCurve : public Component {
 public:
  proto::BuildingPathType buildingPathType = proto::BPT_GO_INTO;
  // At that share of its length.
  Vec3 GetPointAt(float t) const;
};

}  // namespace game
