#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Welcomes an adventurer who has just joined.
class UINewRiskerGet : public UUIAutoGenWindow {
 public:
  void SetData(int64_t risker_id);
};

}  // namespace game
