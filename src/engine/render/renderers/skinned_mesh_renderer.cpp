#include "engine/render/renderers/skinned_mesh_renderer.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/render/gpu/bone_palette.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

// How far limbs may reach out of the mesh's bounds, as a share of their longest side.
constexpr float kReach = 0.4f;

// A part's data with exactly one bind pose for each bone. A part without a skin follows its own node.
MeshData SkinOf(const SkinnedMeshRenderer& part) {
  MeshData data = part.mesh->Data();
  if (data.joints.empty()) {
    data.joints.resize(data.positions.size());
    data.weights.assign(data.positions.size(), {1, 0, 0, 0});
    data.bind_poses = {Mat4(1)};
  }
  return data;
}

// The bones that move a part's vertices, one for each of its bind poses.
std::vector<Ref<Node>> BonesOf(const SkinnedMeshRenderer& part) {
  const MeshData& data = part.mesh->Data();
  if (data.joints.empty()) return {part.GetNode()};
  std::vector<Ref<Node>> bones = part.bones;
  bones.resize(data.bind_poses.size());
  return bones;
}

// Figures dressed alike share one merged mesh: a crowd then costs the memory of its few outfits, and the figures of
// one outfit are drawn together. A mesh is known by its version, which no other mesh ever has, and which changes
// whenever it is edited, so that a merge of edited parts is made afresh.
struct MergedMeshes {
  std::map<std::vector<uint64_t>, std::weak_ptr<Mesh>> by_parts;
};

Shared<Mesh> MergeData(std::span<const Ref<SkinnedMeshRenderer>> parts) {
  MeshData whole;
  for (const Ref<SkinnedMeshRenderer>& part : parts) {
    const MeshData data = SkinOf(*part);
    // Each sub-mesh brings the part's whole vertex set and its own run of bones, so that it stays a sub-mesh of its
    // own with its own material, whatever the other sub-meshes share.
    for (int i = 0; i < part->mesh->SubMeshCount(); ++i) {
      const uint32_t first_vertex = whole.AppendVertices(data);
      const SubMesh range = part->mesh->SubMeshAt(i);
      whole.sub_meshes.push_back({static_cast<uint32_t>(whole.indices.size()), range.count});
      for (uint32_t k = 0; k < range.count; ++k)
        whole.indices.push_back(first_vertex + data.indices.at(range.first + k));
    }
  }
  return MakeShared<Mesh>(std::move(whole));
}

// Renderers of one mesh with the same blend shape weights share the mesh that those give.
struct ShapedMeshes {
  using Key = std::pair<uint64_t, std::vector<float>>;
  std::map<Key, std::weak_ptr<Mesh>> by_weights;
};

// `data` as `source` looks with the shapes at those weights. Its other channels are kept if it has them already.
void Shape(const MeshData& source, std::span<const float> weights, bool has_source, MeshData& data) {
  if (!has_source) {
    data = source;
    data.blend_shapes = {};
  }
  data.positions = source.positions;
  data.normals = source.normals;
  for (int i = 0; i < std::ssize(source.blend_shapes) && i < std::ssize(weights); ++i) {
    const float share = weights[i] / SkinnedMeshRenderer::kFullWeight;
    if (share == 0) continue;
    for (const BlendShape::Move& move : source.blend_shapes[i].moves) {
      data.positions.at(move.vertex) += move.position * share;
      if (!data.normals.empty()) data.normals.at(move.vertex) += move.normal * share;
    }
  }
}

Shared<Mesh> MergedMesh(std::span<const Ref<SkinnedMeshRenderer>> parts) {
  std::vector<uint64_t> versions;
  for (const Ref<SkinnedMeshRenderer>& part : parts) versions.push_back(part->mesh->Version());
  auto& by_parts = Global<MergedMeshes>().by_parts;
  std::weak_ptr<Mesh>& kept = by_parts[versions];
  if (Shared<Mesh> mesh = Lock(kept)) return mesh;
  Shared<Mesh> mesh = MergeData(parts);
  kept = mesh;
  std::erase_if(by_parts, [](const auto& each) { return each.second.expired(); });
  return mesh;
}

}  // namespace

