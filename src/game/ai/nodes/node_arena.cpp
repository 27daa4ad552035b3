/*
 * Hands out node memory from blocks of at least 16 KiB by moving an offset forward, and counts the
 * holders of each block. A freed slot is not used again; the whole block is deleted when its count
 * reaches zero. The arena counts as a holder of the block it is filling, so freeing nodes early
 * cannot delete that block under it.
 */
#include "game/ai/nodes/node_arena.h"

#include <algorithm>
#include <new>

namespace game::ai {
namespace {

constexpr size_t kBlockBytes = size_t{16} << 10;
constexpr size_t kAlignment = NodeArena::kAlignment;

// Rounds up to a multiple of the alignment: with 8, a size of 9 becomes 16.
constexpr size_t Aligned(size_t size) { return (size + kAlignment - 1) / kAlignment * kAlignment; }

}  // namespace

// Each node is preceded by the address of its block.
struct NodeArena::Block {
  size_t capacity = 0;
  size_t used = 0;
  // The nodes in it, and one more while an arena still fills it.
  size_t holders = 0;

  static constexpr size_t kHeader = Aligned(sizeof(Block*));

  static Block* Make(size_t capacity) {
    void* memory = ::operator new(Aligned(sizeof(Block)) + capacity, std::align_val_t(kAlignment));
    Block* block = new (memory) Block;
    block->capacity = capacity;
    return block;
  }
  void Release() {
    if (--holders > 0) return;
    this->~Block();
    ::operator delete(this, std::align_val_t(kAlignment));
  }
  std::byte* Data() { return reinterpret_cast<std::byte*>(this) + Aligned(sizeof(Block)); }

  void* Place(size_t size) {
    std::byte* slot = Data() + used;
    used += kHeader + Aligned(size);
    ++holders;
    *reinterpret_cast<Block**>(slot) = this;
    return slot + kHeader;
  }
  bool HasRoomFor(size_t size) const { return used + kHeader + Aligned(size) <= capacity; }
};

NodeArena::~NodeArena() {
  if (block_) block_->Release();
}

void* NodeArena::Place(size_t size) {
  if (!block_ || !block_->HasRoomFor(size)) {
    if (block_) block_->Release();
    // A request too big for a usual block gets one of exactly its own size, header included.
    block_ = Block::Make(std::max(kBlockBytes, Block::kHeader + Aligned(size)));
    block_->holders = 1;
  }
  return block_->Place(size);
}

void* NodeArena::PlaceAlone(size_t size) {
  // No arena holds this block, so its count is 1 after `Place` and a single `Free` deletes it.
  Block* alone = Block::Make(Block::kHeader + Aligned(size));
  return alone->Place(size);
}

void NodeArena::Free(void* memory) noexcept {
  if (!memory) return;
  (*reinterpret_cast<Block**>(static_cast<std::byte*>(memory) - Block::kHeader))->Release();
}

}  // namespace game::ai
