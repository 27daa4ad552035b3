/*
 * Turns the scene's sun and atmosphere into the uniforms that the shader libraries read.
 * PublishLighting() writes them to the values shared by all shaders, while StudioLighting()
 * returns a separate set through the same SetLighting(), so both agree on names and packing.
 */
#include "engine/render/lighting.h"

#include "engine/base/global.h"
#include "engine/render/material.h"
#include "engine/scene/component_type.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

template <class T>
T* YoungestRunning() {
  T* youngest = nullptr;
  // Each visit overwrites the last, so the result depends on the roster's order; it is null when
  // none is running.
  Global<Roster<T>>().ForEachRunning([&](T& each) { youngest = &each; });
  return youngest;
}

void SetLighting(Properties& values, const Atmosphere& air, Vec3 sun_direction, Color sun_color) {
  values.SetVector("uSunDirection", Vec4(sun_direction, 0));
  values.SetColor("uSunColor", sun_color);
  values.SetColor("uSkyAmbient", air.sky_ambient);
  values.SetColor("uEquatorAmbient", air.equator_ambient);
  values.SetColor("uGroundAmbient", air.ground_ambient);
  values.SetColor("uFogColor", air.fog_color);
  // The ramp is depth * slope - start * slope. Fog from 60 to 300 has a slope of 1/240, so at
  // depth 180 it gives 0.75 - 0.25 = 0.5. The lower bound avoids a division by zero when start and
  // end meet, and a slope of 0 turns fog off.
  const float slope = air.fog ? 1 / std::max(air.fog_end - air.fog_start, 1e-3f) : 0;
  values.SetVector("uFogRamp", {slope, -air.fog_start * slope, 0, 0});
}

}  // namespace

REGISTER_COMPONENT(Light);
REGISTER_COMPONENT(Environment);

Ref<Light> Light::Sun() { return YoungestRunning<Light>(); }

void Light::OnCreated() { Global<Roster<Light>>().Add(*this); }

Atmosphere& Environment::Current() {
  Atmosphere* of_scene = YoungestRunning<Environment>();
  return of_scene ? *of_scene : Global<Atmosphere>();
}

void Environment::OnCreated() { Global<Roster<Environment>>().Add(*this); }

void PublishLighting() {
  const Ref<Light> sun = Light::Sun();
  // Without a light the direction is still a valid unit vector, and black makes it add nothing.
  SetLighting(ShaderGlobals(), Environment::Current(), sun ? sun->GetNode().Forward() : -kUp,
              sun ? sun->color * sun->intensity : colors::kBlack);
  ShaderGlobals().SetFloat("uTime", Time::SinceSceneLoad());
}

Properties StudioLighting(Quat camera_rotation) {
  constexpr Vec3 kAngles(30, 30, 0);
  constexpr Color kLamp{0.5f, 0.48f, 0.44f};
  Properties values;
  // The lamp's angles are turned by the camera's rotation, so models are lit from the same side of
  // the view wherever it looks.
  SetLighting(values, {}, camera_rotation * FromEuler(kAngles) * kForward, kLamp);
  return values;
}

}  // namespace engine
