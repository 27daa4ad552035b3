#pragma once

#include <deque>
#include <vector>

#include "game/social/roam/triggers/cruise_action.h"

namespace game::cruise {

class IProcess;
// With `stoped` when the sequence was stopped before its end.
using ProcessCompletedHandler = Signal<IProcess&, bool>;

// A sequence of actions, run in order.
class IProcess {
 public:
  virtual ~IProcess() = default;

  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual void Add(Shared<IAction> action) = 0;
  virtual void Insert(Shared<IAction> action, int index) = 0;
  virtual bool Remove(const Shared<IAction>& action) = 0;
  virtual bool RemoveAt(int index) = 0;
  virtual void Clear(bool flag) = 0;
  virtual Shared<IAction> Peek() const = 0;
  virtual int Count() const = 0;
  virtual ProcessCompletedHandler& ProcessCompleted() = 0;
};

// Runs its actions one after another without pause, except at an action that waits for completion: the rest start
// once that one has completed. It completes when the last has started, or completed if that one waits.
class Process : public Object, public IProcess {
 public:
  void Start() override;
  // Cancels those started actions that have not finished; the ones not started yet are dropped.
  void Stop() override;
  // An empty action is ignored.
  void Add(Shared<IAction> action) override;
  void Add(const std::vector<Shared<IAction>>& actions);
  // Not used by the roam's triggers, and does nothing.
  void Insert(Shared<IAction>, int) override {}
  bool Remove(const Shared<IAction>& action) override;
  bool RemoveAt(int index) override;
  // Cancels every action not yet passed.
  void Clear(bool flag) override;
  Shared<IAction> Peek() const override { return nodes_.empty() ? nullptr : nodes_.front(); }
  int Count() const override { return static_cast<int>(nodes_.size()); }
  Shared<IAction> GetNodeAtIndex(int index) const;
  ProcessCompletedHandler& ProcessCompleted() override { return process_completed_; }

 private:
  void Run();
  void OnNodeStateChanged(IAction& node, EnumActionState state);
  void Complete();

  // Those still to run, the head being the one waited for; and those already started.
  std::deque<Shared<IAction>> nodes_;
  std::vector<Shared<IAction>> after_nodes_;
  ProcessCompletedHandler process_completed_;
  uint32_t stop_era_ = 0;
};

}  // namespace game::cruise
