/*
 * Finds the face's nodes at each level of detail and changes their shape, eyebrows, tattoo and
 * eyes. SetFace puts the face part on and then builds the morpher from its nodes, so FaceMorpher
 * has an effect only after that. Tattoos and eye textures are written to the materials recorded
 * for the face part, at all levels alike. Textures come either directly from a path or out of a
 * prefab that holds them, and one that fails to load leaves the face as it was.
 */
#include "game/avatar/face/avatar_data.h"
#include "game/avatar/face/face_maker_morpher.h"
#include "game/avatar/face/tattoo_manager.h"
#include "game/avatar/figure/avatar.h"
#include "game/avatar/figure/resource_manager.h"
#include "game/core/log/debuger.h"
#include "game/ui/widgets/graphics/texture_prefab.h"

namespace game {
namespace {

// In the names of the face's materials that take the colour of the hair.
constexpr std::string_view kBrowMark = "toufa";
constexpr std::string_view kNoTattoo = "<color=#ff0000ff> Avatar:  cann't load face tattoo</color>";
constexpr float kLeastStyleWeight = 50, kMostStyleWeight = 100;

bool IsBrowMaterial(const Shared<Material>& material) {
  return material && material->name.find(kBrowMark) != std::string::npos;
}

// The texture is read from the prefab's root without making an instance of it. A missing prefab,
// holder or texture all end in null, which the callers must test.
Shared<Texture> LoadHeldTexture(std::string_view path) {
  const Shared<Template> prefab = ResourceManager::S().LoadObject(path).prefab;
  const Ref<TexturePrefab> holder = prefab ? prefab->Root().Get<TexturePrefab>() : nullptr;
  return holder ? holder->TextureRes : nullptr;
}

Shared<Material> FirstMaterial(const Avatar::Materials& materials) {
  return materials.empty() ? nullptr : materials[0];
}

}  // namespace

Shared<Material> Avatar::FaceMat() const { return FirstMaterial(GetMatsByPart(proto::A_FACEBASE)); }
Shared<Material> Avatar::BrownMat() const { return FirstMaterial(GetMatsByPart(proto::A_EYEBROW)); }

// A face that is merged into the body yields nothing here. Levels without a model are dropped, so
// an index is not a level number: with models at levels 0 and 2 only, the second entry is level 2.
std::vector<Ref<Node>> Avatar::FaceObjects() const {
  std::vector<Ref<Node>> faces;
  for (const ModelPart& part : model_parts_) {
    if (part.PartType == proto::A_FACEBASE && !part.NeedCombine) faces = part.GOs;
  }
  std::erase_if(faces, [](const Ref<Node>& face) { return !face; });
  return faces;
}

void Avatar::SetFace(const row::AvatarModel& model) {
  // The part must be in the list before the morpher is made, because GenerateFaceMaker reads the
  // nodes through FaceObjects.
  SetPartObj(model, proto::A_FACEBASE);
  GenerateFaceMaker();
}

void Avatar::GenerateFaceMaker() {
  face_maker_ = std::make_unique<FaceMakerMorpher>(FaceObjects(), GetNode().Forward());
}

// Values are ignored until a morpher exists. A value of 30 is raised to 50, 120 is lowered to 100
// and 75 passes unchanged.
void Avatar::FaceMorpher(std::span<const MorpherData> values) {
  if (!face_maker_) return;
  for (const MorpherData& each : values) {
    face_maker_->SetBlendShapeWeight(each.Key, std::clamp(each.Value, kLeastStyleWeight, kMostStyleWeight));
  }
}

// Gives the eyebrows one copy of the hair's material for all levels, so that tinting them does not
// touch the hair itself. Each face node must have a renderer in its tree, for it is used without a
// test.
void Avatar::MatchEyebrows(int32_t hair_id, const Material& hair) {
  const std::vector<Ref<Node>> faces = FaceObjects();
  if (faces.empty()) return;
  Shared<Material> brows = MakeShared<Material>(hair);
  brows->name = kBrowMark;  // so that the next hair finds these slots again
  bool has_brows = false;
  for (const Ref<Node>& face : faces) {
    Renderer& renderer = *face->GetInTree<Renderer>();
    // The face's own materials at the near and far levels; at the least, the far ones, which it shares.
    Materials slots = renderer.SharedMaterials();
    has_brows |= std::ranges::any_of(slots, IsBrowMaterial);
    std::ranges::replace_if(slots, IsBrowMaterial, brows);
    renderer.SetOwnMaterials(std::move(slots));
  }
  // If no slot at any level carries the mark, the copy is dropped and the nearest face's own
  // material is prepared and recorded as the eyebrows instead.
  if (!has_brows) brows = faces[0]->GetInTree<Renderer>()->OwnMaterial();
  PrepareMaterial(proto::A_EYEBROW, *brows);
  material_parts_.push_back({hair_id, proto::A_EYEBROW, {brows}});
}

// The feature's path names a prefab that holds the texture, whereas the overload that takes a path
// loads the texture itself.
void Avatar::SetFaceTattoo(const FaceFeatureData& feature) {
  const Shared<Texture> texture = LoadHeldTexture(feature.Texture);
  if (!texture) return Debuger::LogError(kNoTattoo);
  SetFaceTattoo(texture, feature.OffsetX, feature.OffsetY, feature.Scale);
}

void Avatar::SetFaceTattoo(std::string_view texture_path, float offset_x, float offset_y, float scale) {
  const Shared<Texture> texture = ResourceManager::S().LoadObject(texture_path).texture;
  if (!texture) return Debuger::LogError(kNoTattoo);
  SetFaceTattoo(texture, offset_x, offset_y, scale);
}

// A null texture is let through to PlaceTattoo, which is how ClearFaceTattoo removes one.
void Avatar::SetFaceTattoo(const Shared<Texture>& texture, float offset_x, float offset_y, float scale) {
  const Materials faces = GetMatsByPart(proto::A_FACEBASE);
  if (faces.empty()) return Debuger::LogError("cann't find face material");
  for (const Shared<Material>& face : faces) PlaceTattoo(*face, texture, offset_x, offset_y, scale);
}

void Avatar::ClearFaceTattoo() {
  // The test keeps a figure without a face from logging an error. The typed null selects the
  // texture overload, not the one that takes a path.
  if (FaceMat()) SetFaceTattoo(Shared<Texture>(), 0, 0, 1);
}

void Avatar::SetEyeTex(std::string_view path) {
  const Shared<Texture> texture = path.empty() ? nullptr : LoadHeldTexture(path);
  // An empty path goes on with a null texture and so clears the eyes, but a path that fails to
  // load returns here and keeps the present ones.
  if (!texture && !path.empty()) return;
  for (const Shared<Material>& face : GetMatsByPart(proto::A_FACEBASE)) face->SetTexture("_EyeTex", texture);
}

}  // namespace game
