#pragma once

#include <string_view>

#include "game/ai/nodes/tree_context.h"

namespace game::ai {

// An application state that can debug one character's tree.
class IAIDebuger : public ITreeDebuger {
 public:
  // Chooses the character.
  virtual void Attach(const Shared<sim::Character>& character) = 0;
  // Installs a tree on it.
  virtual Shared<ITreeRoot> RunAI(const Shared<TreeNode>& root, std::string_view path) = 0;
};

}  // namespace game::ai
