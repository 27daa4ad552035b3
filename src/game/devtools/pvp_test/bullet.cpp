/*
 * Moves a projectile toward its target frame by frame. The aim is worked out anew each time, so a
 * moving target is followed, and the node destroys itself on arrival or once the target is gone.
 */
#include "game/devtools/pvp_test/bullet.h"

#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/devtools/pvp_test/char_controller.h"

namespace game::test_pvp {
namespace {

constexpr Vec3 kAimHeight{0, 1, 0};

}  // namespace

REGISTER_COMPONENT(Bullet);

void Bullet::OnStart() { old_pos_ = GetNode().Position(); }

void Bullet::OnUpdate() {
  Node& node = GetNode();
  if (!target) {
    node.Destroy();  // nothing is left to fly at
    return;
  }
  const float frame_seconds = Time::Delta();
  const Vec3 aim = target->Position() + kAimHeight;
  // Kept before the move, because HasArrived measures this frame's step from it.
  old_pos_ = node.Position();
  node.SetPosition(MoveTowards(old_pos_, aim, speed * frame_seconds));
  TurnToward(node, aim - node.Position(), frame_seconds);
  if (HasArrived(old_pos_, aim, node.Position())) node.Destroy();
}

}  // namespace game::test_pvp
