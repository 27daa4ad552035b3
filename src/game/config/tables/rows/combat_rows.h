// Monsters, NPCs, skills and buffs.
#pragma once

#include "game/config/tables/json_config_base.h"

namespace game::row {

// One row per kind of monster of the castle land and of level battles.
struct Monster : JSONConfigBase {
  int32_t Level{}, LooksGroupID{}, IsBoss{}, BaseExp{}, ExpShareRate{}, MonsterFightPower{}, MonsterRace{};
  int32_t AttackInterval{}, HP{}, MP{}, PhysicsAtk{}, MagicAtk{}, PhysicsDef{}, MagicDef{}, CritRate{}, MissRate{};
  int32_t ProfessinID{}, Str{}, Agi{}, Mag{}, Sta{}, Men{}, Luk{}, MoveSpeed{}, DropsGroupID{}, NormalSkillID{};
  int32_t EquipDestroyProbability{}, EquipDestroyNum{}, IsNpc{};
  std::string Name, Desc, Icon, AIFile, DeathSkill;
  IntList MonsterSkill;
  TextList BehaviorTalk;
  COLUMNS(Level, Name, Desc, LooksGroupID, Icon, IsBoss, BaseExp, ExpShareRate, MonsterFightPower, MonsterRace,
          AttackInterval, HP, MP, PhysicsAtk, MagicAtk, PhysicsDef, MagicDef, CritRate, MissRate, ProfessinID, Str, Agi,
          Mag, Sta, Men, Luk, MoveSpeed, DropsGroupID, AIFile, NormalSkillID, EquipDestroyProbability, EquipDestroyNum,
          IsNpc, DeathSkill, MonsterSkill, BehaviorTalk)
};

// Groups of monsters that commissions and spawns refer to.
struct MonsterGroup : JSONConfigBase {
  IntList MonsterID, MonsterNumber;
  COLUMNS(MonsterID, MonsterNumber)
};

// One row per monster spawn point of a map.
struct MonsterSpawn : JSONConfigBase {
  int32_t Race{}, MapDataId{}, AssemblyPoint{}, MapIndex{}, SceneArea{}, MinLv{}, MaxLv{}, SpawnCD{};
  std::string Name, Descrption;
  IntList MonsterGroup, SpawnWeight, MonsterGroupCD, MonsterStanceType, MonsterStanceNums;
  COLUMNS(Race, MapDataId, AssemblyPoint, MapIndex, Name, Descrption, SceneArea, MinLv, MaxLv, SpawnCD, MonsterGroup,
          SpawnWeight, MonsterGroupCD, MonsterStanceType, MonsterStanceNums)
};

// One row per NPC (non-player character) of the castle and the maps, also pets.
struct NpcBase : JSONConfigBase {
  int32_t Level{}, LooksGroupID{}, Sex{}, CameraDistance{}, CameraConfig{};
  float UIoffset{};
  std::string Name, Desc, DefaultTalk, Animation, AITree;
  IntList Function;
  COLUMNS(Level, Name, Desc, LooksGroupID, Sex, DefaultTalk, Animation, UIoffset, AITree, CameraDistance, CameraConfig,
          Function)
};

// One function that an NPC offers (a quest, a dialog and the like).
struct NPCFunction : JSONConfigBase {
  int32_t FunctionType{};
  IntList Param;
  COLUMNS(FunctionType, Param)
};

// One placement of an NPC on a map.
struct NpcSpawn : JSONConfigBase {
  int32_t Type{}, X{}, Z{}, Zone{}, MapIndex{}, MinLv{}, MaxLv{}, SpawnCD{};
  float Rotation{};
  std::string Name, Descrption;
  COLUMNS(Type, X, Z, Zone, Rotation, MapIndex, Name, Descrption, MinLv, MaxLv, SpawnCD)
};

// Conditions under which NPCs appear.
struct NpcSpawnCondition : JSONConfigBase {
  int32_t NPCID{}, SpawnID{};
  IntList Condition, RemoveCondition;
  COLUMNS(NPCID, SpawnID, Condition, RemoveCondition)
};

// Model of story NPCs.
struct Npc : JSONConfigBase {
  int32_t AvatarGroup{};
  std::string ModelID, Name;
  COLUMNS(AvatarGroup, ModelID, Name)
};

// Simple units (targets and props with HP) created in the castle simulation.
struct UnitData : JSONConfigBase {
  int32_t CanBeTarget{}, Level{}, HP{}, MP{}, ModelID{};
  std::string Name, AIFile;
  COLUMNS(Name, CanBeTarget, Level, HP, MP, AIFile, ModelID)
};

// One row per fighting skill of adventurers and monsters.
struct Skill : JSONConfigBase {
  int32_t LevelSkill{}, SkillQuality{}, SkillConsumeType{}, SkillConsume{}, SkillType{}, SkillAreaType{}, SkillTarget{};
  int32_t BaseFightPower{}, LevelFightPower{};
  int32_t SkillDistance{};  // hundredths of a scene unit
  int32_t SkillCoolDown{};  // milliseconds
  std::string SkillName, SkillDesc, SkillEffectWord, SkillYellowWord, SkillIcon;
  std::string SkillResources;  // magic key
  IntList TriggerConditionId, SkillEffect;
  COLUMNS(LevelSkill, SkillName, SkillDesc, SkillEffectWord, SkillYellowWord, SkillResources, SkillQuality, SkillIcon,
          SkillConsumeType, SkillConsume, SkillDistance, SkillCoolDown, SkillType, SkillAreaType, SkillTarget,
          BaseFightPower, LevelFightPower, TriggerConditionId, SkillEffect)
};

// One effect applied by a skill or buff.
struct SkillEffectGroup : JSONConfigBase {
  int32_t EffectTypeID{};
  IntList EffectNum;
  COLUMNS(EffectTypeID, EffectNum)
};

// One row per buff or debuff.
struct SkillBuff : JSONConfigBase {
  int32_t BuffType{}, BuffDispel{}, BuffDeadDisappear{}, TakeEffectDurtionTime{};
  int32_t TakeEffectTime{};  // milliseconds between effects
  std::string BuffEffectDesc;
  std::string BuffResources;  // magic key
  IntList EffecfGroupID, BuffDisappearCondition, DisappearNum;
  COLUMNS(BuffEffectDesc, BuffResources, BuffType, BuffDispel, BuffDeadDisappear, TakeEffectDurtionTime, TakeEffectTime,
          EffecfGroupID, BuffDisappearCondition, DisappearNum)
};

// Buff logic descriptions.
struct BuffLogic : JSONConfigBase {
  int32_t DescID{}, AcceptParameter{}, Icon{}, IsAdd{};
  std::string Name;
  COLUMNS(Name, DescID, AcceptParameter, Icon, IsAdd)
};

// Conditions that release a skill automatically.
struct TriggerCondition : JSONConfigBase {
  int32_t TriggerConditionType{}, TimeClean{}, TriggerProbability{};
  IntList ConditionNum;
  COLUMNS(TriggerConditionType, TimeClean, TriggerProbability, ConditionNum)
};

// Pools of skills that a profession can learn.
struct SkillPool : JSONConfigBase {
  int32_t SkillNum{};
  IntList SkillID, SkillWeight;
  COLUMNS(SkillNum, SkillID, SkillWeight)
};

// Skills by profession.
struct ProfessionSkill : JSONConfigBase {
  IntList Profession;
  COLUMNS(Profession)
};

// Skills gained by a job change.
struct TransferGetSkill : JSONConfigBase {
  int32_t FixedSkillID{}, SkillPoolID{};
  COLUMNS(FixedSkillID, SkillPoolID)
};

}  // namespace game::row
