#include "game/env/weather/weather.h"

#include "engine/render/camera/camera.h"
#include "engine/render/renderers/particle_emitter.h"
#include "engine/scene/templates/template.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/weather/weather_system.h"

namespace game {
namespace {

constexpr float kEffectDistance = 2;
constexpr float kSplashLift = 0.1f;
constexpr float kSnowPace = 0.06f;
constexpr float kFullSnowRate = 400;
constexpr float kSnowTintSlope = 0.7f, kSnowTintDelay = 0.18f;
constexpr std::string_view kRainKeyword = "RAIN_ENABLE", kSnowKeyword = "TINT_ENABLE";
constexpr std::string_view kWetness = "_NormalNoisePower", kSnowCover = "_TintWeatherPower",
                           kSnowTint = "_TintWeatherColor";

Ref<ParticleEmitter> MakeStoppedEffect(const Shared<Template>& source) {
  const Ref<ParticleEmitter> effect = source ? source->Instantiate()->Get<ParticleEmitter>() : nullptr;
  if (effect) effect->Stop();
  return effect;
}

void TakeOffCamera(const Ref<ParticleEmitter>& effect) {
  if (!effect) return;
  effect->GetNode().SetParent(nullptr, Keep::kWorld);
  effect->Stop();
}

void CentreWeatherObjects() {
  for (const Ref<WeatherComponent>& object : WeatherSystem::Instance().GetRenderList()) {
    if (object) object->UpdateWorldPos();
  }
}

SoundHandle& SharedAmbience() { return Global<SoundHandle>(); }

}  // namespace

void ResetWeatherShading() {
  Properties& globals = ShaderGlobals();
  globals.SetFloat(kWetness, 0);
  globals.SetFloat(kSnowCover, 0);
  globals.SetColor(kSnowTint, WeatherSystem::Instance().WeatherTintColor);
  globals.DisableKeyword(kRainKeyword);
  globals.DisableKeyword(kSnowKeyword);
}

void Weather::Init() {
  weatherPowerStep = powerStepValue;
  PowerStepMultiplier = 1;
  currentState = STOPED;
  gameCamera = Camera::Main();
  weatherType = WeatherSystem::MAX;
  ParticleOffset = Vec3(0);
  PlayWeatherSound();
}

void Weather::PlayWeatherSound() {
  const float weather = static_cast<float>(WeatherSystem::Instance().CurWeatherType() * 2);
  SoundHandle& sound = SharedAmbience();
  if (sound.IsValid()) return sound.SetParameter(weatherParam, weather);
  sound = AudioMgr::S().PlaySound(SoundID::S_Huanjing_Weather, Vec3(0), {{weatherParam, weather}});
}

// A stopped ambience fades on its own; the next weather starts one of its own rather than wait for the fade.
void Weather::StopWeatherSound() {
  if (SharedAmbience().IsValid()) AudioMgr::S().Stop(std::exchange(SharedAmbience(), {}));
}

void Weather::Tick() {
  if (currentState == STOPED) return;
  weatherPower += weatherPowerStep * PowerStepMultiplier;
  if (weatherPower > 1) {
    weatherPower = 1;
    currentState = RUN;
  } else if (weatherPower < 0) {
    const WeatherState before = currentState;
    currentState = STOPED;
    weatherPower = 0;
    weatherPowerStep = powerStepValue;
    ParticleOffset = Vec3(0);
    WeatherSystem::Instance().Agent().OnWeatherStopped(*this);
    if (before == STOPPING) AfterWeatherStop();
  }
}

void Weather::WeatherBegin() {
  currentState = BEGIN;
  // Begun again while it fades, it grows from where it is.
  weatherPowerStep = std::abs(weatherPowerStep);
  WeatherSystem::Instance().Agent().OnWeatherBegin(*this);
  PlayWeatherSound();
}

void Weather::WeatherExcute() { WeatherSystem::Instance().Agent().OnWeatherExcute(*this); }

void Weather::WeatherStop() {
  currentState = STOPPING;
  weatherPowerStep = -std::abs(weatherPowerStep);
  WeatherSystem::Instance().Agent().OnWeatherStopping(*this);
  StopWeatherSound();
}

void Weather::HangFallFromCamera() {
  if (!fallParticle || !gameCamera) return;
  fallParticle->GetNode().SetParent(gameCamera->GetNode(), Keep::kWorld);
  const Vec3 usual = (gameCamera->GetNode().Forward() + kUp) * kEffectDistance;
  fallParticle->GetNode().SetLocalPosition(ParticleOffset == Vec3(0) ? usual : ParticleOffset);
  if (!fallParticle->IsPlaying()) fallParticle->Play();
}

void WeatherRain::Init() {
  Weather::Init();
  WeatherSystem& system = WeatherSystem::Instance();
  fallParticle = MakeStoppedEffect(system.RainFallParticleSys);
  explodeParticle = MakeStoppedEffect(system.RainExplodeParticleSys);
  rainPower = 0;
  weatherType = WeatherSystem::RAIN;
}

void WeatherRain::Tick() {
  Weather::Tick();
  rainPower = WeatherPower();
  CentreWeatherObjects();
  ShaderGlobals().SetFloat(kWetness, rainPower);
}

void WeatherRain::WeatherBegin() {
  Weather::WeatherBegin();
  ShaderGlobals().EnableKeyword(kRainKeyword);
  HangFallFromCamera();
  if (!explodeParticle || !gameCamera) return;
  explodeParticle->GetNode().SetParent(gameCamera->GetNode(), Keep::kWorld);
  const Node& camera = gameCamera->GetNode();
  Vec3 place = camera.Position() + camera.Forward() * kEffectDistance;
  place.y = WeatherSystem::Instance().GetParticleExplodeHeight() + kSplashLift;
  if (ParticleOffset != Vec3(0)) place += Vec3(ParticleOffset.x, 0, ParticleOffset.z);
  explodeParticle->GetNode().SetPosition(place);
  if (!explodeParticle->IsPlaying()) explodeParticle->Play();
}

void WeatherRain::WeatherStop() {
  Weather::WeatherStop();
  TakeOffCamera(fallParticle);
  TakeOffCamera(explodeParticle);
}

void WeatherRain::AfterWeatherStop() { ShaderGlobals().DisableKeyword(kRainKeyword); }

void WeatherSnow::Init() {
  Weather::Init();
  fallParticle = MakeStoppedEffect(WeatherSystem::Instance().SnowFallParticleSys);
  snowPower = 0;
  tintColor = colors::kWhite;
  weatherType = WeatherSystem::SNOW;
}

void WeatherSnow::Tick() {
  Weather::Tick();
  snowPower = WeatherPower() * 2;
  tintColor = WeatherSystem::Instance().WeatherTintColor;
  if (fallParticle && snowPower < 1) fallParticle->rate = snowPower * kFullSnowRate;
  CentreWeatherObjects();
  ShaderGlobals().SetFloat(kSnowCover, snowPower * kSnowTintSlope - kSnowTintDelay);
  ShaderGlobals().SetColor(kSnowTint, tintColor);
}

void WeatherSnow::WeatherBegin() {
  Weather::WeatherBegin();
  ShaderGlobals().EnableKeyword(kSnowKeyword);
  PowerStepMultiplier = kSnowPace;
  HangFallFromCamera();
}

void WeatherSnow::WeatherStop() {
  Weather::WeatherStop();
  PowerStepMultiplier *= 2;
  TakeOffCamera(fallParticle);
}

void WeatherSnow::AfterWeatherStop() { ShaderGlobals().DisableKeyword(kSnowKeyword); }

}  // namespace game
