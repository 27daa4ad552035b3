#include "engine/base/unbuilt.h"

#include "game/risker/windows/ui_adventurer.h"
#include "game/risker/windows/ui_assign_risker.h"
namespace game {

void UIAdventurer::RefreshRiskerInfo(const Shared<RiskerInfoData>&) { Unbuilt(); }

void UIAssignRisker::ShowFullMask() { Unbuilt(); }
void UIAssignRisker::SetBuiltData(int64_t building_id) { Unbuilt(); }

}  // namespace game
