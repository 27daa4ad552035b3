/*
 * Defines two SystemOpenManager methods through Unbuilt; it cannot be linked together with
 * system_open_manager.cpp, which defines the same two.
 */
#include "engine/base/unbuilt.h"

#include "game/config/rules/system_open_manager.h"

namespace game {

void SystemOpenManager::OnCreated() { Unbuilt(); }
bool SystemOpenManager::IsSystemOpenByID(int32_t) const { return !Unbuilt<bool>(); }

}  // namespace game
