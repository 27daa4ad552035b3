#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

class BuildingInfoData;

// What the next level of a building brings, and its upgrade.
class UIBuildingUpGradeNew : public UUIAutoGenWindow {
 public:
  // Opens it as a page for that building.
  static void Open(const Shared<BuildingInfoData>& building);
};

}  // namespace game
