#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Asks for the price of a block.
class UUIUnlockCondition : public UUIAutoGenWindow {
 public:
  void SetUnlockRegionId(int32_t region_id, int64_t block_id);
};

}  // namespace game
