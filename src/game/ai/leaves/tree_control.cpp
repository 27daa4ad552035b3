// The leaves that wait, roll, keep numbers on the blackboard, and switch between trees.
#include "game/ai/data/control_nodes.h"
#include "game/ai/leaves/leaf.h"

namespace game::ai {
namespace {

class BWaitForSeconds : public ActionComposite<TreeNodeWaitForSeconds> {
  NodeRun Run() override {
    // The end is worked out once, when the run first resumes. The comparison includes the end
    // itself, so a wait of 0 still answers Running for as long as the clock reads the same as at
    // the start.
    const float end = Now() + Node()->time.InSeconds();
    while (Now() <= end) co_yield Running;
    co_yield Success;
  }
};
REGISTER_LEAF(BWaitForSeconds);

// A global sum, too, starts from the tree's own value.
class ActionSetIntKey : public InstantAction<TreeNodeSetIntKey> {
  RunStatus Decide() override {
    // A key that was never set counts as 0, so adding 5 to it stores 5 and subtracting 5 stores
    // -5.
    const int64_t old_value = Tree().TryToGetInt(Node()->key).value_or(0);
    // The sum is kept in 64 bits so that it cannot overflow; the cast on storing then keeps the
    // low 32 bits, so 2147483647 plus 1 is stored as -2147483648.
    int64_t value = Node()->value.Value();
    // A mode other than Add or Sub passes both tests by, and the node's value simply replaces the
    // old one.
    if (Node()->modeType == SetModeType::Add) value = old_value + value;
    if (Node()->modeType == SetModeType::Sub) value = old_value - value;
    Tree().SetInt(Node()->key, static_cast<int32_t>(value), Node()->saveType == SaveModeType::Global);
    return Success;
  }
};
REGISTER_LEAF(ActionSetIntKey);

class ConditionCompareIntKey : public InstantAction<TreeNodeCompareIntKey> {
  RunStatus Decide() override {
    const int32_t value = Tree().GetInt(Node()->key);
    Note("compareValue", Node()->value);
    Note("value", value);
    return SuccessIf(Compare(value, Node()->cType, Node()->value.Value()));
  }
};
REGISTER_LEAF(ConditionCompareIntKey);

class ConditionCompareKeyExists : public InstantAction<TreeNodeCompareKeyExists> {
  RunStatus Decide() override { return SuccessIf(Tree().Get(Node()->key).has_value()); }
};
REGISTER_LEAF(ConditionCompareKeyExists);

class ConditionRoll : public InstantAction<TreeNodeRoll> {
  RunStatus Decide() override {
    // Both fields are read once into locals, so the numbers noted are the very ones compared, even
    // if a field gave another value when read again.
    const int32_t roll = Node()->rollValue.Value();
    const int32_t threshold = Node()->value.Value();
    Note("rollValue", roll);
    Note("compareValue", threshold);
    return SuccessIf(Compare(roll, Node()->cType, threshold));
  }
};
REGISTER_LEAF(ConditionRoll);

class ActionReleaseBlock : public InstantAction<TreeNodeActionReleaseBlock> {
  RunStatus Decide() override {
    Tree().ReleaseBlock();
    Tree().Break();
    return Success;
  }
};
REGISTER_LEAF(ActionReleaseBlock);

// Succeeds once the change is asked for, even if a lock refuses it.
class ActionChangeAiTree : public InstantAction<TreeNodeChangeAiTree> {
  RunStatus Decide() override {
    if (Node()->type == Data::TreeType::Empty) return ChangeTo(MakeEmptyTree(), "EMPTY");
    if (Node()->type == Data::TreeType::DefaultTree) {
      // ChangeTo does not test the tree it gets, so a missing default has to be caught here.
      if (!Owner().DefaultTree) return FailAt("Nofound", "default tree is null");
      return ChangeTo(Owner().DefaultTree, Owner().DefaultTreePath);
    }
    const Shared<TreeNode> tree = Perception().LoadPath(Node()->treePath, nullptr);
    // If the path yields no tree, no change is asked for and the note carries the path.
    return tree ? ChangeTo(tree, Node()->treePath) : FailAt("Nofound", Node()->treePath);
  }

  RunStatus ChangeTo(const Shared<TreeNode>& tree, std::string_view name) {
    Perception().ChangeAiTree(Owner(), tree, name);
    return Success;
  }
};
REGISTER_LEAF(ActionChangeAiTree);

}  // namespace
}  // namespace game::ai
