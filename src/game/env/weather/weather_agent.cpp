#include "game/env/weather/weather_agent.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_type.h"
#include "game/core/res/resources_manager.h"
#include "game/env/weather/weather_system.h"

namespace game {

REGISTER_COMPONENT(WeatherComponent);

void WeatherComponent::OnStart() {
  renderers_ = GetNode().GetAllInTree<Renderer>(Search::kActive);
  for (const Ref<Renderer>& renderer : renderers_)
    WeatherSystem::Instance().AddWeatherMats(renderer->SharedMaterials());
}

void WeatherComponent::BeginUpdateWorldPos() {
  if (!renderers_.empty()) WeatherSystem::Instance().AddWeatherObj(*this);
}

void WeatherComponent::StopUpdateWorldPos() { WeatherSystem::Instance().RemoveWeatherObj(*this); }

void WeatherComponent::UpdateWorldPos() {
  for (const Ref<Renderer>& renderer : renderers_) {
    if (renderer) renderer->OwnMaterial()->SetVector("_CenterWorldPos", Vec4(renderer->GetNode().Position(), 0));
  }
}

void WeatherDefaultAgent::AddWeatherMat(const Shared<Material>& material) {
  if (!material || !material->shader || !ChangeMatShaderNameList.contains(material->shader->Name())) return;
  if (std::ranges::find(WeatherMatList, material) != WeatherMatList.end()) return;
  material->SetFloat("_TintPower", 0);
  WeatherMatList.push_back(material);
}

void WeatherDefaultAgent::ClearList() {
  WeatherObjList.clear();
  WeatherMatList.clear();
  ChangeMatShaderNameList.clear();
}

CastleWeatherAgent::CastleWeatherAgent() {
  ChangeMatShaderNameList = {"Game/LegacySPecular", "Game/LegacySPecular_lm"};
}

void CastleWeatherAgent::Init() {
  WeatherSystem& system = WeatherSystem::Instance();
  ResourcesManager& resources = ResourcesManager::S();
  system.RainFallParticleSys = resources.Load<Template>("Models/BuildingExternal/ETAFX_Rain");
  system.RainExplodeParticleSys = resources.Load<Template>("Models/BuildingExternal/ETAFX_Splash_Prompt");
  system.SnowFallParticleSys = resources.Load<Template>("Models/BuildingExternal/SnowParticle");
}

void CastleWeatherAgent::OnWeatherBegin(Weather& weather) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const WeatherSystem::WeatherType type = WeatherSystem::Instance().CurWeatherType();
  Environment::Current().fog = type == WeatherSystem::RAIN;
  if (type == WeatherSystem::SUN) return;
  const std::string_view name = type == WeatherSystem::RAIN ? "rain" : "snow";
  const Ref<Node> place = camera->GetNode().Find(name);
  if (!place) return LogWarning(">>>>>>>_Cannot find child named {}", name);
  weather.ParticleOffset = place->LocalPosition();
}

}  // namespace game
