#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class Properties;

// The sun: it shines along its node's +Z. Of several, the youngest that is running counts.
class Light : public Component {
 public:
  static Ref<Light> Sun();

  void OnCreated() override;

  Color color = Color::Hex(0xFFF4E0);
  float intensity = 0.5f;
  bool shadows = true;
  float shadow_strength = 1;
  FIELDS(color, intensity, shadows, shadow_strength)
};

struct Atmosphere {
  // The light on surfaces that face up, sideways and down.
  Color sky_ambient = Color::Hex(0xA0A8BC);
  Color equator_ambient = Color::Hex(0xA0A0A8);
  Color ground_ambient = Color::Hex(0x787470);
  bool fog = false;
  Color fog_color = Color::Hex(0xCFE8F5);
  float fog_start = 60;
  float fog_end = 300;
  Shared<Material> sky;
  FIELDS(sky_ambient, equator_ambient, ground_ambient, fog, fog_color, fog_start, fog_end, sky)
};

// Gives a scene its ambient light, fog and sky.
class Environment : public Component, public Atmosphere {
 public:
  // That of the youngest running environment; without one, the engine's own.
  static Atmosphere& Current();

  void OnCreated() override;
};

// Hands the sun and the atmosphere to the shaders.
void PublishLighting();

// Shader values for models in windows, which look the same at any time of day: a light from over the shoulder of a
// camera with that rotation, and no fog.
Properties StudioLighting(Quat camera_rotation);

}  // namespace engine
