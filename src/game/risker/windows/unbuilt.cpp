#include "engine/base/unbuilt.h"

#include "game/risker/windows/ui_adventurer.h"
#include "game/risker/windows/ui_assign_risker.h"
#include "game/risker/windows/ui_new_profession.h"
#include "game/risker/windows/ui_new_risker_get.h"

namespace game {

void UIAdventurer::RefreshRiskerInfo(const Shared<RiskerInfoData>&) { Unbuilt(); }

void UIAssignRisker::ShowFullMask() { Unbuilt(); }
void UIAssignRisker::SetBuiltData(int64_t building_id) { Unbuilt(); }
void UIAssignRisker::SetRegionData(int32_t) { Unbuilt(); }

void UINewRiskerGet::SetData(int64_t) { Unbuilt(); }

void UINewProfession::SetTransitionData(int32_t) { Unbuilt(); }

}  // namespace game
