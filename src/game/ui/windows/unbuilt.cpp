/*
 * Defines two setters of the unlock window, each just calling Unbuilt.
 */
#include "engine/base/unbuilt.h"

#include "game/ui/windows/uui_func_unlock.h"

namespace game {

void UUIFuncUnlock::SetMineralData(int32_t) { Unbuilt(); }

void UUIFuncUnlock::SetUnlockInfo(Ptr<const row::Open>) { Unbuilt(); }

}  // namespace game
