/*
 * Makes a new material as the component is created, keeps it in mat, and sets it on the node's
 * graphic if there is one.
 */
#include "game/devtools/test_material.h"

#include "engine/canvas/graphics/graphic.h"
#include "engine/render/material.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

namespace game {

REGISTER_COMPONENT(TestMaterial);

void TestMaterial::OnCreated() {
  mat = MakeShared<Material>("Game/UI Soft Mask");
  if (const Ref<Graphic> graphic = GetNode().Get<Graphic>()) graphic->SetMaterial(mat);
}

}  // namespace game
