/*
 * Carries the server's time forward by the real time that has passed since SetServerTime.
 */
#include "game/core/time/timer_manager.h"

#include "engine/scene/time.h"

namespace game {

void TimerManager::SetServerTime(int64_t server_time) {
  server_time_ = DateTime::FromEpochMilliseconds(server_time);
  last_time_ = static_cast<float>(Time::Real());
}

DateTime TimerManager::ServerTime() const {
  // A time given at real second 100 and asked for at 160 is one minute later.
  return server_time_ + TimeSpan::FromSeconds(static_cast<float>(Time::Real()) - last_time_);
}

}  // namespace game
