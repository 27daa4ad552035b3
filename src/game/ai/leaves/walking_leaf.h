#pragma once

#include "game/ai/leaves/leaf.h"

namespace game::ai {

// Further by so many degrees about the vertical axis.
inline UQuaternion Turned(UQuaternion facing, int32_t degrees) {
  return facing * UQuaternion::Euler(0, static_cast<float>(degrees), 0);
}

inline UVector3 Ahead(UQuaternion facing, float distance) { return facing * UVector3::forward * distance; }

// A leaf that walks. The view finds the path; the leaf says where to, and when the walk is over.
class WalkingLeaf : public Leaf {
 protected:
  // An interrupted walk ends.
  void OnStop() override;

  // False if there is no path.
  bool OrderMove(UVector3 point) const { return Owner().MoveToTarget(point, true); }
  // The view of the adventurer's room building; none if it has none.
  Ref<sim::IBuildingView> FindHome();
  // A part of a run, which succeeds when the character stands still. Follows a building that is moved meanwhile.
  NodeRun WalkToEntrance(Ref<sim::IBuildingView> building);
};

template <class T>
using WalkingAction = ActionComposite<T, WalkingLeaf>;

}  // namespace game::ai
