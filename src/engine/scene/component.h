#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/base/object.h"
#include "engine/base/records/fields.h"

namespace engine {

class Component;
class Node;
class TriggerHandler;

// A class says `using Needs = Components<A, B>;` to have those added to its node before it, where they are missing.
template <class... Each>
struct Components {};

enum class NodeChange {
  kTransform,  // the node's own local position, rotation or scale
  kAncestors,  // the node, or one above it, has another parent
  kChildren,   // a child came, went, or changed its place
};

// What the engine needs to know of a component's class.
struct ComponentClass {
  // `kTriggers` is no hook, but that the class is a TriggerHandler.
  enum Hook : uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8, kNodeChanged = 16, kTriggers = 32 };

  Component* (*create)();
  uint8_t hooks;
};

// A piece of behaviour or data on a node. An exception ends only the hook it came from. A hook may destroy anything,
// its own component included. Only the hooks that a class overrides cost anything.
//
// To be named in templates and to keep its fields when cloned, a class needs REGISTER_COMPONENT (component_type.h).
class Component : public Object {
 public:
  using Needs = Components<>;

  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and on an active node.
  bool IsRunning() const { return running_; }

  // At the end of the frame, or after a delay in game time. The node stays.
  void Destroy(float delay = 0);
  void DestroyNow();

  // Coroutines end when the node turns inactive, but not when the component is merely disabled.
  bool CanRunCoroutines() const override;

  // A template or a clone has set all fields and references. Also on inactive nodes, and on a template's own.
  virtual void OnFieldsSet() {}
  // The first time that the node is active. Among nodes that turn active together, all are created, parents first,
  // before any is enabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the first update.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisabled() {}
  // Only if it was created. References to it, and to all that is destroyed with it, still hold in here.
  virtual void OnDestroyed() {}

  // From `Node::Send`.
  virtual void OnMessage(std::string_view name, std::string_view text) {}
  // Running or not. For marking caches as stale: it must not change the tree.
  virtual void OnNodeChanged(NodeChange change) {}

 private:
  friend class Node;
  friend class HookLists;
  friend class Cloner;

  void CreateIfDue();
  void UpdateRunning();
  void AnnounceDestruction();

  Node* node_ = nullptr;
  const ComponentClass* class_ = nullptr;
  uint8_t listed_hooks_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
};

namespace detail {
using InheritedHook = void (Component::*)();

// A private override cannot be named from here, which also counts as "not inherited".
template <class T>
constexpr uint8_t OverriddenHooks() {
  const bool no_start = requires { InheritedHook{&T::OnStart}; };
  const bool no_fixed_update = requires { InheritedHook{&T::OnFixedUpdate}; };
  const bool no_update = requires { InheritedHook{&T::OnUpdate}; };
  const bool no_late_update = requires { InheritedHook{&T::OnLateUpdate}; };
  const bool no_node_changed = requires(void (Component::*hook)(NodeChange)) { hook = &T::OnNodeChanged; };
  return (no_start ? 0 : ComponentClass::kStart) | (no_fixed_update ? 0 : ComponentClass::kFixedUpdate) |
         (no_update ? 0 : ComponentClass::kUpdate) | (no_late_update ? 0 : ComponentClass::kLateUpdate) |
         (no_node_changed ? 0 : ComponentClass::kNodeChanged) |
         (std::is_base_of_v<TriggerHandler, T> ? ComponentClass::kTriggers : 0);
}
}  // namespace detail

template <class T>
inline constexpr ComponentClass kComponentClass = {[]() -> Component* { return new T(); },
                                                   detail::OverriddenHooks<T>()};

}  // namespace engine
