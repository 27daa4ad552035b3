/*
 * Gathers bone matrices in memory and gives them to the vertex shaders as one float texture, 256
 * bones to a row. Add() and Clear() only mark the texture stale; the next Upload(), which
 * Program::Use() calls for a sampler, sends the whole list again.
 */
#include "engine/render/gpu/bone_palette.h"

#include <epoxy/gl.h>

#include "engine/base/global.h"
#include "engine/render/properties.h"

namespace engine {
namespace {

// As the vertex library reads them.
constexpr size_t kBonesPerRow = 256;
constexpr size_t kTexelsPerBone = 3;

struct PublishedPalette {
  PublishedPalette() { ShaderGlobals().SetTexture("uBones", palette); }
  Shared<BonePalette> palette = MakeShared<BonePalette>();
};

}  // namespace

BonePalette& BonePalette::Current() { return *Global<PublishedPalette>().palette; }

void BonePalette::Clear() {
  bones_.clear();
  is_stale_ = true;
}

void BonePalette::Add(const Mat4& mesh_to_world) {
  // The transpose turns the matrix's first three rows into three vec4 columns, one texel each; its
  // last row, 0 0 0 1 when affine, is dropped.
  bones_.emplace_back(glm::transpose(mesh_to_world));
  is_stale_ = true;
}

std::span<const glm::mat3x4> BonePalette::Bones(size_t first, size_t count) const {
  const std::span<const glm::mat3x4> all = bones_;
  return first >= all.size() ? all.last(0) : all.subspan(first, std::min(count, all.size() - first));
}

uint32_t BonePalette::Upload() const {
  const bool is_new = !handle_;
  glBindTexture(GL_TEXTURE_2D, is_new ? handle_.Create(GpuKind::kTexture) : handle_.Id());
  if (std::exchange(is_stale_, false) || is_new) {
    const size_t rows = (bones_.size() + kBonesPerRow - 1) / kBonesPerRow;
    // 300 bones need 2 rows, so the list is padded to 512 and the driver never reads past its end.
    bones_.resize(rows * kBonesPerRow);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kBonesPerRow * kTexelsPerBone, rows, 0, GL_RGBA, GL_FLOAT,
                 bones_.data());
  }
  ApplySampling(is_new);
  return handle_.Id();
}

}  // namespace engine
