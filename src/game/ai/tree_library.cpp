/*
 * Finds behaviour trees by lower-cased name, first in a map filled from the packaged store, then
 * in XML files whose trees join that map. Broken content is logged and becomes a null result, so
 * callers have to check for null.
 */
#include "game/ai/tree_library.h"

#include "engine/assets/assets.h"
#include "game/ai/data/tree_store.h"
#include "game/ai/data/tree_xml.h"
#include "game/core/log/debuger.h"
#include "game/core/res/utility.h"

namespace game::ai {
namespace {

Shared<TreeNode> TryToLoadTreeFile(const std::string& path) {
  try {
    // The asset is asked for without its extension, "AI/a.xml" as "AI/a", while parsing and
    // logging keep the full path.
    const size_t extension = path.rfind('.');
    if (extension == std::string::npos) throw ContentError(path + ": a tree's name needs an extension");
    return ReadTreeXml(Assets::Require<TextAsset>(path.substr(0, extension))->text, path);
  } catch (const ContentError& error) {
    Debuger::LogError(path);
    Debuger::LogException(error);
    return nullptr;
  }
}

}  // namespace

// Without a readable store, every tree is read from its XML.
void TreeLibrary::InitTrees() {
  try {
    LoadStore(Utility::ReadBinaryFileInStreamingAsset(kStoreFile).value_or(""));
  } catch (const std::exception& error) {
    Debuger::LogError(fmt::format("{}: the stored trees cannot be read, so each is read from its XML", kStoreFile));
    Debuger::LogException(error);
    trees_.clear();
    stored_ = 0;
  }
}

void TreeLibrary::LoadStore(const std::string& bytes) {
  // Filled apart from `trees_`, so that a throw halfway leaves the known trees as they were. Names
  // that differ only in case count as duplicates, because the keys are lower-cased.
  decltype(trees_) stored;
  for (const TreeStore& record : ReadTreeStore(bytes)) {
    if (!stored.emplace(ToLower(record.path), record.node).second) {
      throw TreeError(fmt::format("tree store: there are two trees named {}", record.path));
    }
  }
  trees_ = std::move(stored);
  stored_ = trees_.size();
  Debuger::LogFormat("Load From Proto load Trees:{0}", trees_.size());
}

Shared<TreeNode> TreeLibrary::LoadTreeByName(std::string_view name, bool use_cached) {
  if (name.empty()) return nullptr;
  const std::string key = ToLower(name);
  if (const auto known = trees_.find(key); use_cached && known != trees_.end()) return known->second;

  // The path keeps the caller's spelling; only the map key is lower-cased.
  const std::string path = fmt::format("AI/{}", name);
  const Shared<TreeNode> tree = TryToLoadTreeFile(path);
  // A failed load is not remembered, so the next call tries the file again. With `use_cached` off
  // the map is neither read nor changed.
  if (tree && use_cached) {
    // Only a store that holds trees, but not this one, is out of date; ours holds none, and the XML is the way.
    if (stored_ > 0) Debuger::LogWaring("No found Tree:" + path);
    trees_[key] = tree;
  }
  return tree;
}

}  // namespace game::ai
