#pragma once

#include "game/sim/elements/visable_element.h"
#include "game/sim/skills/magic_data.h"

namespace game::sim {

enum class MissileStateType { NoStart, Moving, MoveEnd, Hit, Destory, Death };

// A projectile. Its view flies it; the element turns its life into the releaser's missile events, one to a tick.
class Missile final : public VisableElement<IMissileView> {
 public:
  Missile(GControllor& controllor, Ref<IMissileView> view, MagicReleaser& releaser, const MissileLayout& layout);

  void Tick(GTime time);
  MissileStateType State() const { return state_; }
  bool TimeToHit(GTime time) const { return time.Time > start_time_ + longest_flight_; }
  // The view's report that it has arrived. Ignored once the missile has hit.
  void HitTarget();

 private:
  void OnMade() override;
  void Raise(EventType event_type, MissileStateType next);

  Ref<MagicReleaser> releaser_;
  float longest_flight_;
  float start_time_ = 0;
  MissileStateType state_ = MissileStateType::NoStart;
};

}  // namespace game::sim
