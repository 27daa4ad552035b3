#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

class CharacterView;

// What an adventurer brings to a fight: its figures, its skills and its gear.
class UIRiskerMonsterFightInfo : public UUIAutoGenWindow {
 public:
  void SetRiskerView(CharacterView& view);
};

}  // namespace game
