#include "engine/base/unbuilt.h"

#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/main_screen/ui_player_info.h"

namespace game {

void UICastle::OpenWindowNamed(std::string_view) { Unbuilt(); }
void UICastle::ShowLevelReport(const Shared<CommissionInfoData>&) { Unbuilt(); }
int32_t UICastle::ExploreState(float&) { return Unbuilt<int32_t>(); }

void UIPlayerInfo::OpenWindowNamed(std::string_view) { Unbuilt(); }

}  // namespace game
