#include "engine/base/unbuilt.h"

#include "game/castle/buildings/build_level_up_icon_update.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_reward_process.h"
#include "game/castle/buildings/castle_building_view.h"

namespace game {

void CastleBuildingRewardItem::ClickItem() { Unbuilt(); }
void CastleBuildingRewardItem::SetRewardModelActive(bool) { Unbuilt(); }
void CastleBuildingView::StopClickAnim() { Unbuilt(); }
void CastleBuildingView::FightOut(bool) { Unbuilt(); }
void CastleBuildingView::Rotate(float) { Unbuilt(); }
void CastleBuildingView::ShowHighlight(std::span<const CellPoint>, std::optional<CellRect>) { Unbuilt(); }
BuildingTopRewardShowState CastleBuildingRewardProcess::RewardState() const {
  return Unbuilt<BuildingTopRewardShowState>();
}

}  // namespace game
