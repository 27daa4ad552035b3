#include "game/ai/nodes/composite.h"

#include "game/ai/data/tree_node.h"

namespace game::ai {

void Composite::Start(ITreeRoot& context) {
  context.ForgetNotes(*this);
  NodeState& state = StateIn(context);
  state.last_status.reset();
  state.stepped = false;
  state.started = true;
  state.run = Execute(context);
  if (EnableBreakPoint) context.GetDebuger()->Pause();
}

RunStatus Composite::Tick(ITreeRoot& context) {
  NodeState& state = StateIn(context);
  if (state.last_status && state.last_status != RunStatus::Running) return *state.last_status;
  const RunStatus status = context.IsStepCutShort() ? RunStatus::Failure : Step(context, state);
  state.last_status = status;
  if (status != RunStatus::Running) Stop(context);
  return status;
}

// The state stays where it is for as long as the tree, which its step holds.
RunStatus Composite::Step(ITreeRoot& context, NodeState& state) {
  if (!state.run) throw TreeError("You Must start it!");
  state.stepped = true;
  const bool yielded = Resume(context, state.run);
  if (!state.run || context.IsStepCutShort()) return RunStatus::Failure;
  if (!yielded) throw TreeError("Nothing to run? Somethings gone terribly, terribly wrong!");
  return state.run.Current();
}

bool Composite::Resume(ITreeRoot&, NodeRun& run) { return run.Next(); }

void Composite::Stop(ITreeRoot& context) {
  NodeState& state = StateIn(context);
  state.run = {};
  if (state.last_status != RunStatus::Running) return;
  state.last_status = RunStatus::Failure;
  Note(context, "failure", "block by other");
}

Ptr<Composite> Composite::FindGuid(std::string_view id) { return Guid() == id ? this : nullptr; }

std::string Composite::ToString() const { return fmt::format("{}\n{}", Name(), Guid()); }

std::string_view Composite::Guid() const { return data_ ? data_->guid : std::string_view(); }

std::string_view Composite::Name() const { return data_ ? data_->name : std::string_view(); }

}  // namespace game::ai
