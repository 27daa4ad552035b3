#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class GpuKind { kTexture, kBuffer, kVertexArray, kFramebuffer, kRenderbuffer, kProgram };

// Objects whose owners have gone, waiting for a moment at which there is a context to delete them in.
using GpuTrash = std::vector<std::pair<GpuKind, uint32_t>>;

// Owns an object of the graphics driver. It is empty until something is drawn, and again once the context has gone.
class GpuHandle {
 public:
  GpuHandle() = default;
  GpuHandle(const GpuHandle&) = delete;
  GpuHandle& operator=(const GpuHandle&) = delete;
  ~GpuHandle() { Reset(); }

  explicit operator bool() const { return !trash_.expired(); }
  uint32_t Id() const { return id_; }

  // Makes a new object in place of the present one. Needs a context.
  uint32_t Create(GpuKind kind);
  void Reset();

 private:
  std::weak_ptr<GpuTrash> trash_;
  GpuKind kind_ = GpuKind::kTexture;
  uint32_t id_ = 0;
};

// Deletes the objects of the handles that were reset. Needs a context.
void EmptyGpuTrash();

}  // namespace engine
