// How the frame loop reaches nodes and components. For the engine's own use.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Runs one hook, and logs its exception with the component's class and place.
void RunHook(Component& component, void (Component::*hook)());

// The running components that have a per-frame hook. One that stops running drops out when its turn next comes.
class HookLists {
 public:
  void Add(Component& component);

  void RunStarts();
  void RunFixedUpdates() { Run(fixed_updates_, &Component::OnFixedUpdate); }
  void RunUpdates() { Run(updates_, &Component::OnUpdate); }
  void RunLateUpdates() { Run(late_updates_, &Component::OnLateUpdate); }

 private:
  struct List {
    ComponentClass::Hook hook;
    std::vector<Ref<Component>> members;
  };

  static void Run(List& list, void (Component::*hook)());

  List starts_{ComponentClass::kStart};
  List fixed_updates_{ComponentClass::kFixedUpdate};
  List updates_{ComponentClass::kUpdate};
  List late_updates_{ComponentClass::kLateUpdate};
};

// The nodes and components whose destruction has been asked for.
class DestroyQueue {
 public:
  void Add(Object& node_or_component, float delay);
  void DestroyDue();

 private:
  struct Entry {
    Ref<Object> object;
    float time;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
