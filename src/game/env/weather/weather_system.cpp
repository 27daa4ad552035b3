#include "game/env/weather/weather_system.h"

#include "game/env/audio/audio_mgr.h"

namespace game {

void WeatherSystem::Init() {
  Agent()->Init();
  if (weathers_[current_]) weathers_[current_]->WeatherStop();
  weathers_ = {MakeShared<Weather>(), MakeShared<WeatherRain>(), MakeShared<WeatherSnow>()};
  ParticleExplodeHeight = 0;
  target_ = last_ = SUN;
  OnSystemQuite();
}

void WeatherSystem::Tick() {
  Weather& weather = *weathers_[current_];
  if (target_ != current_ && !std::exchange(is_changing_, true) && weather.CurrebtState() != Weather::STOPED) {
    weather.WeatherStop();
    StopSound();
  }
  if (is_changing_ && (target_ == current_ || weather.CurrebtState() == Weather::STOPED)) ChangeWeather(target_);
  weathers_[current_]->Tick();
}

void WeatherSystem::ChangeWeather(WeatherType type) {
  if (type != current_) last_ = type == SUN ? SUN : current_;
  current_ = type;
  is_changing_ = false;
  weathers_[type]->WeatherBegin();
  sound_ = AudioMgr::S().PlaySound(SoundID::S_Huanjing_Weather, Vec3(0), {{"weather", static_cast<float>(type * 2)}});
  changed_.Emit(type);
}

void WeatherSystem::OnSystemQuite() {
  current_ = SUN;
  is_changing_ = false;
  StopSound();
  ResetWeatherShading();
}

void WeatherSystem::AddWeatherObj(WeatherComponent& object) {
  RemoveWeatherObj(object);
  Agent()->WeatherObjList.emplace_back(object);
}

void WeatherSystem::AddWeatherMats(const std::vector<Shared<Material>>& materials) {
  for (const Shared<Material>& material : materials) AddWeatherMat(material);
}

}  // namespace game
