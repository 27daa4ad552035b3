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

  WeatherState CurrebtState() const { return currentState; }
  // A WeatherSystem::WeatherType.
  int GetWeatherType() const { return weatherType; }
  float WeatherPower() const { return weatherPower; }
  const Ref<ParticleEmitter>& FallParticle() const { return fallParticle; }
  const Ref<ParticleEmitter>& ExplodeParticle() const { return explodeParticle; }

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

  Ref<Camera> gameCamera;
  Ref<ParticleEmitter> fallParticle;
  Ref<ParticleEmitter> explodeParticle;
  int weatherType = 0;

 private:
  float weatherPower = 0;
  float weatherPowerStep = powerStepValue;
  WeatherState currentState = STOPED;
};

class WeatherRain : public Weather {
 public:
  void Init() override;
  void Tick() override;
  void WeatherBegin() override;
  void WeatherStop() override;

 private:
  void AfterWeatherStop() override;

  float rainPower = 0;
};

class WeatherSnow : public Weather {
 public:
  void Init() override;
  void Tick() override;
  void WeatherBegin() override;
  void WeatherStop() override;

 private:
  void AfterWeatherStop() override;

  float snowPower = 0;
  Color tintColor = colors::kWhite;
};

// Takes all trace of rain and snow out of the shaders.
void ResetWeatherShading();

}  // namespace game
