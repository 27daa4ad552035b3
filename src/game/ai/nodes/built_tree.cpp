#include "game/ai/nodes/built_tree.h"

#include "game/ai/nodes/composite.h"

namespace game::ai {

BuiltTree::BuiltTree(std::unique_ptr<Composite> root, Shared<TreeNode> data, uint32_t node_count,
                     std::vector<KeptPart> kept, size_t kept_bytes)
    : root_(std::move(root)),
      data_(std::move(data)),
      node_count_(node_count),
      kept_(std::move(kept)),
      kept_bytes_(kept_bytes) {}

BuiltTree::~BuiltTree() = default;

void BuiltTree::MakeBlock(std::byte* block) const {
  std::uninitialized_value_construct_n(reinterpret_cast<NodeState*>(block), node_count_);
  std::byte* const kept = block + KeptOffset();
  for (const KeptPart& part : kept_) part.layout.make(kept + part.offset);
}

// The runs first, since their locals may still use what the leaves keep.
void BuiltTree::EndBlock(std::byte* block) const noexcept {
  std::destroy_n(std::launder(reinterpret_cast<NodeState*>(block)), node_count_);
  std::byte* const kept = block + KeptOffset();
  for (const KeptPart& part : kept_) part.layout.end(kept + part.offset);
}

}  // namespace game::ai
