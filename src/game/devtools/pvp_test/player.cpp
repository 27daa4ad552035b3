/*
 * Casts a ray from the main camera through the pointer when the left mouse button is released, and
 * passes what it hits to the shared StateMachine as an order.
 */
#include "game/devtools/pvp_test/player.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "game/devtools/pvp_test/char_controller.h"
#include "game/devtools/pvp_test/state_machine.h"

namespace game::test_pvp {

REGISTER_COMPONENT(Player);

void Player::OnStart() { cc_ = GetNode().Get<CharController>(); }

void Player::OnUpdate() {
  if (!cc_ || !Input::WasReleased(Key::kMouseLeft)) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenRay(Input::MousePosition()), kReach);
  if (!hit || !hit->node) return;
  if (hit->node->Name() == "ground") {
    StateMachine::I().run_to(*cc_, hit->point);
  } else if (hit->node->Tag() == "enemy") {
    // The tag is read from the node that was hit, but its controller may sit higher up, so the
    // parents are searched too.
    if (const Ref<CharController> enemy = hit->node->GetInParents<CharController>()) {
      StateMachine::I().attack(*cc_, enemy);
    }
  }
}

}  // namespace game::test_pvp
