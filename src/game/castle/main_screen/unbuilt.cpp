#include "engine/base/unbuilt.h"

#include "game/castle/main_screen/ui_castle.h"

namespace game {

void UICastle::SelectLevelData(Shared<CommissionInfoData>) { Unbuilt(); }
void UICastle::ShowBeginCruise(bool) { Unbuilt(); }

void UICastle::UpdateTalkRiskerAvatar(int64_t) { Unbuilt(); }
void UICastle::RefreshActiveSevenReddot() { Unbuilt(); }
void UICastle::RefreshOnlineRewardReddot() { Unbuilt(); }

void UICastle::ShowMainScreen() { Unbuilt(); }
void UICastle::FadeEffect(float seconds) { Unbuilt(); }
void UICastle::ShowBottom() { Unbuilt(); }

}  // namespace game
