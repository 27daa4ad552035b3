#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::test_pvp {

enum class BehaviourNodeStatus { kReady, kRunning, kSuccess, kFail };

// What a tree works on; every callback is given it.
class BehaviourModel {
 public:
  virtual ~BehaviourModel() = default;
};

using CBAction = std::function<void(BehaviourModel&, int)>;
using CBCondition = std::function<bool(BehaviourModel&)>;

// A node of the fight test's own small trees. An update takes the time passed in whole milliseconds; the outcome is
// the status.
class BehaviourNode {
 public:
  using Children = std::vector<std::shared_ptr<BehaviourNode>>;

  explicit BehaviourNode(std::string name = {}) : name_(std::move(name)) {}
  // Becomes the parent of each child.
  BehaviourNode(Children children, std::string name);
  virtual ~BehaviourNode() = default;

  // Resets the children; the node's own status stays.
  virtual void reset();
  virtual int update(BehaviourModel& model, int elapsed);

  const std::string& name() const { return name_; }
  const Children& children() const { return children_; }
  void set_children(Children children) { children_ = std::move(children); }
  BehaviourNodeStatus status() const { return status_; }
  void set_status(BehaviourNodeStatus status) { status_ = status; }
  BehaviourNode* parent() const { return parent_; }

 protected:
  // Without making itself their parent, as the compositions build their lists.
  void Adopt(Children children) { children_ = std::move(children); }

 private:
  std::string name_;
  Children children_;
  BehaviourNodeStatus status_ = BehaviourNodeStatus::kReady;
  BehaviourNode* parent_ = nullptr;
};

class ActionNode : public BehaviourNode {
 public:
  explicit ActionNode(CBAction cb, std::string name = {}) : BehaviourNode(std::move(name)), cb_(std::move(cb)) {}
  int update(BehaviourModel& model, int elapsed) override;

 private:
  CBAction cb_;
};

class CondNode : public BehaviourNode {
 public:
  explicit CondNode(CBCondition cb, std::string name = "ConditionNode")
      : BehaviourNode(std::move(name)), cb_condition_(std::move(cb)) {}
  int update(BehaviourModel& model, int elapsed) override;

 private:
  CBCondition cb_condition_;
};

// Succeeds on its first `repeate` updates after a reset; -1 is without limit.
class CountNode : public BehaviourNode {
 public:
  explicit CountNode(int repeate, std::string name = "CountNode") : BehaviourNode(std::move(name)), repeate_(repeate) {}
  void reset() override;
  int update(BehaviourModel& model, int elapsed) override;
  int count() const { return count_; }

 private:
  int repeate_;
  int count_ = 0;
};

// Succeeds whenever the time it has counted reaches the interval, and keeps what went over.
class TimeNode : public BehaviourNode {
 public:
  explicit TimeNode(int interval, std::string name = "TimeNode")
      : BehaviourNode(std::move(name)), interval_(interval) {}
  void reset() override;
  int update(BehaviourModel& model, int elapsed) override;
  int elapse() const { return elapse_; }

 protected:
  int interval_;
  int elapse_ = 0;
};

// A time node that also succeeds on its first update after creation or a reset.
class TimeDoFirstNode : public TimeNode {
 public:
  explicit TimeDoFirstNode(int interval, std::string name = "TimeDoFirstNode") : TimeNode(interval, std::move(name)) {}
  void reset() override;
  int update(BehaviourModel& model, int elapsed) override;

 private:
  bool did_once_ = false;
};

// Stops at the first child that succeeds; gives 1 when none does.
class FlowNode : public BehaviourNode {
 public:
  explicit FlowNode(Children children, std::string name = {}) : BehaviourNode(std::move(children), std::move(name)) {}
  int update(BehaviourModel& model, int elapsed) override;
};

// Fails at the first child that does not succeed, and always starts again from the first.
class SequenceNode : public BehaviourNode {
 public:
  explicit SequenceNode(Children children, std::string name = {})
      : BehaviourNode(std::move(children), std::move(name)) {}
  void reset() override;
  int update(BehaviourModel& model, int elapsed) override;
  int index() const { return index_; }

 protected:
  explicit SequenceNode(std::string name) : BehaviourNode(std::move(name)) {}

 private:
  int index_ = 0;
};

// Updates every child, and succeeds when any is running or has succeeded.
class ParallelNode : public BehaviourNode {
 public:
  explicit ParallelNode(Children children, std::string name = {})
      : BehaviourNode(std::move(children), std::move(name)) {}
  int update(BehaviourModel& model, int elapsed) override;

 protected:
  explicit ParallelNode(std::string name) : BehaviourNode(std::move(name)) {}
};

class IfNode : public SequenceNode {
 public:
  IfNode(CBCondition cond, std::shared_ptr<BehaviourNode> node, std::string name = "IfNode");
};

class WaitNode : public SequenceNode {
 public:
  WaitNode(int wait, std::shared_ptr<BehaviourNode> node, std::string name = "WaitNode");
};

class LoopNode : public SequenceNode {
 public:
  LoopNode(int repeate, CBCondition cond, std::shared_ptr<BehaviourNode> node, std::string name = "LoopNode");
};

class RepeateNode : public SequenceNode {
 public:
  RepeateNode(int repeate, std::shared_ptr<BehaviourNode> node, std::string name = "RepeateNode");
};

class TimeLoopNode : public SequenceNode {
 public:
  TimeLoopNode(int interval, int repeate, std::shared_ptr<BehaviourNode> node, std::string name = "TimeLoopNode");
};

class TimeDoFirstLoopNode : public SequenceNode {
 public:
  TimeDoFirstLoopNode(int interval, int repeate, std::shared_ptr<BehaviourNode> node,
                      std::string name = "TimeDoFirstLoopNode");
};

// Enters once when its condition begins to hold, runs its execute node while it holds, and leaves once when it stops.
class StateNode : public ParallelNode {
 public:
  StateNode(CBCondition cond, std::shared_ptr<BehaviourNode> enter, std::shared_ptr<BehaviourNode> execute,
            std::shared_ptr<BehaviourNode> leave, std::string name = "StateNode");
  int update(BehaviourModel& model, int elapsed) override;

 private:
  std::shared_ptr<BehaviourNode> cond_node_;
  std::shared_ptr<BehaviourNode> enter_node_;
  std::shared_ptr<BehaviourNode> leave_node_;
  bool new_state_ = true;
};

// A state node whose state condition has no callback, so that it never enters: its condition only stands as a child.
class EnterNode : public StateNode {
 public:
  explicit EnterNode(CBCondition cond, std::string name = "EnterNode");
};

class BehaviourTree {
 public:
  explicit BehaviourTree(std::shared_ptr<BehaviourNode> root) : root_(std::move(root)) {}
  void reset() { root_->reset(); }
  int update(BehaviourModel& model, int elapsed) {
    root_->update(model, elapsed);
    return 0;
  }
  const std::shared_ptr<BehaviourNode>& root() const { return root_; }

 private:
  std::shared_ptr<BehaviourNode> root_;
};

// Shows how a tree is driven: an action that asks for blood, behind a wait of a second, while hp is below 100.
class TestBT {
 public:
  struct TestModel : BehaviourModel {
    int hp = 0;
  };
  // Gives the number of updates; with 1 ms each, the wait never ends and the action never runs.
  static int test();
};

}  // namespace game::test_pvp
