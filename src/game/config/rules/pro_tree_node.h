#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/checked.h"

namespace game {

// A profession, with those that an adventurer can go on to from it.
class ProTreeNode {
 public:
  static constexpr int32_t kRootID = -1;

  ProTreeNode(int32_t pro_id, engine::Ptr<const ProTreeNode> parent) : ProID(pro_id), Parent(parent) {}

  ProTreeNode& AddChild(std::unique_ptr<ProTreeNode> node);
  // Somewhere above this node.
  bool HaveParent(int32_t pro_id) const;
  // This node, or somewhere above it.
  bool IsParentRelation(int32_t pro_id) const;
  // Directly below this node.
  bool HaveChild(int32_t pro_id) const;
  // Exactly two levels below it.
  bool IsChildProfession(int32_t pro_id) const;
  // Depth first, from this node on.
  engine::Ptr<const ProTreeNode> FindByProID(int32_t pro_id) const;

  int32_t ProID;
  engine::Ptr<const ProTreeNode> Parent;
  std::vector<std::unique_ptr<ProTreeNode>> Nodes;
};

}  // namespace game
