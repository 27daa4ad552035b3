#include "engine/base/unbuilt.h"

#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/main_screen/ui_player_info.h"

namespace game {

void UICastle::UnlockNewCommission() { Unbuilt(); }

void UIPlayerInfo::UpdateRewardNum() { Unbuilt(); }
void UIPlayerInfo::UpdateRewardEffect() { Unbuilt(); }

void UICastle::ShowRedCountTips() { Unbuilt(); }
void UICastle::ShowNewBuildingTip() { Unbuilt(); }
void UICastle::DoStorySpecial() { Unbuilt(); }
void UICastle::UpdateOrderCommissionState() { Unbuilt(); }
void UICastle::UpdateExploreBtnState() { Unbuilt(); }

void UICastle::SelectLevelData(Shared<CommissionInfoData>) { Unbuilt(); }
void UICastle::OpenFunction(std::string_view) { Unbuilt(); }
void UICastle::ShowBeginCruise(bool) { Unbuilt(); }

void UICastle::UpdateTalkRiskerAvatar(int64_t) { Unbuilt(); }
void UICastle::RefreshActiveSevenReddot() { Unbuilt(); }
void UICastle::RefreshOnlineRewardReddot() { Unbuilt(); }

}  // namespace game
