#include "engine/base/unbuilt.h"

#include "game/commission/windows/ui_explore_mode.h"
#include "game/commission/windows/ui_level_point.h"
#include "game/commission/windows/ui_order_commission.h"
namespace game {

bool UIOrderCommission::CommonWin::waitReward() { return Unbuilt<bool>(); }
void UIOrderCommission::CommonWin::HandleFriendExpAdd(int32_t) { Unbuilt(); }

void UIOrderCommission::Refresh(const proto::CommissionInfo&) { Unbuilt(); }

void UIExploreMode::InitAllBoxs() { Unbuilt(); }
void UIExploreMode::PreSetCamera() { Unbuilt(); }
void UIExploreMode::RewardAnim() { Unbuilt(); }

void UILevelPoint::SetData(LevelPointView&) { Unbuilt(); }

}  // namespace game
