/*
 * Ramps the power of a weather up and down, and adds what rain and snow make of it: shader
 * keywords and values, and particle effects hung from the camera. While a weather is not STOPED,
 * the base Tick moves its power between 0 and 1 and changes its state at either end. Rain and snow
 * call the base method first in each override, then act on the power or offset it has left. Init
 * comes before the rest, since it finds the camera and makes the effects. The ambience handle and
 * the shader globals are shared by all weathers.
 */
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

// Without a template or an emitter the result is null, and the weather then runs with its shading
// alone.
Ref<ParticleEmitter> MakeStoppedEffect(const Shared<Template>& source) {
  const Ref<ParticleEmitter> effect = source ? source->Instantiate()->Get<ParticleEmitter>() : nullptr;
  if (effect) effect->Stop();
  return effect;
}

void TakeOffCamera(const Ref<ParticleEmitter>& effect) {
  if (!effect) return;
  // Let go in world space, the effect stays where it was instead of following the camera further.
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
  weather_power_step_ = powerStepValue;
  PowerStepMultiplier = 1;
  current_state_ = STOPED;
  game_camera_ = Camera::Main();
  // MAX stands for neither rain nor snow; their own Init replaces it after calling this one.
  weather_type_ = WeatherSystem::MAX;
  ParticleOffset = Vec3(0);
  PlayWeatherSound();
}

void Weather::PlayWeatherSound() {
  // Sun gives 0, rain 2 and snow 4. The system's current type has to be set before this is called,
  // or the sound follows the weather before.
  const float weather = static_cast<float>(WeatherSystem::Instance().CurWeatherType() * 2);
  SoundHandle& sound = SharedAmbience();
  if (sound.IsValid()) return sound.SetParameter(weatherParam, weather);
  sound = AudioMgr::S().PlaySound(SoundID::S_Huanjing_Weather, Vec3(0), {{weatherParam, weather}});
}

// A stopped ambience fades on its own; the next weather starts one of its own rather than wait for the fade.
void Weather::StopWeatherSound() {
  // The shared handle is emptied before Stop is called, so the next PlayWeatherSound finds it
  // invalid and starts a new sound.
  if (SharedAmbience().IsValid()) AudioMgr::S().Stop(std::exchange(SharedAmbience(), {}));
}

void Weather::Tick() {
  if (current_state_ == STOPED) return;
  // With a step of 0.01 and a multiplier of 1, a full rise or fall takes about a hundred ticks. In
  // RUN the step is still added, and the power is cut back to 1 each time.
  weather_power_ += weather_power_step_ * PowerStepMultiplier;
  if (weather_power_ > 1) {
    weather_power_ = 1;
    current_state_ = RUN;
  } else if (weather_power_ < 0) {
    // Kept because the state is overwritten before the hooks run; AfterWeatherStop is only for a
    // weather that was told to stop.
    const WeatherState before = current_state_;
    current_state_ = STOPED;
    weather_power_ = 0;
    weather_power_step_ = powerStepValue;
    ParticleOffset = Vec3(0);
    WeatherSystem::Instance().Agent().OnWeatherStopped(*this);
    if (before == STOPPING) AfterWeatherStop();
  }
}

void Weather::WeatherBegin() {
  current_state_ = BEGIN;
  // Begun again while it fades, it grows from where it is.
  weather_power_step_ = std::abs(weather_power_step_);
  // The agent may set ParticleOffset here, so this has to run before the subclasses hang their
  // effects.
  WeatherSystem::Instance().Agent().OnWeatherBegin(*this);
  PlayWeatherSound();
}

void Weather::WeatherExcute() { WeatherSystem::Instance().Agent().OnWeatherExcute(*this); }

void Weather::WeatherStop() {
  current_state_ = STOPPING;
  weather_power_step_ = -std::abs(weather_power_step_);
  WeatherSystem::Instance().Agent().OnWeatherStopping(*this);
  StopWeatherSound();
}

void Weather::HangFallFromCamera() {
  // With no effect or no camera nothing is hung, and the effect is not played either.
  if (!fall_particle_ || !game_camera_) return;
  fall_particle_->GetNode().SetParent(game_camera_->GetNode(), Keep::kWorld);
  const Vec3 usual = (game_camera_->GetNode().Forward() + kUp) * kEffectDistance;
  // The fall's box faces the way the camera looks, so that its near side stays that far from the lens all across.
  fall_particle_->GetNode().SetLocalTransform(ParticleOffset == Vec3(0) ? usual : ParticleOffset, Quat(1, 0, 0, 0),
                                              fall_particle_->GetNode().LocalScale());
  if (!fall_particle_->IsPlaying()) fall_particle_->Play();
}

