// Blocks of one size, handed out side by side from large slabs, for the small objects that a frame walks by the
// thousand: from the general heap, each would lie among unrelated allocations and take cache lines of its own.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class Slabs {
 public:
  // Blocks of at least `size` bytes, aligned to `align`, `per_slab` to a slab.
  Slabs(size_t size, size_t align, size_t per_slab);
  Slabs(const Slabs&) = delete;
  Slabs& operator=(const Slabs&) = delete;
  // The slabs go back to the heap with their source, and with them every block still taken.
  ~Slabs();

  // Any thread may take and give. A block given back is kept for the next taker, not returned to the heap.
  void* Take();
  void Give(void* block);

 private:
  struct Free {
    Free* next;
  };

  void Grow();

  const size_t align_, size_, per_slab_;
  std::mutex mutex_;
  Free* free_ = nullptr;
  std::vector<std::byte*> slabs_;
};

// Allocation for a class of one size: `static void* operator new(size_t)` and its delete call these. Under
// AddressSanitizer every object comes from the general heap, so that the sanitizer still sees each on its own.
template <class T, size_t kPerSlab>
struct SlabAllocated {
  static Slabs& Source() {
    static auto* slabs = new Slabs(sizeof(T), alignof(T), kPerSlab);  // never destroyed: objects may outlive exit
    return *slabs;
  }
  static void* New(size_t size);
  static void Delete(void* block);
};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CASTELLAN_PLAIN_SLABS
#endif
#endif

// The frames of coroutines, which a behaviour tree starts and ends by the thousand in a frame, each of the size of
// its function. A frame that ends is kept on a shelf of its thread for the next frame of its size, last kept first
// taken, so that a tree's next node runs in the memory that its last one left warm. Frames of more than `kLargest`
// bytes, and under AddressSanitizer all of them, come from the general heap.
struct CoroutineFrames {
  static constexpr size_t kStep = 64;
  static constexpr size_t kLargest = 1024;

  static void* Take(size_t size);
  static void Give(void* frame, size_t size) noexcept;
};

template <class T, size_t kPerSlab>
void* SlabAllocated<T, kPerSlab>::New(size_t size) {
#ifdef CASTELLAN_PLAIN_SLABS
  return ::operator new(size);
#else
  return size == sizeof(T) ? Source().Take() : ::operator new(size);
#endif
}

template <class T, size_t kPerSlab>
void SlabAllocated<T, kPerSlab>::Delete(void* block) {
#ifdef CASTELLAN_PLAIN_SLABS
  ::operator delete(block);
#else
  Source().Give(block);
#endif
}

}  // namespace engine
