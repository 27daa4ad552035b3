#pragma once

#include <cstddef>

namespace game::ai {

// Keeps the nodes of one tree side by side, in the order in which they are made, so that a step through a tree reads
// memory in a stream. While one lives on a thread, the nodes made there are placed in its blocks; a block goes when
// the last node in it does.
class NodeArena {
 public:
  NodeArena();
  NodeArena(const NodeArena&) = delete;
  NodeArena& operator=(const NodeArena&) = delete;
  ~NodeArena();

  // For `Composite`'s own `new` and `delete`.
  static void* Allocate(size_t size);
  static void Free(void* memory) noexcept;

 private:
  struct Block;

  void* Place(size_t size);

  NodeArena* outer_;
  Block* block_ = nullptr;
};

}  // namespace game::ai
