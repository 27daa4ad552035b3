#pragma once

#include <span>

#include "game/ai/data/tree_node.h"

namespace game::ai {

// One record of the binary tree store.
struct TreeStore {
  std::string path;
  Shared<TreeNode> node;
};

// The store is a Protocol Buffers list. Zeros, `false` and empty texts are not written, and so read back as the
// field's default. Both throw a TreeError for what is no tree.
std::vector<TreeStore> ReadTreeStore(const std::string& bytes);
std::string WriteTreeStore(std::span<const TreeStore> records);

}  // namespace game::ai
