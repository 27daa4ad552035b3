#pragma once

#include <functional>
#include <string_view>

#include "game/core/singleton.h"

namespace game {

// Plays the cutscenes.
class CutsceneMgr : public XSingleton<CutsceneMgr> {
 public:
  bool InCutscene() const;
  // This build has no cutscenes to play, so `on_end` runs at once.
  void PlayCutscene(std::string_view name, const std::function<void()>& on_end);
};

}  // namespace game
