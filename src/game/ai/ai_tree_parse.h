#pragma once

#include <memory>

#include "game/ai/nodes/built_tree.h"
#include "game/ai/nodes/composite.h"
#include "game/ai/tree_loader.h"

namespace game::ai {

class Leaf;

// Builds the runtime nodes of a tree from its data, once for all who run it. A fault of the data throws a TreeError,
// and the whole build is lost.
class AITreeParse {
 public:
  static Shared<const BuiltTree> CreateFrom(const Shared<TreeNode>& node, ITreeLoader& loader);
  // The leaf that is registered for the node's type.
  static std::unique_ptr<Leaf> Parse(const Shared<TreeNode>& node, NodeArena& arena);
};

}  // namespace game::ai
