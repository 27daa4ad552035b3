#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/component_type.h"

namespace engine {

// Copies a tree of nodes with their components' fields.
class Cloner {
 public:
  // The copy is detached, so none of its components has been created yet.
  static Node& Copy(const Node& source);

 private:
  Node& CopyTree(const Node& source);
  void CopyFields(Component& source, Component& copy);
  void Redirect(const Field& field);

  std::unordered_map<const Object*, Object*> copies_;
  std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace engine
