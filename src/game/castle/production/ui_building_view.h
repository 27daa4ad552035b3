#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The panel of a finished building.
class UIBuildingView : public UUIAutoGenWindow {
 public:
  static void ShowNavigation(int64_t building_id);
  // The configuration id of the building that it shows.
  int32_t GetBuildingDataID() const;
  // Called by the windows beside it.
  void ShowBuildingTitle(bool show);
  void RefWaringTip(int flag);
  void RestUI();
};

}  // namespace game
