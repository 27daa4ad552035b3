#include "game/env/weather/weather.h"

#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/template.h"
#include "game/env/weather/weather_system.h"

namespace game {
namespace {

constexpr float kPowerStep = 0.01f;
constexpr float kEffectDistance = 2;
constexpr float kSplashLift = 0.1f;
constexpr float kSnowPace = 0.06f;
constexpr float kFullSnowRate = 400;
constexpr float kSnowTintSlope = 0.7f, kSnowTintDelay = 0.18f;
constexpr std::string_view kRainKeyword = "RAIN_ENABLE", kSnowKeyword = "TINT_ENABLE";
constexpr std::string_view kWetness = "_NormalNoisePower", kSnowCover = "_TintWeatherPower";

Ref<ParticleEmitter> MakeStoppedEffect(const Shared<Template>& source) {
  const Ref<ParticleEmitter> effect = source ? source->Instantiate()->Get<ParticleEmitter>() : nullptr;
  if (effect) effect->Stop();
  return effect;
}

// False without an effect or a camera.
bool PlayOnCamera(Ref<ParticleEmitter> effect) {
  const Ref<Camera> camera = Camera::Main();
  if (!effect || !camera) return false;
  effect->GetNode().SetParent(camera->GetNode(), Keep::kWorld);
  effect->Play();
  return true;
}

void TakeOffCamera(Ref<ParticleEmitter> effect) {
  if (!effect) return;
  effect->GetNode().SetParent(nullptr, Keep::kWorld);
  effect->Stop();
}

void CentreWeatherObjects() {
  for (const Ref<WeatherComponent>& object : WeatherSystem::Instance().GetRenderList()) {
    if (object) object->UpdateWorldPos();
  }
}

}  // namespace

void ResetWeatherShading() {
  Properties& globals = ShaderGlobals();
  globals.SetFloat(kWetness, 0);
  globals.SetFloat(kSnowCover, 0);
  globals.SetColor("_TintWeatherColor", WeatherSystem::Instance().WeatherTintColor);
  globals.DisableKeyword(kRainKeyword);
  globals.DisableKeyword(kSnowKeyword);
}

void Weather::Tick() {
  if (state_ == STOPED) return;
  power_ += (state_ == STOPPING ? -kPowerStep : kPowerStep) * PowerStepMultiplier;
  if (power_ > 1) {
    power_ = 1;
    state_ = RUN;
  } else if (power_ < 0) {
    power_ = 0;
    state_ = STOPED;
    ParticleOffset = Vec3(0);
    AfterWeatherStop();
  }
}

void Weather::WeatherBegin() {
  state_ = BEGIN;
  WeatherSystem::Instance().Agent()->OnWeatherBegin(*this);
  if (!PlayOnCamera(fall_)) return;
  const Vec3 usual = (Camera::Main()->GetNode().Forward() + kUp) * kEffectDistance;
  fall_->GetNode().SetLocalPosition(ParticleOffset == Vec3(0) ? usual : ParticleOffset);
}

void Weather::WeatherStop() {
  state_ = STOPPING;
  TakeOffCamera(fall_);
}

WeatherRain::WeatherRain() : splash_(MakeStoppedEffect(WeatherSystem::Instance().RainExplodeParticleSys)) {
  fall_ = MakeStoppedEffect(WeatherSystem::Instance().RainFallParticleSys);
}

void WeatherRain::Tick() {
  Weather::Tick();
  CentreWeatherObjects();
  ShaderGlobals().SetFloat(kWetness, WeatherPower());
}

void WeatherRain::WeatherBegin() {
  Weather::WeatherBegin();
  ShaderGlobals().EnableKeyword(kRainKeyword);
  if (!PlayOnCamera(splash_)) return;
  const Node& camera = Camera::Main()->GetNode();
  Vec3 place = camera.Position() + camera.Forward() * kEffectDistance + ParticleOffset;
  place.y = WeatherSystem::Instance().ParticleExplodeHeight + kSplashLift;
  splash_->GetNode().SetPosition(place);
}

void WeatherRain::WeatherStop() {
  Weather::WeatherStop();
  TakeOffCamera(splash_);
}

void WeatherRain::AfterWeatherStop() { ShaderGlobals().DisableKeyword(kRainKeyword); }

WeatherSnow::WeatherSnow() { fall_ = MakeStoppedEffect(WeatherSystem::Instance().SnowFallParticleSys); }

void WeatherSnow::Tick() {
  Weather::Tick();
  const float snow_power = WeatherPower() * 2;
  if (fall_ && snow_power < 1) fall_->rate = snow_power * kFullSnowRate;
  CentreWeatherObjects();
  ShaderGlobals().SetFloat(kSnowCover, snow_power * kSnowTintSlope - kSnowTintDelay);
}

void WeatherSnow::WeatherBegin() {
  Weather::WeatherBegin();
  ShaderGlobals().EnableKeyword(kSnowKeyword);
  PowerStepMultiplier = kSnowPace;
}

void WeatherSnow::WeatherStop() {
  Weather::WeatherStop();
  PowerStepMultiplier *= 2;
}

void WeatherSnow::AfterWeatherStop() { ShaderGlobals().DisableKeyword(kSnowKeyword); }

}  // namespace game
