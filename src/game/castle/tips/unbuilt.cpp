#include "engine/base/unbuilt.h"

#include "game/castle/tips/click_unlock_tips.h"

namespace game {

void ClickUnlockTips::SetClickID(int32_t) { Unbuilt(); }
void ClickUnlockTips::OnTipsClick() { Unbuilt(); }

}  // namespace game
