#include "engine/base/unbuilt.h"

#include "game/castle/buildings/bezier_curve.h"
#include "game/castle/buildings/bezier_line_renderer.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_reward_process.h"
#include "game/castle/buildings/castle_building_view.h"

namespace game {

Ptr<const row::BuildingData> CastleBuildingView::Config() const { return Unbuilt<Ptr<const row::BuildingData>>(); }
Ptr<const row::BuildingLevel> CastleBuildingView::LevelConfig() const {
  return Unbuilt<Ptr<const row::BuildingLevel>>();
}
CellRect CastleBuildingView::Rect() const { return Unbuilt<CellRect>(); }
bool CastleBuildingView::CanMove() const { return Unbuilt<bool>(); }
void CastleBuildingView::MoveTo(Vec3, bool, bool) { Unbuilt(); }
void CastleBuildingView::SetRotation(proto::Rotation, bool) { Unbuilt(); }
Vec3 BezierCurve::GetPointAt(float) const { return Unbuilt<Vec3>(); }
void BezierLineRenderer::SetPoistion(std::vector<std::vector<Vec3>>) { Unbuilt(); }
void BezierLineRenderer::ShowOrHide(bool) { Unbuilt(); }

void CastleBuildingRewardItem::ClickItem() { Unbuilt(); }
BuildingTopRewardShowState CastleBuildingRewardProcess::RewardState() const {
  return Unbuilt<BuildingTopRewardShowState>();
}

}  // namespace game
