// The data of the leaves that test a character, a building or the world.
#pragma once

#include "game/ai/data/node_fields.h"
#include "game/net/wire/schema.h"
#include "game/sim/sim_enums.h"

namespace game::ai {

// Stands outside the structs because many of them share it. Owner has the value 0, so a field
// initialised with `{}` starts as Owner.
BOOST_DEFINE_ENUM_CLASS(CompareTargetType, Owner, Target)

struct TreeNodeConditionPropertyCompare : TreeNode {
  // The braces give the value 0 whether or not the enum has a name for it. The enum belongs to
  // proto, not to this file, so a new property has to be added there.
  proto::RiskerPropertyType propertyType{};
  FieldValue compareValue;
  CompareType cType{};
  NODE_FIELDS(propertyType, compareValue, cType)
};

// The fields of a test of a value that has a maximum.
struct GaugeComparison : TreeNode {
  CompareTargetType CompTargetType{};
  // A character with 60 of 200 is at 30 percent: the flag decides whether Value is held against
  // the 30 or the 60. TreeNodeMPCompare reads it the other way round.
  bool IsUsePercentCompare = false;
  FieldValue Value;
  CompareType CompType{};
  NODE_FIELDS(CompTargetType, IsUsePercentCompare, Value, CompType)
};

// Adds no field but is needed as a type: by it, AITreeParse::Parse tells this test from
// TreeNodeMPCompare, which has the same data.
struct TreeNodeHPCompare : GaugeComparison {};
// Compares in percent when `IsUsePercentCompare` is not set.
struct TreeNodeMPCompare : GaugeComparison {};

// The fields of a test of a plain number.
struct NumberComparison : TreeNode {
  CompareTargetType CompTargetType{};
  // May be absent, which is not the same as zero, so it has to be tested before it is read. In
  // GaugeComparison the Value is a plain FieldValue and is there in every node.
  std::optional<FieldValue> Value;
  CompareType CompType{};
  NODE_FIELDS(CompTargetType, Value, CompType)
};

// A field added to NumberComparison reaches this test and TreeNodeLevelCompare alike.
struct TreeNodeHungerCompare : NumberComparison {};
struct TreeNodeLevelCompare : NumberComparison {};

// Has the fields of NumberComparison and one more, but does not derive from it. A change there has
// to be repeated here if it is meant for this test too.
struct TreeNodeSatisfactionCompare : TreeNode {
  CompareTargetType CompTargetType{};
  bool IsUsePercentCompare = false;  // stored only
  std::optional<FieldValue> Value;
  CompareType CompType{};
  NODE_FIELDS(CompTargetType, IsUsePercentCompare, Value, CompType)
};

// The fields of a test for an id in one of an adventurer's lists.
struct TraitComparison : TreeNode {
  CompareTargetType CompTargetType{};
  // A fixed integer, and not a FieldValue as in the comparisons above.
  int32_t Value = 0;
  NODE_FIELDS(CompTargetType, Value)
};

struct TreeNodeFeelingCompare : TraitComparison {};
struct TreeNodePersonalityCompare : TraitComparison {};

struct TreeNodeRiskerStateDurationTimeCheck : TreeNode {
  proto::RiskerStateType stateType{};  // stored only
  FieldValue DurationTime;
  CompareType CompType{};
  NODE_FIELDS(stateType, DurationTime, CompType)
};

struct TreeNodeIsLeader : TreeNode {};
struct TreeNodeInBuildingCondtion : TreeNode {};
struct TreeNodeWearhouseFull : TreeNode {};

struct TreeNodeSexTypeCheck : TreeNode {
  CompareTargetType CompTargetType{};
  proto::SexType sexType{};
  NODE_FIELDS(CompTargetType, sexType)
};

struct TreeNodeRiskerType : TreeNode {
  proto::RiskerJobType jobType{};
  NODE_FIELDS(jobType)
};

struct TreeNodeRiskerPrefession : TreeNode {
  NODE_ENUM(PValueType, Prefession, PrefessionType)

