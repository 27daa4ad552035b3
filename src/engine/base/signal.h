#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/object.h"

namespace engine {

// Calls its listeners in the order in which they came. A subscription ends with its owner.
//
// An emission runs over a snapshot: a listener added meanwhile waits for the next one, and one removed meanwhile is
// passed over. An exception ends only the listener it came from. A listener may destroy the signal.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  void Connect(const Object& owner, Listener listener) {
    Keep([](const Slot&) { return true; });
    slots_->push_back(std::make_shared<Slot>(&owner, std::move(listener)));
  }

  // Ends all subscriptions of `owner`.
  void Disconnect(const Object& owner) {
    if (slots_) Keep([&](const Slot& slot) { return slot.owner != &owner; });
  }

  void DisconnectAll() {
    if (slots_) Keep([](const Slot&) { return false; });
  }

  bool IsConnected(const Object& owner) const {
    return slots_ && std::ranges::any_of(*slots_, [&](const auto& slot) { return slot->owner == &owner; });
  }

  bool HasListeners() const {
    return slots_ && std::ranges::any_of(*slots_, [](const auto& slot) { return bool(slot->owner); });
  }

  void Emit(Args... args) const {
    const auto snapshot = slots_;
    if (!snapshot) return;
    for (const auto& slot : *snapshot) {
      if (slot->owner) Guarded("a listener", [&] { slot->listener(args...); });
    }
  }

 private:
  struct Slot {
    Ref<const Object> owner;
    Listener listener;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  // Drops the dead and the unwanted slots, leaving the list that a running emission holds as it is.
  template <class Predicate>
  void Keep(Predicate is_wanted) {
    if (slots_.use_count() != 1) slots_ = slots_ ? std::make_shared<Slots>(*slots_) : std::make_shared<Slots>();
    for (const auto& slot : *slots_) {
      if (!is_wanted(*slot)) slot->owner = nullptr;
    }
    std::erase_if(*slots_, [](const auto& slot) { return !slot->owner; });
  }

  std::shared_ptr<Slots> slots_;
};

}  // namespace engine
