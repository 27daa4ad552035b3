// The nodes that change when or how often their one child runs, or what its result means.
#pragma once

#include "game/ai/data/control_nodes.h"
#include "game/ai/nodes/groups.h"

namespace game::ai {

class Decorator : public GroupComposite {
 public:
  explicit Decorator(std::unique_ptr<Composite> child);

  // None only in a decorator that was made in code.
  Ptr<Composite> DecoratedChild() const { return Children.front().get(); }

 protected:
  // Starts the child anew, once a step at most, until it ends with `wanted`.
  NodeRun RepeatUntil(ITreeRoot& context, RunStatus wanted);
  // Runs the child once, and ends with one of these according to its result.
  NodeRun Translate(ITreeRoot& context, RunStatus on_success, RunStatus on_failure);
};

// A decorator that has parameters.
template <class T>
class DecoratorWith : public Decorator {
 public:
  using Data = T;

  DecoratorWith(std::unique_ptr<Composite> child, const Shared<const T>& node) : Decorator(std::move(child)) {
    NameAfter(node);
  }

  // Kept by the node's name.
  const T* Node() const { return static_cast<const T*>(NodeData()); }
};

// Lets its child start only once in a while. The end of the cool-down is on the blackboard, in milliseconds.
class DecoratorCdTime : public DecoratorWith<TreeNodeCd> {
  using DecoratorWith::DecoratorWith;
  NodeRun Execute(ITreeRoot& context) override;
  int32_t EndOfCoolDown(ITreeRoot& context);
};

// Runs its child at intervals, for ever.
class DecoratorTick : public DecoratorWith<TreeNodeTick> {
  using DecoratorWith::DecoratorWith;
  NodeRun Execute(ITreeRoot& context) override;
};

// Runs its child whenever the character raises an event, for ever. The time of the last run is on the blackboard.
class DecoratorRiskerEvent : public DecoratorWith<TreeNodeEventNode> {
  using DecoratorWith::DecoratorWith;
  NodeRun Execute(ITreeRoot& context) override;
  bool TakeTurn(ITreeRoot& context);
};

// Its child is another tree.
class DecoratorLinkChild : public DecoratorWith<TreeNodeLinkChild> {
  using DecoratorWith::DecoratorWith;
  NodeRun Execute(ITreeRoot& context) override { return RunChild(context, DecoratedChild()); }
};

// Succeeds at once; from the next step on its child runs in the place of the whole tree.
class DecoratonBreakTreeAndRunChild : public DecoratorWith<TreeNodeBreakTreeAndRunChild> {
  using DecoratorWith::DecoratorWith;
  NodeRun Execute(ITreeRoot& context) override;
};

// Retries its child until that succeeds, without a pause if the failed try took any time.
class DecoratorTickUntilSuccess : public Decorator {
  using Decorator::Decorator;
  NodeRun Execute(ITreeRoot& context) override;
};

class DecoratorNegation : public Decorator {
  using Decorator::Decorator;
  NodeRun Execute(ITreeRoot& context) override { return Translate(context, RunStatus::Failure, RunStatus::Success); }
};

class DecoratonReturnSuccess : public Decorator {
  using Decorator::Decorator;
  NodeRun Execute(ITreeRoot& context) override { return Translate(context, RunStatus::Success, RunStatus::Success); }
};

class DecoratorRunUntilSuccess : public Decorator {
  using Decorator::Decorator;
  NodeRun Execute(ITreeRoot& context) override { return RepeatUntil(context, RunStatus::Success); }
};

class DecoratorRunUnitlFailure : public Decorator {
  using Decorator::Decorator;
  NodeRun Execute(ITreeRoot& context) override { return RepeatUntil(context, RunStatus::Failure); }
};

}  // namespace game::ai
