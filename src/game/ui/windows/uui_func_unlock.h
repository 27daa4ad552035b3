#pragma once

#include "game/config/tables/rows_fwd.h"
#include "game/ui/base/uui_window.h"

namespace game {

// Presents a feature that has just opened.
class UUIFuncUnlock : public UUIAutoGenWindow {
 public:
  void SetUnlockInfo(Ptr<const row::Open> feature);
  void SetMineralData(int32_t mountain_id);
};

}  // namespace game
