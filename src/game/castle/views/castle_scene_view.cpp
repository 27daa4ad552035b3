/*
 * Looks up the paths a model carries and gathers its entry paths under one node, which is created
 * on first need.
 */
#include "game/castle/views/castle_scene_view.h"

#include "engine/scene/component_type.h"
#include "game/castle/buildings/roads/bezier_curve.h"
#include "game/castle/views/characters/curve_line_player.h"

namespace game {

REGISTER_COMPONENT(CastleSceneInspector);

Ref<Node> CastleSceneInspector::RootClone() {
  if (!root_clone_) root_clone_ = Node::Create("root", BuildingTranform);
  return root_clone_;
}

Ref<BezierCurve> CastleSceneInspector::GetPath(proto::BuildingPathType type) const {
  for (const Ref<BezierCurve>& path : Curve) {
    if (path && path->buildingPathType == type) return path;
  }
  return nullptr;
}

// Unlike GetPath, this goes on past a matching path whose line is missing or locked. It does not
// lock the line it returns.
Ref<CurveLinePlayer> CastleSceneInspector::GetPathPlay(proto::BuildingPathType type) const {
  for (const Ref<BezierCurve>& path : Curve) {
    const Ref<CurveLinePlayer> line =
        path && path->buildingPathType == type ? path->GetNode().Get<CurveLinePlayer>() : nullptr;
    if (line && !line->IsLock) return line;
  }
  return nullptr;
}

void CastleSceneInspector::ResetCurveParent() {
  for (const Ref<BezierCurve>& path : Curve) {
    // Paths already under the clone are skipped, so repeated calls are harmless to them. Empty
    // entries in `Curve` are tolerated.
    if (!path || path->buildingPathType != proto::BPT_GO_INTO || path->GetNode().Parent() == RootClone()) continue;
    path->GetNode().SetParent(RootClone());
  }
}

}  // namespace game
