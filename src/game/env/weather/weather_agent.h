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
  std::vector<Ref<Renderer>> renderers_;
};

// Tells the weather which effects it has and which parts of a scene it changes.
class WeatherDefaultAgent {
 public:
  virtual ~WeatherDefaultAgent() = default;

  virtual void Init() {}
  virtual void OnWeatherBegin(Weather&) {}

  // Only a material whose shader's name has been added.
  void AddWeatherMat(const Shared<Material>& material);
  void ClearList();

  std::vector<Ref<WeatherComponent>> WeatherObjList;
  std::vector<Shared<Material>> WeatherMatList;
  std::set<std::string, std::less<>> ChangeMatShaderNameList;
};

class CastleWeatherAgent : public WeatherDefaultAgent {
 public:
  CastleWeatherAgent();

  void Init() override;
  void OnWeatherBegin(Weather& weather) override;
};

}  // namespace game
