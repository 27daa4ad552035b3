#pragma once

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// Brings the game up from the first scene: once the device has its quality level, it opens the way to the login.
class GameStarter : public Component {
 public:
  // The village behind the windows that come before the game.
  static constexpr const char* kWelcomeScene = "Welcome";

  void OnCreated() override;
  void OnStart() override;

 private:
  void EnterGame();
};

}  // namespace game
