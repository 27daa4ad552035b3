#include "engine/base/unbuilt.h"

#include "game/risker/windows/ui_adventurer.h"
#include "game/risker/windows/ui_adventurer_list.h"
#include "game/risker/windows/ui_new_profession.h"
#include "game/risker/windows/ui_new_risker_get.h"
#include "game/risker/windows/ui_summon.h"

namespace game {

void UIAdventurer::RefreshRiskerInfo(const Shared<RiskerInfoData>&) { Unbuilt(); }
void UIAdventurer::SetRiskerData(const Shared<RiskerInfoData>&, bool) { Unbuilt(); }

void UIAdventurerList::ToggleChangeJob() { Unbuilt(); }

void UINewRiskerGet::SetData(int64_t) { Unbuilt(); }

void UINewProfession::SetTransitionData(int32_t) { Unbuilt(); }

void UISummon::BackToMain() { Unbuilt(); }

}  // namespace game
