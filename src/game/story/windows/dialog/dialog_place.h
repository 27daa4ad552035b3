// Where the table rows of a conversation put its boxes and portraits.
#pragma once

#include <optional>
#include <string_view>

#include "game/core/prelude.h"

namespace game {

// "x|y", or none when it is not two numbers.
std::optional<Vec2> ParseDialogPlace(std::string_view text);

}  // namespace game
