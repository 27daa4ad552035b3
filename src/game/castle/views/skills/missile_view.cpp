/*
 * Flies a projectile's model from launch to hit as a small state machine, one step an update, and
 * tells the simulation when it lands. MissileView::SetTarget passes target and speed to the
 * MissileInspector, which goes through Actived, Moving and Hit back to NoStart. The view's missile
 * must be assigned before that call, which otherwise does nothing.
 */
#include "game/castle/views/skills/missile_view.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/sim/skills/missile.h"
#include "game/ui/ext/nodes.h"

namespace game {
namespace {

// So many frames of a second bring it close enough to hit.
constexpr float kHitFramesPerSecond = 20;
constexpr float kHitGrace = 0.1f;
constexpr float kLeftOverSeconds = 3;

}  // namespace

REGISTER_COMPONENT(MissileInspector);

void MissileInspector::OnCreated() {
  ActiveSelfObject(Actived, false);
  ActiveSelfObject(Moveing, false);
  ActiveSelfObject(hit, false);
}

void MissileInspector::SetTarget(Ref<Node> target, float speed) {
  Target = std::move(target);
  Speed = speed;
  state = MissileMoveState::Actived;
}

void MissileInspector::Stop() {
  state = MissileMoveState::NoStart;
  ActiveSelfObject(Actived, false);
}

// A missile whose target is null stays where it is, whatever its state.
void MissileInspector::OnUpdate() {
  if (!Target) return;
  switch (state) {
    case MissileMoveState::Actived:
      return Launch();
    case MissileMoveState::Moving:
      return Fly();
    case MissileMoveState::Hit:
      return ShowHit();
    case MissileMoveState::NoStart:
      return;
  }
}

void MissileInspector::Launch() {
  // Back below -5, so that Fly works out a new countdown for this flight.
  delay = -10;
  ActiveSelfObject(Actived, true);
  state = MissileMoveState::Moving;
  ActiveSelfObject(hit, false);
  ActiveSelfObject(Moveing, true);
  Node& flyer = Flyer();
  if (Moveing) flyer.SetLocalPosition(Vec3(0));
  flyer.SetRotation(LookRotation(Target->Position() - flyer.Position()));
}

// A step never goes past the target, so that a slow frame cannot carry the missile beyond it for ever.
void MissileInspector::Fly() {
  Node& flyer = Flyer();
  const Vec3 to_target = Target->Position() - flyer.Position();
  const float distance = glm::length(to_target);
  flyer.SetRotation(LookRotation(to_target));
  const float step = std::min(Speed * Time::Delta(), distance);
  if (distance > 0) flyer.SetPosition(flyer.Position() + to_target / distance * step);
  lastMovePos = flyer.LocalPosition();

  if (glm::distance(flyer.Position(), Target->Position()) > Speed / kHitFramesPerSecond) return;
  // Starts the countdown once, on the first frame within reach. At Speed 10 the reach is 0.5 and
  // the delay (0.5 + 0.1) / 10 = 0.06 seconds; the lower bound on Speed avoids a division by zero.
  if (delay < -5) delay = (Speed / kHitFramesPerSecond + kHitGrace) / std::max(Speed, 1e-3f);
  if (delay > 0) {
    delay -= Time::Delta();
    if (delay > 0) return;
  }
  if (Moveing) Moveing->Destroy(MoveDelay);
  // Set before the callback, so that a Stop or SetTarget made from inside it is not overwritten.
  // The hit part appears on the next update.
  state = MissileMoveState::Hit;
  if (HitCallBack) HitCallBack();
}

void MissileInspector::ShowHit() {
  if (hit) {
    hit->SetLocalPosition(lastMovePos);
    ActiveSelfObject(hit, true);
  }
  state = MissileMoveState::NoStart;
}

void MissileView::SetTarget(Ref<Node> target, float speed) {
  if (!missile) return;
  missile->SetTarget(std::move(target), speed);
  missile->HitCallBack = [view = Ref(this)] {
    if (!view) return;
    if (const Shared<sim::Missile> element = view->ELMissile()) element->HitTarget();
  };
}

Shared<sim::Missile> MissileView::ELMissile() const { return Element().As<sim::Missile>(); }

void MissileView::OnExitState() { GetNode().Destroy(kLeftOverSeconds); }

}  // namespace game
