/*
 * Runs nodes with several children as coroutines that yield one status per step. A child is
 * started before it is ticked, and its `Running` is passed up until it ends. Sequences and
 * selectors share two loops that differ only in the decisive status, while the weighted selector
 * draws one branch and runs that alone. A run must not be resumed after it has yielded a result,
 * because the code behind that yield would carry on with the next child.
 */
#include "game/ai/nodes/groups.h"

#include "game/ai/data/tree_node.h"
#include "game/core/random/randomer.h"

namespace game::ai {
namespace {

using enum RunStatus;

RunStatus OppositeOf(RunStatus result) { return SuccessIf(result == Failure); }

void StopThoseUnderWay(const auto& nodes, ITreeRoot& context) {
  for (const auto& node : nodes) {
    if (node && node->IsUnderWay(context)) node->Stop(context);
  }
}

Ptr<Composite> FindGuidAmong(const auto& nodes, std::string_view id) {
  for (const auto& node : nodes) {
    if (const Ptr<Composite> found = node ? node->FindGuid(id) : nullptr) return found;
  }
  return nullptr;
}

}  // namespace

NodeRun RunChild(ITreeRoot& context, Ptr<Composite> child) {
  if (!child) co_yield Failure;
  child->Start(context);
  while (true) co_yield child->Tick(context);
}

void GroupComposite::Stop(ITreeRoot& context) {
  StopThoseUnderWay(Children, context);
  Composite::Stop(context);
}

Ptr<Composite> GroupComposite::FindGuid(std::string_view id) {
  return Guid() == id ? this : FindGuidAmong(Children, id);
}

NodeRun GroupComposite::RunInTurn(ITreeRoot& context, RunStatus decisive) {
  for (const auto& child : Children) {
    // A child starts only when its turn comes, in the same step in which the one before it ended,
    // with no yield in between.
    child->Start(context);
    while (child->Tick(context) == Running) co_yield Running;
    if (child->LastStatus(context) == decisive) co_yield decisive;
  }
  // Also reached without children: an empty Sequence succeeds and an empty PrioritySelector fails.
  co_yield OppositeOf(decisive);
}

NodeRun GroupComposite::RunTogether(ITreeRoot& context, RunStatus decisive) {
  for (const auto& child : Children) child->Start(context);
  while (true) co_yield TickUnfinished(context, decisive);
}

RunStatus GroupComposite::TickUnfinished(ITreeRoot& context, RunStatus decisive) {
  RunStatus pass = OppositeOf(decisive);
  for (const auto& child : Children) {
    // A child that ended earlier was not decisive, or the group would have ended with it, so its
    // status needs no second look.
    if (child->HasEnded(context)) continue;
    const RunStatus status = child->Tick(context);
    if (status == decisive) return decisive;
    if (status == Running) pass = Running;
  }
  return pass;
}

void ProbabilitySelection::Stop(ITreeRoot& context) {
  Composite::Stop(context);
  if (Branch->IsUnderWay(context)) Branch->Stop(context);
}

Ptr<Composite> ProbabilitySelection::FindGuid(std::string_view id) {
  return Guid() == id ? this : Branch->FindGuid(id);
}

NodeRun ProbabilitySelection::Execute(ITreeRoot& context) { return RunChild(context, Branch.get()); }

void ProbabilitySelector::Stop(ITreeRoot& context) {
  Composite::Stop(context);
  StopThoseUnderWay(PossibleBranches, context);
}

Ptr<Composite> ProbabilitySelector::FindGuid(std::string_view id) {
  return Guid() == id ? this : FindGuidAmong(PossibleBranches, id);
}

NodeRun ProbabilitySelector::Execute(ITreeRoot& context) {
  // Drawn once per run: `chosen` lives in the coroutine, so later steps tick the same branch.
  const Ptr<Composite> chosen = Draw(context);
  if (!chosen) co_yield Failure;
  chosen->Start(context);
  while (true) co_yield chosen->Tick(context);
}

Ptr<Composite> ProbabilitySelector::Draw(const ITreeRoot& context) {
  // 64 bits wide, so that the sum of 32-bit weights does not wrap before the range check.
  int64_t total = 0;
  for (const auto& selection : PossibleBranches) total += selection->ChanceToExecute;
  if (!std::in_range<int32_t>(total)) throw TreeError(fmt::format("the weights of {} are too great", Name()));
  const int32_t drawn = Randomer::RandomMinAndMax(0, static_cast<int32_t>(total));
  Note(context, "total", total);
  Note(context, "rand", drawn);

  int64_t before = 0;
  for (const auto& selection : PossibleBranches) {
    // Each branch owns a range as wide as its weight. With weights 1 and 3, a drawn 0 takes the
    // first and 1 to 3 take the second; a weight of 0 is never taken.
    if (before <= drawn && drawn < before + selection->ChanceToExecute) return selection.get();
    before += selection->ChanceToExecute;
  }
  // No range held the number, as when all weights are 0. `Execute` turns this into `Failure`.
  return nullptr;
}

}  // namespace game::ai
