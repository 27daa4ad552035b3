// The nodes that choose among, or combine, several children.
#pragma once

#include <memory>
#include <vector>

#include "game/ai/nodes/composite.h"

namespace game::ai {

using NodeList = std::vector<std::unique_ptr<Composite>, NodeAllocator<std::unique_ptr<Composite>>>;

// A node with children, which stop when it does.
class GroupComposite : public Composite {
 public:
  explicit GroupComposite(NodeList children) : Children(std::move(children)) {}

  void Stop(ITreeRoot& context) override;
  Ptr<Composite> FindGuid(std::string_view id) override;

  const NodeList Children;

 protected:
  // Both end with `decisive` as soon as a child does, and with the opposite once all have ended otherwise.
  NodeRun RunInTurn(ITreeRoot& context, RunStatus decisive);
  NodeRun RunTogether(ITreeRoot& context, RunStatus decisive);

 private:
  RunStatus TickUnfinished(ITreeRoot& context, RunStatus decisive);
};

// Runs its children in turn until one fails.
class Sequence : public GroupComposite {
  using GroupComposite::GroupComposite;
  NodeRun Execute(ITreeRoot& context) override { return RunInTurn(context, RunStatus::Failure); }
};

class Selector : public GroupComposite {
  using GroupComposite::GroupComposite;
};

// Runs its children in turn until one succeeds.
class PrioritySelector : public Selector {
  using Selector::Selector;
  NodeRun Execute(ITreeRoot& context) override { return RunInTurn(context, RunStatus::Success); }
};

// Runs all its children at once until one fails.
class ParallelSequence : public GroupComposite {
  using GroupComposite::GroupComposite;
  NodeRun Execute(ITreeRoot& context) override { return RunTogether(context, RunStatus::Failure); }
};

// Runs all its children at once until one succeeds.
class ParallelPrioritySelector : public GroupComposite {
  using GroupComposite::GroupComposite;
  NodeRun Execute(ITreeRoot& context) override { return RunTogether(context, RunStatus::Success); }
};

// One weighted branch of a ProbabilitySelector.
class ProbabilitySelection : public Composite {
 public:
  ProbabilitySelection(std::unique_ptr<Composite> branch, int32_t weight)
      : Branch(std::move(branch)), ChanceToExecute(weight) {}

  void Stop(ITreeRoot& context) override;
  Ptr<Composite> FindGuid(std::string_view id) override;

  const std::unique_ptr<Composite> Branch;
  const int32_t ChanceToExecute;

 private:
  NodeRun Execute(ITreeRoot& context) override;
};

// Draws one of its branches by weight for each run.
class ProbabilitySelector : public Composite {
 public:
  using Selections = std::vector<std::unique_ptr<ProbabilitySelection>>;

  explicit ProbabilitySelector(Selections branches) : PossibleBranches(std::move(branches)) {}

  void Stop(ITreeRoot& context) override;
  Ptr<Composite> FindGuid(std::string_view id) override;

  const Selections PossibleBranches;

 private:
  NodeRun Execute(ITreeRoot& context) override;
  Ptr<Composite> Draw(const ITreeRoot& context);
};

// A run that starts `child` and gives whatever that gives. It fails if there is none.
NodeRun RunChild(ITreeRoot& context, Ptr<Composite> child);

}  // namespace game::ai
