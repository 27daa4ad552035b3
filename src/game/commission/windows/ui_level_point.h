#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

class LevelPointView;

// The card of a level point: its level, its neighbours, and the way into it.
class UILevelPoint : public UUIAutoGenWindow {
 public:
  void SetData(LevelPointView& point);
};

}  // namespace game
