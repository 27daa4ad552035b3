/*
 * Gives these members of UAppliaction and SDKManager their definitions, nearly all of which only
 * call Unbuilt, with the return type as its template argument where the caller expects a value.
 * OnCreated alone does work of its own: it keeps the root's node alive when the scene changes.
 */
#include "engine/base/unbuilt.h"

#include "game/core/app/sdk_manager.h"
#include "game/core/app/u_appliaction.h"

namespace game {

bool UAppliaction::IsDebug() { return Unbuilt<bool>(); }
std::string UAppliaction::Item(std::string_view) { return Unbuilt<std::string>(); }
std::string UAppliaction::GetErrorCode(const proto::ErrorCode&) { return Unbuilt<std::string>(); }
void UAppliaction::GoToLogin() { Unbuilt(); }
// Defined ahead of the constructor and destructor below, so that both see complete types: a smart
// pointer cannot delete a type that is only declared.
class PackagedTables {};
class TextTable {};
class BlobCache {};
UAppliaction::UAppliaction() = default;
UAppliaction::~UAppliaction() = default;
void UAppliaction::OnCreated() { GetNode().KeepAcrossScenes(); }
void UAppliaction::OnUpdate() { Unbuilt(); }
void UAppliaction::OnMessage(std::string_view, std::string_view) { Unbuilt(); }
std::string UAppliaction::FormatOf(std::string_view) { return Unbuilt<std::string>(); }
bool UAppliaction::IsBILog() const { return Unbuilt<bool>(); }
bool UAppliaction::IsInGuide() const { return Unbuilt<bool>(); }
bool UAppliaction::IsOverUI(Vec2, bool) { return Unbuilt<bool>(); }
void UAppliaction::SendCustomLogToServer(proto::LogType, const std::vector<std::string>&) { Unbuilt(); }

bool SDKManager::SDKisOpen() { return Unbuilt<bool>(); }

}  // namespace game
