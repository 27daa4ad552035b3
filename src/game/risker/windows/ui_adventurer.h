#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

class RiskerInfoData;

struct EquipData;

// An adventurer's sheet.
class UIAdventurer : public UUIAutoGenWindow {
 public:
  void RefreshEquipGridInfo(const Shared<EquipData>& piece);
  void RefreshRiskerInfo(const Shared<RiskerInfoData>& risker);
};

}  // namespace game
