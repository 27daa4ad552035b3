#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/math/time_span.h"

namespace engine {
class Clock;
}

namespace game {

// A date and a time of day, in no particular time zone. The zero value is 0001-01-01 00:00:00.
struct DateTime {
  int64_t Ticks = 0;

  static constexpr DateTime Epoch() { return {719'162 * TimeSpan::kTicksPerDay}; }  // 1970-01-01
  static DateTime FromEpochMilliseconds(int64_t count) {
    return Epoch() + TimeSpan::FromMilliseconds(static_cast<double>(count));
  }
  static DateTime LocalNow(const engine::Clock& clock);
  // "2024-01-02", then perhaps " 15:04", then perhaps ":05"; also with "/" in the date and "T" before the time.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const { return static_cast<int>(Calendar().year()); }
  int Month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
  int Day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const;
  DateTime Date() const { return *this - TimeOfDay(); }

  // A run of y, M, d, H, h (the 12-hour clock), m, s or f (fraction of a second) stands for that part, with at least
  // as many digits as the run is long. Everything else is copied.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  friend auto operator<=>(DateTime, DateTime) = default;
  friend DateTime operator+(DateTime time, TimeSpan span) { return {time.Ticks + span.Ticks}; }
  friend DateTime operator-(DateTime time, TimeSpan span) { return {time.Ticks - span.Ticks}; }
  friend TimeSpan operator-(DateTime a, DateTime b) { return {a.Ticks - b.Ticks}; }

 private:
  std::chrono::year_month_day Calendar() const;
  std::string FormatRun(std::string_view run) const;
};

}  // namespace game
