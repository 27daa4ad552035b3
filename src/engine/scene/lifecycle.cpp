/*
 * Runs component hooks and due destructions for the frame loop. HookLists::Add lists a component
 * under each hook that its class has, and listed_hooks_ records where it already stands. RunStarts
 * marks a component as started, and until then Run passes over it. DestroyQueue keeps objects
 * until their time has come.
 */
#include "engine/scene/lifecycle.h"

#include <boost/core/demangle.hpp>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {

void RunHook(Component& component, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (...) {
    LogCurrentException(
        fmt::format("{} on {}", boost::core::demangle(typeid(component).name()), component.GetNode().Path()));
  }
}

void HookLists::Add(Component& component) {
  // Without a start hook nothing else would set started_, and Run would skip the component for
  // good.
  if (!(component.class_->hooks & ComponentClass::kStart)) component.started_ = true;
  // Leaves out hooks already listed, so that a component stopped and resumed between two runs is
  // not called twice.
  uint8_t missing = component.class_->hooks & ~component.listed_hooks_;
  if (component.started_) missing &= ~ComponentClass::kStart;
  for (List* list : {&starts_, &fixed_updates_, &updates_, &late_updates_}) {
    if (missing & list->hook) list->members.emplace_back(component);
  }
  component.listed_hooks_ |= missing;
}

void HookLists::RunStarts() {
  for (size_t i = 0; i < starts_.members.size(); ++i) {  // a start may add more
    Component* component = starts_.members[i].get();
    if (!component) continue;
    // Cleared even if the component is not running, so that Add can list its start again later.
    component->listed_hooks_ &= ~ComponentClass::kStart;
    if (!component->running_) continue;
    component->started_ = true;
    RunHook(*component, &Component::OnStart);
  }
  starts_.members.clear();
}

void HookLists::Run(List& list, void (Component::*hook)()) {
  // Taken beforehand, so that components added by a hook wait for the next run, unlike in
  // RunStarts.
  const size_t count = list.members.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = list.members[i].get();
    if (!component) continue;
    if (!component->running_) {
      component->listed_hooks_ &= ~list.hook;
      // Emptied rather than erased, which keeps the indices of this loop valid; the sweep at the
      // end removes it.
      list.members[i] = nullptr;
    } else if (component->started_) {
      RunHook(*component, hook);
    }
  }
  std::erase_if(list.members, [](const Ref<Component>& member) { return !member; });
}

void DestroyQueue::Add(Object& node_or_component, float delay) {
  entries_.push_back({node_or_component, Time::Now() + delay});
}

void DestroyQueue::DestroyDue() {
  for (size_t i = 0; i < entries_.size(); ++i) {  // a destruction may ask for more
    if (entries_[i].time > Time::Now()) continue;
    // The entry is emptied before the destruction, which may add entries and so move the vector's
    // storage.
    const Ref<Object> object = std::exchange(entries_[i].object, nullptr);
    if (const Ref<Node> node = object.As<Node>()) node->DestroyNow();
    if (const Ref<Component> component = object.As<Component>()) component->DestroyNow();
  }
  std::erase_if(entries_, [](const Entry& entry) { return !entry.object; });
}

}  // namespace engine
