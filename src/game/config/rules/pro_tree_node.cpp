/*
 * Walks the profession tree: HaveParent and IsParentRelation call each other up the Parent links
 * until a match or the root, while the other searches go down through Nodes. AddChild does not set
 * Parent, so the node must be constructed with it.
 */
#include "game/config/rules/pro_tree_node.h"

#include <algorithm>

namespace game {

// The reference stays valid when Nodes grows, since the vector moves only the owning pointers.
ProTreeNode& ProTreeNode::AddChild(std::unique_ptr<ProTreeNode> node) { return *Nodes.emplace_back(std::move(node)); }

bool ProTreeNode::HaveParent(int32_t pro_id) const { return Parent && Parent->IsParentRelation(pro_id); }

bool ProTreeNode::IsParentRelation(int32_t pro_id) const { return ProID == pro_id || HaveParent(pro_id); }

bool ProTreeNode::HaveChild(int32_t pro_id) const {
  return std::ranges::any_of(Nodes, [&](const auto& node) { return node->ProID == pro_id; });
}

bool ProTreeNode::IsChildProfession(int32_t pro_id) const {
  return std::ranges::any_of(Nodes, [&](const auto& node) { return node->HaveChild(pro_id); });
}

engine::Ptr<const ProTreeNode> ProTreeNode::FindByProID(int32_t pro_id) const {
  if (ProID == pro_id) return this;
  for (const auto& node : Nodes) {
    if (const auto found = node->FindByProID(pro_id)) return found;
  }
  return nullptr;
}

}  // namespace game
