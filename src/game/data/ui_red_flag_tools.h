#pragma once

#include <cstdint>

namespace game {

// The rules for the marks that draw the player's eye to something new.
struct UIRedFlagTools {
  static bool IsAdventurerNew(int64_t risker_id);
};

}  // namespace game
