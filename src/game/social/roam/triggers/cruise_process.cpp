/*
 * Runs a queue of actions in order and reports its end through `process_completed_`. `Run` starts
 * actions in a loop until it meets one that waits; the Completed signal of that one comes back to
 * `OnNodeStateChanged`, which drops it and calls `Run` again. Fill the queue before `Start`, as an
 * empty one completes at once.
 */
#include "game/social/roam/triggers/cruise_process.h"

#include <algorithm>

namespace game::cruise {

void Process::Start() {
  if (nodes_.empty()) return Complete();
  Run();
}

void Process::Run() {
  // An action may end the roam, and with it this sequence, while it starts.
  const Ref<Process> self(this);
  // `Stop` raises the era, so a changed value after `Execute` shows that the sequence was stopped
  // meanwhile and has already reported its end.
  const uint32_t era = stop_era_;
  while (!nodes_.empty()) {
    const Shared<IAction> head = nodes_.front();
    after_nodes_.push_back(head);
    if (head->WaitingToCompleted()) {
      // It stays the head until it completes, which may happen inside its own start.
      head->Execute();
      return;
    }
    // Popped before it starts, so that a `Stop` made inside `Execute` finds only unstarted actions
    // in `nodes_`.
    nodes_.pop_front();
    head->Execute();
    if (!self || stop_era_ != era) return;
    if (nodes_.empty()) return Complete();
  }
}

void Process::OnNodeStateChanged(IAction& node, EnumActionState state) {
  if (state != EnumActionState::Completed) return;
  // An action can tell its final state twice; still connected, the second signal would pop the
  // action after it.
  node.ActionStateChanged().Disconnect(*this);
  // The waited action is still at the front, so a size of 1 means that nothing follows it.
  if (nodes_.size() < 2) return Complete();
  nodes_.pop_front();
  Run();
}

void Process::Complete() {
  after_nodes_.clear();
  process_completed_.Emit(*this, false);
}

void Process::Stop() {
  ++stop_era_;
  // Cancelling may finish more of them, so the lists are taken out first.
  const std::vector<Shared<IAction>> started = std::exchange(after_nodes_, {});
  const std::deque<Shared<IAction>> waiting = std::exchange(nodes_, {});
  // Done before the cancelling, so that a waiting head cannot set the sequence going again.
  for (const Shared<IAction>& node : waiting) node->ActionStateChanged().Disconnect(*this);
  for (const Shared<IAction>& node : started) {
    if (node->State() == EnumActionState::Start) node->Cancel();
  }
  process_completed_.Emit(*this, true);
}

void Process::Add(Shared<IAction> action) {
  if (!action) return;
  // The flag must be set before the action is added; set later, `Run` would stop at the action and
  // hear nothing of its end.
  if (action->WaitingToCompleted()) {
    action->ActionStateChanged().Connect(
        *this, [this](IAction& node, EnumActionState state) { OnNodeStateChanged(node, state); });
  }
  nodes_.push_back(std::move(action));
}

void Process::Add(const std::vector<Shared<IAction>>& actions) {
  for (const Shared<IAction>& action : actions) Add(action);
}

bool Process::Remove(const Shared<IAction>& action) {
  const auto found = std::ranges::find(nodes_, action);
  if (found == nodes_.end()) return false;
  nodes_.erase(found);
  return true;
}

bool Process::RemoveAt(int index) {
  if (index < 0 || index >= Count()) return false;
  nodes_.erase(nodes_.begin() + index);
  return true;
}

void Process::Clear(bool) {
  const std::deque<Shared<IAction>> cleared = std::exchange(nodes_, {});
  for (const Shared<IAction>& node : cleared) {
    node->Cancel();
    node->ActionStateChanged().Disconnect(*this);
  }
}

Shared<IAction> Process::GetNodeAtIndex(int index) const {
  return index < 0 || index >= Count() ? nullptr : nodes_[static_cast<size_t>(index)];
}

}  // namespace game::cruise
