/*
 * Turns the flags of a component into calls of its hooks: `UpdateRunning` compares what should run
 * with what does, and calls a hook only on a difference, so it can be called after any change.
 */
#include "engine/scene/component.h"

#include "engine/base/global.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateRunning();
}

void Component::Destroy(float delay) { Global<DestroyQueue>().Add(*this, delay); }

void Component::DestroyNow() {
  if (dying_) return;
  AnnounceDestruction();
  if (!IsAlive()) return;  // a hook has destroyed the node
  // Ends the node's ownership, so no member may be touched afterwards.
  std::erase_if(node_->components_, [this](const Owned<Component>& each) { return each.get() == this; });
}

bool Component::CanRunCoroutines() const { return IsAlive() && node_->IsActive(); }

void Component::CreateIfDue() {
  if (created_ || dying_ || !node_->IsActive()) return;
  created_ = true;
  RunHook(*this, &Component::OnCreated);
}

void Component::UpdateRunning() {
  const bool should_run = created_ && enabled_ && !dying_ && node_->IsActive();
  if (should_run == running_) return;
  // Set before the hook, which may itself call `SetEnabled` and must find the new state.
  running_ = should_run;
  if (running_) Global<HookLists>().Add(*this);
  RunHook(*this, running_ ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::AnnounceDestruction() {
  // Marked first, so that a hook that destroys the component again ends here, and `UpdateRunning`
  // disables a running component before `OnDestroyed`.
  if (std::exchange(dying_, true)) return;
  UpdateRunning();
  if (created_) RunHook(*this, &Component::OnDestroyed);
}

}  // namespace engine
