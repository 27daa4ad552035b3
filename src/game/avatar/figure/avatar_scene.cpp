#include "game/avatar/figure/avatar_scene.h"

#include "engine/assets/assets.h"
#include "game/avatar/face/face_maker_morpher.h"
#include "game/env/time_of_day/tod_manager.h"

namespace game {
namespace {

// The shares of the screen's height below which the far models are drawn, the least ones, and a picture.
constexpr float kFarDetailHeight = 0.1f;
constexpr float kLeastDetailHeight = 0.055f;
constexpr float kPictureHeight = 0.06f;
// How wide the shade on the ground under a pictured figure is, in the figure's units.
constexpr float kBlobShadowWidth = 0.9f;

void ApplyRoleLight(Material& material) {
  const auto light = TODManager::S().GetNowRoleLight();
  if (!light) return;
  material.SetColor("_CustomLightColor", light->LightColor);
  material.SetFloat("CustomLightInAtten", light->LightIntensity);
}

}  // namespace

void AvatarScene::InitAvatar() {
  detail_group_ = GetNode().Add<DetailGroup>();
  detail_group_->switch_height = kFarDetailHeight;
  detail_group_->least_height = kLeastDetailHeight;
  detail_group_->picture_height = kPictureHeight;
  picture_ = Node::Create("picture", GetNode())->Add<PictureRenderer>();
  const Ref<Node> shade = Node::Create("picture_shadow", GetNode());
  shade->SetLocalPosition(kUp * 0.02f);
  shade->SetLocalScale(Vec3(kBlobShadowWidth));
  const Ref<MeshRenderer> blob = shade->Add<MeshRenderer>();
  blob->mesh = Mesh::Primitive("Plane");
  blob->SetSharedMaterial(Assets::Load<Material>("Materials/BlobShadow"));
  blob->cast_shadows = blob->receive_shadows = false;
  detail_group_->picture_shadow = {blob};
  mesh_holders_ = {Node::Create("mesh0", GetNode()), Node::Create("mesh1", GetNode()),
                   Node::Create("mesh2", GetNode())};
}

void AvatarScene::UpdateMesh() {
  Avatar::UpdateMesh();
  SetAvatarLOD();
}

void AvatarScene::SetAvatarLOD() {
  if (!detail_group_ || meshes_.empty()) return;
  detail_group_->high = meshes_.front();
  detail_group_->low = meshes_.at(1);
  detail_group_->least = meshes_.back();
  // Of the far models, which keep the small faces, as a boot's cuff, that the least ones leave out: the pictures are
  // taken once for each look, and cost the same to draw whatever they show.
  picture_->figure = meshes_.at(1);
  picture_->animator = BodyAnimator();
  detail_group_->picture = {picture_};
}

void AvatarScene::SetRender(AvatarParts part, Material& material) {
  Avatar::SetRender(part, material);
  material.shader = Shader::Find(IsHairPart(part)            ? "Game/Hair"
                                 : part == proto::A_FACEBASE ? "Game/Face"
                                                             : "Game/Avatar");
  ApplyRoleLight(material);
}

void AvatarScene::SetRoleLight() {
  for (const Shared<Material>& material : AllMaterials()) ApplyRoleLight(*material);
  if (!OnlyBody) return;
  for (const Ref<MeshRenderer>& renderer : GetNode().GetAllInTree<MeshRenderer>(Search::kActive)) {
    if (renderer.As<SkinnedMeshRenderer>()) continue;
    for (const Shared<Material>& material : renderer->OwnMaterials()) ApplyRoleLight(*material);
  }
}

void AvatarScene::InitRoleLight() {
  SetRoleLight();
  if (std::exchange(follows_time_of_day_, true)) return;
  TODManager::S().AddDaySubCallFunction(*this, [this](const auto&) { SetRoleLight(); });
}

bool AvatarScene::TryToGetBoneByName(std::string_view name, Ref<Node>& bone) {
  bone = name.empty() ? nullptr : FindBone(name);
  return bool(bone);
}

void AvatarScene::SetColor(AvatarParts part, Color color) {
  if (part == proto::A_SKIN_COLOR) SetSkinColor(color);
  if (part == proto::A_HAIR_COLOR) SetHairColor(color);
}

void AvatarScene::SetFaceMorpher(std::span<const MorpherData> values) {
  FaceMorpher(values);
  for (const AvatarParts organ :
       {proto::A_FACE, proto::A_EYE, proto::A_EYEBROW, proto::A_EyePupil, proto::A_NOSE, proto::A_MOUTH}) {
    UpdateAvatarIds(organ, 0);
  }
}

float AvatarScene::GetFaceMorpher(std::string_view key) const {
  return face_maker_ ? face_maker_->GetBlendShapeWeight(key) : -1;
}

}  // namespace game
