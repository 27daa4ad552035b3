// Trees as data. docs/trees.md describes every kind of node.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/ai/ai_fwd.h"
#include "game/core/prelude.h"

namespace game::ai {

// A fault of a tree: in its store, in its build or in a step.
class TreeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How many levels a tree may have, those of the trees that it links included.
inline constexpr int kDeepestTree = 80;

struct TreeNodeRelation {
  Shared<TreeNode> Parant;
  Shared<TreeNode> Node;
};

// The base of all node data. Loaded trees are shared by everybody who runs them.
struct TreeNode {
  std::vector<Shared<TreeNode>> childs;
  std::string name;
  // Unique within a tree; the blackboard key of what the node remembers.
  std::string guid;
  FIELDS(childs, name, guid)

  virtual ~TreeNode() = default;

  // A node with a fresh guid and the display name of its kind.
  template <std::derived_from<TreeNode> T>
  static Shared<T> CreateInstance() {
    return CreateInstance(typeid(T)).template As<T>();
  }
  static Shared<TreeNode> CreateInstance(const std::type_info& type);

  // Among the direct children.
  Shared<TreeNode> FindChildByGuid(std::string_view id) const;
  static std::optional<TreeNodeRelation> FindNodeByGuid(const Shared<TreeNode>& root, std::string_view guid,
                                                        const Shared<TreeNode>& parent = nullptr);
  // For every node of this subtree.
  void NewGuid();
  // Forgets the trees that links were resolved to.
  virtual void ResetDebug();

  bool Equals(const TreeNode& other) const { return guid == other.guid; }
  size_t GetHashCode() const { return std::hash<std::string>()(guid); }
  std::string ToString() const;
};

// The tree of a character that is to do nothing: one long wait.
Shared<TreeNode> MakeEmptyTree();

}  // namespace game::ai
