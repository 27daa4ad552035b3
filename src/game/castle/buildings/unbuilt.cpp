#include "engine/base/unbuilt.h"

#include "game/castle/buildings/build_level_up_icon_update.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_reward_process.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/buildings/road_mix_data.h"

namespace game {

void CastleBuildingRewardItem::ClickItem() { Unbuilt(); }
void CastleBuildingRewardItem::SetRewardModelActive(bool) { Unbuilt(); }
void BuildingHightLight::Show(Node&, bool, float) { Unbuilt(); }
void CastleBuildingView::StopClickAnim() { Unbuilt(); }
void CastleBuildingView::FightOut(bool) { Unbuilt(); }
void CastleBuildingView::Rotate(float) { Unbuilt(); }
void CastleBuildingView::ShowHighlight(std::span<const CellPoint>, std::optional<CellRect>) { Unbuilt(); }
BuildingTopRewardShowState CastleBuildingRewardProcess::RewardState() const {
  return Unbuilt<BuildingTopRewardShowState>();
}

void RoadMixData::Init() { Unbuilt(); }
void RoadMixData::BeginConstructRoad(int32_t, CastleBuildingView&) { Unbuilt(); }
CellPoint RoadMixData::GetDragPos(CellPoint) const { return Unbuilt<CellPoint>(); }
bool RoadMixData::TryToLinkRoad(int32_t, int32_t, CellPoint) { return Unbuilt<bool>(); }
bool RoadMixData::BackspaceRoad(CellPoint, int32_t) { return Unbuilt<bool>(); }
void RoadMixData::ShowConstructRoadUI() { Unbuilt(); }
void RoadMixData::SetUIBuildingFunctionEnable(bool) { Unbuilt(); }
void RoadMixData::CancelConstructRoad() { Unbuilt(); }
void RoadMixData::HideGrid() { Unbuilt(); }
void RoadMixData::SelectRoads(CastleBuildingView&, proto::BuildingEditType) { Unbuilt(); }
void RoadMixData::Tick(proto::BuildingEditType) { Unbuilt(); }
bool RoadMixData::IsRoadEditorState() const { return Unbuilt<bool>(); }
void RoadMixData::SetRoadEditorState(bool) { Unbuilt(); }

}  // namespace game
