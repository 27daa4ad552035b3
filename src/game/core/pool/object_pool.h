#pragma once

#include <algorithm>
#include <functional>
#include <list>

#include "game/core/framework_exception.h"

namespace game {

// One entry of an ObjectPool.
template <class T>
struct ObjectProperties {
  T Item;
  // While it is handed out.
  bool Locking = false;
};

// Hands out the objects that a factory makes, and takes them back for the next caller. T refers to an object, and tests
// false when that could not be made or has been destroyed. The pool itself destroys nothing.
template <class T>
class ObjectPool {
 public:
  ObjectPool(std::function<T()> factory, int warm_up_count) : factory_(std::move(factory)) { WarmUp(warm_up_count); }

  void WarmUp(int count) {
    for (int i = 0; i < count; ++i) CreateObj();
  }

  // The first free object, or a new one.
  T Spawn() {
    entries_.remove_if([](const Entry& entry) { return entry.Locking && !entry.Item; });  // these never come back
    auto entry = std::ranges::find(entries_, false, &Entry::Locking);
    if (entry != entries_.end() && !entry->Item) {
      entries_.erase(entry);
      entry = entries_.end();
    }
    Entry& taken = entry == entries_.end() ? CreateObj() : *entry;
    taken.Locking = true;
    return taken.Item;
  }

  // The callback runs if the object was the pool's.
  void Unspawn(const T& item, const std::function<void()>& callback = {}) {
    if (!item) throw FrameworkException("Object is invalid.");
    const auto entry = std::ranges::find(entries_, item, &Entry::Item);
    if (entry == entries_.end()) return;
    entry->Locking = false;
    if (callback) callback();
  }

  // Forgets the free objects.
  void ReleaseAllUnused() {
    entries_.remove_if([](const Entry& entry) { return !entry.Locking; });
  }

  int Count() const { return static_cast<int>(entries_.size()); }
  int LockCount() const { return static_cast<int>(std::ranges::count(entries_, true, &Entry::Locking)); }

 private:
  using Entry = ObjectProperties<T>;

  Entry& CreateObj() { return entries_.emplace_back(Entry{factory_()}); }

  std::function<T()> factory_;
  std::list<Entry> entries_;
};

}  // namespace game
