#pragma once

#include <cstdint>

namespace game {

// Helpers of the interface that belong to no one control.
struct UIUtils {
  // What a sentence of the diary costs. False if the constant is malformed.
  static bool ParseVidozConsumeItem(int32_t& item_id, int32_t& item_num);
};

}  // namespace game
