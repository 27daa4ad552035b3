// The data of composites, decorators, and the leaves that act on the tree itself.
#pragma once

#include "game/ai/data/node_fields.h"
#include "game/sim/sim_enums.h"

namespace game::ai {

// A kind without NODE_FIELDS inherits the base's field visitor, so its list of own fields comes
// out empty.
struct TreeNodeSelector : TreeNode {};
struct TreeNodeSequence : TreeNode {};
struct TreeNodeParallelSelector : TreeNode {};
struct TreeNodeParallelSequence : TreeNode {};
struct TreeNodeProbabilitySelector : TreeNode {};

struct TreeNodeProbabilityNode : TreeNode {
  int32_t probability = 0;
  NODE_FIELDS(probability)
};

// After a build, its one child is the linked tree.
struct TreeNodeLinkChild : TreeNode {
  // The lasting part of the link. ResetDebug drops the child and, unlike the base version, does
  // not walk down into it.
  std::string treePath;
  NODE_FIELDS(treePath)

  void ResetDebug() override { childs.clear(); }
};

struct TreeNodeNegation : TreeNode {};
struct TreeNodeRunUnitlFailure : TreeNode {};
struct TreeNodeRunUnitlSuccess : TreeNode {};
struct TreeNodeReturnSuccess : TreeNode {};

struct TreeNodeTick : TreeNode {
  FieldValue CdTime;
  NODE_FIELDS(CdTime)
};

struct TreeNodeTickUntilSuccess : TreeNode {
  float tickTime = 0;  // stored only
  NODE_FIELDS(tickTime)
};

struct TreeNodeBreakTreeAndRunChild : TreeNode {
  bool needBlock = false;
  NODE_FIELDS(needBlock)
};

struct TreeNodeCd : TreeNode {
  FieldValue CdTime;
  bool Block = false;
  bool noCdFrist = false;
  // Own fields are numbered from 100 in this order: CdTime is 100, Block 101, noCdFrist 102.
  // Swapping two would misread trees already stored.
  NODE_FIELDS(CdTime, Block, noCdFrist)
};

struct TreeNodeEventNode : TreeNode {
  sim::RiskerEventType Event{};
  // Converts to a fixed value with `min` and `max` both 1000.
  FieldValue cdTime = 1000;
  NODE_FIELDS(Event, cdTime)
};

struct TreeNodeWaitForSeconds : TreeNode {
  FieldValue time = 1000;
  NODE_FIELDS(time)
};

inline constexpr const char* kDefaultBlackboardKey = "KEY_0";

// Stored by position, so Add is 0 and is also what `modeType{}` starts as.
BOOST_DEFINE_ENUM_CLASS(SetModeType, Add, Sub, Rest)
BOOST_DEFINE_ENUM_CLASS(SaveModeType, Private, Global)

struct TreeNodeSetIntKey : TreeNode {
  std::string key = kDefaultBlackboardKey;
  SetModeType modeType{};
  FieldValue value;
  SaveModeType saveType{};
  NODE_FIELDS(key, modeType, value, saveType)
};

struct TreeNodeCompareIntKey : TreeNode {
  std::string key = kDefaultBlackboardKey;
  // Starts at MoreThan, whereas `cType{}` in TreeNodeRoll starts at position 0, LessThan.
  CompareType cType = CompareType::MoreThan;
  FieldValue value;
  NODE_FIELDS(key, cType, value)
};

struct TreeNodeCompareKeyExists : TreeNode {
  std::string key = kDefaultBlackboardKey;
  NODE_FIELDS(key)
};

struct TreeNodeRoll : TreeNode {
  // A read gives 0 to 9999, as the upper end is excluded. Of these 10,000 numbers, 2500 are less
  // than 2500.
  FieldValue rollValue = FieldValue::Between(0, 10'000);
  CompareType cType{};
  FieldValue value;
  NODE_FIELDS(rollValue, cType, value)
};

struct TreeNodeActionReleaseBlock : TreeNode {};

struct TreeNodeChangeAiTree : TreeNode {
  // Value is 0, DefaultTree 1 and Empty 2 in the store, so a new member goes last.
  NODE_ENUM(TreeType, Value, DefaultTree, Empty)

  TreeType type{};
  std::string treePath;
  NODE_FIELDS(type, treePath)
};

}  // namespace game::ai
