#include "engine/base/unbuilt.h"

#include "game/risker/windows/ui_assign_risker.h"
namespace game {

void UIAssignRisker::ShowFullMask() { Unbuilt(); }
void UIAssignRisker::SetBuiltData(int64_t building_id) { Unbuilt(); }

}  // namespace game
