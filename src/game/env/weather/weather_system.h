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

  WeatherType CurWeatherType() const { return curWeatherType; }
  WeatherType TargetWeatherType() const { return targetWeatherType; }
  void SetTargetWeather(WeatherType type) { targetWeatherType = type == MAX ? SUN : type; }
  void ResumeDefaultWeather() { targetWeatherType = SUN; }
  void ResumeLastWeather() { targetWeatherType = lastWeatherType; }
  void SetSnowSpeed(float speed) { weatherSnow->PowerStepMultiplier = speed; }
  void SetParticleExplodeHeight(float height) { expParticleHeight = height; }
  float GetParticleExplodeHeight() const { return expParticleHeight; }

  const Shared<Weather>& CurWeather() const { return curWeather; }
  Ref<Camera> GameCurCam() const { return gameCurCam; }
  void SetGameCurCam(Ref<Camera> camera) { gameCurCam = std::move(camera); }

  void AddWeatherCallback(const Object& owner, WeatherChangeDelegate listener) {
    WeatherChangeAction.Connect(owner, std::move(listener));
  }
  void RemoveWeatherCallback(const Object& owner) { WeatherChangeAction.Disconnect(owner); }

  // Without one, each call has a fresh default agent, so nothing that is added is kept.
  void SetWeatherAgent(Shared<IWeatherAgent> agent) { weatherAgent = std::move(agent); }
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

  Signal<WeatherType> WeatherChangeAction;
  Shared<WeatherRain> weatherRain;
  Shared<WeatherSnow> weatherSnow;
  Shared<Weather> weatherDefault;
  Shared<Weather> curWeather, lastWeather, targetWeather;
  Ref<Camera> gameCurCam;
  float expParticleHeight = 0;
  WeatherType curWeatherType = SUN, lastWeatherType = SUN, targetWeatherType = SUN;
  // The current weather has been told to stop, so the target has to begin even if it is the same one.
  bool is_changing_ = false;
  Shared<IWeatherAgent> weatherAgent;
  // Serves a single call while no agent is installed.
  Shared<WeatherDefaultAgent> passing_agent_;
};

}  // namespace game
