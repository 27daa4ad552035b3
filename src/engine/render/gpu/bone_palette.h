#pragma once

#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// The bone matrices of all skinned meshes that one camera draws, in a texture that shaders know as "uBones".
class BonePalette : public Texture {
 public:
  BonePalette() : Texture({}, {.smooth = false}) {}

  static BonePalette& Current();

  void Clear();
  size_t Count() const { return bones_.size(); }
  void Add(const Mat4& mesh_to_world);
  // Those from `first` on, as many as there are of them up to `count`.
  std::span<const glm::mat3x4> Bones(size_t first, size_t count) const;

  uint32_t Upload() const override;

 private:
  mutable std::vector<glm::mat3x4> bones_;
  mutable bool is_stale_ = true;
};

}  // namespace engine
