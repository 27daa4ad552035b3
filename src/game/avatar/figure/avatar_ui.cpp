/*
 * Sets up a window's figure with a single mesh holder and gives its materials the UI shaders, the
 * clip rectangle and the gray switch. `SetRender` copies `RectClip` into a material when the part
 * is set, so a later change of the field doesn't reach that material.
 */
#include "game/avatar/figure/avatar_ui.h"

#include "engine/render/renderers/skinned_mesh_renderer.h"

namespace game {

void AvatarUI::InitAvatar() {
  mesh_holders_ = {Node::Create("mesh", GetNode())};
  WeaponVisible(false);
}

void AvatarUI::SetRender(AvatarParts part, Material& material) {
  Avatar::SetRender(part, material);
  material.shader = Shader::Find(IsHairPart(part)            ? "Game/UIHair"
                                 : part == proto::A_FACEBASE ? "Game/UIFace"
                                                             : kBodyShader);
  material.SetVector(kClipRect, RectClip);
}

void AvatarUI::GrayAvatar(bool gray) {
  // Stops when the state is unchanged, so the materials are written only on a real switch.
  if (std::exchange(is_gray_, gray) == gray) return;
  for (const Shared<Material>& material : AllMaterials()) material->SetFloat(kGrayScale, gray);
  if (!mesh_holders_.empty()) return;
  // A model that came whole has no parts to list its materials.
  for (const Ref<SkinnedMeshRenderer>& renderer : GetNode().GetAllInTree<SkinnedMeshRenderer>()) {
    for (const Shared<Material>& material : renderer->OwnMaterials()) material->SetFloat(kGrayScale, gray);
  }
}

}  // namespace game
