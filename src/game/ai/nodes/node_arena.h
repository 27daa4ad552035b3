#pragma once

#include <cstddef>
#include <type_traits>

namespace game::ai {

// Keeps the nodes of one tree side by side, in the order in which they are made, so that a step through a tree reads
// memory in a stream. The builder of a tree places its nodes here; a block goes when the last node in it does, so the
// arena itself may go as soon as the tree is built.
class NodeArena {
 public:
  // Of every node; a word, so that the address of a node's block costs no more than that.
  static constexpr size_t kAlignment = alignof(void*);

  NodeArena() = default;
  NodeArena(const NodeArena&) = delete;
  NodeArena& operator=(const NodeArena&) = delete;
  ~NodeArena();

  // For `Composite`'s own `new` and `delete`: in this arena's blocks, or in one of its own.
  void* Place(size_t size);
  static void* PlaceAlone(size_t size);
  static void Free(void* memory) noexcept;

 private:
  struct Block;

  Block* block_ = nullptr;
};

// Places the list of a node's children among the nodes of its tree, or alone without an arena.
template <class T>
struct NodeAllocator {
  using value_type = T;
  using is_always_equal = std::true_type;

  NodeAllocator() = default;
  explicit NodeAllocator(NodeArena& arena) : arena(&arena) {}
  template <class U>
  NodeAllocator(const NodeAllocator<U>& other) : arena(other.arena) {}  // NOLINT: as allocators convert

  T* allocate(size_t count) {
    static_assert(alignof(T) <= NodeArena::kAlignment);
    const size_t size = count * sizeof(T);
    return static_cast<T*>(arena ? arena->Place(size) : NodeArena::PlaceAlone(size));
  }
  void deallocate(T* memory, size_t) noexcept { NodeArena::Free(memory); }
  friend bool operator==(const NodeAllocator&, const NodeAllocator&) { return true; }

  NodeArena* arena = nullptr;
};

}  // namespace game::ai
