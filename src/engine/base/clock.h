#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace engine {

// Where time comes from. Any thread may ask.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since the clock was made. Never goes back.
  virtual double Seconds() const = 0;
  // Milliseconds since 1970-01-01 UTC.
  virtual int64_t WallMilliseconds() const = 0;
  // How far local time is ahead of UTC.
  virtual std::chrono::seconds UtcOffset() const = 0;
  // Returns when `Seconds()` has reached the given value.
  virtual void WaitUntil(double seconds) = 0;
};

class SystemClock : public Clock {
 public:
  double Seconds() const override;
  int64_t WallMilliseconds() const override;
  std::chrono::seconds UtcOffset() const override;
  void WaitUntil(double seconds) override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Moves only when it is told to, or waited for. Its local time is UTC.
class ManualClock : public Clock {
 public:
  static constexpr int64_t kDefaultStart = 1'768'472'400'000;  // 2026-01-15 10:20

  explicit ManualClock(int64_t wall_milliseconds = kDefaultStart) : wall_start_(wall_milliseconds) {}

  void Advance(double seconds) { seconds_ += seconds; }

  double Seconds() const override { return seconds_; }
  int64_t WallMilliseconds() const override;
  std::chrono::seconds UtcOffset() const override { return {}; }
  void WaitUntil(double seconds) override;

 private:
  int64_t wall_start_;
  std::atomic<double> seconds_ = 0;
};

}  // namespace engine
