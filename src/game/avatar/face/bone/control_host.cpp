/*
 * Draws the bounds of the node's box collider in red on each update while DebugBound is set, and
 * nothing without a collider.
 */
#include "game/avatar/face/bone/control_host.h"

#include "engine/physics/collider.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "game/avatar/utils.h"

namespace game {

REGISTER_COMPONENT(ControlHost);

void ControlHost::OnUpdate() {
  if (!DebugBound) return;
  if (const Ref<BoxCollider> box = GetNode().Get<BoxCollider>()) Utils::DrawBounds(box->Bounds(), Color{1, 0, 0, 1});
}

}  // namespace game
