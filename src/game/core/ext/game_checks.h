#pragma once

#include <functional>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/net/wire/schema.h"

namespace game {

bool IsEditType(const row::BuildingData& building, proto::BuildingEditType type);
bool IsType(const row::Item& item, proto::ItemType type);

// Whether the player can pay. If not, a tip says how many are missing, and its button runs the callback.
bool CheckDiamond(int64_t needed, std::function<void()> callback = {});

}  // namespace game
