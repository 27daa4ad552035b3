#include "engine/base/unbuilt.h"

#include "game/castle/windows/ui_association_leveup.h"
#include "game/castle/windows/ui_building.h"
#include "game/castle/windows/ui_building_up_grade_new.h"
namespace game {

void UIAssociationLeveup::Open() { Unbuilt(); }

void UIBuildingUpGradeNew::Open(const Shared<BuildingInfoData>&) { Unbuilt(); }

}  // namespace game
