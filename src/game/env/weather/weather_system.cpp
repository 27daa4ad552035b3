#include "game/env/weather/weather_system.h"

#include "engine/render/properties.h"

namespace game {

IWeatherAgent& WeatherSystem::Agent() {
  if (weatherAgent) return *weatherAgent;
  passing_agent_ = MakeShared<WeatherDefaultAgent>();
  return *passing_agent_;
}

void WeatherSystem::Init() {
  Agent().Init();
  if (curWeather && curWeather->CurrebtState() != Weather::STOPED) curWeather->WeatherStop();
  curWeatherType = lastWeatherType = targetWeatherType = SUN;
  is_changing_ = false;
  // Old keywords and shader values go, whatever the last scene left on.
  ResetWeatherShading();
  weatherRain = MakeShared<WeatherRain>();
  weatherRain->Init();
  weatherSnow = MakeShared<WeatherSnow>();
  weatherSnow->Init();
  weatherDefault = MakeShared<Weather>();
  weatherDefault->Init();
  expParticleHeight = 0;
  curWeather = lastWeather = targetWeather = weatherDefault;
}

void WeatherSystem::Tick() {
  if (!curWeather) return;
  Weather& weather = *curWeather;
  if (targetWeatherType != curWeatherType && !is_changing_) {
    is_changing_ = true;
    if (weather.CurrebtState() == Weather::BEGIN || weather.CurrebtState() == Weather::RUN) weather.WeatherStop();
  }
  // A weather asked for again while it fades begins again.
  if (is_changing_ && (targetWeatherType == curWeatherType || weather.CurrebtState() == Weather::STOPED)) {
    ChangeWeather(targetWeatherType);
  }
  curWeather->Tick();
}

void WeatherSystem::ChangeWeather(WeatherType type) {
  is_changing_ = false;
  if (type == RAIN || type == SNOW) {
    if (type != curWeatherType) {
      lastWeather = curWeather;
      lastWeatherType = curWeatherType;
    }
    curWeather = type == RAIN ? Shared<Weather>(weatherRain) : Shared<Weather>(weatherSnow);
    curWeatherType = type;
  } else {
    curWeather = lastWeather = weatherDefault;
    curWeatherType = lastWeatherType = SUN;
  }
  curWeather->WeatherBegin();
  WeatherChangeAction.Emit(type);
}

void WeatherSystem::OnSystemQuite() {
  curWeatherType = SUN;
  is_changing_ = false;
  if (curWeather && curWeather->CurrebtState() != Weather::STOPED) curWeather->WeatherStop();
  ResetWeatherShading();
}

void WeatherSystem::AddWeatherMats(const std::vector<Shared<Material>>& materials) {
  for (const Shared<Material>& material : materials) AddWeatherMat(material);
}

}  // namespace game
