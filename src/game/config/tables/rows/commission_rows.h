// Battle, labour and order commissions, and the tribes that give them.
#pragma once

#include "game/config/tables/json_config_base.h"

namespace game::row {

// A commission to fight spawned monsters.
struct BattleCommission : JSONConfigBase {
  int32_t Race{}, Page{}, TriberID{}, MapDataId{}, RewardIcon{}, TribeLow{}, TribeHigh{}, Rate{}, CommissionLevel{};
  int32_t AvatarLooksGroup{}, Scale{}, Camera{}, RecommendType{}, CommissionQuality{}, TimeDelay{}, BrushOutQuestID{};
  int32_t CommissionRepatType{}, RepatTime{}, MinWinRate{}, RewardValue{}, ExpendGold{}, BaseCityExp{}, FailCityExp{};
  int32_t CityExpFloat{}, BasePeopleExp{}, FailPeopleExp{}, PeopleExpFloat{}, BaseGold{}, FailGold{}, GoldFloat{};
  int32_t BaseAdventurePoint{}, FailAdventurePoint{}, AdventurePointFloat{}, BaseCampValue{}, FailCampValue{};
  int32_t CampValueFloat{}, BaseReward{}, FailReward{}, MinLevel{}, MaxLevel{}, BasePeopleNum{}, StrengthRecommend{};
  int32_t EquipDestroyProbability{}, EquipDestroyNum{}, MonsterSpawn{}, LevelSpawnID{};
  int32_t DeleteTime{}, TimeLimit{};  // seconds
  std::string Name, Desc, YellowDesc, PersonalityLimit, Icon, LevelType;
  IntList Postion, ItemId, CommissionUnlockConditionID, MonsterGroupID, MonsterGroupWeight, MonsterStanceType;
  IntList MonsterStanceNums;
  TextList ItemDes;
  COLUMNS(Race, Name, Desc, YellowDesc, Page, TriberID, MapDataId, RewardIcon, TribeLow, TribeHigh, Rate,
          CommissionLevel, PersonalityLimit, AvatarLooksGroup, Scale, Icon, LevelType, Camera, RecommendType,
          CommissionQuality, TimeDelay, BrushOutQuestID, CommissionRepatType, RepatTime, DeleteTime, MinWinRate,
          RewardValue, ExpendGold, BaseCityExp, FailCityExp, CityExpFloat, BasePeopleExp, FailPeopleExp, PeopleExpFloat,
          BaseGold, FailGold, GoldFloat, BaseAdventurePoint, FailAdventurePoint, AdventurePointFloat, BaseCampValue,
          FailCampValue, CampValueFloat, BaseReward, FailReward, MinLevel, MaxLevel, TimeLimit, BasePeopleNum,
          StrengthRecommend, EquipDestroyProbability, EquipDestroyNum, MonsterSpawn, LevelSpawnID, Postion, ItemId,
          ItemDes, CommissionUnlockConditionID, MonsterGroupID, MonsterGroupWeight, MonsterStanceType,
          MonsterStanceNums)
};

// A life or celebration commission, whose success depends on working abilities.
struct LabourCommission : JSONConfigBase {
  int32_t Type{}, AvatarLooksGroup{}, Scale{}, Page{}, TriberID{}, RewardIcon{}, TribeLow{}, TribeHigh{}, Rate{};
  int32_t CommissionLevel{}, Camera{}, RecommendType{}, CommissionQuality{}, Race{}, MinTime{}, TimeDelay{};
  int32_t BrushOutQuestID{}, CommissionRepatType{}, RepatTime{}, MinWinRate{}, RewardValue{}, ExpendGold{};
  int32_t BaseCityExp{}, FailCityExp{}, CityExpFloat{}, BasePeopleExp{}, FailPeopleExp{}, PeopleExpFloat{}, BaseGold{};
  int32_t FailGold{}, GoldFloat{}, BaseAdventurePoint{}, FailAdventurePoint{}, AdventurePointFloat{}, BaseCampValue{};
  int32_t FailCampValue{}, CampValueFloat{}, BaseReward{}, FailReward{}, MinLevel{}, MaxLevel{}, StrengthRecommend{};
  int32_t EquipDestroyProbability{}, EquipDestroyNum{}, BasePeopleNum{}, LabourCommissionPick{}, LaburCommissionID{};
  int32_t LaburSpawnType{};
  int32_t BaseTime{}, DeleteTime{};  // seconds
  std::string Name, Desc, YellowDesc, Icon, PersonalityLimit, LevelType;
  IntList Postion, LevelUnlockConditionID, ItemId, LaburSpawnNum;
  TextList ItemDes;
  COLUMNS(Type, Name, Desc, YellowDesc, AvatarLooksGroup, Scale, Icon, Page, TriberID, RewardIcon, TribeLow, TribeHigh,
          Rate, CommissionLevel, PersonalityLimit, Camera, RecommendType, LevelType, CommissionQuality, Race, BaseTime,
          MinTime, TimeDelay, BrushOutQuestID, CommissionRepatType, RepatTime, DeleteTime, MinWinRate, RewardValue,
          ExpendGold, BaseCityExp, FailCityExp, CityExpFloat, BasePeopleExp, FailPeopleExp, PeopleExpFloat, BaseGold,
          FailGold, GoldFloat, BaseAdventurePoint, FailAdventurePoint, AdventurePointFloat, BaseCampValue,
          FailCampValue, CampValueFloat, BaseReward, FailReward, MinLevel, MaxLevel, StrengthRecommend,
          EquipDestroyProbability, EquipDestroyNum, BasePeopleNum, LabourCommissionPick, LaburCommissionID,
          LaburSpawnType, Postion, LevelUnlockConditionID, ItemId, ItemDes, LaburSpawnNum)
};

// Which adventurers a labour commission accepts.
struct LabourCommissionPick : JSONConfigBase {
  int32_t LabourCommissionCondition{};
  IntList ConditionNum;
  COLUMNS(LabourCommissionCondition, ConditionNum)
};

// The abilities a labour commission needs.
struct LabourCommissionTarget : JSONConfigBase {
  int32_t LabourTargetType{};
  IntList TargetNum;   // pairs of ability and target value
  IntList MaxWinRate;  // by pair
  COLUMNS(LabourTargetType, TargetNum, MaxWinRate)
};

// Win rate of a labour commission by how an adventurer's ability compares with the target.
struct LabourCommissionWinRate : JSONConfigBase {
  int32_t WinRate{}, ColourIndex{}, CommissionShowID{};
  int32_t CapacityDvalue{};  // bound on ability / target, in 1/100000
  std::string SoundFile;
  COLUMNS(CapacityDvalue, WinRate, ColourIndex, CommissionShowID, SoundFile)
};

// Expected-result labels of battle commissions by power comparison.
struct CommissionExpect : JSONConfigBase {
  int32_t StrengthContrast{}, ColourIndex{}, CommissionShowID{};
  std::string Expect, SoundFile;
  COLUMNS(StrengthContrast, ColourIndex, Expect, CommissionShowID, SoundFile)
};

// Numbers of commissions of each kind.
struct CommissionNumControl : JSONConfigBase {
  int32_t TribeNum{}, BattleNum{}, OrderNum{};
  COLUMNS(TribeNum, BattleNum, OrderNum)
};

// Animations and lines of adventurers in the commission detail window.
struct CommissionShow : JSONConfigBase {
  IntList GoToBattleAnimationWeight, BehaviorTalkID, BehaviorTalkWeight, OpenCommissionAnimationWeight;
  TextList GoToBattleAnimation, OpenCommissionAnimation;
  COLUMNS(GoToBattleAnimation, GoToBattleAnimationWeight, BehaviorTalkID, BehaviorTalkWeight, OpenCommissionAnimation,
          OpenCommissionAnimationWeight)
};

// A commission in which a customer orders items.
struct OrderCommission : JSONConfigBase {
  int32_t Page{}, TribeID{}, Condition{}, MinLevel{}, MaxLevel{}, RecommendType{}, DropID{}, CommissionRepatType{};
  int32_t RepatTime{}, DeleteTime{}, CommissionQuality{};
  std::string Icon, Name, Desc;
  IntList Rate, ItemId;
  TextList ItemDes;
  COLUMNS(Icon, Name, Desc, Page, TribeID, Condition, MinLevel, MaxLevel, RecommendType, DropID, CommissionRepatType,
          RepatTime, DeleteTime, CommissionQuality, Rate, ItemId, ItemDes)
};

// Items that orders may ask for.
struct OrderCommissionItem : JSONConfigBase {
  int32_t ItemID{}, Page{}, TribeID{}, MinLevel{}, MaxLevel{}, Rate{}, Experience{}, ExperienceFloat{}, Gold{};
  int32_t GoldFloat{}, CampValue{}, CampValueFloat{};
  IntList NumberLow, NumberHigh;
  COLUMNS(ItemID, Page, TribeID, MinLevel, MaxLevel, Rate, Experience, ExperienceFloat, Gold, GoldFloat, CampValue,
          CampValueFloat, NumberLow, NumberHigh)
};

// Look of an order's customer and of the ordered item in the order window.
struct OrderCommissionShow : JSONConfigBase {
  int32_t AvatarLooksGroup{}, Scale{}, Page{}, TribeID{}, ItemScale{}, DialogRotation{}, OrderItemRotation{};
  std::string YellowDesc;
  IntList Postion, ItemPostion;
  COLUMNS(YellowDesc, AvatarLooksGroup, Scale, Page, TribeID, ItemScale, DialogRotation, OrderItemRotation, Postion,
          ItemPostion)
};

// Commission refresh rules of the commission pages.
struct RefreshTask : JSONConfigBase {
  int32_t Page{}, Power{}, CommissionLevelLow{}, CommissionLevelHigh{}, TotalNumberLow{};
  IntList Rate, CommissionRepatType, RepatTime, LimitTime;
  TextList SpecialNumber, TaskID;
  COLUMNS(Page, Power, CommissionLevelLow, CommissionLevelHigh, TotalNumberLow, Rate, CommissionRepatType, RepatTime,
          SpecialNumber, TaskID, LimitTime)
};

// One row per tribe, a neighbouring people whose friendship the player earns through commissions.
struct Tribe : JSONConfigBase {
  int32_t AvatarLooksGroup{};
  std::string Name, TribeDesc, Icon, Talk;
  IntList UnlockConditions;
  TextList UnlockDesc;
  COLUMNS(Name, TribeDesc, Icon, AvatarLooksGroup, Talk, UnlockConditions, UnlockDesc)
};

// Friendship levels of a tribe and their rewards.
struct TribeReward : JSONConfigBase {
  int32_t TribeID{}, FriendlyLevel{}, FriendlyExp{};
  IntList RewardType, RewardParamA, RewardParamB;
  COLUMNS(TribeID, FriendlyLevel, FriendlyExp, RewardType, RewardParamA, RewardParamB)
};

}  // namespace game::row
