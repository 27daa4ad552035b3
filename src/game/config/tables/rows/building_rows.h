// Buildings, their functions, and production.
#pragma once

#include "game/config/tables/json_config_base.h"

namespace game::row {

// A kind of building, road or decoration.
struct BuildingData : JSONConfigBase {
  int32_t ShowRace{}, Rank{}, NeedObstacle{}, ShowCondition{}, BlockType{}, IsLock{}, InCity{}, CommisionIcon{};
  int32_t CameraDistance{}, MixType{}, TwoMixId{}, FourMixId{}, IsShowInlevelUp{}, PackUp{}, RedFlagType{};
  int32_t Race{};            // -1 for every race
  int32_t SizeX{}, SizeY{};  // cells
  int32_t EditType{};        // 1 building, 2 road, 3 decoration
  int32_t MenuType{};        // the build menu's tab, a BuildingShowType
  std::string IconRes, Name, Desc, LiteModel, JobName, JobDesc, RuleTipsTitle, RuleTipsText, EquipSubType, EquipType;
  COLUMNS(Race, ShowRace, IconRes, Name, Desc, SizeX, SizeY, Rank, EditType, MenuType, NeedObstacle, ShowCondition,
          LiteModel, BlockType, IsLock, InCity, JobName, JobDesc, RuleTipsTitle, RuleTipsText, CommisionIcon,
          CameraDistance, MixType, TwoMixId, FourMixId, EquipSubType, EquipType, IsShowInlevelUp, PackUp, RedFlagType)
};

// One level of a kind of building: its model, functions and look.
struct BuildingLevel : JSONConfigBase {
  int32_t BuidlingID{}, Level{}, WholeProduction{}, SingleProduction{}, LevelUpCondition{}, AddUnitPeopoleExp{};
  int32_t AddExp{}, AddProsperity{}, CommissionRewardType{}, CommissionRewardParameter{};
  int32_t CommissionVolunteerRewardType{}, CommissionVolunteerRewardParameter{}, ProfessionWork{}, ProfessionBuild{};
  int32_t ProfessionUpgrade{}, EntertainmentPoint{}, CanMove{}, LevelCompletedEffectOffsetY{}, FloatUIOffectY{};
  int32_t BuildingArrow{}, BuildingTime{}, TimeReduceIndex{};
  std::string ModelRes;
  IntList ClickEffectOffectYs, RewardItems, RewardNums;
  IntList FunctionTypes;   // BuildingFuncType
  IntList FunctionParams;  // the row that configures each function
  TextList FunctionNames, BackGroundSounds, ClickEffects;
  TextList ClickSounds;  // by part of the day
  COLUMNS(BuidlingID, Level, ModelRes, WholeProduction, SingleProduction, LevelUpCondition, AddUnitPeopoleExp, AddExp,
          AddProsperity, CommissionRewardType, CommissionRewardParameter, CommissionVolunteerRewardType,
          CommissionVolunteerRewardParameter, ProfessionWork, ProfessionBuild, ProfessionUpgrade, EntertainmentPoint,
          CanMove, LevelCompletedEffectOffsetY, FloatUIOffectY, BuildingArrow, BuildingTime, TimeReduceIndex,
          FunctionTypes, FunctionNames, FunctionParams, BackGroundSounds, ClickSounds, ClickEffectOffectYs,
          ClickEffects, RewardItems, RewardNums)
};

// Construction and upgrade cost of one copy of a kind of building at one level.
struct BuildingCost : JSONConfigBase {
  int32_t BuildingID{}, BuildingLevel{};
  int32_t BuildingNum{};   // which copy of the building this prices
  int32_t BuildingTime{};  // seconds
  IntList MaterialIDs, MaterialNums;
  COLUMNS(BuildingID, BuildingLevel, BuildingNum, BuildingTime, MaterialIDs, MaterialNums)
};

// How many buildings of each kind a city level allows. Row 1 is the header: its `Type` lists `BuildingLevel` ids. In
// every other row `Type` has the counts at the same places, -1 for no limit.
struct BuildingNum : JSONConfigBase {
  int32_t Level{};
  IntList Type;
  COLUMNS(Level, Type)
};

// The production or equipment-making function of a building level.
struct BuildingProduct : JSONConfigBase {
  int32_t ProductType{}, OriginProductSlot{}, SlotCostID{}, GoldSpeed{}, MaxGold{}, TimeReduce{}, RiskerExpAdd{};
  int32_t CityExpAdd{};
  IntList RecipeItems;
  COLUMNS(ProductType, OriginProductSlot, SlotCostID, GoldSpeed, MaxGold, TimeReduce, RiskerExpAdd, CityExpAdd,
          RecipeItems)
};

// The shop function of a building level, which makes gold over time.
struct BuildingSale : JSONConfigBase {
  int32_t ProduceItemID{}, BaseNum{}, WorkerAddIndex{}, RiskerExp{};
  int32_t ProduceGoldTime{}, ShowTime{};  // seconds
  int32_t Ability{};                      // RiskerPropertyType
  COLUMNS(Ability, ProduceGoldTime, ProduceItemID, BaseNum, ShowTime, WorkerAddIndex, RiskerExp)
};

// The house function of a building level: rooms, and the rent they bring.
struct BuildingLiveHouse : JSONConfigBase {
  int32_t Level{}, Race{}, RoomProvide{}, HPRestore{}, ProductionRestore{}, BaseGold{};
  int32_t ShowTime{}, ProduceGoldTime{};  // seconds
  COLUMNS(Level, Race, RoomProvide, HPRestore, ProductionRestore, ShowTime, BaseGold, ProduceGoldTime)
};

// The mineral-collection function of a building level.
struct BuildingCollect : JSONConfigBase {
  int32_t OriginAssignSlot{}, SlotCostID{}, AdditionValue{}, WorkerAddIndex{};
  COLUMNS(OriginAssignSlot, SlotCostID, AdditionValue, WorkerAddIndex)
};

// Entertainment settings of buildings.
struct BuildingEntertainment : JSONConfigBase {
  int32_t Type{}, SubType{}, ConditionID{};
  COLUMNS(Type, SubType, ConditionID)
};

// Buildings that a new city starts with, per race.
struct DefaultBuilding : JSONConfigBase {
  int32_t Race{}, BuildingID{}, BuildingLevel{}, Rotate{}, PositionX{}, PositionY{};
  COLUMNS(Race, BuildingID, BuildingLevel, Rotate, PositionX, PositionY)
};

// Price of each further production or collection slot.
struct ProductSlotsCost : JSONConfigBase {
  int32_t SlotCostID{}, Num{}, WholeNum{};
  IntList CostItemIDs, CostItemNums;
  COLUMNS(SlotCostID, Num, WholeNum, CostItemIDs, CostItemNums)
};

// One production recipe: what a building produces, from what, from which level on and how fast.
struct RecipeItem : JSONConfigBase {
  int32_t MinTime{}, ShowLevel{}, Rank{}, RiskerExp{}, ProductExp{}, ClassType{}, ClassLevel{}, UnlockCondition{};
  int32_t WholeProduction{}, CityLevel{}, BuildingID{}, TimeReduceIndex{};
  int32_t RecipeItemID{};  // the product
  int32_t Race{};          // -1 for every race
  int32_t ProductTime{};   // seconds
  std::string RecipeDesc;
  IntList MaterialType, MaterialIDs, MaterialNums;
  COLUMNS(RecipeItemID, Race, MinTime, ShowLevel, Rank, RiskerExp, ProductExp, ClassType, ClassLevel, UnlockCondition,
          WholeProduction, CityLevel, BuildingID, RecipeDesc, ProductTime, TimeReduceIndex, MaterialType, MaterialIDs,
          MaterialNums)
};

// Bonus of an assigned worker's ability on gold capacity and collection, in steps.
struct WorkerAdd : JSONConfigBase {
  int32_t AbilityNum{}, AddNum{};
  int32_t Index{};     // the group of steps
  int32_t AddRatio{};  // 1/100000
  COLUMNS(Index, AbilityNum, AddNum, AddRatio)
};

// Reduction of a work time (construction, upgrade, block unlocking, production) by the assigned adventurer's ability,
// in steps.
struct WorkerTimeReduce : JSONConfigBase {
  int32_t AbilityNum{}, ReduceTime{};
  int32_t Index{};          // the group of steps
  int32_t ReduceRatio{};    // 1/100000
  int32_t MaxReduceTime{};  // the shortest time that may be left, in seconds
  COLUMNS(Index, AbilityNum, ReduceTime, ReduceRatio, MaxReduceTime)
};

// Adventurer experience bonus of sales by city level.
struct SaleExpAdd : JSONConfigBase {
  int32_t CityLevel{};
  IntList RiskerExpAdd;
  COLUMNS(CityLevel, RiskerExpAdd)
};

// The warehouse function of a building level.
struct WareHouseLevel : JSONConfigBase {
  int32_t Level{}, Capacity{};
  COLUMNS(Level, Capacity)
};

// Paid expansions of the warehouse capacity.
struct WareHouseCapacity : JSONConfigBase {
  int32_t AddTimes{}, AddCapacity{};
  IntList MaterialIDs, MaterialNums;
  COLUMNS(AddTimes, AddCapacity, MaterialIDs, MaterialNums)
};

// Gold capacity settings.
struct GoldCapacity : JSONConfigBase {
  int32_t GoldCapacityValue{}, GoldAddition{};
  COLUMNS(GoldCapacityValue, GoldAddition)
};

// The rate at which missing gold is paid for in diamonds: `ToDiamondNum` for each `FromNum`.
struct MoneyExchange : JSONConfigBase {
  int32_t FromID{}, FromNum{}, ToDiamondNum{};
  COLUMNS(FromID, FromNum, ToDiamondNum)
};

// Diamond price of finishing work at once, by remaining time.
struct TimeCostData : JSONConfigBase {
  int32_t CostDiamonds{};
  int32_t Time{};  // seconds
  COLUMNS(Time, CostDiamonds)
};

}  // namespace game::row
