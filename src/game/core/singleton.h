#pragma once

#include <typeinfo>

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

// The first active node for which `has_instance` holds, or else a new one named after the class.
Ref<Node> FindOrCreateSingletonNode(const std::type_info& type, bool (*has_instance)(const Node&));

// The base of every manager, T being the manager's own class. The instance dies with its scene, unless it calls
// `GetNode().KeepAcrossScenes()` when it is created.
template <class T>
class XSingleton : public Component {
 public:
  // The one in the scenes, or a new one. A manager can reach itself this way while it is being created.
  static T& S() {
    Ref<T>& instance = Global<Slot>().instance;
    if (!instance) {
      const auto has_instance = [](const Node& node) { return bool(node.Get<T>()); };
      instance = FindOrCreateSingletonNode(typeid(T), has_instance)->template GetOrAdd<T>();
    }
    return *instance;
  }
  static T& Singleton() { return S(); }

  // Whether an instance is held. It makes none, so it is the test to use while things are being torn down.
  static bool IsSingletonAvailable() { return bool(Global<Slot>().instance); }

  // Destroys the instance with its node.
  static void Reset() {
    if (IsSingletonAvailable()) S().GetNode().DestroyNow();
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace game
