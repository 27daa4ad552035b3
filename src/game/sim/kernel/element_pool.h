#pragma once

#include <cstddef>

namespace game::sim {

// Keeps the elements of states side by side, in slabs of their own, so that a tick over thousands of them reads a
// few hundred pages, rather than one page for each element among everything that was made beside it. Freed places are
// taken again by the next element of that size. Under a sanitizer every element has its own block, so that it can
// still tell a freed element.
class ElementPool {
 public:
  static void* Take(size_t size);
  static void Give(void* memory, size_t size) noexcept;
  // False under a sanitizer.
  static bool IsPooled();
};

// For `std::allocate_shared`, so that an element and its count share a place in the pool.
template <class T>
struct ElementAllocator {
  using value_type = T;

  ElementAllocator() = default;
  template <class U>
  ElementAllocator(const ElementAllocator<U>&) {}  // NOLINT: as allocators convert

  T* allocate(size_t count) { return static_cast<T*>(ElementPool::Take(count * sizeof(T))); }
  void deallocate(T* memory, size_t count) noexcept { ElementPool::Give(memory, count * sizeof(T)); }
  friend bool operator==(const ElementAllocator&, const ElementAllocator&) { return true; }
};

}  // namespace game::sim
