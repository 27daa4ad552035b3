// The colours by which an item's frame tells its quality.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace game {

// For the `Quality` of the item's row.
engine::Color ItemQualityColor(int32_t quality);

}  // namespace game
