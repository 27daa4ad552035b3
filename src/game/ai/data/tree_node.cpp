/*
 * Creates nodes by kind, finds them by guid, renews guids and builds the idle tree. The searches
 * and walks follow `childs` and dereference each entry, so a tree must hold no null child.
 */
#include "game/ai/data/tree_node.h"

#include "game/ai/data/control_nodes.h"
#include "game/ai/data/node_kind.h"
#include "game/core/random/guid.h"
#include "game/core/text/type_name.h"

namespace game::ai {

Shared<TreeNode> TreeNode::CreateInstance(const std::type_info& type) {
  const Ptr<const NodeKind> kind = NodeKind::Of(type);
  // Plain TreeNode ends up here too, as it has no kind.
  if (!kind) throw TreeError(fmt::format("[{}] is not subclassof TreeNode", FullTypeName(type)));
  const Shared<TreeNode> node = kind->create();
  node->guid = NewGuidText();
  node->name = kind->Name;
  return node;
}

Shared<TreeNode> TreeNode::FindChildByGuid(std::string_view id) const {
  const auto found = std::ranges::find_if(childs, [&](const auto& child) { return child->guid == id; });
  return found == childs.end() ? nullptr : *found;
}

std::optional<TreeNodeRelation> TreeNode::FindNodeByGuid(const Shared<TreeNode>& root, std::string_view guid,
                                                         const Shared<TreeNode>& parent) {
  if (root->guid == guid) return TreeNodeRelation{parent, root};
  for (const Shared<TreeNode>& child : root->childs) {
    // Passes `root` on as the parent, so a match on the starting node reports the caller's
    // `parent`, null by default.
    if (auto found = FindNodeByGuid(child, guid, root)) return found;
  }
  return std::nullopt;
}

// What a node remembers is keyed by its guid, so it is no longer found after this.
void TreeNode::NewGuid() {
  for (const Shared<TreeNode>& child : childs) child->NewGuid();
  guid = NewGuidText();
}

void TreeNode::ResetDebug() {
  // Virtual, so a link drops its tree instead of walking it.
  for (const Shared<TreeNode>& child : childs) child->ResetDebug();
}

std::string TreeNode::ToString() const {
  const Ptr<const NodeKind> kind = NodeKind::Of(typeid(*this));
  return kind && !kind->Name.empty() ? std::string(kind->Name) : TypeName(typeid(*this));
}

Shared<TreeNode> MakeEmptyTree() {
  constexpr int32_t kIdleMilliseconds = 10'000;
  const auto wait = MakeShared<TreeNodeWaitForSeconds>();
  // The same guid each time, unlike the fresh one from CreateInstance.
  wait->guid = wait->name = "_EMPTY";
  wait->time = kIdleMilliseconds;
  return wait;
}

}  // namespace game::ai
