/*
 * Gathers one entry from each of a template's parallel lists into a SceneLook, and blends two such
 * looks into the current environment and the main light. The role light is part of a look but is
 * not applied here.
 */
#include "game/env/time_of_day/light_data.h"

#include "engine/render/lighting.h"
#include "engine/scene/component_type.h"
#include "game/data/player_data_manager.h"

namespace game {

REGISTER_COMPONENT(LightElement);
REGISTER_COMPONENT(LightData);

std::optional<SceneLook> LightData::Look(size_t index) const {
  const size_t count = std::min({EnvLight.size(), Lights.size(), Fogs.size(), Skyboxs.size(), RoleLight.size()});
  // The shortest list sets the limit, which keeps the at() calls below from throwing: with four
  // entries in each list but three in Fogs, index 3 gives no look.
  if (index >= count || !Lights[index]) return std::nullopt;
  const LightElement& light = *LightEle(index);
  const Node& place = LightTransform(index);
  return SceneLook{{place.LocalPosition(), place.LocalRotation(), light.LightColor, light.Intensity},
                   {EnvSkyColor(index), EnvEquatorColor(index), EnvGroundColor(index)},
                   Fog(index),
                   GetSkybox(index),
                   GetRoleLight(index)};
}

// A stage must begin with a call at rate 0, since only that call puts in the sky material of
// `from`; later calls just change the tint and exposure of the sky in place.
void UpdateDaySubEffect(const SceneLook& from, const SceneLook& to, float rate, Ref<Node> main_light) {
  Atmosphere& air = Environment::Current();
  air.sky_ambient = Lerp(from.ambient.SkyColor, to.ambient.SkyColor, rate);
  air.equator_ambient = Lerp(from.ambient.EquatorColor, to.ambient.EquatorColor, rate);
  air.ground_ambient = Lerp(from.ambient.GroundColor, to.ambient.GroundColor, rate);
  air.fog_color = Lerp(from.fog.FogColor, to.fog.FogColor, rate);
  air.fog_start = Lerp(from.fog.LinearStart, to.fog.LinearStart, rate);
  // Character creation moves the far end of the fog itself.
  if (PlayerDataManager::S().IsCreated) air.fog_end = Lerp(from.fog.LinearEnd, to.fog.LinearEnd, rate);

  if (rate == 0) air.sky = from.sky.SkyBoxMat;
  if (air.sky) {
    air.sky->SetColor("_Tint", Lerp(from.sky.TintColor, to.sky.TintColor, rate));
    air.sky->SetFloat("_Exposure", Lerp(from.sky.Exposure, to.sky.Exposure, rate));
  }

  if (!main_light) return;
  main_light->SetLocalPosition(Lerp(from.sun.position, to.sun.position, rate));
  // The rate is clamped because the last update of a stage can arrive with a rate slightly above
  // 1.
  main_light->SetLocalRotation(Slerp(from.sun.rotation, to.sun.rotation, Clamp01(rate)));
  // A main_light that is passed in must carry a Light.
  const Ref<Light> sun = main_light->Get<Light>();
  sun->color = Lerp(from.sun.color, to.sun.color, rate);
  sun->intensity = Lerp(from.sun.intensity, to.sun.intensity, rate);
}

}  // namespace game
