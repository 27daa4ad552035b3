#include "engine/base/slabs.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace engine {

Slabs::Slabs(size_t size, size_t align, size_t per_slab)
    : align_(std::max(align, alignof(Free))),
      size_((std::max(size, sizeof(Free)) + align_ - 1) / align_ * align_),
      per_slab_(per_slab) {}

Slabs::~Slabs() {
  for (std::byte* slab : slabs_) ::operator delete(slab, std::align_val_t(align_));
}

void* Slabs::Take() {
  const std::lock_guard lock(mutex_);
  if (!free_) Grow();
  return std::exchange(free_, free_->next);
}

void Slabs::Give(void* block) {
  const std::lock_guard lock(mutex_);
  free_ = new (block) Free{free_};
}

// The blocks are handed out in the order of their addresses, so that objects made one after another lie side by side.
void Slabs::Grow() {
  std::byte* slab = static_cast<std::byte*>(::operator new(size_ * per_slab_, std::align_val_t(align_)));
  slabs_.push_back(slab);
  for (size_t i = per_slab_; i-- > 0;) free_ = new (slab + i * size_) Free{free_};
}

namespace {

struct Shelves {
  struct Kept {
    Kept* next;
  };

  std::array<Kept*, CoroutineFrames::kLargest / CoroutineFrames::kStep> tops{};

  ~Shelves();
};

thread_local Shelves shelves;
// Frames that end after the thread's shelves went, in the destructors of statics, go back to the heap.
thread_local bool shelves_gone = false;

Shelves::~Shelves() {
  shelves_gone = true;
  for (Kept* top : tops) {
    while (top) ::operator delete(std::exchange(top, top->next));
  }
}

// The shelf of frames of that size, or none.
Shelves::Kept** ShelfOf([[maybe_unused]] size_t size) {
#ifdef CASTELLAN_PLAIN_SLABS
  return nullptr;
#else
  if (size == 0 || size > CoroutineFrames::kLargest || shelves_gone) return nullptr;
  return &shelves.tops[(size - 1) / CoroutineFrames::kStep];
#endif
}

}  // namespace

void* CoroutineFrames::Take(size_t size) {
  Shelves::Kept** shelf = ShelfOf(size);
  if (!shelf) return ::operator new(size);
  if (!*shelf) return ::operator new((size + kStep - 1) / kStep * kStep);
  return std::exchange(*shelf, (*shelf)->next);
}

void CoroutineFrames::Give(void* frame, size_t size) noexcept {
  Shelves::Kept** shelf = ShelfOf(size);
  if (!shelf) return ::operator delete(frame);
  *shelf = new (frame) Shelves::Kept{*shelf};
}

}  // namespace engine
