// City levels, land and collection.
#pragma once

#include "game/config/tables/json_config_base.h"

namespace game::row {

// Food quality of items that are food.
struct Food : JSONConfigBase {
  int32_t FoodLevel{}, FoodPoint{};
  std::string QualityDesc;
  COLUMNS(QualityDesc, FoodLevel, FoodPoint)
};

// Ranges by which the city info window judges the food supply.
struct FoodNumJudge : JSONConfigBase {
  int32_t ShowIcon{}, RangeMax{}, Type{};
  std::string JudgeKey, JudgeTipsTitle, JudgeTipsText;
  COLUMNS(ShowIcon, RangeMax, Type, JudgeKey, JudgeTipsTitle, JudgeTipsText)
};

// One row per city level and race.
struct CityLevel : JSONConfigBase {
  int32_t Level{}, Race{}, CommissionRewardValue{}, Exp{}, WorkerLimit{}, RecruitRefreshTime{}, CommissionLimit{};
  int32_t LevelUPRewardMoney{};
  std::string Name;
  IntList LevelUPRewardItem, LevelUPRewardItemNumber, RewardRecipeItems, FunctionPreviewID;
  COLUMNS(Name, Level, Race, CommissionRewardValue, Exp, WorkerLimit, RecruitRefreshTime, CommissionLimit,
          LevelUPRewardMoney, LevelUPRewardItem, LevelUPRewardItemNumber, RewardRecipeItems, FunctionPreviewID)
};

// Money settings by city level.
struct CityLevelMoney : JSONConfigBase {
  int32_t CityLevel{};
  IntList MoneySpeed;
  COLUMNS(CityLevel, MoneySpeed)
};

// One row per city promotion grade: its look, conditions and rewards.
struct CityPromote : JSONConfigBase {
  int32_t Level{}, NextLevel{};
  std::string Name, ModelRes, Animation, CityIconRes;
  IntList Unlockcondition, RewardType, RewardParamA, RewardParamB;
  TextList Icon, Desc, IconRes, RewardName, RewardDesc;
  COLUMNS(Name, ModelRes, Animation, CityIconRes, Level, NextLevel, Unlockcondition, Icon, Desc, RewardType,
          RewardParamA, RewardParamB, IconRes, RewardName, RewardDesc)
};

// One row per unlockable block of land; a block's configuration ID selects its row.
struct UnlockBlock : JSONConfigBase {
  int32_t WholeProduction{}, SingleProduction{}, AddUnitPeopoleExp{}, RewardDrop{}, DependBlock{}, AddCityExp{}, Race{};
  int32_t TimeReduceIndex{};
  int32_t UnlockTime{};  // seconds
  std::string RewardShow;
  IntList CostItemIDs, CostItemNums, UnlockCondition;
  COLUMNS(WholeProduction, SingleProduction, AddUnitPeopoleExp, RewardShow, RewardDrop, DependBlock, AddCityExp, Race,
          TimeReduceIndex, UnlockTime, CostItemIDs, CostItemNums, UnlockCondition)
};

// One row per kind of collection point in the castle's land.
struct GatherPoint : JSONConfigBase {
  int32_t SceneArea{}, GatherTimes{}, GatherDistance{}, GatherExp{}, GatherSpeed{}, GatherProductionCost{};
  int32_t LevelRequire{}, ProfessionRequire{}, Drops{};
  std::string Name, Desc, ModelRes, CollectionIcons, SelectEffect, StayEffect;
  COLUMNS(Name, Desc, SceneArea, ModelRes, CollectionIcons, GatherTimes, GatherDistance, GatherExp, GatherSpeed,
          GatherProductionCost, LevelRequire, ProfessionRequire, Drops, SelectEffect, StayEffect)
};

// Spawn settings of collection points per map.
struct GatherSpawn : JSONConfigBase {
  int32_t Race{}, MapIndex{}, SceneArea{}, MinLv{}, MaxLv{}, SpawnCD{};
  std::string Name, Descrption;
  IntList GatherGroup, SpawnWeight, GatherGroupCD;
  COLUMNS(Race, MapIndex, Name, SceneArea, Descrption, MinLv, MaxLv, SpawnCD, GatherGroup, SpawnWeight, GatherGroupCD)
};

// One row per mineral mountain of a map.
struct MineralMountain : JSONConfigBase {
  int32_t SpawnData{}, MapID{};
  std::string Name, Icon, Desc, ModelRes;
  IntList MineralPointID, UnlockConditions;
  COLUMNS(Name, Icon, Desc, ModelRes, SpawnData, MapID, MineralPointID, UnlockConditions)
};

// One row per mineral that a mountain yields.
struct MineralPoint : JSONConfigBase {
  int32_t MineralID{}, CarreId{}, Ability{}, ProduceSpeed{}, WorkerAddIndex{}, RiskerExp{};
  int32_t ProductionTime{};  // seconds
  std::string Name, Desc, ClickMusicRes, Icon, SelectIcon;
  COLUMNS(MineralID, CarreId, Ability, ProductionTime, ProduceSpeed, Name, Desc, ClickMusicRes, Icon, SelectIcon,
          WorkerAddIndex, RiskerExp)
};

// Animations and talk shown while adventurers collect, by the number of free slots.
struct CollectShow : JSONConfigBase {
  int32_t RemainSolt{};
  IntList AssignCollectAnimationWeight, BehaviorTalkID, BehaviorTalkWeight, StartCollectAnimationWeight;
  TextList AssignCollectAnimation, StartCollectAnimation;
  COLUMNS(RemainSolt, AssignCollectAnimation, AssignCollectAnimationWeight, BehaviorTalkID, BehaviorTalkWeight,
          StartCollectAnimation, StartCollectAnimationWeight)
};

}  // namespace game::row
