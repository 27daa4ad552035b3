#pragma once

#include <string>
#include <unordered_map>

#include "game/ai/tree_loader.h"

namespace game::ai {

// The game's trees by name, in any case: those of the store, and the files of content/AI.
class TreeLibrary {
 public:
  static constexpr std::string_view kStoreFile = "/AITrees.bin";
  static constexpr std::string_view kStateTreeName = "RISKER_STATE_CHANGE.xml";

  // Replaces all that is known by the trees of the packaged store. Throws a TreeError if that is unreadable.
  void InitTrees();
  void LoadStore(const std::string& bytes);

  // Everybody gets the same data, unless `use_cached` is off: then the XML file is read anew. None for an empty name;
  // also for a missing or broken file, which is logged.
  Shared<TreeNode> LoadTreeByName(std::string_view name, bool use_cached = true);

 private:
  std::unordered_map<std::string, Shared<TreeNode>> trees_;
  // How many of them came from the store.
  size_t stored_ = 0;
};

}  // namespace game::ai
