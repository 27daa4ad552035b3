#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/ai/nodes/tree_context.h"

namespace game::ai {

// How a leaf's class keeps its `State` in each tree that runs it.
struct KeptLayout {
  static constexpr size_t kAlignment = alignof(void*);

  size_t size = 0;
  void (*make)(std::byte* place) = nullptr;
  void (*end)(std::byte* place) = nullptr;
};

// The nodes of one tree, built once and shared by every character that runs it. Each running tree has one block of
// its own for them, from the start of a cache line: the runs and marks of all the nodes (`NodeLayout`), then what the
// leaves keep across steps.
class BuiltTree {
 public:
  struct KeptPart {
    size_t offset;
    KeptLayout layout;
  };

  BuiltTree(std::unique_ptr<Composite> root, Shared<TreeNode> data, uint32_t node_count, std::vector<KeptPart> kept,
            size_t kept_bytes);
  BuiltTree(const BuiltTree&) = delete;
  BuiltTree& operator=(const BuiltTree&) = delete;
  ~BuiltTree();

  Composite& Root() const { return *root_; }
  const Shared<TreeNode>& Data() const { return data_; }
  uint32_t NodeCount() const { return node_count_; }

  size_t BlockBytes() const { return KeptOffset() + kept_bytes_; }
  size_t KeptOffset() const { return NodeLayout::BytesFor(node_count_); }
  // Makes, and ends, what a block of `BlockBytes` holds.
  void MakeBlock(std::byte* block) const;
  void EndBlock(std::byte* block) const noexcept;

 private:
  std::unique_ptr<Composite> root_;
  Shared<TreeNode> data_;
  uint32_t node_count_;
  std::vector<KeptPart> kept_;
  size_t kept_bytes_;
};

}  // namespace game::ai
