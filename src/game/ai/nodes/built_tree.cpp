/*
 * Makes and ends the block in which one running tree keeps its state. MakeBlock constructs marks
 * and a run for each node, then what the leaves keep behind them; EndBlock takes down the same
 * places, so it may run only once on a block that MakeBlock has filled. Both only read the shared
 * tree.
 */
#include "game/ai/nodes/built_tree.h"

#include <new>

#include "game/ai/nodes/composite.h"

namespace game::ai {

BuiltTree::BuiltTree(std::unique_ptr<Composite> root, Shared<TreeNode> data, uint32_t node_count,
                     std::vector<KeptPart> kept, size_t kept_bytes)
    : root_(std::move(root)),
      data_(std::move(data)),
      node_count_(node_count),
      kept_(std::move(kept)),
      kept_bytes_(kept_bytes) {}

// Defined here because deleting the root needs the complete Composite.
BuiltTree::~BuiltTree() = default;

void BuiltTree::MakeBlock(std::byte* block) const {
  for (uint32_t index = 0; index < node_count_; ++index) {
    const uint32_t line = NodeLayout::LineOf(index);
    const uint32_t slot = NodeLayout::SlotOf(index);
    new (block + NodeLayout::MarksAt(line, slot)) NodeMarks();
    new (block + NodeLayout::RunAt(line, slot)) NodeRun();
  }
  std::byte* const kept = block + KeptOffset();
  for (const KeptPart& part : kept_) part.layout.make(kept + part.offset);
}

// The runs first, since their locals may still use what the leaves keep.
void BuiltTree::EndBlock(std::byte* block) const noexcept {
  // The loop below destroys runs but no marks, which is right only while this holds.
  static_assert(std::is_trivially_destructible_v<NodeMarks>);
  for (uint32_t index = 0; index < node_count_; ++index) {
    const size_t run = NodeLayout::RunAt(NodeLayout::LineOf(index), NodeLayout::SlotOf(index));
    std::destroy_at(std::launder(reinterpret_cast<NodeRun*>(block + run)));
  }
  std::byte* const kept = block + KeptOffset();
  for (const KeptPart& part : kept_) part.layout.end(kept + part.offset);
}

}  // namespace game::ai
