/*
 * Creates and deletes driver objects for GpuHandle, whose destructor may run when there is no
 * context. Reset() therefore only queues the object in a list that the handles share, and
 * EmptyGpuTrash(), called as the cameras start to draw, does the deleting.
 */
#include "engine/render/gpu/handle.h"

#include <epoxy/gl.h>

#include "engine/base/global.h"

namespace engine {
namespace {

// It goes with the engine, and so with the context, which takes all its objects along.
struct TrashOfContext {
  // The only lasting owner: handles keep weak pointers, so once this is destroyed they test as
  // empty and their Reset() queues nothing.
  std::shared_ptr<GpuTrash> trash = std::make_shared<GpuTrash>();
};

GLuint CreateObject(GpuKind kind) {
  GLuint id = 0;
  switch (kind) {
    case GpuKind::kTexture:
      glGenTextures(1, &id);
      break;
    case GpuKind::kBuffer:
      glGenBuffers(1, &id);
      break;
    case GpuKind::kVertexArray:
      glGenVertexArrays(1, &id);
      break;
    case GpuKind::kFramebuffer:
      glGenFramebuffers(1, &id);
      break;
    case GpuKind::kRenderbuffer:
      glGenRenderbuffers(1, &id);
      break;
    case GpuKind::kProgram:
      id = glCreateProgram();
      break;
  }
  return id;
}

void DeleteObject(GpuKind kind, GLuint id) {
  switch (kind) {
    case GpuKind::kTexture:
      return glDeleteTextures(1, &id);
    case GpuKind::kBuffer:
      return glDeleteBuffers(1, &id);
    case GpuKind::kVertexArray:
      return glDeleteVertexArrays(1, &id);
    case GpuKind::kFramebuffer:
      return glDeleteFramebuffers(1, &id);
    case GpuKind::kRenderbuffer:
      return glDeleteRenderbuffers(1, &id);
    case GpuKind::kProgram:
      return glDeleteProgram(id);
  }
}

}  // namespace

uint32_t GpuHandle::Create(GpuKind kind) {
  // The old object has to be queued before kind_ and id_ are overwritten, or it would leak.
  Reset();
  trash_ = Global<TrashOfContext>().trash;
  kind_ = kind;
  id_ = CreateObject(kind);
  return id_;
}

void GpuHandle::Reset() {
  // An empty handle has no list to lock, so resetting twice does not queue an object twice.
  if (const auto trash = trash_.lock()) trash->emplace_back(kind_, id_);
  trash_.reset();
  id_ = 0;
}

void EmptyGpuTrash() {
  // The exchange leaves an empty list behind, so no object is deleted a second time.
  for (const auto& [kind, id] : std::exchange(*Global<TrashOfContext>().trash, {})) DeleteObject(kind, id);
}

}  // namespace engine