void WeatherRain::Init() {
  Weather::Init();
  WeatherSystem& system = WeatherSystem::Instance();
  fall_particle_ = MakeStoppedEffect(system.RainFallParticleSys);
  explode_particle_ = MakeStoppedEffect(system.RainExplodeParticleSys);
  rain_power_ = 0;
  weather_type_ = WeatherSystem::RAIN;
}

void WeatherRain::Tick() {
  Weather::Tick();
  rain_power_ = WeatherPower();
  CentreWeatherObjects();
  ShaderGlobals().SetFloat(kWetness, rain_power_);
}

void WeatherRain::WeatherBegin() {
  Weather::WeatherBegin();
  ShaderGlobals().EnableKeyword(kRainKeyword);
  HangFallFromCamera();
  if (!explode_particle_ || !game_camera_) return;
  explode_particle_->GetNode().SetParent(game_camera_->GetNode(), Keep::kWorld);
  const Node& camera = game_camera_->GetNode();
  Vec3 place = camera.Position() + camera.Forward() * kEffectDistance;
  // The height is taken from the ground level the system was given, not from the camera: a level
  // of 3 puts the splash at 3.1. The offset below therefore shifts only x and z.
  place.y = WeatherSystem::Instance().GetParticleExplodeHeight() + kSplashLift;
  if (ParticleOffset != Vec3(0)) place += Vec3(ParticleOffset.x, 0, ParticleOffset.z);
  explode_particle_->GetNode().SetPosition(place);
  if (!explode_particle_->IsPlaying()) explode_particle_->Play();
}

void WeatherRain::WeatherStop() {
  Weather::WeatherStop();
  TakeOffCamera(fall_particle_);
  TakeOffCamera(explode_particle_);
}

// The keyword stays on through the fade, so that the falling wetness still shows until the power
// reaches 0.
void WeatherRain::AfterWeatherStop() { ShaderGlobals().DisableKeyword(kRainKeyword); }

void WeatherSnow::Init() {
  Weather::Init();
  fall_particle_ = MakeStoppedEffect(WeatherSystem::Instance().SnowFallParticleSys);
  snow_power_ = 0;
  tint_color_ = colors::kWhite;
  weather_type_ = WeatherSystem::SNOW;
}

void WeatherSnow::Tick() {
  Weather::Tick();
  // Snow runs from 0 to 2, twice the shared power.
  snow_power_ = WeatherPower() * 2;
  tint_color_ = WeatherSystem::Instance().WeatherTintColor;
  // The rate grows only over the first half of the ramp: a power of 0.25 gives 0.5 and a rate of
  // 200. From a power of 0.5 on, the rate keeps its last value.
  if (fall_particle_ && snow_power_ < 1) fall_particle_->rate = snow_power_ * kFullSnowRate;
  CentreWeatherObjects();
  // The cover lags behind the fall. It is -0.18 at no snow, passes 0 when snow_power_ is about
  // 0.26, and ends at 1.22 when it is 2.
  ShaderGlobals().SetFloat(kSnowCover, snow_power_ * kSnowTintSlope - kSnowTintDelay);
  ShaderGlobals().SetColor(kSnowTint, tint_color_);
}

void WeatherSnow::WeatherBegin() {
  Weather::WeatherBegin();
  ShaderGlobals().EnableKeyword(kSnowKeyword);
  // Set on each begin, so it replaces any speed given earlier and undoes the doubling of a stop.
  // At 0.06 a full rise takes about 1,670 ticks.
  PowerStepMultiplier = kSnowPace;
  HangFallFromCamera();
}

void WeatherSnow::WeatherStop() {
  Weather::WeatherStop();
  // Snow fades twice as fast as it was growing; from the usual pace that is about 830 ticks from
  // full.
  PowerStepMultiplier *= 2;
  TakeOffCamera(fall_particle_);
}

void WeatherSnow::AfterWeatherStop() { ShaderGlobals().DisableKeyword(kSnowKeyword); }

}  // namespace game
