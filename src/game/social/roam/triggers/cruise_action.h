#pragma once

#include "game/core/prelude.h"

namespace game::cruise {

enum class EnumActionState { None = 0, Start = 1, Update = 2, Completed = 3, Canceled = 4 };

class IAction;
// Told of every change of an action's state, and once more when it finishes.
using ActionHandler = Signal<IAction&, EnumActionState>;

// One step of a roam's sequence of events.
class IAction {
 public:
  virtual ~IAction() = default;

  virtual void SetWaitingToCompleted(bool waiting) = 0;
  // Whether the sequence waits for this one to finish before it goes on.
  virtual bool WaitingToCompleted() const = 0;
  virtual EnumActionState State() const = 0;
  virtual void Cancel() = 0;
  virtual ActionHandler& ActionStateChanged() = 0;
  virtual void Execute() = 0;
};

// An action that runs once: started by `Execute`, ended by `Finish` or `Cancel`. What it does is in `OnExecute`, and
// what undoes it in `OnCancel`.
class Action : public Object, public IAction {
 public:
  void SetWaitingToCompleted(bool waiting) override { waiting_for_completed_ = waiting; }
  bool WaitingToCompleted() const override { return waiting_for_completed_; }
  EnumActionState State() const override { return state_; }
  void Cancel() override;
  ActionHandler& ActionStateChanged() override { return action_state_changed_; }
  // An action that finishes inside `OnExecute` is left in the state Start, so that a stop of its sequence still
  // reaches its `OnCancel`.
  void Execute() override;

  void Finish();
  // Tells the listeners the state once more.
  void DoFinish();
  // Tells the listeners when the state changes.
  void SetState(EnumActionState state);

 protected:
  virtual void OnExecute() {}
  virtual void OnCancel() {}

 private:
  EnumActionState state_ = EnumActionState::None;
  bool waiting_for_completed_ = false;
  ActionHandler action_state_changed_;
};

}  // namespace game::cruise
