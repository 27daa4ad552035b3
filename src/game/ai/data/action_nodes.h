// The data of the leaves that find, fight, work and show. Distances are in centimetres, times in milliseconds.
#pragma once

#include "game/ai/data/node_fields.h"
#include "game/net/wire/schema.h"
#include "game/sim/sim_enums.h"

namespace game::ai {

// One such struct serves every character that runs the tree, since the leaf is built once and
// given this data. What a single run has to remember belongs in the tree's block and not in a
// field here. A radius of 500 is five metres.
struct TreeNodeFindTarget : TreeNode {
  NODE_ENUM(DistanceValueOf, Value, PatrolDistance)

  sim::FindTargetResultFiterType fiterType{};
  FieldValue radius;
  // The braces set the enum to the value 0; without them it could be indeterminate in a node that
  // is made without settings.
  DistanceValueOf valueOf{};
  sim::FilterType campFiterType{};
  bool IgnoreNoTarget = false;
  // The macro sees only the names it is given, so a new field has to be declared above and added
  // to this list.
  NODE_FIELDS(fiterType, radius, valueOf, campFiterType, IgnoreNoTarget)
};

struct TreeNodeFindDeadRisker : TreeNode {
  FieldValue rudis;
  NODE_FIELDS(rudis)
};

// Has no fields, yet needs to be a type of its own: AITreeParse::Parse finds the leaf by the type
// of the data. An alias of another empty struct would have that struct's type and get its leaf.
struct TreeNodeClearTarget : TreeNode {};

struct TreeNodeFindBuilding : TreeNode {
  // The name belongs to this struct alone. TreeNodeTargetDisCheck has a TargetType too, with other
  // values.
  NODE_ENUM(TargetType, WorkingBuild, Home, BuildingType, ExistFunType, LastConstructFinished, BuildMenuType)

  TargetType tType{};
  int32_t value = 0;
  FieldValue Radius;
  bool OnlyDefaultBuilding = false;
  bool NeedContractFinish = false;
  NODE_FIELDS(tType, value, Radius, OnlyDefaultBuilding, NeedContractFinish)
};

struct TreeNodeFindEquipByDurability : TreeNode {
  CompareType cType{};
  bool percentage = false;
  // Optional, so a durability that was never set stays distinct from one of zero.
  std::optional<FieldValue> durability;
  NODE_FIELDS(cType, percentage, durability)
};

struct TreeNodeFindSkill : TreeNode {
  // The cType below is of this enum, and not a CompareType like the cType of
  // TreeNodeFindEquipByDurability.
  NODE_ENUM(EffectCampType, ALL, Owner, OwnerTeam, Enemy, OwnerTeamWithOutOwner)
  NODE_ENUM(AreaType, None, Single, Area)
  NODE_ENUM(FiterType, Random, QualityLess, QualityGeater)

  EffectCampType cType{};
  AreaType aType{};
  FiterType fType{};
  NODE_FIELDS(cType, aType, fType)
};

struct TreeNodeReleaseSkill : TreeNode {
  NODE_ENUM(SkillValueOf, NormalAttack, Blackbroad, SkillID, SkillKey)

  bool ShowSkillName = false;
  SkillValueOf valueOf{};
  std::string magicKey;
  bool checkCd = false;
  bool checkSkill = false;
  // The one flag here that starts as true: a node made without settings has it on and all the
  // others off.
  bool waitReleaserEnd = true;
  FieldValue waitTime;
  bool IgroneMove = false;
  bool moveUntilCanReached = false;
  bool noTarget = false;
  bool waitCd = false;
  NODE_FIELDS(ShowSkillName, valueOf, magicKey, checkCd, checkSkill, waitReleaserEnd, waitTime, IgroneMove,
              moveUntilCanReached, noTarget, waitCd)
};

// The value is a string under either choice of valueOf, so a number has to be given as text.
struct TreeNodeAddBuff : TreeNode {
  NODE_ENUM(BuffValueOF, Value, ID)

