#pragma once

#include "game/core/prelude.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

// A weather whose power ramps up and down on fixed steps. By itself it is sunshine.
class Weather {
 public:
  enum WeatherState { BEGIN, RUN, STOPPING, STOPED };

  virtual ~Weather() = default;

  virtual void Tick();
  virtual void WeatherBegin();
  virtual void WeatherStop();

  WeatherState CurrebtState() const { return state_; }
  float WeatherPower() const { return power_; }

  float PowerStepMultiplier = 1;
  // Where the effects hang from the camera; zero for the usual place.
  Vec3 ParticleOffset{0};

 protected:
  virtual void AfterWeatherStop() {}

  Ref<ParticleEmitter> fall_;

 private:
  WeatherState state_ = STOPED;
  float power_ = 0;
};

class WeatherRain : public Weather {
 public:
  WeatherRain();

  void Tick() override;
  void WeatherBegin() override;
  void WeatherStop() override;

 private:
  void AfterWeatherStop() override;

  Ref<ParticleEmitter> splash_;
};

class WeatherSnow : public Weather {
 public:
  WeatherSnow();

  void Tick() override;
  void WeatherBegin() override;
  void WeatherStop() override;

 private:
  void AfterWeatherStop() override;
};

// Takes all trace of rain and snow out of the shaders.
void ResetWeatherShading();

}  // namespace game
