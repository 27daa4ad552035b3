/*
 * Passes three static window calls, for bind results and account data, on to Unbuilt without using
 * their arguments.
 */
#include "engine/base/unbuilt.h"

#include "game/core/app/windows/ui_setting.h"
#include "game/core/app/windows/uui_sdk_landing.h"

namespace game {

void UISetting::ChangeBlind(std::string_view, bool, int) { Unbuilt(); }

void UUISDKLanding::ChangeBlind(std::string_view, bool, int) { Unbuilt(); }
void UUISDKLanding::ShowDiffCharacterInfo(const AccountBindInfo&) { Unbuilt(); }

}  // namespace game
