#include "engine/base/unbuilt.h"

#include "game/castle/tips/building_tips.h"
#include "game/castle/tips/screen_tips.h"

namespace game {

void UUITipProcessState::SetProcess(TimeSpan, TimeSpan, int64_t, int64_t, bool, bool, ViewType) { Unbuilt(); }
void UUITipProduceList::SetBuilding(const CastleBuildingView&) { Unbuilt(); }
void UITopStopReason::SetBuilding(const CastleBuildingView&) { Unbuilt(); }
void TIPBuildReward::ShowData(const CastleBuildingView&) { Unbuilt(); }

void CommissionTag::SetNameAndID(std::string_view, int32_t, int32_t, bool) { Unbuilt(); }
void CommissionTag::UpdateData() { Unbuilt(); }
void CommissionTag::UpdateTagState(bool) { Unbuilt(); }

}  // namespace game
