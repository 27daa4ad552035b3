#pragma once

#include <array>
#include <functional>

#include "engine/audio/audio.h"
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

  WeatherType CurWeatherType() const { return current_; }
  WeatherType TargetWeatherType() const { return target_; }
  void SetTargetWeather(WeatherType type) { target_ = type == MAX ? SUN : type; }
  void ResumeDefaultWeather() { target_ = SUN; }
  void ResumeLastWeather() { target_ = last_; }
  void SetSnowSpeed(float speed) { weathers_[SNOW]->PowerStepMultiplier = speed; }

  void AddWeatherCallback(const Object& owner, WeatherChangeDelegate listener) {
    changed_.Connect(owner, std::move(listener));
  }
  void RemoveWeatherCallback(const Object& owner) { changed_.Disconnect(owner); }

  // Without an agent, nothing that is added below is kept.
  void SetWeatherAgent(Shared<WeatherDefaultAgent> agent) { agent_ = std::move(agent); }
  Shared<WeatherDefaultAgent> Agent() const { return agent_ ? agent_ : MakeShared<WeatherDefaultAgent>(); }
  void AddWeatherObj(WeatherComponent& object);
  void RemoveWeatherObj(WeatherComponent& object) {
    std::erase(Agent()->WeatherObjList, Ref<WeatherComponent>(object));
  }
  void AddWeatherMat(const Shared<Material>& material) { Agent()->AddWeatherMat(material); }
  void AddWeatherMats(const std::vector<Shared<Material>>& materials);
  void RemoveWeatherObj(const Shared<Material>& material) { std::erase(Agent()->WeatherMatList, material); }
  void AddChangeMatShaderName(std::string name) { Agent()->ChangeMatShaderNameList.insert(std::move(name)); }
  std::vector<Ref<WeatherComponent>> GetRenderList() const { return Agent()->WeatherObjList; }
  std::vector<Shared<Material>> GetMatList() const { return Agent()->WeatherMatList; }
  void ClearList() { Agent()->ClearList(); }

  Shared<Template> RainFallParticleSys, RainExplodeParticleSys, SnowFallParticleSys;
  Color WeatherTintColor;
  float ParticleExplodeHeight = 0;

 private:
  void ChangeWeather(WeatherType type);
  void StopSound() { std::exchange(sound_, {}).Stop(); }

  std::array<Shared<Weather>, MAX> weathers_;
  WeatherType current_ = SUN, last_ = SUN, target_ = SUN;
  // The current weather has been told to stop, so the target has to begin even if it is the same one.
  bool is_changing_ = false;
  Shared<WeatherDefaultAgent> agent_;
  SoundHandle sound_;
  Signal<WeatherType> changed_;
};

}  // namespace game
