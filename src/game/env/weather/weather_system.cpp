/*
 * Holds the sun, rain and snow weathers and moves from one to the next. Setting a target only
 * records it; Tick stops the current weather, lets it fade, and then begins the target through
 * ChangeWeather. The agent is told of these steps by the weathers themselves.
 */
#include "game/env/weather/weather_system.h"

#include "engine/render/properties.h"

namespace game {

IWeatherAgent& WeatherSystem::Agent() {
  if (weather_agent_) return *weather_agent_;
  passing_agent_ = MakeShared<WeatherDefaultAgent>();
  return *passing_agent_;
}

void WeatherSystem::Init() {
  // The agent comes first: the weathers made below instantiate the effects it loads, and the
  // shading reset reads its tint.
  Agent().Init();
  // This weather is about to be replaced and will not finish its fade, but stopping it still frees
  // its effects from the camera and ends the ambience.
  if (cur_weather_ && cur_weather_->CurrebtState() != Weather::STOPED) cur_weather_->WeatherStop();
  cur_weather_type_ = last_weather_type_ = target_weather_type_ = SUN;
  is_changing_ = false;
  // Old keywords and shader values go, whatever the last scene left on.
  ResetWeatherShading();
  weather_rain_ = MakeShared<WeatherRain>();
  weather_rain_->Init();
  weather_snow_ = MakeShared<WeatherSnow>();
  weather_snow_->Init();
  weather_default_ = MakeShared<Weather>();
  weather_default_->Init();
  exp_particle_height_ = 0;
  cur_weather_ = last_weather_ = target_weather_ = weather_default_;
}

void WeatherSystem::Tick() {
  if (!cur_weather_) return;
  Weather& weather = *cur_weather_;
  if (target_weather_type_ != cur_weather_type_ && !is_changing_) {
    is_changing_ = true;
    if (weather.CurrebtState() == Weather::BEGIN || weather.CurrebtState() == Weather::RUN) weather.WeatherStop();
  }
  // A weather asked for again while it fades begins again.
  if (is_changing_ && (target_weather_type_ == cur_weather_type_ || weather.CurrebtState() == Weather::STOPED)) {
    ChangeWeather(target_weather_type_);
  }
  // Read again through the member, since ChangeWeather may have put another weather there. A
  // stopped weather is replaced and gets its first step in this same tick.
  cur_weather_->Tick();
}

void WeatherSystem::ChangeWeather(WeatherType type) {
  is_changing_ = false;
  if (type == RAIN || type == SNOW) {
    // A weather that begins again during its own fade must not become its own predecessor.
    if (type != cur_weather_type_) {
      last_weather_ = cur_weather_;
      last_weather_type_ = cur_weather_type_;
    }
    cur_weather_ = type == RAIN ? Shared<Weather>(weather_rain_) : Shared<Weather>(weather_snow_);
    // Set before WeatherBegin, because the agent and the ambience both read the current type.
    cur_weather_type_ = type;
  } else {
    cur_weather_ = last_weather_ = weather_default_;
    cur_weather_type_ = last_weather_type_ = SUN;
  }
  cur_weather_->WeatherBegin();
  weather_change_action_.Emit(type);
}

void WeatherSystem::OnSystemQuite() {
  cur_weather_type_ = SUN;
  is_changing_ = false;
  if (cur_weather_ && cur_weather_->CurrebtState() != Weather::STOPED) cur_weather_->WeatherStop();
  // WeatherStop only starts the fade, so the shaders are reset here at once.
  ResetWeatherShading();
}

void WeatherSystem::AddWeatherMats(const std::vector<Shared<Material>>& materials) {
  for (const Shared<Material>& material : materials) AddWeatherMat(material);
}

}  // namespace game
