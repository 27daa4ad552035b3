/*
 * Gives graphics a new material each, with the mask's rectangle and the width of the soft edge as
 * shader values. UISoftMaterial does this for one graphic in screen coordinates, while
 * UISoftMaterialHierarchy does it for a whole tree in the space of the mask's parent. The latter
 * then compares its values with the last ones in each update and passes on only what changed.
 */
#include "game/ui/widgets/graphics/ui_soft_material.h"

#include "engine/render/material.h"
#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(UISoftMaterial);
REGISTER_COMPONENT(UISoftMaterialHierarchy);

void UISoftMaterial::OnStart() {
  // The exchange sets the flag and returns the old one, so a second call leaves the material in
  // place.
  if (std::exchange(init_, true)) return;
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
  if (std::exchange(init_, true)) return;
  graphics_arr_ = GetNode().GetAllInTree<Graphic>();
  const Ref<ClipMask> mask = GetNode().GetInParents<ClipMask>();
  Mat4 to_clip_space(1);
  if (mask) {
    const Ref<Node> space = mask->GetNode().Parent();
    const std::array<Vec3, 4> corners = mask->Rect().WorldCorners();
    const auto local = [&](Vec3 world) { return space ? Vec2(space->PointToLocal(world)) : Vec2(world); };
    min_max_ = Vec4(local(corners[0]), local(corners[2]));
    // This takes world points into the space in which the rectangle is given. For a mask without a
    // parent the corners stay in world coordinates and the matrix stays the identity, so the two
    // still agree.
    if (space) to_clip_space = glm::inverse(space->WorldMatrix());
  }
  origin_min_max_ = min_max_;
  origin_clicp_x_ = ClipX;
  for (const Ref<Graphic>& graphic : graphics_arr_) {
    const Shared<Material> material = MakeShared<Material>(kShader);
    material->SetVector("_CusClipRect", min_max_);
    material->SetFloat("_ClipSoftX", ClipX);
    material->SetMatrix("_ClipSpace", to_clip_space);
    graphic->SetMaterial(material);
  }
}

void UISoftMaterialHierarchy::OnUpdate() {
  const bool width_changed = ClipX != std::exchange(origin_clicp_x_, ClipX);
  const bool rect_changed = min_max_ != std::exchange(origin_min_max_, min_max_);
  if (!width_changed && !rect_changed) return;
  for (const Ref<Graphic>& graphic : graphics_arr_) {
    if (!graphic || !graphic->GetMaterial()) continue;
    if (width_changed) graphic->GetMaterial()->SetFloat("_ClipSoftX", ClipX);
    if (rect_changed) graphic->GetMaterial()->SetVector("_CusClipRect", min_max_);
  }
}

}  // namespace game
