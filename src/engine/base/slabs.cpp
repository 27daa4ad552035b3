#include "engine/base/slabs.h"

#include <algorithm>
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

}  // namespace engine
