#pragma once

#include "engine/audio/audio.h"
#include "game/core/prelude.h"

namespace engine {
class Camera;
class ParticleEmitter;
}  // namespace engine

namespace game {

// A weather whose power ramps up and down on fixed steps. By itself it is sunshine.
class Weather {
 public:
  enum WeatherState { BEGIN, RUN, STOPPING, STOPED };

  static constexpr float powerStepValue = 0.01f;
  static constexpr std::string_view weatherParam = "weather";

  virtual ~Weather() = default;

  virtual void Init();
  virtual void Tick();
  virtual void WeatherBegin();
  // Nothing in the cycle calls it; it is the agent's to use.
  virtual void WeatherExcute();
  virtual void WeatherStop();

  WeatherState CurrebtState() const { return current_state_; }
  // A WeatherSystem::WeatherType.
  int GetWeatherType() const { return weather_type_; }
  float WeatherPower() const { return weather_power_; }
  const Ref<ParticleEmitter>& FallParticle() const { return fall_particle_; }
  const Ref<ParticleEmitter>& ExplodeParticle() const { return explode_particle_; }

  float PowerStepMultiplier = 1;
  // Where the effects hang from the camera; zero for the usual place.
  Vec3 ParticleOffset{0};

 protected:
  virtual void AfterWeatherStop() {}
  // Starts the one ambience that all weathers share, or tells it which weather it is now.
  static void PlayWeatherSound();
  static void StopWeatherSound();
  // Hangs the falling effect in front of the camera, and plays it.
  void HangFallFromCamera();

  Ref<Camera> game_camera_;
  Ref<ParticleEmitter> fall_particle_;
  Ref<ParticleEmitter> explode_particle_;
  int weather_type_ = 0;

 private:
  float weather_power_ = 0;
  float weather_power_step_ = powerStepValue;
  WeatherState current_state_ = STOPED;
};

class WeatherRain : public Weather {
 public:
  void Init() override;
  void Tick() override;
  void WeatherBegin() override;
  void WeatherStop() override;

 private:
  void AfterWeatherStop() override;

  float rain_power_ = 0;
};

class WeatherSnow : public Weather {
 public:
  void Init() override;
  void Tick() override;
  void WeatherBegin() override;
  void WeatherStop() override;

 private:
  void AfterWeatherStop() override;

  float snow_power_ = 0;
  Color tint_color_ = colors::kWhite;
};

// Takes all trace of rain and snow out of the shaders.
void ResetWeatherShading();

}  // namespace game