  CompareTargetType type{};
  // Goes with pType: the same number under the other pType makes a different test.
  int32_t prefessionId = 0;
  PValueType pType{};
  NODE_FIELDS(type, prefessionId, pType)
};

struct TreeNodeRiskerState : TreeNode {
  proto::RiskerStateType state{};
  NODE_FIELDS(state)
};

struct TreeNodeRiskerBigState : TreeNode {
  proto::RiskerBigStateType type{};
  NODE_FIELDS(type)
};

struct TreeNodeCommissionType : TreeNode {
  proto::CommissionType commissionType{};
  NODE_FIELDS(commissionType)
};

struct TreeNodePerformType : TreeNode {
  proto::LifePerformType performType{};
  NODE_FIELDS(performType)
};

struct TreeNodeConditionEquipType : TreeNode {
  NODE_ENUM(EquipCategory, Weapon, Armor, Other)

  EquipCategory category{};
  NODE_FIELDS(category)
};

struct TreeNodeConditionCompareHandWeaponType : TreeNode {
  int32_t type = 0;
  NODE_FIELDS(type)
};

struct TreeNodeConditionTargetExists : TreeNode {};

struct TreeNodeTargetDisCheck : TreeNode {
  NODE_ENUM(TargetType, Target, BornPos)

  TargetType tType{};
  FieldValue LimitDis;
  // The type is qualified because the field has the same name. From here on, a plain CompareType
  // inside the struct means the field.
  ai::CompareType CompareType{};
  NODE_FIELDS(tType, LimitDis, CompareType)
};

// Carries two comparisons, one of a number in CheckNum and ncType, the other of a level in lvOf,
// CheckLv and lvCmpType. Both operators are of the same type, so the compiler does not notice if
// they are swapped.
struct TreeNodeTargetsNumCheckInRadius : TreeNode {
  NODE_ENUM(LvlValueOf, NOT_Compare, FixValue, Owner, Target)

  sim::FilterType CampFiterType{};
  FieldValue Radius;  // stored only
  FieldValue CheckNum;
  CompareType ncType{};
  LvlValueOf lvOf{};
  FieldValue CheckLv;
  bool igroneNoTarget = false;
  CompareType lvCmpType{};
  NODE_FIELDS(CampFiterType, Radius, CheckNum, ncType, lvOf, CheckLv, igroneNoTarget, lvCmpType)
};

struct TreeNodeConditionBuildingIsMoving : TreeNode {};
struct TreeNodeCondtionBuildingCompleted : TreeNode {};

struct TreeNodeCondtionBuildingIsInProduction : TreeNode {
  proto::BuildingProducterStatus state{};
  NODE_FIELDS(state)
};

struct TreeNodeTargetBuildingState : TreeNode {
  proto::BuildingStatus state{};
  NODE_FIELDS(state)
};

// Holds a plain number that starts at -1. TreeNodeConditionTargetBuildingType has nearly the same
// name but chooses from an enum; as they are different types, data for one does not serve the leaf
// of the other.
struct TreeNodeTargetBuildingType : TreeNode {
  int32_t type = -1;
  NODE_FIELDS(type)
};

struct TreeNodeConditionTargetBuildingType : TreeNode {
  NODE_ENUM(TargetBuildingType, IsWorkingSpace, IsHome)

  TargetBuildingType buildType{};
  NODE_FIELDS(buildType)
};

struct TreeNodeConditionCollectIsExisted : TreeNode {};

// The alias lets other code write TreeNodeCruiseType::CruiseType, just as it names the enums that
// are declared inside their structs.
struct TreeNodeCruiseType : TreeNode {
  using CruiseType = sim::CruiseType;

  CruiseType type{};
  NODE_FIELDS(type)
};

struct TreeNodeCondtionTimeOfDay : TreeNode {
  proto::DaySubType dsType{};
  NODE_FIELDS(dsType)
};

}  // namespace game::ai
