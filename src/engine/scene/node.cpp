/*
 * Keeps the tree of nodes and the components on them. Parent and child point at each other, so
 * MoveUnder, LeaveParent and RetireTree have to change both sides. Whether a node is active
 * follows from its own switch, its dying_ mark and its parent; SetActive, MoveUnder and DestroyNow
 * therefore all end up in UpdateActive, which spreads the state down the tree before it lets
 * components react.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/slabs.h"
#include "engine/base/text.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& node = CreateDetached(std::move(name));
  if (parent) node.layer_ = parent->layer_;
  node.MoveUnder(parent ? *parent : Scenes::ActiveRoot(), Keep::kLocal);
  return node;
}

Node& Node::CreateDetached(std::string name) { return *new Node(std::move(name)); }

void* Node::operator new(size_t size) { return SlabAllocated<Node, 1024>::New(size); }

void Node::operator delete(void* node) { SlabAllocated<Node, 1024>::Delete(node); }

void Node::Destroy(float delay) { Global<DestroyQueue>().Add(*this, delay); }

// All hooks run before anything dies, so that they can still use each other, or move a child to safety.
void Node::DestroyNow() {
  if (dying_) return;
  // Set first, so that a hook calling this again returns at once, and so that UpdateActive finds
  // the node inactive and switches off all below it.
  dying_ = true;
  UpdateActive();
  AnnounceDestruction();
  if (!IsAlive()) return;  // a hook has destroyed a node above this one
  LeaveParent();
  RetireTree();
}

void Node::AnnounceDestruction() {
  dying_ = true;
  for (const Ref<Component>& component : ComponentSnapshot()) {
    if (component) component->AnnounceDestruction();
  }
  for (const Ref<Node>& child : Children()) {
    // An earlier hook may have destroyed this child or moved it elsewhere; one that was moved is
    // spared.
    if (child && child->parent_ == this) child->AnnounceDestruction();
  }
}

void Node::RetireTree() {
  for (Node* child : std::exchange(children_, {})) child->RetireTree();
  for (const auto& component : components_) component->dying_ = true;
  components_.clear();
  parent_ = nullptr;
  dying_ = true;
  active_ = false;
  Retire()(this);
}

void Node::KeepAcrossScenes() { Top()->MoveUnder(Scenes::LastingRoot(), Keep::kLocal); }

std::string Node::Path() const { return Parent() ? parent_->Path() + "/" + name_ : name_; }

void Node::SetLayer(int layer) { layer_ = std::clamp(layer, 0, kLayerCount - 1); }

void Node::SetLayerOfTree(int layer) {
  SetLayer(layer);
  for (Node* child : children_) child->SetLayerOfTree(layer);
}

void Node::SetActive(bool active) {
  self_active_ = active;
  UpdateActive();
}

// The whole tree is switched before the first hook runs, since a hook may change it again.
void Node::UpdateActive() {
  // Held as Refs and tested before use, since a hook may destroy a component that is still to
  // come.
  std::vector<Ref<Component>> affected;
  SpreadActive(affected);
  // This pass is finished before any UpdateRunning, so that a component that begins to run finds
  // the others created.
  for (const Ref<Component>& component : affected) {
    if (component) component->CreateIfDue();
  }
  for (const Ref<Component>& component : affected) {
    if (component) component->UpdateRunning();
  }
}

void Node::SpreadActive(std::vector<Ref<Component>>& affected) {
  // Without a parent only a scene's root can be active, which keeps detached nodes inactive.
  const bool active = self_active_ && !dying_ && (parent_ ? parent_->active_ : is_scene_);
  // Nodes below depend on those above through active_ alone, so where it stays the same the walk
  // can end. A child that is switched off itself keeps its whole branch out when its parent is
  // switched on.
  if (active == active_) return;
  active_ = active;
  if (!active) StopCoroutines();
  for (const auto& component : components_) {
    if (!active) component->StopCoroutines();
    affected.emplace_back(component.get());
  }
  for (Node* child : children_) child->SpreadActive(affected);
}

// Hides the scene's root, so that top nodes seem to have no parent and Path starts with their
// names.
Ref<Node> Node::Parent() const { return parent_ && !parent_->is_scene_ ? parent_ : nullptr; }

Ref<Node> Node::Top() { return Parent() ? parent_->Top() : Ref(this); }

Node& Node::Root() { return parent_ ? parent_->Root() : *this; }

void Node::SetParent(Ref<Node> parent, Keep keep) {
  // A loop in the tree would make walks such as Root and IsInside endless.
  if (parent && parent->IsInside(*this)) return LogError("{} cannot be put inside itself", Path());
  // Without a parent it goes to the root of its own scene, or to the active scene if it is in
  // none.
  MoveUnder(parent ? *parent : Root().is_scene_ ? Root() : Scenes::ActiveRoot(), keep);
}

void Node::MoveUnder(Node& parent, Keep keep) {
  if (dying_ || parent_ == &parent) return;
  // Must come before LeaveParent, because the world values are worked out through the old parent.
  if (keep == Keep::kWorld) TakeWorldTransformInto(parent);
  LeaveParent();
  parent_ = &parent;
  parent.children_.push_back(this);
  MarkWorldStale();
  if (keep == Keep::kWorld) Notify(NodeChange::kTransform);  // only now do its local values go with its parent
  parent.Notify(NodeChange::kChildren);
  // The visitor returns false so that the walk reaches the whole tree.
  AnyInTree(Search::kAll, [](Node& node) { return node.Notify(NodeChange::kAncestors), false; });
  UpdateActive();
}

void Node::LeaveParent() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  // The link is cut before the old parent's components are told, so they already see the node
  // gone.
  std::exchange(parent_, nullptr)->Notify(NodeChange::kChildren);
}

bool Node::IsInside(const Node& other) const { return this == &other || (parent_ && parent_->IsInside(other)); }

Ref<Node> Node::Child(int index) const { return index >= 0 && index < ChildCount() ? children_[index] : nullptr; }

int Node::SiblingIndex() const {
  return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  // The index is the final place, counted after removal: in A B C D, moving A to 2 gives B C A D.
  // Clamping lets MoveToLast pass the largest int.
  index = std::clamp(index, 0, parent_->ChildCount() - 1);
  auto& siblings = parent_->children_;
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  parent_->Notify(NodeChange::kChildren);
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name, so if the rest of the path fails under one, the next is tried.
    if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<Node> Node::FindBelow(std::string_view name) const {
  std::vector<Node*> queue = children_;
  // Breadth first, which makes the first match the nearest. The queue grows during the loop, hence
  // the index instead of iterators.
  for (size_t i = 0; i < queue.size(); ++i) {
    Node* node = queue[i];
    if (node->name_ == name) return node;
    queue.insert(queue.end(), node->children_.begin(), node->children_.end());
  }
  return {};
}

Component& Node::Attach(const ComponentClass& component_class) {
  if (!IsAlive()) ThrowNone(typeid(Node*));
  Component& component = *component_class.create();
  // Node and class must be set before the calls below, which may run hooks that use them.
  component.node_ = this;
  component.class_ = &component_class;
  components_.emplace_back(&component);
  // A flag raised once lets Notify return early on nodes where no component listens.
  is_watched_ |= (component_class.hooks & ComponentClass::kNodeChanged) != 0;
  hears_triggers_ |= (component_class.hooks & ComponentClass::kTriggers) != 0;
  component.CreateIfDue();
  component.UpdateRunning();
  return component;
}

std::vector<Ref<Component>> Node::ComponentSnapshot() const {
  std::vector<Ref<Component>> snapshot;
  for (const auto& component : components_) snapshot.emplace_back(component.get());
  return snapshot;
}

void Node::Send(std::string_view name, std::string_view text) {
  for (const Ref<Component>& component : ComponentSnapshot()) {
    if (component) Guarded(name, [&] { component->OnMessage(name, text); });
  }
}

void Node::Notify(NodeChange change) {
  if (!is_watched_) return;
  // Walks the live list and not a snapshot, so OnNodeChanged must not add or remove components on
  // this node.
  for (const auto& component : components_) {
    if (component->class_->hooks & ComponentClass::kNodeChanged) component->OnNodeChanged(change);
  }
}

}  // namespace engine
