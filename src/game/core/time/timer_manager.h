#pragma once

#include "game/core/singleton.h"
#include "game/core/text/date_time.h"

namespace game {

// The server's clock: the time it gave at login plus the real time since. Until then it stands in the year 1, so that
// nothing counts as finished. Server times are milliseconds since `Zero`.
class TimerManager : public XSingleton<TimerManager> {
 public:
  static constexpr DateTime Zero = DateTime::Epoch();

  void SetServerTime(int64_t server_time);
  DateTime ServerTime() const;
  TimeSpan ServerTick() const { return ServerTime() - Zero; }

  bool IsTimeOut(int64_t end_time) const { return DiffTime(end_time) <= TimeSpan(); }
  // How long ago that was.
  TimeSpan TimeDiff(int64_t time) const { return ServerTime() - DateTime::FromEpochMilliseconds(time); }
  // How long remains.
  TimeSpan DiffTime(int64_t end_time) const { return -TimeDiff(end_time); }
  // How long remains, in seconds; below zero once it is past.
  float SecondsUntil(int64_t end_time) const { return static_cast<float>(DiffTime(end_time).TotalSeconds()); }

  void OnCreated() override { GetNode().KeepAcrossScenes(); }

 private:
  DateTime server_time_;
  float last_time_ = 0;
};

}  // namespace game
