#pragma once

#include "game/core/prelude.h"

namespace game {

// Tells the weather which parts of a scene it changes.
class IWeatherAgent {
 public:
  virtual ~IWeatherAgent() = default;
};

class CastleWeatherAgent : public IWeatherAgent {};

// Sun, rain and snow.
class WeatherSystem {
 public:
  static WeatherSystem& Instance() { return Global<WeatherSystem>(); }

  void ClearList();
  void SetWeatherAgent(Shared<IWeatherAgent> agent);
};

}  // namespace game
