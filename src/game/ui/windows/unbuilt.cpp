#include "engine/base/unbuilt.h"

#include "game/ui/windows/uui_func_unlock.h"
#include "game/ui/windows/uui_single_icon_tip_utils.h"

namespace game {

void UUIFuncUnlock::SetMineralData(int32_t) { Unbuilt(); }

void UUIFuncUnlock::SetUnlockInfo(Ptr<const row::Open>) { Unbuilt(); }

void UUISingleIconTipUtils::ShowDiamondNotEnough(int64_t missing, std::function<void()> confirm) { engine::Unbuilt(); }

}  // namespace game
