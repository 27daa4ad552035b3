#pragma once

#include "game/core/prelude.h"

namespace game {

enum class TopInfoStyle { None, Simple, Storage, HC, StorageAndBaseInfo, Harp, Visit };

inline constexpr int kKeepOrder = -1;

// What many windows need.
class UITools {
 public:
  static void SetTopInfoStyle(TopInfoStyle style, int order = kKeepOrder);
};

}  // namespace game
