/*
 * Ties one map scene's elements to the perception that makes and searches them, and to the view
 * that supplies the perception's own view.
 */
#pragma once

#include "game/sim/castle_perception.h"

namespace game::sim {

// The simulation of one map scene.
class CastleState : public GState {
 public:
  explicit CastleState(IStateView& view) : view_(view), perception_(*this, view.CreatePerceptionView()) {}

  const Ref<IStateView>& View() const { return view_; }
  CastlePerception& Perception() { return perception_; }

 private:
  // Declared before perception_, so it is set first and destroyed last.
  Ref<IStateView> view_;
  CastlePerception perception_;
};

}  // namespace game::sim
