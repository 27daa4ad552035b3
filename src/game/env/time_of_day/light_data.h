#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

struct EnvironmentLight {
  Color SkyColor, EquatorColor, GroundColor;
  FIELDS(SkyColor, EquatorColor, GroundColor)
};

struct FogSet {
  Color FogColor;
  float LinearStart = 0, LinearEnd = 300;
  FIELDS(FogColor, LinearStart, LinearEnd)
};

struct TODSkybox {
  Color TintColor;
  float Exposure = 0;
  Shared<Material> SkyBoxMat;
  FIELDS(TintColor, Exposure, SkyBoxMat)
};

// The light on characters at one time of day.
struct TODRoleLight {
  Color LightColor;
  float LightIntensity = 1;
  FIELDS(LightColor, LightIntensity)
};

// On a node that is placed as the sun should be.
class LightElement : public Component {
 public:
  Color LightColor;
  float Intensity = 1;
  FIELDS(LightColor, Intensity)
};

// How a scene is lit at one moment.
struct SceneLook {
  struct Sun {
    Vec3 position;
    Quat rotation;
    Color color;
    float intensity = 1;
  };

  Sun sun;
  EnvironmentLight ambient;
  FogSet fog;
  TODSkybox sky;
  TODRoleLight role_light;
};

// The looks of a template: one for each part of the day, or for each cutscene light.
class LightData : public Component {
 public:
  // None unless every list has that entry.
  std::optional<SceneLook> Look(size_t index) const;

  // By the type of a part of the day, or the number of a cutscene light; each list must have it.
  Color EnvSkyColor(size_t type) const { return EnvLight.at(type).SkyColor; }
  Color EnvEquatorColor(size_t type) const { return EnvLight.at(type).EquatorColor; }
  Color EnvGroundColor(size_t type) const { return EnvLight.at(type).GroundColor; }
  const TODRoleLight& GetRoleLight(size_t type) const { return RoleLight.at(type); }
  const Ref<LightElement>& LightEle(size_t type) const { return Lights.at(type); }
  Node& LightTransform(size_t type) const { return Lights.at(type)->GetNode(); }
  const FogSet& Fog(size_t type) const { return Fogs.at(type); }
  const TODSkybox& GetSkybox(size_t type) const { return Skyboxs.at(type); }

  std::vector<EnvironmentLight> EnvLight;
  std::vector<Ref<LightElement>> Lights;
  std::vector<FogSet> Fogs;
  std::vector<TODSkybox> Skyboxs;
  std::vector<TODRoleLight> RoleLight;
  FIELDS(EnvLight, Lights, Fogs, Skyboxs, RoleLight)
};

// Lights the scene that share of the way from one look to the other.
void UpdateDaySubEffect(const SceneLook& from, const SceneLook& to, float rate, Ref<Node> main_light);

}  // namespace game
