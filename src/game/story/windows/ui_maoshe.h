#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

class MaosheCfg;

// Lies over the cat house and takes its taps.
class UIMaoshe : public UUIAutoGenWindow {
 public:
  static bool InMaoShe();

  Ref<MaosheCfg> maoCfg;
};

}  // namespace game
