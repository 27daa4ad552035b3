#pragma once

#include <memory>

#include "game/ai/nodes/composite.h"
#include "game/ai/tree_loader.h"

namespace game::ai {

// Builds the runtime nodes of one character from tree data, which many may share. A fault of the data throws a
// TreeError, and the whole build is lost.
class AITreeParse {
 public:
  static std::unique_ptr<Composite> CreateFrom(const Shared<TreeNode>& node, ITreeLoader& loader);
  // The leaf that is registered for the node's type.
  static std::unique_ptr<Composite> Parse(const Shared<TreeNode>& node, NodeArena& arena);
};

}  // namespace game::ai
