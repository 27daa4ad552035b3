#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

struct EquipData;

// An adventurer's sheet.
class UIAdventurer : public UUIAutoGenWindow {
 public:
  void RefreshEquipGridInfo(const Shared<EquipData>& piece);
};

}  // namespace game
