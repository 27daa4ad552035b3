#pragma once

#include "game/config/tables/rows_fwd.h"
#include "game/ui/base/uui_window.h"

namespace game {

// The menu of what can be built.
class UIBuilding : public UUIAutoGenWindow {
 public:
  static std::string GetBuildingUnLockReason(const row::BuildingData& config, const row::BuildingLevel& level,
                                             int32_t& unlock_order);
};

}  // namespace game
