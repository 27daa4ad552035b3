#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class Weather;

// On scenery whose shaders need to know where it stands while it rains or snows.
class WeatherComponent : public Component {
 public:
  void BeginUpdateWorldPos();
  void StopUpdateWorldPos();
  void UpdateWorldPos();

  void OnStart() override;

 private:
  std::vector<Ref<Renderer>> render_arr_;
};

// Tells the weather which effects it has and which parts of a scene it changes.
class IWeatherAgent {
 public:
  virtual ~IWeatherAgent() = default;

  virtual void Init() = 0;
  virtual std::vector<Ref<WeatherComponent>>& GetWeatherComponentList() = 0;
  virtual void AddWeatherComponentObj(WeatherComponent& object) = 0;
  virtual void RemoveWeatherComponentObj(WeatherComponent& object) = 0;
  virtual std::vector<Shared<Material>>& GetWeatherMatList() = 0;
  virtual void AddWeatherMat(const Shared<Material>& material) = 0;
  virtual void RemoveWeatherMat(const Shared<Material>& material) = 0;
  virtual std::set<std::string, std::less<>>& GetWeatherShaderNameList() = 0;
  virtual void AddWeatherShaderName(std::string name) = 0;
  virtual void ClearList() = 0;
  virtual void OnWeatherBegin(Weather& weather) = 0;
  virtual void OnWeatherExcute(Weather& weather) = 0;
  virtual void OnWeatherStopping(Weather& weather) = 0;
  virtual void OnWeatherStopped(Weather& weather) = 0;
};

// Keeps the lists, and does nothing as a weather changes.
class WeatherDefaultAgent : public IWeatherAgent {
 public:
  void Init() override {}
  std::vector<Ref<WeatherComponent>>& GetWeatherComponentList() override { return weather_obj_list_; }
  void AddWeatherComponentObj(WeatherComponent& object) override;
  void RemoveWeatherComponentObj(WeatherComponent& object) override;
  std::vector<Shared<Material>>& GetWeatherMatList() override { return weather_mat_list_; }
  // Only a material whose shader's name is listed.
  void AddWeatherMat(const Shared<Material>& material) override;
  void RemoveWeatherMat(const Shared<Material>& material) override { std::erase(weather_mat_list_, material); }
  std::set<std::string, std::less<>>& GetWeatherShaderNameList() override { return change_mat_shader_name_list_; }
  void AddWeatherShaderName(std::string name) override { change_mat_shader_name_list_.insert(std::move(name)); }
  void ClearList() override;
  void OnWeatherBegin(Weather&) override {}
  void OnWeatherExcute(Weather&) override {}
  void OnWeatherStopping(Weather&) override {}
  void OnWeatherStopped(Weather&) override {}

 protected:
  std::vector<Ref<WeatherComponent>> weather_obj_list_;
  std::vector<Shared<Material>> weather_mat_list_;
  std::set<std::string, std::less<>> change_mat_shader_name_list_;
};

// The shaders whose materials take the tint of snow.
class WeatherShaderName {
 public:
  static std::span<const std::string_view> GetShaderNameArr() { return shaderNameArr; }

 private:
  static constexpr std::array<std::string_view, 2> shaderNameArr = {"Game/LegacySPecular", "Game/LegacySPecular_lm"};
};

// The castle's: rain and snow fall from the camera's children "rain" and "snow", and rain brings the fog.
class CastleWeatherAgent : public WeatherDefaultAgent {
 public:
  CastleWeatherAgent();

  void Init() override;
  void OnWeatherBegin(Weather& weather) override;
  void OnWeatherStopped(Weather&) override {}
};

}  // namespace game
