// What an adventurer is made of: abilities, professions, levels and traits.
#pragma once

#include "game/config/tables/json_config_base.h"

namespace game::row {

// A template from which adventurers are generated: the base and spread of each ability, pools, profession and look.
struct PeopleBaseGenerate : JSONConfigBase {
  // Thirteen abilities, from Str to Cook, each have a base, a lower and an upper spread column. A
  // new ability needs those three here, a GrowPoint and a BaseExpand in PeopleCareer, and a
  // GrowthPlus and a BasePlus in PeopleQuality. The empty braces matter: the reader does not
  // report a column that the JSON leaves out, so the member simply keeps its 0.
  int32_t StrBase{}, StrFloatMin{}, StrFloatMax{}, AgiBase{}, AgiFloatMin{}, AgiFloatMax{}, MagBase{}, MagFloatMin{};
  int32_t MagFloatMax{}, MenBase{}, MenFloatMin{}, MenFloatMax{}, StaBase{}, StaFloatMin{}, StaFloatMax{}, LukBase{};
  int32_t LukFloatMin{}, LukFloatMax{}, BuildBase{}, BuildFloatMin{}, BuildFloatMax{}, MakeBase{}, MakeFloatMin{};
  int32_t MakeFloatMax{}, GoldBase{}, GoldFloatMin{}, GoldFloatMax{}, FarmBase{}, FarmFloatMin{}, FarmFloatMax{};
  int32_t CollectionBase{}, CollectionFloatMin{}, CollectionFloatMax{}, LuckEventBase{}, LuckEventFloatMin{};
  int32_t LuckEventFloatMax{}, CookBase{}, CookFloatMin{}, CookFloatMax{}, SkillPoolID{}, LevelSkillPoolID{};
  // A 0 in any of these can mean either that the data says 0 or that the key is absent, since the
  // reader keeps no trace of the difference in the row.
  int32_t PersonalityPoolID{}, ProfessionID{}, Quality{}, Exterior{}, ExtraNeed{}, isRemove{}, PeopleWithStories{};
  std::string RiskerDes;
  // The reader looks for each key just after the last column it matched, so listing the columns in
  // the order of the data keeps loading quick. Another order still loads correctly, with longer
  // searches.
  COLUMNS(StrBase, StrFloatMin, StrFloatMax, AgiBase, AgiFloatMin, AgiFloatMax, MagBase, MagFloatMin, MagFloatMax,
          MenBase, MenFloatMin, MenFloatMax, StaBase, StaFloatMin, StaFloatMax, LukBase, LukFloatMin, LukFloatMax,
          BuildBase, BuildFloatMin, BuildFloatMax, MakeBase, MakeFloatMin, MakeFloatMax, GoldBase, GoldFloatMin,
          GoldFloatMax, FarmBase, FarmFloatMin, FarmFloatMax, CollectionBase, CollectionFloatMin, CollectionFloatMax,
          LuckEventBase, LuckEventFloatMin, LuckEventFloatMax, CookBase, CookFloatMin, CookFloatMax, SkillPoolID,
          LevelSkillPoolID, PersonalityPoolID, ProfessionID, Quality, Exterior, ExtraNeed, isRemove, PeopleWithStories,
          RiskerDes)
};

// Growth of each ability per level for one career and career level.
struct PeopleCareer : JSONConfigBase {
  // `Career` and `CareerLevel` are ordinary columns. TableStore indexes rows by ID alone and does
  // not check that a pair occurs only once, so finding the row of a pair by these columns means
  // going through the table's rows.
  int32_t Career{}, CareerLevel{}, BaseAttackTime{}, StrGrowPoint{}, AgiGrowPoint{}, MagGrowPoint{}, MenGrowPoint{};
  int32_t StaGrowPoint{}, LukGrowPoint{}, BuildGrowPoint{}, MakeGrowPoint{}, GoldGrowPoint{}, FarmGrowPoint{};
  int32_t CollectionGrowPoint{}, LuckEventGrowPoint{}, CookGrowPoint{}, StrBaseExpand{}, AgiBaseExpand{};
  int32_t MagBaseExpand{}, MenBaseExpand{}, StaBaseExpand{}, LukBaseExpand{}, BuildBaseExpand{}, MakeBaseExpand{};
  int32_t GoldBaseExpand{}, FarmBaseExpand{}, CollectionBaseExpand{}, LuckEventBaseExpand{}, CookBaseExpand{};
  int32_t HPRestore{};
  COLUMNS(Career, CareerLevel, BaseAttackTime, StrGrowPoint, AgiGrowPoint, MagGrowPoint, MenGrowPoint, StaGrowPoint,
          LukGrowPoint, BuildGrowPoint, MakeGrowPoint, GoldGrowPoint, FarmGrowPoint, CollectionGrowPoint,
          LuckEventGrowPoint, CookGrowPoint, StrBaseExpand, AgiBaseExpand, MagBaseExpand, MenBaseExpand, StaBaseExpand,
          LukBaseExpand, BuildBaseExpand, MakeBaseExpand, GoldBaseExpand, FarmBaseExpand, CollectionBaseExpand,
          LuckEventBaseExpand, CookBaseExpand, HPRestore)
};

// Ability bonuses by adventurer quality.
struct PeopleQuality : JSONConfigBase {
  // The quality is held in this column, apart from the row's ID, and nothing in loading makes the
  // two agree. The growth and base bonuses come in two blocks, first for Str to Luk and then for
  // Build to Cook, so a change to one ability touches both halves of its block.
  int32_t PeopleQualityLevel{}, StrQualityGrowthPlus{}, AgiQualityGrowthPlus{}, MagQualityGrowthPlus{};
  int32_t MenQualityGrowthPlus{}, StaQualityGrowthPlus{}, LukQualityGrowthPlus{}, StrQualityBasePlus{};
  int32_t AgiQualityBasePlus{}, MagQualityBasePlus{}, MenQualityBasePlus{}, StaQualityBasePlus{}, LukQualityBasePlus{};
  int32_t BuildQualityGrowthPlus{}, MakeQualityGrowthPlus{}, GoldQualityGrowthPlus{}, FarmQualityGrowthPlus{};
  int32_t CollectionQualityGrowthPlus{}, LuckEventQualityGrowthPlus{}, CookQualityGrowthPlus{}, BuildQualityBasePlus{};
  int32_t MakeQualityBasePlus{}, GoldQualityBasePlus{}, FarmQualityBasePlus{}, CollectionQualityBasePlus{};
  int32_t LuckEventQualityBasePlus{}, CookQualityBasePlus{};
  COLUMNS(PeopleQualityLevel, StrQualityGrowthPlus, AgiQualityGrowthPlus, MagQualityGrowthPlus, MenQualityGrowthPlus,
          StaQualityGrowthPlus, LukQualityGrowthPlus, StrQualityBasePlus, AgiQualityBasePlus, MagQualityBasePlus,
          MenQualityBasePlus, StaQualityBasePlus, LukQualityBasePlus, BuildQualityGrowthPlus, MakeQualityGrowthPlus,
          GoldQualityGrowthPlus, FarmQualityGrowthPlus, CollectionQualityGrowthPlus, LuckEventQualityGrowthPlus,
          CookQualityGrowthPlus, BuildQualityBasePlus, MakeQualityBasePlus, GoldQualityBasePlus, FarmQualityBasePlus,
          CollectionQualityBasePlus, LuckEventQualityBasePlus, CookQualityBasePlus)
};

// How much of each primary ability goes into a derived property, in 1/100000. The id is the career.
struct PeopleProfessionBattle : JSONConfigBase {
  // With 50000 in `PhysicalAttackStrength`, 200 strength contributes 200 * 50000 / 100000 = 100
  // physical attack. Multiplying first keeps the fraction in integer arithmetic, but the product
  // can outgrow 32 bits: 50000 * 50000 already does.
  int32_t PhysicalAttackStrength{}, PhysicalAttackAgility{}, MagicAttackMagic{}, MagiPointMagci{};
  int32_t PhysicalDefenseVolition{}, MagicDefenseVolition{}, HealthPointCorporeity{}, CritLuck{}, Dodgeluck{};
  int32_t BuildCapacityStrength{}, MakeCapacityStrength{}, GoldCapacityMagic{}, FarmCapacityVolition{};
  int32_t CollectionCapacityCorporeity{}, LuckCapacityCorporeity{};
  // Index 0 is the share of agility and index 1 that of mind, whatever the member's name says. A
  // key missing from the data leaves the list empty, so check its size before indexing.
  IntList CookCapacityCorporeity;  // of agility, of mind
  // Keys are compared letter for letter, capitals included, so the data must use `MagiPointMagci`
  // and `Dodgeluck` exactly as here. Any other spelling is passed over as an unknown key and the
  // member stays 0.
  COLUMNS(PhysicalAttackStrength, PhysicalAttackAgility, MagicAttackMagic, MagiPointMagci, PhysicalDefenseVolition,
          MagicDefenseVolition, HealthPointCorporeity, CritLuck, Dodgeluck, BuildCapacityStrength, MakeCapacityStrength,
          GoldCapacityMagic, FarmCapacityVolition, CollectionCapacityCorporeity, LuckCapacityCorporeity,
          CookCapacityCorporeity)
};

// The weight of each derived property in a profession's power, in 1/100000.
struct FightPower : JSONConfigBase {
  // Here the profession is a column, while PeopleProfessionBattle uses its row ID for the career,
  // so the two tables are not looked up in the same way. A weight of 20000 turns 300 points of a
  // property into 300 * 20000 / 100000 = 60 power.
  int32_t ProfessionID{}, PhysicalAttackFightingPower{}, MagicAttackFightingPower{}, PhysicalDefenseFightingPower{};
  int32_t MagicDefenseFightingPower{}, HealthPointFightingPower{}, MagiPointFightingPower{}, CritFightingPower{};
  int32_t DodgeFightingPower{}, BuildCapacityFightingPower{}, MakeCapacityFightingPower{}, GoldCapacityFightingPower{};
  int32_t FarmCapacityFightingPower{}, CollectionCapacityFightingPower{}, LuckCapacityFightingPower{};
  int32_t CookCapacityFightingPower{};
  COLUMNS(ProfessionID, PhysicalAttackFightingPower, MagicAttackFightingPower, PhysicalDefenseFightingPower,
          MagicDefenseFightingPower, HealthPointFightingPower, MagiPointFightingPower, CritFightingPower,
          DodgeFightingPower, BuildCapacityFightingPower, MakeCapacityFightingPower, GoldCapacityFightingPower,
          FarmCapacityFightingPower, CollectionCapacityFightingPower, LuckCapacityFightingPower,
          CookCapacityFightingPower)
};

// One row per profession (job).
struct PeopleProfession : JSONConfigBase {
  int32_t ProfessionTypeID{}, LocationNumber{}, SkillPool{}, FixedSkill{}, NormalSkillID{}, MagDefenceNum{};
  int32_t PhyDefenceNum{};
  int32_t ProfessionType{};  // RiskerCarrerType
  // Because 0 is also the default, a row without this key counts as a magic attacker.
  int32_t MagOrPhy{};        // 0 attacks with magic, 1 physically
  std::string ProfessionName, ProfessionDesc, AIFile, Icon;
  COLUMNS(ProfessionTypeID, LocationNumber, ProfessionName, ProfessionDesc, SkillPool, FixedSkill, NormalSkillID,
          AIFile, Icon, ProfessionType, MagOrPhy, MagDefenceNum, PhyDefenceNum)
};

// One node of the profession tree per race: a profession, how it is unlocked and reached, and what follows it.
struct PeopleTransition : JSONConfigBase {
  // A profession may have a node for several races, so `ProfessionID` alone does not pick out a
  // row; `Race` is needed too.
  int32_t ProfessionID{}, Stage{}, Race{}, EquipGroupID{}, ModelMale{}, Tutor{};
  std::string EntranceAni, UnlockConditionDesc;
  // Each list is read by itself, and loading compares neither their lengths nor checks that the
  // ids in them exist. Code that walks two of them by a common index, such as `MaterialIDs` with
  // `MaterialNums`, has to stay within the shorter one.
  IntList Unlockcondition, Transitioncondition, MaterialIDs, MaterialNums, NextTransition, ItemID, Num;
  TextList LeisureAni, UnlockIcon, UnlockDesc, TransitioIcon, ConditionDesc, linkPos, TeacherAni, TeacherTalk;
  TextList StudentAni, StudentTalk;
  COLUMNS(ProfessionID, Stage, Race, EquipGroupID, ModelMale, EntranceAni, UnlockConditionDesc, Tutor, LeisureAni,
          Unlockcondition, UnlockIcon, UnlockDesc, Transitioncondition, TransitioIcon, ConditionDesc, MaterialIDs,
          MaterialNums, NextTransition, linkPos, ItemID, Num, TeacherAni, TeacherTalk, StudentAni, StudentTalk)
};

// One row per adventurer level.
struct PeopleLevel : JSONConfigBase {
  int32_t Level{}, ExpBase{};
  // Quality 1 is at index 0 and quality 3 at index 2. Quality 0 would give index -1, so the
  // quality must be at least 1 and no greater than the size of the list.
  IntList QualityExp;  // by quality - 1
  COLUMNS(Level, ExpBase, QualityExp)
};

// Moods that an adventurer can be in, with their duration.
struct PeopleFeeling : JSONConfigBase {
  // `Name` and `DescID` are numbers here but strings in PeoplePersonality, so code for one table
  // cannot be copied to the other unchanged.
  int32_t Name{}, DescID{};
  // A mood of a minute and a half has 90 here.
  int32_t Time{};  // seconds
  std::string Icon;
  IntList BuffLogic, BuffLogicParameter;
  COLUMNS(Name, DescID, Icon, Time, BuffLogic, BuffLogicParameter)
};

// Food needs by adventurer level.
struct PeopleNeed : JSONConfigBase {
  int32_t Level{}, FoodLevel{};
  COLUMNS(Level, FoodLevel)
};

// One row per personality trait.
struct PeoplePersonality : JSONConfigBase {
  int32_t Icon{}, Mutex{}, PersonalityCombine{};
  std::string Name, DescID;
  IntList Combine;
  COLUMNS(Icon, Name, DescID, Mutex, PersonalityCombine, Combine)
};

// Pools from which personalities are drawn.
struct PeoplePersonalityPool : JSONConfigBase {
  int32_t PersonalityNum{};
  // The reader accepts lists of different lengths, so a draw that pairs ids with weights by index
  // must not run past the end of either.
  IntList PersonalityID, PersonalityWeight;
  COLUMNS(PersonalityNum, PersonalityID, PersonalityWeight)
};

// Experience gain rates of adventurers.
struct RikserGetExp : JSONConfigBase {
  // The struct's name has to match its entry in FOR_EACH_ROW_TYPE, odd spelling included.
  // Otherwise rows_fwd.h declares a different type that is never completed by this definition.
  int32_t Type{}, Param{}, RiskerLevel{}, ExpSpeed{};
  COLUMNS(Type, Param, RiskerLevel, ExpSpeed)
};

}  // namespace game::row
