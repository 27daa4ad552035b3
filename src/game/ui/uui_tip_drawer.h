#pragma once

#include <string>

#include "game/core/singleton.h"

namespace game {

// Draws the tips that float over the scene.
class UUITipDrawer : public XSingleton<UUITipDrawer> {
 public:
  // Queues a short message for the player.
  void ShowNotify(const std::string& text);
};

}  // namespace game
