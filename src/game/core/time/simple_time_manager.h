#pragma once

#include <any>
#include <functional>
#include <vector>

#include "game/core/singleton.h"

namespace game {

using TimerDelegate = std::function<void(uint32_t id, const std::any& user_data)>;

struct TimerId {
  static constexpr uint32_t INVALID = 0;

  // Steps the counter; throws when it wraps.
  static uint32_t GetNext(uint32_t& last);
};

// Times are in milliseconds.
struct SimpleTimer {
  uint32_t Id = TimerId::INVALID;
  uint32_t Delay = 1;
  // How many more times it fires; 0 is until it is killed.
  uint32_t Repeat = 0;
  TimerDelegate Callback;
  std::any UserData;
  uint32_t CurTime = 0;
  Life Owner;

  // Fires at most once, however long the step. Returns false after the last firing.
  bool Tick(float step_seconds);
  void DecRepeat();
};

// Callbacks that run after a delay in real time. They advance only when the application root ticks them, and each tick
// drops its fraction of a millisecond. Callbacks may create and kill timers, their own included.
class SimpleTimeManager : public XSingleton<SimpleTimeManager> {
 public:
  static constexpr uint32_t MAX_DELAY = 432'000'000;  // five days

  // The timer ends with `owner`. Throws for too long a delay or an empty callback.
  uint32_t CreateTimer(const Object& owner, uint32_t delay, uint32_t repeat, TimerDelegate callback,
                       std::any user_data = {});
  void KillTimer(uint32_t id);
  void KillAllTimer() { timers_.clear(); }
  Shared<SimpleTimer> GetTimer(uint32_t id) const;
  void RemoveTimerAt(size_t position);

  void Tick();
  bool Init();
  static float TimeNow();

  void OnCreated() override;

 private:
  size_t PositionOf(uint32_t id) const;

  uint32_t id_last_ = TimerId::INVALID;
  std::vector<Shared<SimpleTimer>> timers_;
  float old_time_ = 0;
};

}  // namespace game
