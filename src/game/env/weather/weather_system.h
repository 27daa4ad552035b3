#pragma once

#include <array>
#include <functional>

#include "engine/base/signal.h"
#include "game/env/weather/weather.h"
#include "game/env/weather/weather_agent.h"

namespace engine {
class Template;
}

namespace game {

// Sun, rain and snow. The current weather dies down before the one that was asked for begins.
class WeatherSystem {
 public:
  enum WeatherType { SUN, RAIN, SNOW, MAX };
  using WeatherChangeDelegate = std::function<void(WeatherType)>;

  static WeatherSystem& Instance() { return Global<WeatherSystem>(); }

  void Init();
  // Once each fixed step, after Init.
  void Tick();
  void OnSystemQuite();

  WeatherType CurWeatherType() const { return cur_weather_type_; }
  WeatherType TargetWeatherType() const { return target_weather_type_; }
  void SetTargetWeather(WeatherType type) { target_weather_type_ = type == MAX ? SUN : type; }
  void ResumeDefaultWeather() { target_weather_type_ = SUN; }
  void ResumeLastWeather() { target_weather_type_ = last_weather_type_; }
  void SetSnowSpeed(float speed) { weather_snow_->PowerStepMultiplier = speed; }
  void SetParticleExplodeHeight(float height) { exp_particle_height_ = height; }
  float GetParticleExplodeHeight() const { return exp_particle_height_; }

  const Shared<Weather>& CurWeather() const { return cur_weather_; }
  Ref<Camera> GameCurCam() const { return game_cur_cam_; }
  void SetGameCurCam(Ref<Camera> camera) { game_cur_cam_ = std::move(camera); }

  void AddWeatherCallback(const Object& owner, WeatherChangeDelegate listener) {
    weather_change_action_.Connect(owner, std::move(listener));
  }
  void RemoveWeatherCallback(const Object& owner) { weather_change_action_.Disconnect(owner); }

  // Without one, each call has a fresh default agent, so nothing that is added is kept.
  void SetWeatherAgent(Shared<IWeatherAgent> agent) { weather_agent_ = std::move(agent); }
  IWeatherAgent& Agent();
  void AddWeatherObj(WeatherComponent& object) { Agent().AddWeatherComponentObj(object); }
  void RemoveWeatherObj(WeatherComponent& object) { Agent().RemoveWeatherComponentObj(object); }
  void AddWeatherMat(const Shared<Material>& material) { Agent().AddWeatherMat(material); }
  void AddWeatherMats(const std::vector<Shared<Material>>& materials);
  void RemoveWeatherObj(const Shared<Material>& material) { Agent().RemoveWeatherMat(material); }
  void AddChangeMatShaderName(std::string name) { Agent().AddWeatherShaderName(std::move(name)); }
  std::vector<Ref<WeatherComponent>> GetRenderList() { return Agent().GetWeatherComponentList(); }
  std::vector<Shared<Material>> GetMatList() { return Agent().GetWeatherMatList(); }
  void ClearList() { Agent().ClearList(); }

  Shared<Template> RainFallParticleSys, RainExplodeParticleSys, SnowFallParticleSys;
  Color WeatherTintColor;

 private:
  void ChangeWeather(WeatherType type);

  Signal<WeatherType> weather_change_action_;
  Shared<WeatherRain> weather_rain_;
  Shared<WeatherSnow> weather_snow_;
  Shared<Weather> weather_default_;
  Shared<Weather> cur_weather_, last_weather_, target_weather_;
  Ref<Camera> game_cur_cam_;
  float exp_particle_height_ = 0;
  WeatherType cur_weather_type_ = SUN, last_weather_type_ = SUN, target_weather_type_ = SUN;
  // The current weather has been told to stop, so the target has to begin even if it is the same one.
  bool is_changing_ = false;
  Shared<IWeatherAgent> weather_agent_;
  // Serves a single call while no agent is installed.
  Shared<WeatherDefaultAgent> passing_agent_;
};

}  // namespace game