REGISTER_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Merge(std::span<const Ref<SkinnedMeshRenderer>> parts) {
  std::vector<Ref<SkinnedMeshRenderer>> merged;
  std::vector<Ref<Node>> all_bones;
  Materials materials;
  std::map<std::string, float> shape_weights;
  for (const Ref<SkinnedMeshRenderer>& part : parts) {
    if (!part || !part->mesh) continue;
    merged.push_back(part);
    const std::vector<Ref<Node>> part_bones = BonesOf(*part);
    for (int i = 0; i < part->mesh->SubMeshCount(); ++i) {
      all_bones.insert(all_bones.end(), part_bones.begin(), part_bones.end());
      materials.push_back(part->MaterialOf(i));
    }
    const std::vector<BlendShape>& shapes = part->mesh->Data().blend_shapes;
    for (int i = 0; i < std::ssize(shapes); ++i) shape_weights[shapes[i].name] = part->BlendShapeWeight(i);
  }

  if (holders_ > 0) CountHeldChange();
  mesh = MergedMesh(merged);
  weights_.clear();
  for (const BlendShape& shape : mesh->Data().blend_shapes) weights_.push_back(shape_weights[shape.name]);
  bones = std::move(all_bones);
  SetSharedMaterials(std::move(materials));
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
  return index >= 0 && index < std::ssize(weights_) ? weights_[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) { WriteWeight(index, weight, holders_ > 0); }

void SkinnedMeshRenderer::SetHeldBlendShapeWeight(int index, float weight) { WriteWeight(index, weight, holders_ > 1); }

void SkinnedMeshRenderer::WriteWeight(int index, float weight, bool is_held_change) {
  if (!mesh || index < 0 || index >= std::ssize(mesh->Data().blend_shapes)) return;
  weights_.resize(mesh->Data().blend_shapes.size());
  if (is_held_change && weights_[index] != weight) CountHeldChange();
  weights_[index] = weight;
}

// The weights may have been given as fields.
void SkinnedMeshRenderer::OnFieldsSet() {
  MeshRenderer::OnFieldsSet();
  if (holders_ > 0) CountHeldChange();
}

Box3 SkinnedMeshRenderer::Bounds() const {
  if (!FollowsFirstBone()) return MeshRenderer::Bounds();
  const Box3& rest = mesh->Bounds();
  const Vec3 size = rest.Size();
  const float reach = kReach * std::max({size.x, size.y, size.z});
  return Box3{rest.min - reach, rest.max + reach}.Transformed(FirstBoneMatrix());
}

Box3 SkinnedMeshRenderer::Extent() const {
  return FollowsFirstBone() ? mesh->Bounds().Transformed(FirstBoneMatrix()) : MeshRenderer::Bounds();
}

bool SkinnedMeshRenderer::FollowsFirstBone() const {
  return mesh && !mesh->Data().bind_poses.empty() && !bones.empty() && bones[0];
}

Mat4 SkinnedMeshRenderer::FirstBoneMatrix() const { return bones[0]->WorldMatrix() * mesh->Data().bind_poses[0]; }

Renderer::Geometry SkinnedMeshRenderer::BuildGeometry(const Camera& camera) {
  Geometry geometry = MeshRenderer::BuildGeometry(camera);
  if (!mesh) return geometry;
  geometry.mesh = &ShapedMesh();
  if (mesh->Data().joints.empty() || !HasAllBones()) return geometry;

  BonePalette& palette = BonePalette::Current();
  geometry.skinned = true;
  geometry.instance.first_bone = static_cast<float>(palette.Count());
  const std::vector<Mat4>& bind_poses = mesh->Data().bind_poses;
  for (size_t i = 0; i < bind_poses.size(); ++i) palette.Add(bones[i]->WorldMatrix() * bind_poses[i]);
  return geometry;
}

bool SkinnedMeshRenderer::HasAllBones() {
  const bool has_all = bones.size() >= mesh->Data().bind_poses.size() &&
                       std::ranges::all_of(bones, [](const Ref<Node>& bone) { return bool(bone); });
  if (!has_all && !has_reported_bones_) LogError("{} misses a bone and is drawn without its skin", GetNode().Path());
  has_reported_bones_ = !has_all;
  return has_all;
}

const Mesh& SkinnedMeshRenderer::ShapedMesh() {
  if (std::ranges::all_of(weights_, [](float weight) { return weight == 0; })) {
    shaped_.reset();
    return *mesh;
  }
  if (shaped_ && shaped_->source_version == mesh->Version() && shaped_->weights == weights_) return *shaped_->mesh;

  auto& by_weights = Global<ShapedMeshes>().by_weights;
  ShapedMeshes::Key key(mesh->Version(), weights_);
  Shared<Mesh> shaped = Lock(by_weights[key]);
  if (!shaped) {
    // A face that changes by itself, as one does while it plays an expression, goes on in the mesh that it had.
    const bool is_own = shaped_ && shaped_->mesh.use_count() == 1;
    shaped = is_own ? shaped_->mesh : MakeShared<Mesh>();
    if (is_own) by_weights.erase({shaped_->source_version, shaped_->weights});
    Shape(mesh->Data(), weights_, is_own && shaped_->source_version == mesh->Version(), shaped->Edit());
    by_weights[key] = shaped;
  }
  std::erase_if(by_weights, [](const auto& each) { return each.second.expired(); });
  shaped_ = std::make_unique<Shaped>(Shaped{shaped, mesh->Version(), weights_});
  return *shaped_->mesh;
}

}  // namespace engine
