#pragma once

#include <string_view>

#include "game/ai/ai_fwd.h"
#include "game/core/prelude.h"

namespace game::ai {

// Gives the builder the trees that link nodes name.
class ITreeLoader {
 public:
  virtual ~ITreeLoader() = default;

  // None if there is no such tree.
  virtual Shared<TreeNode> LoadPath(std::string_view path, const Shared<TreeNode>& childOf) = 0;
};

}  // namespace game::ai
