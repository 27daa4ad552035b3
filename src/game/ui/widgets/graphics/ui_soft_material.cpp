#include "game/ui/widgets/graphics/ui_soft_material.h"

#include "engine/render/material.h"
#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(UISoftMaterial);
REGISTER_COMPONENT(UISoftMaterialHierarchy);

void UISoftMaterial::OnStart() {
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

void UISoftMaterialHierarchy::OnStart() {
  if (std::exchange(_init, true)) return;
  _graphicsArr = GetNode().GetAllInTree<Graphic>();
  const Ref<ClipMask> mask = GetNode().GetInParents<ClipMask>();
  Mat4 to_clip_space(1);
  if (mask) {
    const Ref<Node> space = mask->GetNode().Parent();
    const std::array<Vec3, 4> corners = mask->Rect().WorldCorners();
    const auto local = [&](Vec3 world) { return space ? Vec2(space->PointToLocal(world)) : Vec2(world); };
    _minMax = Vec4(local(corners[0]), local(corners[2]));
    if (space) to_clip_space = glm::inverse(space->WorldMatrix());
  }
  _originMinMax = _minMax;
  _originClicpX = ClipX;
  for (const Ref<Graphic>& graphic : _graphicsArr) {
    const Shared<Material> material = MakeShared<Material>(kShader);
    material->SetVector("_CusClipRect", _minMax);
    material->SetFloat("_ClipSoftX", ClipX);
    material->SetMatrix("_ClipSpace", to_clip_space);
    graphic->SetMaterial(material);
  }
}

void UISoftMaterialHierarchy::OnUpdate() {
  const bool width_changed = ClipX != std::exchange(_originClicpX, ClipX);
  const bool rect_changed = _minMax != std::exchange(_originMinMax, _minMax);
  if (!width_changed && !rect_changed) return;
  for (const Ref<Graphic>& graphic : _graphicsArr) {
    if (!graphic || !graphic->GetMaterial()) continue;
    if (width_changed) graphic->GetMaterial()->SetFloat("_ClipSoftX", ClipX);
    if (rect_changed) graphic->GetMaterial()->SetVector("_CusClipRect", _minMax);
  }
}

}  // namespace game
