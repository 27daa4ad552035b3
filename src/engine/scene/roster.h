#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/object.h"

namespace engine {

// The components of one kind that a system works on, in the order of their creation. Each adds itself once; the
// destroyed drop out by themselves.
template <class T>
class Roster {
 public:
  void Add(T& component) {
    if (members_.size() == members_.capacity()) DropDestroyed();
    members_.emplace_back(component);
  }

  // `visit` may add and destroy components.
  template <class Visit>
  void ForEachRunning(Visit&& visit) {
    const Walk walk(walks_);
    for (size_t i = 0, count = members_.size(); i < count; ++i) {
      // The next one, which may lie far off in memory, comes in while this one is visited.
      if (i + 1 < count) members_[i + 1].Prefetch();
      T* member = members_[i].get();
      if (member && member->IsRunning()) visit(*member);
    }
  }
  // As above, and `ahead` is shown each member three visits before its own, then two and one, once its memory has
  // come in, with how many visits come first: so that it can ask, a step at a time, for what the visit will read.
  template <class Visit, class Ahead>
  void ForEachRunning(Visit&& visit, Ahead&& ahead) {
    const Walk walk(walks_);
    for (size_t i = 0, count = members_.size(); i < count; ++i) {
      // Those to come, which may lie far off in memory, come in while this one is visited.
      if (i + 4 < count) members_[i + 4].Prefetch();
      for (const int visits_before : {3, 2, 1}) {
        if (i + visits_before >= count) continue;
        if (const T* coming = members_[i + visits_before].get()) ahead(*coming, visits_before);
      }
      T* member = members_[i].get();
      if (member && member->IsRunning()) visit(*member);
    }
  }

 private:
  struct Walk {
    explicit Walk(int& walks) : walks(++walks) {}
    ~Walk() { --walks; }
    int& walks;
  };

  void DropDestroyed() {
    if (walks_ > 0) return;
    std::erase_if(members_, [](const Ref<T>& member) { return !member; });
    members_.reserve(members_.size() * 2);
  }

  std::vector<Ref<T>> members_;
  int walks_ = 0;
};

}  // namespace engine
