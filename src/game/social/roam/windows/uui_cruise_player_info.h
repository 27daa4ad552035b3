#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

class CastleRiskerView;

// The player behind a visiting adventurer.
class UUICruisePlayerInfo : public UUIAutoGenWindow {
 public:
  void SetData(CastleRiskerView& view);
};

}  // namespace game
