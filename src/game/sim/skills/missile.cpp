/*
 * Steps a projectile through its states and reports them to its releaser as events. The flight
 * ends by time in Tick or by the view calling HitTarget; both only set MoveEnd, and the next tick
 * raises the hit.
 */
#include "game/sim/skills/missile.h"

#include <algorithm>

#include "game/sim/skills/layouts.h"
#include "game/sim/skills/magic_releaser.h"

namespace game::sim {
namespace {

// Upper limit in seconds on any flight: a maxLifeTime of 250 is cut to 100.
constexpr float kLongestMissileFlight = 100;
constexpr float kMissileLingerSeconds = 1;

}  // namespace

Missile::Missile(GControllor& controllor, Ref<IMissileView> view, MagicReleaser& releaser, const MissileLayout& layout)
    : VisableElement(controllor, std::move(view)),
      releaser_(releaser),
      longest_flight_(std::min(kLongestMissileFlight, layout.maxLifeTime)) {}

void Missile::OnMade() {
  VisableElement::OnMade();
  AttachView();
}

void Missile::Tick(GTime time) {
  switch (state_) {
    case MissileStateType::NoStart:
      start_time_ = time.Time;
      Raise(EventType::EVENT_MISSILE_CREATE, MissileStateType::Moving);
      break;
    case MissileStateType::Moving:
      if (TimeToHit(time)) state_ = MissileStateType::MoveEnd;
      break;
    case MissileStateType::MoveEnd:
      Raise(EventType::EVENT_MISSILE_HIT, MissileStateType::Hit);
      break;
    case MissileStateType::Hit:
      Raise(EventType::EVENT_MISSILE_DEAD, MissileStateType::Destory);
      break;
    case MissileStateType::Destory:
      state_ = MissileStateType::Death;
      Destory(*this, kMissileLingerSeconds);
      break;
    case MissileStateType::Death:
      break;
  }
}

// Taking the later state means a repeated report cannot raise the hit event twice.
void Missile::HitTarget() { state_ = std::max(state_, MissileStateType::MoveEnd); }

void Missile::Raise(EventType event_type, MissileStateType next) {
  // The state moves on before the event, so whatever the event sets off sees the new state. It
  // moves on even when the releaser is gone.
  state_ = next;
  if (releaser_) releaser_->OnEvent(event_type);
}

}  // namespace game::sim
