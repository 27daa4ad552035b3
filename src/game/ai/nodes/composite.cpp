/*
 * Takes a node through its run for one character. Start resets the marks and makes a run, each
 * Tick resumes it once and records the status, and Stop drops it. All of this state is in the
 * context, so one node can serve many characters.
 */
#include "game/ai/nodes/composite.h"

#include "game/ai/data/tree_node.h"

namespace game::ai {

void Composite::Start(ITreeRoot& context) {
  context.ForgetNotes(*this);
  MarksIn(context) = {.started = true};
  RunIn(context) = Execute(context);
  if (EnableBreakPoint) context.GetDebuger()->Pause();
}

RunStatus Composite::Tick(ITreeRoot& context) {
  NodeMarks& marks = MarksIn(context);
  if (const std::optional<RunStatus> last = marks.LastStatus(); last && last != RunStatus::Running) return *last;
  const RunStatus status = context.IsStepCutShort() ? RunStatus::Failure : Step(context, RunIn(context), marks);
  // The status must be recorded before Stop is called. Stop would otherwise still find Running
  // from the step before and turn a success into a failure.
  marks.SetLastStatus(status);
  if (status != RunStatus::Running) Stop(context);
  return status;
}

// The run and the marks stay where they are for as long as the tree, which its step holds.
RunStatus Composite::Step(ITreeRoot& context, NodeRun& run, NodeMarks& marks) {
  if (!run) throw TreeError("You Must start it!");
  marks.stepped = true;
  const bool yielded = Resume(context, run);
  // This test comes before the one for a missing value, because a run dropped or cut short during
  // its own step is a failure and not an error.
  if (!run || context.IsStepCutShort()) return RunStatus::Failure;
  if (!yielded) throw TreeError("Nothing to run? Somethings gone terribly, terribly wrong!");
  return run.Current();
}

bool Composite::Resume(ITreeRoot&, NodeRun& run) { return run.Next(); }

void Composite::Stop(ITreeRoot& context) {
  RunIn(context) = {};
  NodeMarks& marks = MarksIn(context);
  if (marks.LastStatus() != RunStatus::Running) return;
  marks.SetLastStatus(RunStatus::Failure);
  Note(context, "failure", "block by other");
}

Ptr<Composite> Composite::FindGuid(std::string_view id) { return Guid() == id ? this : nullptr; }

std::string Composite::ToString() const { return fmt::format("{}\n{}", Name(), Guid()); }

std::string_view Composite::Guid() const { return data_ ? data_->guid : std::string_view(); }

std::string_view Composite::Name() const { return data_ ? data_->name : std::string_view(); }

}  // namespace game::ai
