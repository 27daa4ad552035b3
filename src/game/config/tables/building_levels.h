// A building's level row by its kind and number, which the client's views and menus and the server's rules all look
// for.
#pragma once

#include <cstdint>

#include "engine/base/checked.h"
#include "game/config/tables/rows/rows_fwd.h"

namespace game {

class TableStore;

// The first row in file order of that level of the kind; none for a level that the kind does not have.
engine::Ptr<const row::BuildingLevel> FindBuildingLevel(const TableStore& tables, int32_t building, int64_t level);

}  // namespace game
