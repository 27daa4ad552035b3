#include "game/ai/nodes/composite.h"

#include "game/ai/data/tree_node.h"

namespace game::ai {

void Composite::Start(ITreeRoot& context) {
  context.ForgetNotes(*this);
  last_status_.reset();
  stepped_ = false;
  current_ = Execute(context);
  if (EnableBreakPoint) context.GetDebuger()->Pause();
}

RunStatus Composite::Tick(ITreeRoot& context) {
  if (HasEnded()) return *last_status_;
  const RunStatus status = context.IsStepCutShort() ? RunStatus::Failure : Step(context);
  last_status_ = status;
  if (status != RunStatus::Running) Stop(context);
  return status;
}

RunStatus Composite::Step(const ITreeRoot& context) {
  if (!current_) throw TreeError("You Must start it!");
  stepped_ = true;
  const bool yielded = current_.Next();
  if (!current_ || context.IsStepCutShort()) return RunStatus::Failure;
  if (!yielded) throw TreeError("Nothing to run? Somethings gone terribly, terribly wrong!");
  return current_.Current();
}

void Composite::Stop(ITreeRoot& context) {
  current_ = {};
  if (!IsRunning()) return;
  last_status_ = RunStatus::Failure;
  Note(context, "failure", "block by other");
}

Ptr<Composite> Composite::FindGuid(std::string_view id) { return Guid() == id ? this : nullptr; }

std::string Composite::ToString() const { return fmt::format("{}\n{}", Name(), Guid()); }

std::string_view Composite::Guid() const { return data_ ? data_->guid : std::string_view(); }

std::string_view Composite::Name() const { return data_ ? data_->name : std::string_view(); }

}  // namespace game::ai
