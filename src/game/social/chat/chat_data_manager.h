#pragma once

#include <functional>

#include "game/core/singleton.h"

namespace game {

// Owns the connection to the chat service.
class ChatDataManager : public XSingleton<ChatDataManager> {
 public:
  // In degrees.
  struct Location {
    float latitude = 0;
    float longitude = 0;
  };

  void Quit();
  // Calls back only if the device finds out where it is.
  void GetLocationData(std::function<void(const Location&)> on_located);

  // The chat group of the player's league.
  int64_t AllianceGroup = -1;

  void OnCreated() override { GetNode().KeepAcrossScenes(); }
  void StartChat();
  int64_t WorldGroup = -1;
};

}  // namespace game
