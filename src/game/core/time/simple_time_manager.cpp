/*
 * Runs callbacks after delays in real time. CreateTimer appends a timer, and each Tick of the
 * manager passes the seconds since the previous one to the timers in the list. A timer adds them
 * up in milliseconds, fires when its delay is reached and tells the manager whether to keep it.
 * Callbacks may change the list during the walk, so the walk holds each timer by a shared pointer
 * and looks it up again to remove it.
 */
#include "game/core/time/simple_time_manager.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "game/core/text/text_utility.h"

namespace game {

uint32_t TimerId::GetNext(uint32_t& last) {
  // The wrap from 4294967295 gives 0, which is INVALID and must not name a timer.
  if (++last == INVALID) throw std::overflow_error("Timer id rollover has occurred");
  return last;
}

bool SimpleTimer::Tick(float step_seconds) {
  CurTime += ToInt<uint32_t>(step_seconds * 1000);
  if (CurTime < Delay) return true;

  // Read before the callback and before DecRepeat, because Repeat is also 1 after the last but one
  // firing. A Repeat of 2 fires, drops to 1 and stays; the next firing is the last.
  const bool is_last = Repeat == 1;
  Guarded("a timer", [this] { Callback(Id, UserData); });
  // What exceeds the delay is not carried over: with a Delay of 100, a CurTime of 111 starts again
  // at 0, not 11.
  CurTime = 0;
  DecRepeat();
  return !is_last;
}

void SimpleTimer::DecRepeat() {
  // Stops at 1, since 0 would mean a timer without end.
  if (Repeat > 1) --Repeat;
}

uint32_t SimpleTimeManager::CreateTimer(const Object& owner, uint32_t delay, uint32_t repeat, TimerDelegate callback,
                                        std::any user_data) {
  if (delay > MAX_DELAY) {
    throw std::out_of_range(TextUtility::Format("Timer delay {0} exceeds maximum {1}", delay, MAX_DELAY));
  }
  if (!callback) throw std::invalid_argument("Null timer callback not supported nor useful");

  // A delay of 0 becomes 1, so that a timer needs at least one whole millisecond to pass before it
  // fires.
  timers_.push_back(MakeShared<SimpleTimer>(SimpleTimer{.Id = TimerId::GetNext(id_last_),
                                                        .Delay = std::max(delay, 1u),
                                                        .Repeat = repeat,
                                                        .Callback = std::move(callback),
                                                        .UserData = std::move(user_data),
                                                        .Owner = owner.GetLife()}));
  return id_last_;
}

// An unknown id is ignored: PositionOf gives the size of the list for it, and RemoveTimerAt skips
// that.
void SimpleTimeManager::KillTimer(uint32_t id) { RemoveTimerAt(PositionOf(id)); }

Shared<SimpleTimer> SimpleTimeManager::GetTimer(uint32_t id) const {
  const size_t position = PositionOf(id);
  return position < timers_.size() ? timers_[position] : nullptr;
}

void SimpleTimeManager::RemoveTimerAt(size_t position) {
  if (position < timers_.size()) timers_.erase(timers_.begin() + position);
}

// The walk goes by position, so a timer that moves up into the place of a removed one waits a frame.
void SimpleTimeManager::Tick() {
  std::erase_if(timers_, [](const auto& timer) { return !timer->Owner.IsAlive(); });
  const float step = TimeNow() - old_time_;
  // `count` keeps timers that callbacks append from lengthening the walk, and the current size
  // ends it early when callbacks remove some.
  for (size_t i = 0, count = timers_.size(); i < std::min(count, timers_.size()); ++i) {
    const Shared<SimpleTimer> timer = timers_[i];  // its callback may kill it
    // The owner is asked again because an earlier callback of this walk may have ended it. The
    // timer is erased by its pointer, as its position may have changed; if its callback killed it,
    // nothing is found.
    if (timer->Owner.IsAlive() && !timer->Tick(step)) std::erase(timers_, timer);
  }
  old_time_ = TimeNow();
}

bool SimpleTimeManager::Init() {
  // Ids start again at 1, so an id from before Init may come to name a new timer.
  id_last_ = TimerId::INVALID;
  KillAllTimer();
  // Without this the first step would also span the time before Init.
  old_time_ = TimeNow();
  return true;
}

float SimpleTimeManager::TimeNow() { return static_cast<float>(Time::Real()); }

void SimpleTimeManager::OnCreated() {
  GetNode().KeepAcrossScenes();
  Init();
}

size_t SimpleTimeManager::PositionOf(uint32_t id) const {
  return std::ranges::find(timers_, id, &SimpleTimer::Id) - timers_.begin();
}

}  // namespace game
