#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <unordered_map>

#include "game/core/framework_exception.h"

namespace game {

// One entry of an ObjectPool.
template <class T>
struct ObjectProperties {
  T Item;
  // While it is handed out.
  bool Locking = false;
};

// Hands out the objects that a factory makes, and takes them back for the next caller. T refers to an object through
// get(), and tests false when that could not be made or has been destroyed. The pool itself destroys nothing. Each call
// takes a time that does not grow with the number of objects.
template <class T>
class ObjectPool {
 public:
  ObjectPool(std::function<T()> factory, int warm_up_count) : factory_(std::move(factory)) { WarmUp(warm_up_count); }

  void WarmUp(int count) {
    for (int i = 0; i < count; ++i) Free(CreateObj());
  }

  // The free object made first, or a new one.
  T Spawn() {
    ForgetLostOnes();
    while (!free_.empty()) {
      const Place place = free_.begin()->second;
      free_.erase(free_.begin());
      if (place->entry.Item) return Lend(place);
      Erase(place);
    }
    return Lend(CreateObj());
  }

  // The callback runs if the object was the pool's.
  void Unspawn(const T& item, const std::function<void()>& callback = {}) {
    if (!item) throw FrameworkException("Object is invalid.");
    const auto found = by_address_.find(item.get());
    if (found == by_address_.end() || !(found->second->entry.Item == item)) return;
    if (found->second->entry.Locking) Free(found->second);
    if (callback) callback();
  }

  // Forgets the free objects.
  void ReleaseAllUnused() {
    for (const auto& [order, place] : free_) Erase(place);
    free_.clear();
  }

  int Count() const { return static_cast<int>(slots_.size()); }
  int LockCount() const { return Count() - static_cast<int>(free_.size()); }

 private:
  using Entry = ObjectProperties<T>;
  struct Slot {
    Entry entry;
    const void* address;  // of the object, which stays the key after it is destroyed
    uint64_t order;
  };
  using Place = typename std::list<Slot>::iterator;

  Place CreateObj() {
    T item = factory_();
    const void* address = item.get();
    const Place place = slots_.insert(slots_.end(), Slot{{std::move(item)}, address, next_order_++});
    if (address) by_address_.insert_or_assign(address, place);
    return place;
  }

  T Lend(Place place) {
    place->entry.Locking = true;
    return place->entry.Item;
  }

  void Free(Place place) {
    place->entry.Locking = false;
    free_.emplace(place->order, place);
  }

  void Erase(Place place) {
    if (const auto found = by_address_.find(place->address); found != by_address_.end() && found->second == place) {
      by_address_.erase(found);
    }
    slots_.erase(place);
  }

  // Objects destroyed while they were handed out never come back. They are forgotten once they may have come to as
  // many as the rest.
  void ForgetLostOnes() {
    constexpr size_t kFew = 64;
    if (slots_.size() < std::max(2 * slots_after_forgetting_, kFew)) return;
    for (Place place = slots_.begin(); place != slots_.end();) {
      const Place next = std::next(place);
      if (place->entry.Locking && !place->entry.Item) Erase(place);
      place = next;
    }
    slots_after_forgetting_ = slots_.size();
  }

  std::function<T()> factory_;
  std::list<Slot> slots_;
  std::map<uint64_t, Place> free_;  // by the order in which they were made
  std::unordered_map<const void*, Place> by_address_;
  uint64_t next_order_ = 0;
  size_t slots_after_forgetting_ = 0;
};

}  // namespace game
