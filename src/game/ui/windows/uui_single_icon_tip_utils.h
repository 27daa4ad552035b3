#pragma once

#include <cstdint>
#include <functional>

namespace game {

// Opens the tips that say what the player is short of.
struct UUISingleIconTipUtils {
  static void ShowDiamondNotEnough(int64_t missing, std::function<void()> confirm = {});
};

}  // namespace game
