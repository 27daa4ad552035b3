#include "engine/base/unbuilt.h"

#include "game/castle/buildings/bezier_curve.h"
#include "game/castle/buildings/bezier_line_renderer.h"
#include "game/castle/buildings/building_inspector.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_reward_process.h"
#include "game/castle/buildings/castle_building_view.h"

namespace game {

void BuildingMgr::UpdateFreeBuildings(const Records<proto::FreeGoodsInfo>&) { Unbuilt(); }

Vec3 BezierCurve::GetPointAt(float) const { return Unbuilt<Vec3>(); }
void BezierLineRenderer::SetPoistion(std::vector<std::vector<Vec3>>) { Unbuilt(); }
void BezierLineRenderer::ShowOrHide(bool) { Unbuilt(); }

void CastleBuildingRewardItem::ClickItem() { Unbuilt(); }
BuildingTopRewardShowState CastleBuildingRewardProcess::RewardState() const {
  return Unbuilt<BuildingTopRewardShowState>();
}

float BuildingInspector::GetHight() const { return Unbuilt<float>(); }

void BuildingMgr::Init() { Unbuilt(); }
void BuildingMgr::Tick(int type) { Unbuilt(); }

void CastleBuildingView::ChangeMat(proto::DaySubType) { Unbuilt(); }
void CastleBuildingView::PlayConstructCompleted() { Unbuilt(); }
UVector3 CastleBuildingView::Entrance() const { return Unbuilt<UVector3>(); }
bool CastleBuildingView::IsMoving() const { return Unbuilt<bool>(); }

}  // namespace game
