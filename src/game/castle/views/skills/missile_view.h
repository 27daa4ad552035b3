#pragma once

#include <functional>

#include "game/castle/views/visable_element_view.h"

namespace game {

enum class MissileMoveState { NoStart, Actived, Moving, Hit };

// Sits on a projectile's model: shows its launch, flies its flying part to the target, and shows the hit.
class MissileInspector : public Component {
 public:
  void SetTarget(Ref<Node> target, float speed);
  void Stop();

  void OnCreated() override;
  void OnUpdate() override;

  Ref<Node> Actived;
  float ActivedDelay = 0;
  Ref<Node> Moveing;
  // How long the flying part stays after the hit.
  float MoveDelay = 0;
  Ref<Node> hit;
  float hitDelay = 0;
  MissileMoveState state = MissileMoveState::NoStart;
  float Speed = 0;
  // The final countdown; below -5 while it has not begun.
  float delay = -10;
  Vec3 lastMovePos{0};
  Ref<Node> Target;
  std::function<void()> HitCallBack;
  FIELDS(Actived, ActivedDelay, Moveing, MoveDelay, hit, hitDelay)

 private:
  void Launch();
  void Fly();
  void ShowHit();
  // Without a flying part of its own, the whole model flies.
  Node& Flyer() { return Moveing ? *Moveing : GetNode(); }
};

// A projectile.
class MissileView : public VisableElementView, public virtual sim::IMissileView {
 public:
  void SetTarget(Ref<Node> target, float speed);
  Shared<sim::Missile> ELMissile() const;

  Ref<MissileInspector> missile;

 protected:
  void OnExitState() override;
};

}  // namespace game
