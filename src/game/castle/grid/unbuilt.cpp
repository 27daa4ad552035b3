/*
 * Defines three CastleGridManager methods that hand straight over to Unbuilt and use neither state
 * nor arguments.
 */
#include "engine/base/unbuilt.h"

#include "game/castle/grid/castle_grid_manager.h"

namespace game {

std::vector<int32_t> CastleGridManager::GetReginIDs() const { return Unbuilt<std::vector<int32_t>>(); }
std::vector<int32_t> CastleGridManager::GetConnectReginIDs(int32_t) const { return Unbuilt<std::vector<int32_t>>(); }
void CastleGridManager::RefreshLine() { Unbuilt(); }

}  // namespace game
