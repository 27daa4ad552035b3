#pragma once

#include <functional>
#include <vector>

#include "game/core/prelude.h"

namespace game {

// A stack of plain objects to use again.
template <class T>
class Pool {
 public:
  using Action = std::function<void(T&)>;

  explicit Pool(Action on_get = {}, Action on_recycle = {})
      : on_get_(std::move(on_get)), on_recycle_(std::move(on_recycle)) {}

  Shared<T> Get() {
    if (stack_.empty()) {
      stack_.push_back(MakeShared<T>());
      ++count_;
    }
    const Shared<T> element = std::move(stack_.back());
    stack_.pop_back();
    if (on_get_) on_get_(*element);
    return element;
  }

  // Throws for the element that was recycled last.
  void Recycle(Shared<T> element) {
    if (!stack_.empty() && stack_.back() == element) {
      throw std::logic_error("Internal error. Trying to destroy object that is already released to pool.");
    }
    if (on_recycle_) on_recycle_(*element);
    stack_.push_back(std::move(element));
  }

  void Clear() {
    stack_.clear();
    count_ = 0;
  }

  // How many it has made.
  int count() const { return count_; }
  int activeCount() const { return count_ - inactiveCount(); }
  int inactiveCount() const { return static_cast<int>(stack_.size()); }

 private:
  Action on_get_;
  Action on_recycle_;
  std::vector<Shared<T>> stack_;
  int count_ = 0;
};

// Empty lists that keep their memory from one use to the next.
template <class T>
class ListPool {
 public:
  using List = std::vector<T>;

  static Shared<List> Get() { return Global<ListPool>().lists_.Get(); }
  static void Recycle(Shared<List> list) { Global<ListPool>().lists_.Recycle(std::move(list)); }

 private:
  Pool<List> lists_{{}, [](List& list) { list.clear(); }};
};

}  // namespace game
