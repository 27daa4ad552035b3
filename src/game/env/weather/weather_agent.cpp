/*
 * Links scenery and scenes to the weather. A WeatherComponent hands its materials to the system
 * when it starts, and enters or leaves the list of objects whose centres are updated while it
 * rains or snows. The agents keep those lists, admitting materials by shader name, and the
 * castle's agent also supplies the effects, the tint and the place they hang from.
 */
#include "game/env/weather/weather_agent.h"

#include "engine/render/camera/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates/template.h"
#include "game/core/res/resources_manager.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/env/weather/weather_system.h"

namespace game {

REGISTER_COMPONENT(WeatherComponent);

void WeatherComponent::OnStart() {
  // Taken once, with the renderers active at this moment; one that is switched on later is not
  // included.
  render_arr_ = GetNode().GetAllInTree<Renderer>(Search::kActive);
  for (const Ref<Renderer>& renderer : render_arr_)
    WeatherSystem::Instance().AddWeatherMats(renderer->SharedMaterials());
}

void WeatherComponent::BeginUpdateWorldPos() {
  // Before OnStart, or with no active renderer, the list is empty and the object is not
  // registered.
  if (!render_arr_.empty()) WeatherSystem::Instance().AddWeatherObj(*this);
}

void WeatherComponent::StopUpdateWorldPos() { WeatherSystem::Instance().RemoveWeatherObj(*this); }

void WeatherComponent::UpdateWorldPos() {
  for (const Ref<Renderer>& renderer : render_arr_) {
    // Each renderer has a position of its own, so the value goes to its own material rather than a
    // shared one.
    if (renderer) renderer->OwnMaterial()->SetVector("_CenterWorldPos", Vec4(renderer->GetNode().Position(), 0));
  }
}

void WeatherDefaultAgent::AddWeatherComponentObj(WeatherComponent& object) {
  // Kept free of duplicates, so beginning twice adds one entry.
  if (std::ranges::find(weather_obj_list_, Ref<WeatherComponent>(object)) == weather_obj_list_.end()) {
    weather_obj_list_.emplace_back(object);
  }
}

void WeatherDefaultAgent::RemoveWeatherComponentObj(WeatherComponent& object) {
  std::erase(weather_obj_list_, Ref<WeatherComponent>(object));
}

void WeatherDefaultAgent::AddWeatherMat(const Shared<Material>& material) {
  // Shader names have to be listed before materials are added; one that is turned away here is not
  // looked at again when its name comes later.
  if (!material || !material->shader || !change_mat_shader_name_list_.contains(material->shader->Name())) return;
  if (std::ranges::find(weather_mat_list_, material) != weather_mat_list_.end()) return;
  material->SetFloat("_TintPower", 0);
  weather_mat_list_.push_back(material);
}

void WeatherDefaultAgent::ClearList() {
  weather_obj_list_.clear();
  weather_mat_list_.clear();
  // The names go as well, so no material is admitted until some are added again.
  change_mat_shader_name_list_.clear();
}

CastleWeatherAgent::CastleWeatherAgent() {
  // Done on construction rather than in Init, so that scenery can add its materials as soon as the
  // agent is installed.
  for (const std::string_view name : WeatherShaderName::GetShaderNameArr()) AddWeatherShaderName(std::string(name));
}

void CastleWeatherAgent::Init() {
  WeatherSystem& system = WeatherSystem::Instance();
  ResourcesManager& resources = ResourcesManager::S();
  system.SetGameCurCam(Camera::Main());
  system.RainFallParticleSys = resources.Load<Template>("Models/BuildingExternal/ETAFX_Rain");
  system.RainExplodeParticleSys = resources.Load<Template>("Models/BuildingExternal/ETAFX_Splash_Prompt");
  system.SnowFallParticleSys = resources.Load<Template>("Models/BuildingExternal/SnowParticle");
  system.WeatherTintColor = TODManager::SnowColor;
}

void CastleWeatherAgent::OnWeatherBegin(Weather& weather) {
  const Ref<Camera> camera = WeatherSystem::Instance().GameCurCam();
  if (!camera) return;
  const WeatherSystem::WeatherType type = WeatherSystem::Instance().CurWeatherType();
  // Only rain sets the fog, so the start of snow or sun clears it; stopping rain alone leaves it
  // on.
  Environment::Current().fog = type == WeatherSystem::RAIN;
  if (type == WeatherSystem::SUN) return;
  // When the child is missing, ParticleOffset is left as it was; at zero, the effects take their
  // usual place.
  const Ref<Node> place = camera->GetNode().Find(type == WeatherSystem::RAIN ? "rain" : "snow");
  if (!place && type == WeatherSystem::RAIN) return LogWarning(">>>>>>>_Cannot find child named rain");
  if (!place) return LogWarning(">>>>>>>_Cannot find child named snow");
  weather.ParticleOffset = place->LocalPosition();
}

}  // namespace game
