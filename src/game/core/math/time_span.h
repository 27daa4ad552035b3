#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>

#include "engine/base/math.h"

namespace game {

// A signed length of time, in ticks of 100 nanoseconds.
struct TimeSpan {
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  int64_t Ticks = 0;

  // Rounds to whole milliseconds. A count beyond 9,000 years is cut to that, so that no time that the server sends can
  // make a sum overflow.
  static TimeSpan FromMilliseconds(double count) {
    constexpr double kLongest = 9000.0 * 365 * (kTicksPerDay / kTicksPerMillisecond);
    return {engine::ToInt<int64_t>(std::round(std::clamp(count, -kLongest, kLongest))) * kTicksPerMillisecond};
  }
  static TimeSpan FromSeconds(double count) { return FromMilliseconds(count * 1000); }

  // The parts, each with the span's sign.
  int Days() const { return static_cast<int>(Ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(Ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(Ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }

  double TotalSeconds() const { return In(kTicksPerSecond); }
  double TotalMilliseconds() const { return In(kTicksPerMillisecond); }
  // Exact, with the fraction dropped.
  int64_t WholeMilliseconds() const { return Ticks / kTicksPerMillisecond; }

  friend auto operator<=>(TimeSpan, TimeSpan) = default;
  friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.Ticks + b.Ticks}; }
  friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.Ticks - b.Ticks}; }
  TimeSpan operator-() const { return {-Ticks}; }

 private:
  // Dividing the whole part apart keeps a count since 1970 exact.
  double In(int64_t unit) const { return static_cast<double>(Ticks / unit) + static_cast<double>(Ticks % unit) / unit; }
};

}  // namespace game
