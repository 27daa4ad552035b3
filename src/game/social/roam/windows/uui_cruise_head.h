#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

class CastleRiskerView;

// Over a visitor met while walking: its name, and what the player can do with it.
class UUICruiseHead : public UUIAutoGenWindow {
 public:
  void SetData(CastleRiskerView& view);
};

}  // namespace game
