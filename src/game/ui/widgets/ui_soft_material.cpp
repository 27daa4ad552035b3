/*
 * Gives the node's graphic its own soft-edged material and passes it the mask's screen box,
 * measured once.
 */
#include "game/ui/widgets/ui_soft_material.h"

#include "engine/render/material.h"
#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(UISoftMaterial);

void UISoftMaterial::OnStart() {
  // The flag is set before the checks, so a call without a graphic is not retried.
  if (std::exchange(_init, true)) return;
  const Ref<Graphic> graphic = GetNode().Get<Graphic>();
  if (!graphic) return;
  const Shared<Material> material = MakeShared<Material>(kShader);
  graphic->SetMaterial(material);
  const Ref<ClipMask> mask = GetNode().GetInParents<ClipMask>();
  if (!mask) return;
  const Box2 box = mask->Rect().ScreenBox();
  material->SetVector("_CusClipRect", Vec4(box.min, box.max));
  material->SetFloat("_ClipSoftX", ClipX);
}

}  // namespace game
