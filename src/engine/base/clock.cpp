/*
 * Gives time from the system, or from a counter that moves only by calls.
 */
#include "engine/base/clock.h"

#include <cmath>
#include <ctime>
#include <thread>

namespace engine {

using std::chrono::steady_clock;
using std::chrono::system_clock;

double SystemClock::Seconds() const { return std::chrono::duration<double>(steady_clock::now() - start_).count(); }

int64_t SystemClock::WallMilliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::chrono::seconds SystemClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // `tm_gmtoff` is in seconds east of UTC and includes daylight saving time if it is in force now.
  return std::chrono::seconds(local.tm_gmtoff);
}

void SystemClock::WaitUntil(double seconds) {
  // Waits for a point in time, not for a duration, so time already spent since the start is not
  // added.
  std::this_thread::sleep_until(start_ + std::chrono::duration<double>(seconds));
}

int64_t ManualClock::WallMilliseconds() const { return wall_start_ + std::llround(seconds_ * 1000); }

// A time already passed changes nothing, which keeps the clock from going back.
void ManualClock::WaitUntil(double seconds) {
  if (seconds > seconds_) seconds_ = seconds;
}

}  // namespace engine
