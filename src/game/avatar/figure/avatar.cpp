// An avatar's parts and colours. Its face is in avatar_face.cpp, and the rebuild in avatar_mesh.cpp.
#include "game/avatar/figure/avatar.h"

#include "game/avatar/face/face_maker_morpher.h"
#include "game/avatar/utils.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/pool/pool_manager.h"

namespace game {
namespace {

constexpr std::string_view kSkinMask = "_SkinMask";

// Every shape goes back to the weight of the model as made, which for the keys of a face is their middle.
void ClearBlendShapes(Node& model) {
  for (const Ref<SkinnedMeshRenderer>& renderer : model.GetAllInTree<SkinnedMeshRenderer>()) {
    if (!renderer->mesh) continue;
    const std::vector<BlendShape>& shapes = renderer->mesh->Data().blend_shapes;
    for (int shape = 0; shape < std::ssize(shapes); ++shape) renderer->SetBlendShapeWeight(shape, shapes[shape].weight);
  }
}

constexpr size_t kFarLevel = 1;

// A row that names no model for the least level is drawn there by its far one.
std::string LevelPath(const row::AvatarModel& model, size_t level) {
  // Only levels above 1 fall back: level 2 without a path takes that of level 1, while level 0 or
  // 1 without one gives an empty string, for which LoadLevel returns none.
  return model.ModelRes.Or(level, level > kFarLevel ? model.ModelRes.Or(kFarLevel) : std::string());
}

}  // namespace

Avatar::Avatar() = default;
Avatar::~Avatar() = default;

void Avatar::ApplyChange(bool now) {
  // Without `now` the change is only marked, so several changes in one frame cost a single
  // UpdateMesh, at the next OnUpdate.
  dirty_ = !now;
  if (now) UpdateMesh();
}

void Avatar::OnUpdate() {
  if (dirty_) ApplyChange(true);
}

void Avatar::DestroyAvatar() {
  // The parts leave this node's tree first, or they would be destroyed along with it instead of
  // going back to the pool.
  ReturnAllParts();
  GetNode().Destroy();
}

// Covers a node destroyed by other means. After DestroyAvatar the list is already empty, so
// nothing is returned twice.
void Avatar::OnDestroyed() { ReturnAllParts(); }

void Avatar::SetLayer(std::string_view layer) {
  // The name is kept for parts that are hung on bones later.
  layer_ = layer;
  const std::optional<int> number = LayerNamed(layer);
  if (!number) return Debuger::LogErrorFormat("Avatar: there is no layer \"{0}\"", layer);
  GetNode().SetLayerOfTree(*number);
}

// Loads a model's levels of detail and dresses them. The lists of paths, nodes, pool materials and
// worn materials gain an entry for each level, even one that fails to load, so that a level's
// number indexes them all. The list in `materials` holds only the materials made here and cannot
// be indexed that way.
void Avatar::SetPartObj(const row::AvatarModel& model, AvatarParts part) {
  ModelPart models{.ID = model.ID,
                   .PartType = part,
                   .NeedCombine = model.RootTran.empty(),
                   .RenderWeight = model.RenderWeight,
                   .RenderTypes = {model.RenderType.begin(), model.RenderType.end()}};
  MaterialPart materials{.ID = model.ID, .PartType = part};
  for (size_t level = 0; level < mesh_holders_.size(); ++level) {
    const std::string& path = models.paths.emplace_back(LevelPath(model, level));
    const Ref<Node> object = models.GOs.emplace_back(LoadLevel(model.ID, path));
    Materials& pool_materials = models.pool_materials.emplace_back();
    Materials& worn_materials = models.worn_materials.emplace_back();
    if (!object) continue;

    Renderer& renderer = *object->GetInTree<Renderer>();
    // Recorded before OwnMaterial or the shared set replaces them, as ReturnToPool puts these
    // back.
    pool_materials = renderer.SharedMaterials();
    renderer.receive_shadows = false;
    renderer.cast_shadows = level == 0 || models.NeedCombine;  // from afar, the body's shadow is enough
    // The least level wears the far one's materials, which spares a crowd a set of them a head.
    const Materials& far_materials = models.worn_materials.at(std::min(level, kFarLevel));
    // If the far level did not load, its set is empty and the least level gets a material of its
    // own.
    if (level > kFarLevel && !far_materials.empty()) {
      renderer.SetSharedMaterials(far_materials);
    } else {
      PrepareMaterial(part, *materials.Mats.emplace_back(renderer.OwnMaterial()));
    }
    // Taken after dressing, so that BorrowMerged can put the same materials on again.
    worn_materials = renderer.SharedMaterials();
    if (models.NeedCombine) {
      object->SetLocalScale(Vec3(0));  // it is seen only as a part of the merged mesh
    } else {
      HangOnBone(*object, part, model.RootTran);
    }
  }
  model_parts_.push_back(std::move(models));
  material_parts_.push_back(materials);
  // The first material belongs to the nearest level that loaded, which need not be level 0.
  if (part == proto::A_HAIR && !materials.Mats.empty()) MatchEyebrows(model.ID, *materials.Mats[0]);
}

// A node returned from here has a renderer somewhere in its tree, which lets SetPartObj and
// BorrowMerged dereference it unchecked.
Ref<Node> Avatar::LoadLevel(int32_t id, std::string_view path) {
  if (path.empty()) return {};
  const Ref<Node> object = LoadModel(path);
  if (!object) {
    Debuger::LogErrorFormat("<color=#ff0000ff> Avatar : {0}  {1} not find ! </color>", id, path);
    return {};
  }
  if (object->GetInTree<Renderer>()) return object;
  Debuger::LogErrorFormat("<color=#ff0000ff> Avatar : {0} not find render! </color>", path);
  // The node was already borrowed, so it goes back before the level is given up.
  PoolManager::S().Unspawn(object);
  return {};
}

Ref<Node> Avatar::LoadModel(std::string_view path) {
  if (path.empty())
    return Debuger::LogErrorFormat("<color=#ff0000ff> Avatar: modelId is null{0}</color>", path), nullptr;
  const Ref<Node> object = PoolManager::S().Spawn(path);
  if (object) {
    object->SetActive(true);
  } else {
    Debuger::LogErrorFormat("<color=#ff0000ff> Avatar: Failed to Instantiate modelId : {0}</color>", path);
  }
  return object;
}

void Avatar::HangOnBone(Node& model, AvatarParts part, std::string_view bone) {
  AttachToBone(model, bone);
  if (const std::optional<int> layer = LayerNamed(layer_)) model.SetLayerOfTree(*layer);
  // LoadModel has switched the model on, so a part that was hidden earlier must be hidden again
  // here.
  if (const auto shown = part_shown_.find(part); shown != part_shown_.end()) model.SetActive(shown->second);
}

void Avatar::AttachToBone(Node& model, std::string_view bone) {
  model.SetParent(GetBoneByName(bone));
  // The model sits exactly on the bone, whatever transform it had before. The unit scale also
  // undoes the zero scale that merged parts are given.
  model.SetLocalTransform(Vec3(0), Quat(), Vec3(1));
}

void Avatar::RemovePartObj(AvatarParts part) {
  // The models are returned before the entries are erased, since the entries hold the nodes and
  // the pool's materials.
  for (const ModelPart& each : model_parts_) {
    if (each.PartType == part) ReturnToPool(each);
  }
  std::erase_if(model_parts_, [&](const ModelPart& each) { return each.PartType == part; });
  std::erase_if(material_parts_, [&](const MaterialPart& each) {
    // The eyebrow's materials go with the hair, because SetPartObj matches the eyebrows anew for
    // each hair.
    return each.PartType == part || (part == proto::A_HAIR && each.PartType == proto::A_EYEBROW);
  });
  if (part == proto::A_FACEBASE) face_maker_.reset();  // that face may be somebody else's soon
}

void Avatar::ReturnAllParts() {
  for (const ModelPart& part : std::exchange(model_parts_, {})) ReturnToPool(part);
  material_parts_.clear();
  face_maker_.reset();
}

// The next wearer must find no trace of this one. Switching a face off also starts its animator afresh.
void Avatar::ReturnToPool(const ModelPart& part) {
  // With the pool gone there is nowhere to return the models, so they are left as they are.
  if (!PoolManager::IsSingletonAvailable()) return;
  PoolManager& pool = PoolManager::S();
  for (size_t level = 0; level < part.GOs.size(); ++level) {
    const Ref<Node>& object = part.GOs[level];
    if (!object) continue;
    object->SetActive(false);
    // Under the pool's node the model no longer shares the fate of the avatar's tree.
    object->SetParent(pool.GetNode());
    if (const auto renderer = object->GetInTree<Renderer>()) renderer->SetSharedMaterials(part.pool_materials[level]);
    ClearBlendShapes(*object);
    pool.Unspawn(object);
  }
}

// A merged part's models are borrowed again, dressed as the avatar dressed them, for the mesh to be built anew.
void Avatar::BorrowMerged(ModelPart& part) {
  for (size_t level = 0; level < part.GOs.size(); ++level) {
    Ref<Node>& object = part.GOs[level];
    // Skips a level that is still held, one without a path, and one that never loaded and so has
    // no worn materials.
    if (object || part.paths[level].empty() || part.worn_materials[level].empty()) continue;
    object = LoadLevel(part.ID, part.paths[level]);
    if (!object) continue;
    Renderer& renderer = *object->GetInTree<Renderer>();
    // The pool may hand out a different copy this time, so its materials are recorded afresh for
    // the return.
    part.pool_materials[level] = renderer.SharedMaterials();
    renderer.SetSharedMaterials(part.worn_materials[level]);
    renderer.receive_shadows = false;
    object->SetLocalScale(Vec3(0));
  }
}

// Once merged, the models go back to the pool for the next head that wears them.
void Avatar::ReturnMerged(ModelPart& part) {
  ReturnToPool(part);
  // The cleared nodes mark the levels as not held, so a later ReturnToPool skips them. The paths
  // and worn materials stay for BorrowMerged.
  std::ranges::fill(part.GOs, nullptr);
}

// The entries are copies: changing one leaves the avatar's list alone, but its nodes and materials
// are the same objects.
std::vector<Avatar::ModelPart> Avatar::GetPart(AvatarParts part) const {
  std::vector<ModelPart> found;
  for (const ModelPart& each : model_parts_) {
    if (each.PartType == part) found.push_back(each);
  }
  return found;
}

Avatar::Materials Avatar::MaterialsOf(std::initializer_list<AvatarParts> parts) const {
  Materials found;
  for (const AvatarParts part : parts) {
    for (const MaterialPart& each : material_parts_) {
      if (each.PartType == part) found.insert(found.end(), each.Mats.begin(), each.Mats.end());
    }
  }
  return found;
}

Avatar::Materials Avatar::GetBodyMaterials() const {
  return MaterialsOf({proto::A_FACEBASE, proto::A_CLOTHES, proto::A_TROUSERS, proto::A_SHOES});
}

Avatar::Materials Avatar::AllMaterials() const {
  Materials all;
  for (const MaterialPart& part : material_parts_) all.insert(all.end(), part.Mats.begin(), part.Mats.end());
  return all;
}

bool Avatar::IsHairPart(AvatarParts part) {
  return part == proto::A_HEAD || part == proto::A_HAIR || part == proto::A_EYEBROW;
}

void Avatar::PrepareMaterial(AvatarParts part, Material& material) {
  SetRender(part, material);
  MatColor(part, material);
}

void Avatar::SetRender(AvatarParts, Material& material) { material.SetFloat(kGrayScale, 0); }

// Reads the stored colours, so a part put on later matches those already worn. The head counts as
// a hair part and gets no skin colour.
void Avatar::MatColor(AvatarParts part, Material& material) const {
  if (IsHairPart(part)) {
    material.SetColor("_HairColor", hair_color_);
    material.SetColor("_MColor", MHairColor);
  } else {
    material.SetFloat(kSkinMask, 1);
    material.SetColor("_SkinColor", skin_color_);
  }
}

void Avatar::SetSkinColor(Color color) {
  skin_color_ = color;
  // The part passed here only selects the skin branch of MatColor. That branch also sets the skin
  // mask to 1, which undoes ClearSkinColor.
  for (const Shared<Material>& material : GetBodyMaterials()) MatColor(proto::A_BODY, *material);
}

void Avatar::ClearSkinColor() {
  // The stored colour is kept, and a part put on after this gets its mask back from MatColor.
  for (const Shared<Material>& material : GetBodyMaterials()) material->SetFloat(kSkinMask, 0);
}

void Avatar::SetHairColor(Color color) {
  hair_color_ = color;
  for (const Shared<Material>& material : MaterialsOf({proto::A_HAIR, proto::A_HEAD, proto::A_EYEBROW})) {
    MatColor(proto::A_HAIR, *material);
  }
}

Ref<Node> Avatar::GetBoneByName(std::string_view name) {
  const Ref<Node> bone = FindBone(name);
  if (!bone) Debuger::LogErrorFormat("<color=#ff0000ff> Avatar: Can not find bone{0}</color>", name);
  return bone;
}

Ref<Node> Avatar::FindBone(std::string_view name) {
  // A remembered bone that has since gone reads as none and is searched for again. Names that are
  // not found are not remembered, so a bone added later can still be found.
  if (const auto known = bones_.find(name); known != bones_.end() && known->second) return known->second;
  const Ref<Node> bone = Utils::FindTransformByName(GetNode(), name);
  if (bone) bones_[std::string(name)] = bone;
  return bone;
}

}  // namespace game
