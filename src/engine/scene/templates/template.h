#pragma once

#include "engine/scene/node.h"

namespace engine {

// An asset that holds a tree of nodes to make copies of. Its own nodes are in no scene, so they never turn active;
// their components can be read all the same. docs/templates.md describes the XML form.
class Template {
 public:
  // Takes over a node from `Node::CreateDetached`.
  explicit Template(Node& root) : root_(root) {}
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;
  ~Template() {
    if (root_) root_->DestroyNow();
  }

  Node& Root() const { return *root_; }

  Ref<Node> Instantiate(Ref<Node> parent = {}) const { return root_->Clone(std::move(parent)); }
  Ref<Node> Instantiate(Vec3 position, Quat rotation, Ref<Node> parent = {}) const {
    return root_->Clone(position, rotation, std::move(parent));
  }

 private:
  Ref<Node> root_;
};

// Loads a template and makes a copy of it. None, with an error logged, if it is missing or broken.
Ref<Node> Instantiate(std::string_view template_path, Ref<Node> parent = {});

}  // namespace engine
