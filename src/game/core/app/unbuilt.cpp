#include "engine/base/unbuilt.h"

#include "game/core/app/sdk_manager.h"
#include "game/core/app/u_appliaction.h"

namespace game {

bool UAppliaction::IsDebug() { return Unbuilt<bool>(); }
std::string UAppliaction::Item(std::string_view) { return Unbuilt<std::string>(); }
std::string UAppliaction::GetErrorCode(const proto::ErrorCode&) { return Unbuilt<std::string>(); }
void UAppliaction::GoToLogin() { Unbuilt(); }

bool SDKManager::SDKisOpen() { return Unbuilt<bool>(); }

}  // namespace game
