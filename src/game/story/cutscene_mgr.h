#pragma once

#include "game/core/singleton.h"

namespace game {

// Plays the cutscenes.
class CutsceneMgr : public XSingleton<CutsceneMgr> {
 public:
  bool InCutscene() const;
};

}  // namespace game
