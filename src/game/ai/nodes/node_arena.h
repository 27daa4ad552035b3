#pragma once

#include <cstddef>

namespace game::ai {

// Keeps the nodes of one tree side by side, in the order in which they are made, so that a step through a tree reads
// memory in a stream. The builder of a tree places its nodes here; a block goes when the last node in it does, so the
// arena itself may go as soon as the tree is built.
class NodeArena {
 public:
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

}  // namespace game::ai
