#pragma once

#include <functional>
#include <map>

#include "engine/audio/audio.h"
#include "game/core/singleton.h"
#include "game/env/time_of_day/light_data.h"
#include "game/env/weather/weather_system.h"
#include "game/net/wire/schema.h"

namespace game {

class RegisterMat;

// A stage of the day. Each part of the day has one that holds its look, and one that blends into the next.
struct DaySub {
  size_t NextIndex = 0;
  proto::DaySubType DSType = proto::DST_MAX;
  int32_t Time = 0;  // seconds
  bool NeedUpdate = false;
  SceneLook from, to;
};

// Runs the cycle of day and night, and the weather. Listeners are heard for as long as their owners live.
class TODManager : public XSingleton<TODManager> {
 public:
  using DSTChangeDelegate = std::function<void(proto::DaySubType)>;

  static constexpr Color SnowColor{0.56f, 0.66f, 0.77f, 1};

  // Starts at the stage that the server's clock is in.
  void InitTOD();
  // Ignored before InitTOD, and for what is no part of the day.
  void SetTODDaySub(proto::DaySubType type);
  proto::DaySubType SwitchTODDaySub();
  proto::DaySubType GetDSType() const { return current_ ? current_->DSType : proto::DST_MORNING; }
  bool StopTOD() const { return is_stopped_; }
  void SetStopTOD(bool stop);
  // None while there is no stage.
  Ptr<const TODRoleLight> GetNowRoleLight() const { return current_ ? &current_->from.role_light : nullptr; }
  // "HH:mm"; empty while there is no stage.
  std::string TimeOfDay() const;
  float GetTimeRatio() const;
  // The length of a game day, in seconds.
  double DayTime() const { return static_cast<double>(day_length_); }

  void AddDaySubCallFunction(const Object& owner, DSTChangeDelegate listener);
  void RemoveDaySubCallFunction(const Object& owner) { stage_changed_.Disconnect(owner); }
  void AddDayAndNightFunction(const Object& owner, DSTChangeDelegate listener);
  void RemoveDayAndNightFunction(const Object& owner) { night_changed_.Disconnect(owner); }

  void RegisterLight(Node& light);
  void UnRegisterLight(Node& light) { std::erase(lights_, Ref<Node>(light)); }
  void RegisterGameObject(Node& object, int type) { stage_objects_[type].emplace_back(object); }
  void UnRegisterGameObject(Node& object, int type) { std::erase(stage_objects_[type], Ref<Node>(object)); }
  void RegisterMat(game::RegisterMat& material);
  void UnRegisterMat(game::RegisterMat& material);

  // Holds that look of the cutscene template until RevertMainLightData.
  void SetCutsceneTOD(int entry);
  void RevertMainLightData();
  void SetLightActive(bool active);

  // Takes a WeatherSystem::WeatherType. Both are ignored before InitTOD.
  void WeatherBegin(int32_t weather_type);
  void WeatherStop() { WeatherBegin(WeatherSystem::SUN); }
  WeatherSystem::WeatherType GetWeatherType() const;
  void AddWeatherChangeCallback(const Object& owner, WeatherSystem::WeatherChangeDelegate listener);
  void RemoveWeatherChangeCallback(const Object& owner) { WeatherSystem::Instance().RemoveWeatherCallback(owner); }

  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnDisabled() override;

 private:
  void InitDaySub();
  void InitWeather();
  // Enters the stage that lies so many seconds after the start of stage `index`.
  void Seek(size_t index, double seconds);
  void ChangeDaySub(DaySub stage);
  void ShowWaterfalls() const;
  void PlayAmbience();
  void ShowDayOrNight();
  void ShowStageObjects();
  double Elapsed() const;

  std::vector<DaySub> stages_;
  std::optional<DaySub> current_;
  // The stage that a cutscene's look has interrupted.
  std::optional<size_t> interrupted_;
  int64_t day_length_ = 0;
  double stage_start_ = 0;
  bool is_stopped_ = false;
  bool has_weather_ = false;
  std::optional<bool> was_night_;
  SoundHandle ambience_;
  Ref<Node> main_light_;
  std::vector<Ref<Node>> lights_;
  std::map<int, std::vector<Ref<Node>>> stage_objects_;
  std::vector<Ref<game::RegisterMat>> materials_;
  Signal<proto::DaySubType> stage_changed_, night_changed_;
};

}  // namespace game
