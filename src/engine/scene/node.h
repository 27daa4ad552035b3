#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

// Whether a search looks at inactive nodes too.
enum class Search { kActive, kAll };

// Which values stay when a node gets another parent.
enum class Keep { kLocal, kWorld };

// Animation holds the nodes and blend shapes that it plays at the values of its poses, and sets again only what a pose
// changes. This counts the changes to held values that did not come from their one holder: when it has grown, a holder
// sets all its values again.
uint64_t HeldChanges();
void CountHeldChange();

// A named place in a scene, with components and children. Its parent, or its scene, owns it.
class Node final : public Object {
 public:
  // On its parent's layer; without a parent, at the top of the active scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});

  // Copies this node and all below it, with the same local values. References inside the copy point into the copy.
  Ref<Node> Clone(Ref<Node> parent = {}) const;
  Ref<Node> Clone(Vec3 position, Quat rotation, Ref<Node> parent = {}) const;

  // With all below it: at the end of the frame, or after a delay in game time.
  void Destroy(float delay = 0);
  void DestroyNow();
  // Moves the top of this node's tree out of its scene, so that it survives scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the top down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerOfTree(int layer);

  // Switched on, like all above it, and in a scene.
  bool IsActive() const { return active_; }
  // This node's own switch.
  bool IsSelfActive() const { return self_active_; }
  void SetActive(bool active);
  bool CanRunCoroutines() const override { return IsAlive() && active_; }

  // The tree.

  Ref<Node> Parent() const;
  Ref<Node> Top();
  // None puts it at the top of the scene it is in. A parent below this node is refused and logged.
  void SetParent(Ref<Node> parent, Keep keep = Keep::kLocal);
  // True for `other` itself too.
  bool IsInside(const Node& other) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<Node> Child(int index) const;
  // A snapshot, safe to walk while the tree changes.
  std::vector<Ref<Node>> Children() const { return {children_.begin(), children_.end()}; }
  // The list itself, for walks that change nothing.
  std::span<Node* const> ChildList() const { return children_; }

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // A child, or with "a/b" a child's child, active or not.
  Ref<Node> Find(std::string_view path) const;
  // The nearest node of that name at any depth below, active or not.
  Ref<Node> FindBelow(std::string_view name) const;

  // Visits this node and all below it, parents first, until `visit` returns true. It must not change the tree.
  template <class Visit>
  bool AnyInTree(Search search, Visit&& visit) {
    if (search == Search::kActive && !active_) return false;
    if (visit(*this)) return true;
    for (Node* child : children_) {
      if (child->AnyInTree(search, visit)) return true;
    }
    return false;
  }

  // Components. When looking for one, T may be a base class or an interface.

  // On an active node, the component is created and enabled inside this call.
  template <std::derived_from<Component> T>
  Ref<T> Add() {
    AddNeeds(typename T::Needs{});
    return static_cast<T*>(&Attach(kComponentClass<T>));
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return {match, *component};
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    AppendAll(found);
    return found;
  }

  // On this node or below it.
  template <class T>
  Ref<T> GetInTree(Search search = Search::kAll) {
    Ref<T> found;
    AnyInTree(search, [&](Node& node) { return bool(found = node.Get<T>()); });
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInTree(Search search = Search::kAll) {
    std::vector<Ref<T>> found;
    AnyInTree(search, [&](Node& node) { return node.AppendAll(found), false; });
    return found;
  }

  // On this node or above it.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Node* node = this; node; node = node->parent_) {
      if (Ref<T> found = node->Get<T>()) return found;
    }
    return {};
  }

  std::span<const Owned<Component>> ComponentList() const { return components_; }
  // Whether a TriggerHandler was ever added to it.
  bool HearsTriggers() const { return hears_triggers_; }

  // Hands a message to every component of this node.
  void Send(std::string_view name, std::string_view text = {});

  // The transform. An axis of zero scale hides the node and is never inverted.

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position) { SetLocalTransform(position, rotation_, scale_); }
  Quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation) { SetLocalTransform(position_, rotation, scale_); }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale) { SetLocalTransform(position_, rotation_, scale); }
  void SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale);
  // For animation, which holds a node while it plays it and sets it through `SetHeldTransform`; any other setter, or
  // a second holder, counts a held change.
  void Hold() { ++holders_; }
  void Release() { --holders_; }
  void SetHeldTransform(Vec3 position, Quat rotation, Vec3 scale);

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  // The product of the scales from the top down.
  Vec3 WorldScale() const;

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  // Does nothing for a target at the node's own position.
  void LookAt(Vec3 target, Vec3 up = kUp);

  const Mat4& WorldMatrix() const;
  Vec3 PointToWorld(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
  Vec3 PointToLocal(Vec3 world) const;

  // Differs whenever the world matrix may differ, so that many can each keep a cache of their own.
  uint32_t WorldVersion() const;
  bool HasMoved() const { return WorldVersion() != marked_version_; }
  void ClearMoved() { marked_version_ = WorldVersion(); }

  // For loaders: a node in no scene, which never turns active. The caller owns it, and ends it with `DestroyNow` or
  // gives it a parent.
  static Node& CreateDetached(std::string name);

  // Side by side in slabs, so that walking a figure's bones reads few cache lines.
  static void* operator new(size_t size);
  static void operator delete(void* node);

 private:
  friend class Component;
  friend class Cloner;
  friend class Scenes;

  explicit Node(std::string name) : name_(std::move(name)) {}

  template <class... Each>
  void AddNeeds(Components<Each...>) {
    (GetOrAdd<Each>(), ...);
  }

  template <class T>
  void AppendAll(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, *component);
    }
  }

  Component& Attach(const ComponentClass& component_class);
  std::vector<Ref<Component>> ComponentSnapshot() const;
  Node& Root();
  void MoveUnder(Node& parent, Keep keep);
  void TakeWorldTransformInto(const Node& parent);
  void LeaveParent();
  void UpdateActive();
  void SpreadActive(std::vector<Ref<Component>>& affected);
  void AnnounceDestruction();
  void RetireTree();
  void Notify(NodeChange change);
  void MarkWorldStale();
  void Place(Vec3 position, Quat rotation, Vec3 scale, bool is_held_change);

  // What a moving node reads and writes comes first, so that a figure's bones, set in every frame, each cost few
  // cache lines: what checking its world matrix reads, the local values, the tree, and the world matrix.
  //
  // Moving a node marks it alone: those below it learn of the move from their parent's world version, the next time
  // their own world matrix is asked for. `checked_at_` is the count of moves anywhere at which `world_` was last found
  // current: while no node has moved since, it still is.
  mutable uint64_t checked_at_ = 0;
  Node* parent_ = nullptr;
  mutable uint32_t world_version_ = 0;
  // The parent's world version that `world_` was made from.
  mutable uint32_t parent_version_ = 0;
  // Set when its local values or its parent change.
  mutable bool world_is_stale_ : 1 = true;
  bool is_watched_ : 1 = false;
  bool hears_triggers_ : 1 = false;
  bool is_scene_ : 1 = false;  // the unseen parent of a scene's top nodes
  bool active_ : 1 = false;
  bool self_active_ : 1 = true;
  bool dying_ : 1 = false;
  uint8_t holders_ = 0;
  uint8_t layer_ = kDefaultLayer;
  uint32_t marked_version_ = 0;
  Vec3 position_{0};
  Quat rotation_;
  Vec3 scale_{1};
  std::vector<Node*> children_;
  mutable Mat4 world_;

  std::vector<Owned<Component>> components_;
  std::string name_;
  std::string tag_;
};

}  // namespace engine
