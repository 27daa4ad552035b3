#pragma once

#include <span>
#include <vector>

#include "engine/render/renderers/renderer.h"

namespace engine {

// A mesh that bones move and blend shapes change. Bones are ordinary nodes, one for each of the mesh's bind poses.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static constexpr float kFullWeight = 100;

  // Takes the meshes, bones, materials and blend shape weights of `parts` as its own: every sub-mesh of every part
  // becomes one sub-mesh, in order, with its own material, its part's whole vertex set and its own run of bones (and
  // bind poses). Materials that two sub-meshes share are not merged. The parts stay as they are.
  void Merge(std::span<const Ref<SkinnedMeshRenderer>> parts);

  // Weights are not clamped. An index that the mesh does not have reads as 0 and cannot be set.
  float BlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  // For animation, which holds the blend shapes while it plays them, as it holds nodes (see `HeldChanges`).
  void Hold() { ++holders_; }
  void Release() { --holders_; }
  void SetHeldBlendShapeWeight(int index, float weight);

  // A loose fit that follows the first bone.
  Box3 Bounds() const override;
  // The mesh at rest, where the first bone holds it.
  Box3 Extent() const override;
  Geometry BuildGeometry(const Camera& camera) override;
  void OnFieldsSet() override;

  std::vector<Ref<Node>> bones;
  FIELDS_AFTER(MeshRenderer, bones, weights_)

 private:
  // The mesh with the blend shapes applied, which all renderers of the same mesh and weights share.
  struct Shaped {
    Shared<Mesh> mesh;
    uint64_t source_version = 0;
    std::vector<float> weights;
  };

  const Mesh& ShapedMesh();
  bool HasAllBones();
  bool FollowsFirstBone() const;
  Mat4 FirstBoneMatrix() const;
  void WriteWeight(int index, float weight, bool is_held_change);

  std::vector<float> weights_;
  std::unique_ptr<Shaped> shaped_;
  bool has_reported_bones_ = false;
  uint8_t holders_ = 0;
};

}  // namespace engine
