// The tips of the exploration map and the buttons that stand in the world.
#pragma once

#include "game/ui/base/uui_tip.h"

namespace game {

// The name of an explored point, its commission's state, and arrows to the points beside it.
class CommissionTag : public UUITip {
 public:
  void SetNameAndID(std::string_view name_key, int32_t point_id, int32_t map_id, bool is_boss);
  void UpdateData();
  void UpdateTagState(bool first_target);
};

// Starts a stroll through the castle and its visits.
class UICruiseTip : public UUITip {};

// Opens the map of the new world.
class UUITipGuideBtn : public UUITip {};

}  // namespace game
