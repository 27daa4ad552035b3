#pragma once

#include "game/ai/data/condition_nodes.h"
#include "game/ai/leaves/leaf.h"

namespace game::ai {

// A leaf that tests one fact and changes nothing. Whatever is missing makes it fail.
class ConditionLeaf : public InstantLeaf {
 protected:
  virtual bool Holds() = 0;

  // The character itself, or its living target; none if it has none.
  Ptr<sim::Character> Subject(CompareTargetType type) const {
    return type == CompareTargetType::Owner ? &Owner() : Tree().TryToGetTarget().get();
  }

  // False, with a note of what is missing.
  template <class... Parts>
  bool Lacks(std::string_view key, const Parts&... parts) {
    Note(key, parts...);
    return false;
  }

 private:
  RunStatus Decide() final { return SuccessIf(Holds()); }
};

template <class T>
using Condition = ActionComposite<T, ConditionLeaf>;

}  // namespace game::ai
