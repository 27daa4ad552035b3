/*
 * Defines IConfigLoader::Deserialize through engine::Unbuilt, without reading `table`.
 */
#include "engine/base/unbuilt.h"

#include "game/config/tables/config_loader.h"

namespace game {

RowList IConfigLoader::Deserialize(const TableType& table) { return engine::Unbuilt<RowList>(); }

}  // namespace game
