// The bases of what stands on the grid, buildings and blocks, and of their models.
#pragma once

#include <vector>

#include "game/castle/views/visable_element_view.h"

namespace game {

class BezierCurve;
class CurveLinePlayer;

// Sits on a model, and carries the paths along which adventurers walk into it and through it.
class CastleSceneInspector : public Component {
 public:
  FIELDS(Curve, BuildingTranform)

  // An empty node under `BuildingTranform`, made on first use.
  Ref<Node> RootClone();
  Ref<BezierCurve> GetPath(proto::BuildingPathType type) const;
  // The first line of that type that nobody has reserved.
  Ref<CurveLinePlayer> GetPathPlay(proto::BuildingPathType type) const;
  // Moves the entry paths under `RootClone`.
  void ResetCurveParent();

  std::vector<Ref<BezierCurve>> Curve;
  Ref<Node> BuildingTranform;

 private:
  Ref<Node> root_clone_;
};

class CastleSceneView : public VisableElementView, public virtual sim::ISceneView {
 public:
  // None until the model is there.
  Ref<CastleSceneInspector> inspector;
};

}  // namespace game
