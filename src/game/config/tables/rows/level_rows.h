// Level commissions and exploration.
#pragma once

#include "game/config/tables/json_config_base.h"

namespace game::row {

// A battle at a level point of the map, resolved by a simulated fight.
struct LevelData : JSONConfigBase {
  int32_t Race{}, AvatarLooksGroup{}, Scale{}, Page{}, TriberID{}, RewardIcon{}, TribeLow{}, TribeHigh{}, Rate{};
  int32_t CommissionLevel{}, TimeDelay{}, BrushOutQuestID{}, Camera{}, MonsterRaceType{}, LevelQuality{}, TerrainType{};
  int32_t BaseWinRate{}, MaxWinRate{}, LevelWinRateID{}, BasePeopleNum{}, MinWinRate{}, RewardValue{}, BaseCityExp{};
  int32_t MaxCityExp{}, BaseAdventurePoint{}, FailAdventurePoint{}, AdventurePointFloat{}, FailCityExp{};
  int32_t CityExpFloat{}, BasePeopleExp{}, MaxPeopleExp{}, FailPeoplelExp{}, PeopleExpFloat{}, BaseCampValue{};
  int32_t FailCampValue{}, CampValueFloat{}, ExpendGold{}, RecommendType{}, CommissionRepatType{}, RepatTime{};
  int32_t LevelSpawnID{}, BaseGold{}, MaxGold{}, FailGold{}, GoldFloat{}, BaseReward{}, FailReward{}, MinLevel{};
  int32_t MaxLevel{}, StrengthRecommend{}, EquipDestroyProbability{}, EquipDestroyNum{};
  int32_t BaseTime{}, MinTime{}, DeleteTime{};  // seconds
  std::string Name, Desc, YellowDesc, Icon, PersonalityLimit, LevelType;
  IntList Postion, LevelUnlockConditionID, ItemId, MonsterGroupID, MonsterGroupWeight;
  TextList ItemDes;
  COLUMNS(Race, Name, Desc, YellowDesc, Icon, AvatarLooksGroup, Scale, Page, TriberID, RewardIcon, TribeLow, TribeHigh,
          Rate, DeleteTime, CommissionLevel, TimeDelay, BrushOutQuestID, PersonalityLimit, Camera, LevelType,
          MonsterRaceType, LevelQuality, TerrainType, BaseTime, MinTime, BaseWinRate, MaxWinRate, LevelWinRateID,
          BasePeopleNum, MinWinRate, RewardValue, BaseCityExp, MaxCityExp, BaseAdventurePoint, FailAdventurePoint,
          AdventurePointFloat, FailCityExp, CityExpFloat, BasePeopleExp, MaxPeopleExp, FailPeoplelExp, PeopleExpFloat,
          BaseCampValue, FailCampValue, CampValueFloat, ExpendGold, RecommendType, CommissionRepatType, RepatTime,
          LevelSpawnID, BaseGold, MaxGold, FailGold, GoldFloat, BaseReward, FailReward, MinLevel, MaxLevel,
          StrengthRecommend, EquipDestroyProbability, EquipDestroyNum, Postion, LevelUnlockConditionID, ItemId, ItemDes,
          MonsterGroupID, MonsterGroupWeight)
};

// The steps and caps of each part of a level commission's win rate.
struct LevelWinRate : JSONConfigBase {
  int32_t FightWinRateMax{}, SolveThreatenWinRateMax{}, TerrainWinRateMax{}, RaceWinRateMax{}, ProfessionWinRateMax{};
  int32_t FightUnderWinRateUnit{}, FightUnderWinRateNum{}, FightUpWinRateUnit{}, FightUpWinRateNum{};
  int32_t SolveThreatenWinRateUnit{}, TerrainWinRateUnit{}, RaceWinRateUnit{}, ProfessionWinRateUnit{};
  COLUMNS(FightWinRateMax, SolveThreatenWinRateMax, TerrainWinRateMax, RaceWinRateMax, ProfessionWinRateMax,
          FightUnderWinRateUnit, FightUnderWinRateNum, FightUpWinRateUnit, FightUpWinRateNum, SolveThreatenWinRateUnit,
          TerrainWinRateUnit, RaceWinRateUnit, ProfessionWinRateUnit)
};

// Labels of level win rates in the commission detail window.
struct LevelCommissionWinRate : JSONConfigBase {
  int32_t WinRate{}, ColourIndex{}, CommissionShowID{};
  std::string SoundFile;
  COLUMNS(WinRate, ColourIndex, CommissionShowID, SoundFile)
};

// Experience attenuation of level battles by level difference.
struct LevelBattleAttenuation : JSONConfigBase {
  int32_t LevelDvalue{};
  float ExpAttenuation{};
  COLUMNS(LevelDvalue, ExpAttenuation)
};

// Experience attenuation of collection by level difference.
struct LevelCollectAttenuation : JSONConfigBase {
  int32_t LevelDvalue{};
  float ExpAttenuation{};
  COLUMNS(LevelDvalue, ExpAttenuation)
};

// Threats that level monsters pose and that adventurers' level skills can solve.
struct LevelThreaten : JSONConfigBase {
  int32_t ThreatenTypeID{};
  std::string Name, Desc, Icon;
  COLUMNS(Name, Desc, Icon, ThreatenTypeID)
};

// Groups of level monsters.
struct LevelMonsterGroup : JSONConfigBase {
  IntList MonsterID;
  COLUMNS(MonsterID)
};

// One monster of a level commission as shown in the detail window and fought by the level simulation.
struct LevelMonster : JSONConfigBase {
  int32_t LooksGroupID{}, MonsterFightPower{}, MonsterLevel{}, MonsterID{}, IsBoss{};
  std::string Name, Desc, Icon;
  IntList MonsterThreatenID;
  COLUMNS(Name, Desc, LooksGroupID, Icon, MonsterFightPower, MonsterLevel, MonsterID, IsBoss, MonsterThreatenID)
};

// Level skills: adventurer skills that change the result of level commissions.
struct LevelSkill : JSONConfigBase {
  int32_t SkillType{}, BaseFightPower{}, LevelFightPower{};
  std::string SkillName, Desc, Icon;
  IntList LevelSkillEffectID;
  COLUMNS(SkillName, Desc, Icon, SkillType, BaseFightPower, LevelFightPower, LevelSkillEffectID)
};

// One effect of a level skill.
struct LevelSkillEffect : JSONConfigBase {
  int32_t EffectID{};
  IntList EffectNum;
  COLUMNS(EffectID, EffectNum)
};

// Pools of level skills.
struct LevelSkillPool : JSONConfigBase {
  int32_t SkillNum{};
  IntList SkillID, SkillWeight;
  COLUMNS(SkillNum, SkillID, SkillWeight)
};

// One row per level point placed on a map.
struct LevelSpawn : JSONConfigBase {
  int32_t MapIndex{}, SceneAreaID{}, LevelPointDisappear{};
  std::string Name, Descrption, Resource;
  IntList ShowConditions, UnlockConditions, CompleteConditions, LevelCommision;
  COLUMNS(MapIndex, SceneAreaID, Name, Descrption, Resource, LevelPointDisappear, ShowConditions, UnlockConditions,
          CompleteConditions, LevelCommision)
};

// One row per point of the explore map: its place, commission, rewards and the land it opens.
struct ExplorePointData : JSONConfigBase {
  int32_t Liner{}, Race{}, MapID{}, MapIndex{}, DropPointIndex{}, TitleQuality{}, UnlockType{}, UnlockGameID{};
  int32_t SceneAreaID{}, BuildingPoint{};
  std::string Name, Descrption, BaseNpc, TitleIcon, BuildingID;
  IntList RewardShowType, RewardShowID, RewardShowNum;
  COLUMNS(Liner, Race, MapID, MapIndex, DropPointIndex, Name, Descrption, TitleQuality, BaseNpc, TitleIcon, UnlockType,
          UnlockGameID, SceneAreaID, BuildingID, BuildingPoint, RewardShowType, RewardShowID, RewardShowNum)
};

// Extra points of the treasure map.
struct ExtraPoint : JSONConfigBase {
  int32_t Type{};
  int32_t ShowCondition{};  // -1 for always
  std::string GetDesc, LockedTitle, LockedDesc;
  TextList Params;
  COLUMNS(Type, ShowCondition, GetDesc, LockedTitle, LockedDesc, Params)
};

// Idle rewards of a scene over time.
struct HangProfit : JSONConfigBase {
  int32_t SceneID{}, RewardTime{};
  IntList RewardType, RewardParamA, RewardParamB;
  COLUMNS(SceneID, RewardTime, RewardType, RewardParamA, RewardParamB)
};

}  // namespace game::row
