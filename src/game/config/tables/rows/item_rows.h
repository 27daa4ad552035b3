// Items, equipment and drops.
#pragma once

#include "game/config/tables/json_config_base.h"

namespace game::row {

// A kind of item: money, material, product, piece of equipment or equipment map.
struct Item : JSONConfigBase {
  int32_t Quality{}, Rank{}, Piles{}, AutoUse{}, Function{}, SellPriceID{}, SellPriceNum{}, IsBind{}, Discard{};
  int32_t Type{};           // ItemType
  int32_t BuyDiamondNum{};  // diamonds for 10000 of it
  std::string Name, Desc, IconRes, ModelRes, NpcAct, NpcDialog;
  IntList GetWays;
  COLUMNS(Name, Desc, Quality, IconRes, ModelRes, Rank, Piles, Type, AutoUse, Function, SellPriceID, SellPriceNum,
          IsBind, Discard, NpcAct, NpcDialog, BuyDiamondNum, GetWays)
};

// One way of getting an item, listed in item tips.
struct GetWay : JSONConfigBase {
  int32_t Type{}, ShowCondition{};
  std::string Name, Icon;
  IntList Param;
  COLUMNS(Name, Icon, Type, ShowCondition, Param)
};

// What using an item does.
struct Function : JSONConfigBase {
  int32_t FunctionType{}, FunctionCondition{}, FunctionParam{};
  std::string Name, Desc, OpenUi;
  COLUMNS(Name, Desc, FunctionType, FunctionCondition, FunctionParam, OpenUi)
};

// Drop tables: what a drop gives and what it shows.
struct Drop : JSONConfigBase {
  int32_t DropID{}, DropGroupID{}, LevelRangeMin{}, LevelRangeMax{}, RandType{}, Repeat{};
  IntList RewardTypes, RewardIDs, RewardNums, RewardValues, ShowItemIDs, ShowItemNums;
  COLUMNS(DropID, DropGroupID, LevelRangeMin, LevelRangeMax, RandType, Repeat, RewardTypes, RewardIDs, RewardNums,
          RewardValues, ShowItemIDs, ShowItemNums)
};

// How the player's properties appear as rewards or targets.
struct PropertyData : JSONConfigBase {
  std::string EnumString, Icon, Name, Desc;
  COLUMNS(EnumString, Icon, Name, Desc)
};

// A piece of equipment. Its id is that of its `Item`.
struct Equip : JSONConfigBase {
  int32_t subtype{}, LevelLimit{}, EquipPart{}, Quality{}, SetInfo{}, Durability{}, FixType{}, FixCost{}, SignAble{};
  int32_t JobLimit{}, RaceLimit{}, SexLimit{};  // -1 for no limit
  int32_t Type{};                               // the slot, an EquipmentParts
  std::string Name, Desc;
  std::string ProfessionID;  // ids split at "|"; "-1" for every profession
  IntList MaleAvatar, FemaleAvatar, BuffLogic, Parameter;
  COLUMNS(Name, subtype, Desc, LevelLimit, JobLimit, RaceLimit, SexLimit, Type, EquipPart, Quality, SetInfo, Durability,
          FixType, FixCost, SignAble, ProfessionID, MaleAvatar, FemaleAvatar, BuffLogic, Parameter)
};

// Sets of equipment worn together by a look (story characters, presets, profession previews).
struct EquipGroup : JSONConfigBase {
  IntList Equip;
  COLUMNS(Equip)
};

// Equipment slots.
struct EquipPart : JSONConfigBase {
  int32_t Name{}, FixNeed{};
  std::string AnimationName, FaceAniName;
  COLUMNS(Name, FixNeed, AnimationName, FaceAniName)
};

// Equipment sets and their bonuses.
struct EquipSet : JSONConfigBase {
  std::string Name, Desc;
  IntList Content, EffectContentNeed, Effect;
  COLUMNS(Name, Desc, Content, EffectContentNeed, Effect)
};

// One set bonus.
struct EquipSetEffect : JSONConfigBase {
  IntList FixedSkill, BaseValueType, BaseValue;
  COLUMNS(FixedSkill, BaseValueType, BaseValue)
};

// How many properties a made piece of equipment gets; found by the equipment's ID.
struct EquipPropertyNumber : JSONConfigBase {
  int32_t EquipID{}, FixedNumber{};
  IntList RandomNumber, GenerateWeight;
  COLUMNS(EquipID, FixedNumber, RandomNumber, GenerateWeight)
};

// Ranges of the properties of a made piece of equipment; found by the equipment's ID.
struct EquipPropertyValue : JSONConfigBase {
  int32_t EquipID{};
  IntList FixedPropertyType, FixedPropertyBase, FixedPropertyMin, FixedPropertyMax, FixedPropertyWeight;
  IntList FixedPropertyRepeat, RandomPropertyType, RandomPropertyBase, RandomPropertyMin, RandomPropertyMax;
  IntList RandomPropertyWeight, RandomPropertyRepeat;
  COLUMNS(EquipID, FixedPropertyType, FixedPropertyBase, FixedPropertyMin, FixedPropertyMax, FixedPropertyWeight,
          FixedPropertyRepeat, RandomPropertyType, RandomPropertyBase, RandomPropertyMin, RandomPropertyMax,
          RandomPropertyWeight, RandomPropertyRepeat)
};

// Skills a made piece of equipment can carry.
struct EquipPropertySkill : JSONConfigBase {
  int32_t EquipID{};
  IntList FixedSkill, RandomSkill, RandomSkillWeight;
  COLUMNS(EquipID, FixedSkill, RandomSkill, RandomSkillWeight)
};

// Series of equipment that share materials and rewards.
struct EquipSeries : JSONConfigBase {
  IntList EquipIDs;
  COLUMNS(EquipIDs)
};

// One equipment map (a plan for making a piece of equipment), with rewards for making it often.
struct EquipMap : JSONConfigBase {
  int32_t Type{}, EquipID{};
  IntList MakeTimes, MapReward;
  COLUMNS(Type, EquipID, MakeTimes, MapReward)
};

// One reward of an equipment map.
struct EquipMapReward : JSONConfigBase {
  int32_t Type{};
  std::string Icon, Desc;
  IntList Param;
  COLUMNS(Icon, Type, Desc, Param)
};

// Equipment that can be made from the start.
struct OriginEquipMake : JSONConfigBase {
  int32_t EquipID{};
  COLUMNS(EquipID)
};

}  // namespace game::row
