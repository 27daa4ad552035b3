#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Where equipment is made.
class UUIEquipMake : public UUIAutoGenWindow {
 public:
  void UpdataEquipListInfo();
};

}  // namespace game
