/*
 * Replaces the global operator new and delete with malloc and free, counts the calls to new per
 * thread, and reads the heap's live bytes from the C library.
 */
#include "bench/support/allocations.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {
thread_local int64_t allocation_count = 0;
}

void* operator new(std::size_t size) {
  ++allocation_count;
  // malloc(0) may return null, which would pass for a failure.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace bench {

int64_t AllocationCount() { return allocation_count; }

int64_t LiveBytes() {
  const auto heap = mallinfo2();
  // hblkhd holds the blocks mapped on their own, which uordblks leaves out.
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

}  // namespace bench
