#include "engine/render/renderers/skinned_mesh_renderer.h"

#include "engine/base/log.h"
#include "engine/render/gpu/bone_palette.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

// How far limbs may reach out of the mesh's bounds, as a share of their longest side.
constexpr float kReach = 0.4f;

// A part's data with exactly one bind pose for each bone. A part without a skin follows its own node.
MeshData SkinOf(const SkinnedMeshRenderer& part, std::vector<Ref<Node>>& bones) {
  MeshData data = part.mesh->Data();
  bones = part.bones;
  if (data.joints.empty()) {
    data.joints.resize(data.positions.size());
    data.weights.assign(data.positions.size(), {1, 0, 0, 0});
    data.bind_poses = {Mat4(1)};
    bones = {part.GetNode()};
  }
  bones.resize(data.bind_poses.size());
  return data;
}

}  // namespace

REGISTER_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Merge(std::span<const Ref<SkinnedMeshRenderer>> parts) {
  MeshData whole;
  std::vector<Ref<Node>> all_bones;
  Materials materials;
  std::map<std::string, float> shape_weights;
  for (const Ref<SkinnedMeshRenderer>& part : parts) {
    if (!part || !part->mesh) continue;
    std::vector<Ref<Node>> part_bones;
    const MeshData data = SkinOf(*part, part_bones);
    // Each sub-mesh brings the part's whole vertex set and its own run of bones, so that it stays a sub-mesh of its
    // own with its own material, whatever the other sub-meshes share.
    for (int i = 0; i < part->mesh->SubMeshCount(); ++i) {
      const uint32_t first_vertex = whole.AppendVertices(data);
      all_bones.insert(all_bones.end(), part_bones.begin(), part_bones.end());
      const SubMesh range = part->mesh->SubMeshAt(i);
      whole.sub_meshes.push_back({static_cast<uint32_t>(whole.indices.size()), range.count});
      for (uint32_t k = 0; k < range.count; ++k)
        whole.indices.push_back(first_vertex + data.indices.at(range.first + k));
      materials.push_back(part->MaterialOf(i));
    }
    for (int i = 0; i < std::ssize(data.blend_shapes); ++i) {
      shape_weights[data.blend_shapes[i].name] = part->BlendShapeWeight(i);
    }
  }

  if (holders_ > 0) CountHeldChange();
  weights_.clear();
  for (const BlendShape& shape : whole.blend_shapes) weights_.push_back(shape_weights[shape.name]);
  mesh = MakeShared<Mesh>(std::move(whole));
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
  if (std::ranges::all_of(weights_, [](float weight) { return weight == 0; })) return *mesh;
  if (!shaped_) shaped_ = std::make_unique<Shaped>();
  const bool has_same_source = shaped_->source == mesh && shaped_->source_version == mesh->Version();
  if (has_same_source && shaped_->weights == weights_) return shaped_->mesh;

  const MeshData& source = mesh->Data();
  MeshData& data = shaped_->mesh.Edit();
  if (!has_same_source) {
    data = source;
    data.blend_shapes = {};
  }
  data.positions = source.positions;
  data.normals = source.normals;
  for (int i = 0; i < std::ssize(source.blend_shapes); ++i) {
    const float share = BlendShapeWeight(i) / kFullWeight;
    if (share == 0) continue;
    for (const BlendShape::Move& move : source.blend_shapes[i].moves) {
      data.positions.at(move.vertex) += move.position * share;
      if (!data.normals.empty()) data.normals.at(move.vertex) += move.normal * share;
    }
  }
  shaped_->source = mesh;
  shaped_->source_version = mesh->Version();
  shaped_->weights = weights_;
  return shaped_->mesh;
}

}  // namespace engine
