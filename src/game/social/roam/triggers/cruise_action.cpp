#include "game/social/roam/triggers/cruise_action.h"

namespace game::cruise {

// The listeners may let go of the action, and with it the last hold on it, so each step looks whether it is still
// there before the next.

void Action::Cancel() {
  const Ref<Action> self(this);
  state_ = EnumActionState::Canceled;
  OnCancel();
  if (self) action_state_changed_.Emit(*this, EnumActionState::Canceled);
}

void Action::Execute() {
  const Ref<Action> self(this);
  OnExecute();
  if (self && state_ != EnumActionState::Start) SetState(EnumActionState::Start);
}

void Action::Finish() {
  const Ref<Action> self(this);
  if (state_ != EnumActionState::Completed) SetState(EnumActionState::Completed);
  if (self) DoFinish();
}

void Action::DoFinish() { action_state_changed_.Emit(*this, state_); }

void Action::SetState(EnumActionState state) {
  if (state_ == state) return;
  state_ = state;
  action_state_changed_.Emit(*this, state);
}

}  // namespace game::cruise
