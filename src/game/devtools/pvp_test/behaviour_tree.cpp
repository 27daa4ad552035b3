/*
 * Builds small decision trees whose nodes report through their status; a parent updates a child
 * and then reads that status to decide whether to go on. The ready-made compositions put
 * conditions, timers or counters in front of the caller's node in a sequence, so a gate that fails
 * keeps the later children from being updated. Timers and counters keep their progress between
 * updates, and a reset travels from a node down to its children.
 */
#include "game/devtools/pvp_test/behaviour_tree.h"

#include "game/core/log/debuger.h"

namespace game::test_pvp {
namespace {

using Status = BehaviourNodeStatus;

// Returns the base pointer, so that nodes of different types can stand together in one braced
// child list.
template <class Node, class... Args>
std::shared_ptr<BehaviourNode> Make(Args&&... args) {
  return std::make_shared<Node>(std::forward<Args>(args)...);
}

}  // namespace

BehaviourNode::BehaviourNode(Children children, std::string name) : name_(std::move(name)) {
  children_ = std::move(children);
  for (const auto& child : children_) child->parent_ = this;
}

void BehaviourNode::reset() {
  for (const auto& child : children_) child->reset();
}

int BehaviourNode::update(BehaviourModel&, int) {
  status_ = Status::kFail;
  return 0;
}

int ActionNode::update(BehaviourModel& model, int elapsed) {
  set_status(Status::kSuccess);
  // A missing callback does nothing, yet the node still succeeds.
  if (cb_) cb_(model, elapsed);
  return 0;
}

int CondNode::update(BehaviourModel& model, int) {
  // A missing condition counts as one that does not hold; EnterNode relies on this.
  set_status(cb_condition_ && cb_condition_(model) ? Status::kSuccess : Status::kFail);
  return 0;
}

void CountNode::reset() {
  BehaviourNode::reset();
  count_ = 0;
}

int CountNode::update(BehaviourModel&, int) {
  set_status(Status::kFail);
  // With a limit of 3, updates one to three succeed and later ones fail until a reset sets the
  // count back to 0.
  if (repeate_ == -1 || count_ < repeate_) {
    ++count_;
    set_status(Status::kSuccess);
  }
  return 0;
}

void TimeNode::reset() {
  BehaviourNode::reset();
  // Takes off one interval instead of clearing: with an interval of 1000, a count of 1016 leaves
  // 16 for the next round, while a reset at 400 gives 0.
  elapse_ = std::max(0, elapse_ - interval_);
}

int TimeNode::update(BehaviourModel&, int elapsed) {
  set_status(Status::kFail);
  elapse_ += elapsed;
  // One update succeeds at most once. After a step of 2500 against an interval of 1000, 1500 stays
  // counted, so the next update succeeds as well.
  if (elapse_ >= interval_) {
    reset();
    set_status(Status::kSuccess);
  }
  return 0;
}

void TimeDoFirstNode::reset() {
  TimeNode::reset();
  did_once_ = false;
}

int TimeDoFirstNode::update(BehaviourModel&, int elapsed) {
  set_status(Status::kFail);
  if (!did_once_) {
    set_status(Status::kSuccess);
    did_once_ = true;
  }
  elapse_ += elapsed;
  if (elapse_ >= interval_) {
    reset();
    set_status(Status::kSuccess);
  }
  return 0;
}

int FlowNode::update(BehaviourModel& model, int elapsed) {
  for (const auto& child : children()) {
    child->update(model, elapsed);
    if (child->status() == Status::kSuccess) {
      set_status(Status::kSuccess);
      // Later children are not updated this time, so a timer among them does not advance.
      return 0;
    }
  }
  set_status(Status::kFail);
  return 1;
}

void SequenceNode::reset() {
  BehaviourNode::reset();
  index_ = 0;
}

int SequenceNode::update(BehaviourModel& model, int elapsed) {
  set_status(Status::kFail);
  for (const auto& child : children()) {
    child->update(model, elapsed);
    // A child that is still running stops the sequence just as a failed one does. An empty
    // sequence keeps the failure set at the start.
    if (child->status() != Status::kSuccess) {
      set_status(Status::kFail);
      return 0;
    }
    set_status(Status::kSuccess);
    ++index_;
  }
  return 0;
}

int ParallelNode::update(BehaviourModel& model, int elapsed) {
  set_status(Status::kFail);
  for (const auto& child : children()) {
    // No outcome ends the loop early, so later children get their time even after one has
    // succeeded.
    child->update(model, elapsed);
    if (child->status() == Status::kRunning || child->status() == Status::kSuccess) set_status(Status::kSuccess);
  }
  return 0;
}

IfNode::IfNode(CBCondition cond, std::shared_ptr<BehaviourNode> node, std::string name)
    : SequenceNode(std::move(name)) {
  // The wrapped node must not be null here or in the compositions below, because the sequence
  // updates it without a test.
  Adopt({Make<CondNode>(std::move(cond)), std::move(node)});
}

WaitNode::WaitNode(int wait, std::shared_ptr<BehaviourNode> node, std::string name) : SequenceNode(std::move(name)) {
  // The timer starts over after each success, so the node runs once per wait, not just once.
  Adopt({Make<TimeNode>(wait), std::move(node)});
}

LoopNode::LoopNode(int repeate, CBCondition cond, std::shared_ptr<BehaviourNode> node, std::string name)
    : SequenceNode(std::move(name)) {
  // The condition stands before the counter, so that updates during which it does not hold use up
  // no repeats.
  Adopt({Make<CondNode>(std::move(cond)), Make<CountNode>(repeate), std::move(node)});
}

RepeateNode::RepeateNode(int repeate, std::shared_ptr<BehaviourNode> node, std::string name)
    : SequenceNode(std::move(name)) {
  Adopt({Make<CountNode>(repeate), std::move(node)});
}

TimeLoopNode::TimeLoopNode(int interval, int repeate, std::shared_ptr<BehaviourNode> node, std::string name)
    : SequenceNode(std::move(name)) {
  // The timer stands before the counter, so that a repeat is spent per interval, not per update.
  // With 500 and 3 the node runs at about 500, 1000 and 1500 ms, then no more until a reset.
  Adopt({Make<TimeNode>(interval), Make<CountNode>(repeate), std::move(node)});
}

TimeDoFirstLoopNode::TimeDoFirstLoopNode(int interval, int repeate, std::shared_ptr<BehaviourNode> node,
                                         std::string name)
    : SequenceNode(std::move(name)) {
  Adopt({Make<TimeDoFirstNode>(interval), Make<CountNode>(repeate), std::move(node)});
}

StateNode::StateNode(CBCondition cond, std::shared_ptr<BehaviourNode> enter, std::shared_ptr<BehaviourNode> execute,
                     std::shared_ptr<BehaviourNode> leave, std::string name)
    : ParallelNode(std::move(name)),
      cond_node_(Make<CondNode>(std::move(cond))),
      enter_node_(std::move(enter)),
      leave_node_(std::move(leave)) {
  // Only the execute node becomes a child; resetting this node therefore does not reach the
  // condition, enter or leave nodes. Enter and leave may be null, execute may not.
  Adopt({std::move(execute)});
}

int StateNode::update(BehaviourModel& model, int elapsed) {
  set_status(Status::kFail);
  cond_node_->update(model, elapsed);
  if (cond_node_->status() == Status::kSuccess) {
    if (new_state_) {
      if (enter_node_) enter_node_->update(model, elapsed);
      // Clears what the execute node kept from the last stay in the state, before it gets its
      // first update of this one.
      reset();
      new_state_ = false;
    }
    return ParallelNode::update(model, elapsed);
  }
  // Leaves only a state that was entered; a condition that never held runs no leave node.
  if (!new_state_ && leave_node_) leave_node_->update(model, elapsed);
  new_state_ = true;
  return 0;
}

EnterNode::EnterNode(CBCondition cond, std::string name)
    : StateNode({}, nullptr, Make<CondNode>(std::move(cond)), nullptr, std::move(name)) {}

int TestBT::test() {
  const auto ask = Make<ActionNode>([](BehaviourModel& model, int) {
    Debuger::Log(fmt::format("need some blood{}", static_cast<TestModel&>(model).hp));
  });
  const auto low = [](BehaviourModel& model) { return static_cast<TestModel&>(model).hp < 100; };
  BehaviourTree tree(Make<ParallelNode>(BehaviourNode::Children{Make<IfNode>(low, Make<WaitNode>(1000, ask))}));
  TestModel model;
  int updates = 0;
  // hp goes from 0 to 101, which makes 101 updates. The condition holds in the first 99, so the
  // timer gets 99 of its 1000 ms.
  while (model.hp <= 100) {
    ++model.hp;
    tree.update(model, 1);
    ++updates;
  }
  return updates;
}

}  // namespace game::test_pvp
