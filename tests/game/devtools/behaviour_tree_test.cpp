/*
 * Checks the nodes of a small behaviour tree by updating them with elapsed times and comparing
 * their statuses and the actions they ran. Leaf actions write their names into a shared model, so
 * the order of execution can be read from it afterwards. Nodes keep counts, times and positions
 * between updates, so a sequence of updates on one node is part of what is tested.
 */
#include "game/devtools/pvp_test/behaviour_tree.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace game::test_pvp;
using Status = BehaviourNodeStatus;

struct Model : BehaviourModel {
  bool holds = true;
  std::vector<std::string> done;
};

std::shared_ptr<BehaviourNode> Record(std::string what) {
  // The name is captured by value because the node outlives this call. The cast holds as long as
  // the tree is updated with a Model, as it is in these tests.
  return std::make_shared<ActionNode>(
      [what](BehaviourModel& model, int) { static_cast<Model&>(model).done.push_back(what); });
}

std::shared_ptr<BehaviourNode> Fails() {
  return std::make_shared<CondNode>([](BehaviourModel&) { return false; });
}

// The statuses of a node over updates of these elapsed times.
std::string StatusesOf(BehaviourNode& node, std::vector<int> times) {
  // One model and one node serve the whole run, so each letter depends on the updates before it.
  // Anything other than success is written as F.
  Model model;
  std::string statuses;
  for (const int time : times) {
    node.update(model, time);
    statuses += node.status() == Status::kSuccess ? 'S' : 'F';
  }
  return statuses;
}

TEST(MiniBehaviourTree, CountersAndTimersSucceedAsTheyCount) {
  struct Case {
    std::shared_ptr<BehaviourNode> node;
    std::vector<int> times;
    std::string statuses;
  };
  // A count of 0 never succeeds, -1 has no limit, and 2 succeeds twice and then fails. Four steps
  // of 30 reach an interval of 100 on the fourth, at 120. An empty sequence fails.
  const std::vector<Case> cases = {
      {std::make_shared<CountNode>(0), {1, 1, 1}, "FFF"},
      {std::make_shared<CountNode>(-1), {1, 1, 1, 1}, "SSSS"},
      {std::make_shared<CountNode>(2), {1, 1, 1}, "SSF"},
      {std::make_shared<TimeNode>(100), {30, 30, 30, 30}, "FFFS"},
      // It succeeds first, then when the interval is reached, and once more right after, since that clears its mark.
      {std::make_shared<TimeDoFirstNode>(100), {30, 30, 30, 30, 30}, "SFFSS"},
      {std::make_shared<RepeateNode>(2, Record("x")), {1, 1, 1}, "SSF"},
      {std::make_shared<WaitNode>(50, Record("x")), {30, 30, 30, 30}, "FSFS"},
      {std::make_shared<TimeLoopNode>(10, 2, Record("x")), {10, 10, 10}, "SSF"},
      {std::make_shared<SequenceNode>(BehaviourNode::Children{}), {1}, "F"},
  };
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(StatusesOf(*cases[i].node, cases[i].times), cases[i].statuses) << i;

  TimeNode timer(100);
  Model model;
  for (int i = 0; i < 4; ++i) timer.update(model, 30);
  EXPECT_EQ(timer.elapse(), 20) << "the overshoot is kept";
  CountNode count(-1);
  // The count goes up even without a limit, and a reset takes it back to 0.
  count.update(model, 1);
  count.update(model, 1);
  EXPECT_EQ(count.count(), 2);
  count.reset();
  EXPECT_EQ(count.count(), 0);
}

TEST(MiniBehaviourTree, CompositesStopWhereTheyShould) {
  Model model;
  // A flow tries its children in order and stops at the first success, so the second action is not
  // run. It fails when no child succeeds.
  FlowNode flow({Fails(), Record("first"), Record("second")});
  EXPECT_EQ(flow.update(model, 1), 0);
  EXPECT_EQ(flow.status(), Status::kSuccess);
  EXPECT_EQ(model.done, std::vector<std::string>{"first"});
  FlowNode none({Fails(), Fails()});
  EXPECT_EQ(none.update(model, 1), 1);
  EXPECT_EQ(none.status(), Status::kFail);

  model.done.clear();
  // The failing children neither stop the others nor make the whole fail.
  ParallelNode parallel({Fails(), Record("a"), Fails(), Record("b")});
  parallel.update(model, 1);
  EXPECT_EQ(parallel.status(), Status::kSuccess);
  EXPECT_EQ(model.done, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(parallel.children().front()->parent(), &parallel);

  SequenceNode sequence({Record("one"), Fails(), Record("never")});
  model.done.clear();
  sequence.update(model, 1);
  EXPECT_EQ(sequence.status(), Status::kFail);
  // The index stays on the child that failed, the second one, and the third is not reached.
  EXPECT_EQ(sequence.index(), 1);
  EXPECT_EQ(model.done, std::vector<std::string>{"one"});

  IfNode when([](BehaviourModel& m) { return static_cast<Model&>(m).holds; }, Record("if"));
  model.done.clear();
  when.update(model, 1);
  // With the condition false the action is skipped, so the second update adds nothing to the
  // record.
  model.holds = false;
  when.update(model, 1);
  EXPECT_EQ(model.done, std::vector<std::string>{"if"});
  EXPECT_EQ(when.children().front()->parent(), nullptr) << "a composition does not adopt what it builds";
}

TEST(MiniBehaviourTree, AStateEntersOnceRunsWhileItHoldsAndLeavesOnce) {
  Model model;
  StateNode state([](BehaviourModel& m) { return static_cast<Model&>(m).holds; }, Record("enter"), Record("execute"),
                  Record("leave"));
  // Entering and the first execution fall into the same update. The third update finds the
  // condition false and leaves, the fourth does nothing, and once the condition holds again the
  // state is entered anew.
  state.update(model, 1);
  state.update(model, 1);
  model.holds = false;
  state.update(model, 1);
  state.update(model, 1);
  EXPECT_EQ(state.status(), Status::kFail);
  model.holds = true;
  state.update(model, 1);
  EXPECT_EQ(model.done, (std::vector<std::string>{"enter", "execute", "execute", "leave", "enter", "execute"}));
  EXPECT_EQ(state.status(), Status::kSuccess);
}

TEST(MiniBehaviourTree, TheSelfTestsWaitNeverEnds) { EXPECT_EQ(TestBT::test(), 101); }

}  // namespace
}  // namespace test
