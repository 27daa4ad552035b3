#include "engine/base/unbuilt.h"

#include "game/castle/windows/ui_association_leveup.h"
#include "game/castle/windows/ui_building.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/castle/windows/ui_building_up_grade_new.h"
#include "game/castle/windows/uui_unlock_condition.h"
namespace game {

void UIBuildingFunction::UpdatePosition(Vec2 view_point) { Unbuilt(); }

void UUIUnlockCondition::SetUnlockRegionId(int32_t region_id, int64_t block_id) { Unbuilt(); }

void UIAssociationLeveup::Open() { Unbuilt(); }

void UIBuildingUpGradeNew::Open(const Shared<BuildingInfoData>&) { Unbuilt(); }

}  // namespace game
