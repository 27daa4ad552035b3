#pragma once

#include <cstdint>
#include <functional>

namespace game {

// Opens the tips that say what the player is short of.
struct UUISingleIconTipUtils {
  // Offers the missing count of an item for its diamond price.
  static void ShowAssetButDiamondNotEnough(int32_t item_id, int64_t missing, std::function<void()> confirm,
                                           std::function<void()> on_hide);
  static void ShowDiamondNotEnough(int64_t missing, std::function<void()> confirm = {});
  // What ending a timer at once costs; `end_time` is in milliseconds of the server's clock.
  static void ShowQuickFinish(int64_t end_time);
};

}  // namespace game
