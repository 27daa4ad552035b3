#pragma once

#include <array>
#include <string>

#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game::sim {

struct StateChangedEventArgs {
  proto::ActionLockType Type;
  bool IsLocked;
};

// Counts the causes that forbid each kind of action. An unlock too many is remembered, and cancels a later lock.
// A type that the schema lacks throws a std::out_of_range.
class ActionLock {
 public:
  bool IsLock(proto::ActionLockType type) const { return Count(type) > 0; }
  int32_t Count(proto::ActionLockType type) const { return locks_.at(type); }
  void Lock(proto::ActionLockType type) { Add(type, 1); }
  void Unlock(proto::ActionLockType type) { Add(type, -1); }
  std::string ToString() const;

  // A kind has flipped between locked and free.
  Signal<StateChangedEventArgs> OnStateOnchanged;

 private:
  void Add(proto::ActionLockType type, int32_t change);

  std::array<int32_t, proto::ActionLockType_ARRAYSIZE> locks_{};
};

}  // namespace game::sim
