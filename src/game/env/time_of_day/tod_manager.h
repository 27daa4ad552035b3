#pragma once

#include <functional>

#include "game/core/singleton.h"
#include "game/net/wire/schema.h"

namespace game {

// The light on characters at one time of day.
struct TODRoleLight {
  Color LightColor;
  float LightIntensity = 1;
};

// Runs the cycle of day and night.
class TODManager : public XSingleton<TODManager> {
 public:
  void InitTOD();
  void SetTODDaySub(proto::DaySubType type);
  void SetStopTOD(bool stop);
  proto::DaySubType GetDSType() const;
  // None while there is no stage.
  Ptr<const TODRoleLight> GetNowRoleLight() const;
  // Hears of each new stage for as long as `owner` lives.
  void AddDaySubCallFunction(const Object& owner, std::function<void(proto::DaySubType)> listener);
  void WeatherBegin(int32_t weather_type);
};

}  // namespace game
