#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Puts an adventurer to work.
class UIAssignRisker : public UUIAutoGenWindow {
 public:
  void ShowFullMask();
  void SetBuiltData(int64_t building_id);
  // Workers for clearing a block, by its configuration id.
  void SetRegionData(int32_t region_id);
};

}  // namespace game
