#include "game/sim/kernel/element_pool.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace game::sim {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CASTELLAN_PLAIN_ELEMENTS 1
#endif
#endif
#ifdef CASTELLAN_PLAIN_ELEMENTS
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

// Places are whole cache lines, so that an element's first lines are its own.
constexpr size_t kLine = 64;
constexpr size_t kLargest = 4096;
constexpr size_t kSlabBytes = size_t{64} << 10;
// Slabs are cut from blocks of this size, each of which the system may map as one large page, so that a tick over
// thousands of elements needs few entries of the address cache.
constexpr size_t kBlockBytes = size_t{2} << 20;

struct FreePlace {
  FreePlace* next;
};

struct Pools {
  std::mutex mutex;
  // By size, in lines.
  std::array<FreePlace*, kLargest / kLine> free{};
  // What is left of the last block.
  std::byte* block_rest = nullptr;
  size_t block_rest_bytes = 0;
};

// Never destroyed: an element that a static holds may go after every other static.
Pools& ThePools() {
  static auto* pools = new Pools;
  return *pools;
}

size_t ClassOf(size_t size) { return (size + kLine - 1) / kLine - 1; }

std::byte* NewSlab(Pools& pools) {
  if (pools.block_rest_bytes < kSlabBytes) {
    pools.block_rest = static_cast<std::byte*>(::operator new(kBlockBytes, std::align_val_t(kBlockBytes)));
    pools.block_rest_bytes = kBlockBytes;
#ifdef __linux__
    madvise(pools.block_rest, kBlockBytes, MADV_HUGEPAGE);  // only a wish: without it the pages are small
#endif
  }
  std::byte* const slab = pools.block_rest;
  pools.block_rest += kSlabBytes;
  pools.block_rest_bytes -= kSlabBytes;
  return slab;
}

// A new slab, cut into places in the order of their addresses, so that elements made one after another lie so too.
FreePlace* CutSlab(Pools& pools, size_t place_size) {
  std::byte* const slab = NewSlab(pools);
  FreePlace* first = nullptr;
  for (size_t offset = (kSlabBytes / place_size) * place_size; offset > 0;) {
    offset -= place_size;
    first = new (slab + offset) FreePlace{first};
  }
  return first;
}

}  // namespace

void* ElementPool::Take(size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size, std::align_val_t(kLine));
  Pools& pools = ThePools();
  const std::lock_guard lock(pools.mutex);
  FreePlace*& head = pools.free[ClassOf(size)];
  if (!head) head = CutSlab(pools, (ClassOf(size) + 1) * kLine);
  FreePlace* place = head;
  head = place->next;
  return place;
}

bool ElementPool::IsPooled() { return kPooled; }

void ElementPool::Give(void* memory, size_t size) noexcept {
  if (!memory) return;
  if (!kPooled || size == 0 || size > kLargest) return ::operator delete(memory, std::align_val_t(kLine));
  Pools& pools = ThePools();
  const std::lock_guard lock(pools.mutex);
  FreePlace*& head = pools.free[ClassOf(size)];
  head = new (memory) FreePlace{head};
}

}  // namespace game::sim
