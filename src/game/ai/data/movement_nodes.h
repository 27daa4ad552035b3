// The data of the leaves that move or turn a character. Distances are in centimetres, times in milliseconds.
#pragma once

#include "game/ai/data/node_fields.h"
#include "game/core/math/u_vector.h"

namespace game::ai {

// Used by both TreeNodeMoveAway and TreeNodeRotation, and stored by position. OwnerForward is 0,
// the start value in both, and a new member must go last to keep stored trees readable.
BOOST_DEFINE_ENUM_CLASS(ForwardType, OwnerForward, ForwardOfTarget, BronForward, LookAtCamera, LookAtPos,
                        ForwardOfBuildingTarget)
BOOST_DEFINE_ENUM_CLASS(ValueOfFrom, Default, AttackDistance, PratolDistance)

struct TreeNodeMoveCloseBuilding : TreeNode {
  bool Enter = false;
  FieldValue maxCloseTime, checkNewPosTime, stopDistance, offsetAngle;
  bool LookAtBuild = false;
  // Enter is number 100, maxCloseTime 101, and so on to LookAtBuild at 105. The order here decides
  // this, not the order of the declarations.
  NODE_FIELDS(Enter, maxCloseTime, checkNewPosTime, stopDistance, offsetAngle, LookAtBuild)
};

struct TreeNodeMoveCloseTarget : TreeNode {
  FieldValue maxCloseTime, checkNewPosTime, stopDistance;
  // The names recur in TreeNodeMoveCloseBuilding but the numbers differ: maxCloseTime is 100 here
  // and 101 there.
  NODE_FIELDS(maxCloseTime, checkNewPosTime, stopDistance)
};

struct TreeNodeMoveAway : TreeNode {
  ForwardType awayForward{};
  FieldValue offsetAngle;
  ValueOfFrom valueOf{};
  FieldValue distance;
  NODE_FIELDS(awayForward, offsetAngle, valueOf, distance)
};

struct TreeNodeMoveByPath : TreeNode {
  // With a single member the store reader accepts just 0 and throws for any other number.
  NODE_ENUM(MovePathValueOf, PatrolPath)

  MovePathValueOf pathType{};
  bool reversed = false;
  NODE_FIELDS(pathType, reversed)
};

struct TreeNodeMoveFreedom : TreeNode {
  NODE_ENUM(TargetPositionType, Random, BronPos, AroundBronPos)

  FieldValue time;
  TargetPositionType type{};
  ValueOfFrom valueOf{};
  FieldValue randRaidus;
  NODE_FIELDS(time, type, valueOf, randRaidus)
};

struct TreeNodeMoveToTargetPosition : TreeNode {
  NODE_ENUM(ValueOfTarget, Pos, FightingSpawnPos, BronPos)

  ValueOfTarget targetValue{};
  // Plain float parts, so unlike a FieldValue it cannot be drawn from a range.
  UVector3 TargetPos;
  FieldValue stopDistance;
  bool fastMove = false;
  NODE_FIELDS(targetValue, TargetPos, stopDistance, fastMove)
};

struct TreeNodeMoveToTransPort : TreeNode {};
struct TreeNodeGoHome : TreeNode {};

struct TreeNodeTransferToBuilding : TreeNode {
  FieldValue MinTransferDistance, TransferRadius;
  std::string TransferEffect;  // stored only
  NODE_FIELDS(MinTransferDistance, TransferRadius, TransferEffect)
};

struct TreeNodeRotation : TreeNode {
  ForwardType forward{};
  FieldValue offsetAngle;
  UVector3 lookAt;
  // All three fields are stored whichever `forward` is chosen, so `lookAt` may hold a point that
  // the chosen direction does not name.
  NODE_FIELDS(forward, offsetAngle, lookAt)
};

struct TreeNodeChangeSpeed : TreeNode {
  NODE_ENUM(ValueOfSpeed, Default, Value)

  ValueOfSpeed valueOf{};
  FieldValue speed;
  NODE_FIELDS(valueOf, speed)
};

}  // namespace game::ai