  BuffValueOF valueOf{};
  std::string value;
  // Starts at one second, not at whatever an unset FieldValue holds.
  FieldValue triggerDuration = 1000;
  FieldValue triggerTicks = 1000;
  NODE_FIELDS(valueOf, value, triggerDuration, triggerTicks)
};

struct TreeNodeCall : TreeNode {};
struct TreeNodeCatCarGoHome : TreeNode {};

// FiterType is another name for the enum in sim here, while the FiterType of TreeNodeFindSkill is
// a separate enum. Values of the two do not mix.
struct TreeNodeActionBeginCollect : TreeNode {
  using FiterType = sim::CollectFiterType;

  FiterType fiterType{};
  FieldValue stopDistance;
  NODE_FIELDS(fiterType, stopDistance)
};

struct TreeNodeEnterSceneMap : TreeNode {
  int32_t mapid = 0;
  NODE_FIELDS(mapid)
};

struct TreeNodeGetFeeling : TreeNode {
  int32_t FeelingID = 0;
  NODE_FIELDS(FeelingID)
};

struct TreeNodeMoveOutBuilding : TreeNode {};
struct TreeNodeRiskerEatFood : TreeNode {};
struct TreeNodeRepaireEquip : TreeNode {};

struct TreeNodePlayMovePath : TreeNode {
  proto::BuildingPathType pathType{};
  FieldValue starttickOf100, endtickOf100, timeSpeed;
  bool back = false;
  bool reversed = false;
  NODE_FIELDS(pathType, starttickOf100, endtickOf100, timeSpeed, back, reversed)
};

struct TreeNodePlayLine : TreeNode {
  proto::BuildingPathType pathType{};
  NODE_FIELDS(pathType)
};

struct TreeNodeRiskerTalk : TreeNode {
  FieldValue ID;
  NODE_FIELDS(ID)
};

struct TreeNodeRiskerGreet : TreeNode {
  std::string words, montionKey;
  FieldValue waitTime;  // stored only
  NODE_FIELDS(words, montionKey, waitTime)
};

struct TreeNodeActionRecordFunLog : TreeNode {
  int32_t recentInfoId = 0;
  NODE_FIELDS(recentInfoId)
};

struct TreeNodeSetRiskerState : TreeNode {
  NODE_ENUM(SetType, SET, CLEAR)

  std::string id;
  SetType type{};
  NODE_FIELDS(id, type)
};

struct TreeNodePlayAnimation : TreeNode {
  using LayerType = sim::LayerType;

  std::string triggerName;
  LayerType layer{};
  NODE_FIELDS(triggerName, layer)
};

struct TreeNodeShowAniByPerson : TreeNode {
  int32_t id = 0;
  NODE_FIELDS(id)
};

struct TreeNodeShowHeadTip : TreeNode {
  std::string words;
  FieldValue DurationTime;
  NODE_FIELDS(words, DurationTime)
};

// Carries an id where TreeNodeShowHeadTip carries the words themselves.
struct TreeNodeShowHeadTipByPerson : TreeNode {
  int32_t id = 0;
  FieldValue DurationTime;
  NODE_FIELDS(id, DurationTime)
};

struct TreeNodeShowMindByNature : TreeNode {
  int32_t MindId = 0;
  FieldValue DurationTime;
  NODE_FIELDS(MindId, DurationTime)
};

// Both fields have starting values of their own; that of Durtion is one second.
struct TreeNodeActionMonsterTalk : TreeNode {
  FieldValue index = -1;
  FieldValue Durtion = 1000;
  NODE_FIELDS(index, Durtion)
};

struct TreeNodeViewVisable : TreeNode {
  NODE_ENUM(ValueOfType, Visable, Hide)

  ValueOfType opType{};
  NODE_FIELDS(opType)
};

}  // namespace game::ai
