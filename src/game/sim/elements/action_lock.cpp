/*
 * Keeps a signed count for each kind and signals only when it crosses between 0 and 1.
 */
#include "game/sim/elements/action_lock.h"

namespace game::sim {

std::string ActionLock::ToString() const {
  std::string text;
  for (size_t type = 0; type < locks_.size(); ++type) {
    text += fmt::format("{}:{}\n", proto::NameOf(static_cast<proto::ActionLockType>(type)), locks_[type]);
  }
  return text;
}

void ActionLock::Add(proto::ActionLockType type, int32_t change) {
  const bool was_locked = IsLock(type);
  locks_.at(type) += change;
  // From -1 a Lock gives 0, still free, so nothing is emitted.
  if (IsLock(type) != was_locked) OnStateOnchanged.Emit({type, !was_locked});
}

}  // namespace game::sim
