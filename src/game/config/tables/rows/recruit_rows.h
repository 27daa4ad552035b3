// Names, summoning, events and talk of adventurers.
#pragma once

#include "game/config/tables/json_config_base.h"

namespace game::row {

// Name parts of adventurers.
struct PeopleName : JSONConfigBase {
  int32_t NameParam{}, Race{}, Sex{}, Type{};
  std::string Desc;
  COLUMNS(Desc, NameParam, Race, Sex, Type)
};

// Preset adventurers (partners offered at character creation and fixed summon results).
struct DefaultPeople : JSONConfigBase {
  int32_t PeopleBaseGenerateId{}, FirstNameId{}, LastNameId{}, RaceId{}, Sex{}, Partner{}, IsClap{};
  COLUMNS(PeopleBaseGenerateId, FirstNameId, LastNameId, RaceId, Sex, Partner, IsClap)
};

// Recruitment groups of the adventurer shop.
struct PeopleRecruit : JSONConfigBase {
  int32_t Race{}, RecruitType{}, RecruitGroupID{}, Price{}, RecruitGroupChance{};
  IntList RecruitTemplate, RecruitTemplateChance;
  COLUMNS(Race, RecruitType, RecruitGroupID, Price, RecruitGroupChance, RecruitTemplate, RecruitTemplateChance)
};

// One row per summoning prize pool (each played on a zither): look, price and contents.
struct PeopleRecruitPay : JSONConfigBase {
  int32_t Race{}, ConditionId{}, FreeCD{}, ItemRequireSingle{}, ParamSingle{}, ItemRequireMulti{}, ParamMulti{};
  std::string Name, Desc, Icon, Model, SoundEvent;
  IntList RecruitGroup, RecruitWeight, Drops, DropsWeight, RecruitGroupLeast, RecruitLeastWeight, DropsLeast;
  IntList DropsLeastWeight;
  COLUMNS(Race, Name, Desc, ConditionId, Icon, Model, SoundEvent, FreeCD, ItemRequireSingle, ParamSingle,
          ItemRequireMulti, ParamMulti, RecruitGroup, RecruitWeight, Drops, DropsWeight, RecruitGroupLeast,
          RecruitLeastWeight, DropsLeast, DropsLeastWeight)
};

// Prices of refreshing the adventurer shop.
struct PeopleRecruitRenovate : JSONConfigBase {
  IntList RenovateItem, RenovateNumCost;
  COLUMNS(RenovateItem, RenovateNumCost)
};

// Lines of the summon rate display.
struct SummonDisplay : JSONConfigBase {
  std::string Name, Rate;
  COLUMNS(Name, Rate)
};

// Events in which an adventurer talks to the player with answer options.
struct RiskerEvent : JSONConfigBase {
  int32_t EventPriority{}, ClientDelete{}, ShowReward{}, Speaker{}, EventCD{};
  std::string Name, Desc, EventAnimation, EventSmallIcon, Scene, PlayerDesc;
  IntList OptionRecent, EventLogicIDA, EventLogicIDB, EventLogicIDC, OptionItemOneId, OptionItemOneCount;
  IntList OptionItemTwoId, OptionItemTwoCount;
  TextList OptionDesc, OptionIcon, OptionSpeak, OptionAnswer, Animation, OptionBtnDesc;
  COLUMNS(Name, Desc, EventAnimation, EventSmallIcon, EventPriority, ClientDelete, Scene, ShowReward, Speaker,
          PlayerDesc, EventCD, OptionDesc, OptionIcon, OptionSpeak, OptionAnswer, Animation, OptionRecent,
          EventLogicIDA, EventLogicIDB, EventLogicIDC, OptionBtnDesc, OptionItemOneId, OptionItemOneCount,
          OptionItemTwoId, OptionItemTwoCount)
};

// Effects of an event answer.
struct RiskerEventLogic : JSONConfigBase {
  std::string Logic, SuccessTips;
  IntList Param;
  COLUMNS(Logic, SuccessTips, Param)
};

// Satisfaction ranges of the city info window.
struct RiskerJudge : JSONConfigBase {
  int32_t BgImage{};
  std::string SatisfyDegreeRange, DescTitle, DescText;
  TextList Key;
  COLUMNS(SatisfyDegreeRange, DescTitle, DescText, BgImage, Key)
};

// How each adventurer state is shown in lists and on the sheet.
struct RiskerUIStatus : JSONConfigBase {
  int32_t Status{};
  std::string Name, Desc, Icon, Animation, BubbleInList, BubbleInInfo;
  COLUMNS(Name, Desc, Icon, Status, Animation, BubbleInList, BubbleInInfo)
};

// Lines that adventurers say, one per personality.
struct BehaviorTalk : JSONConfigBase {
  TextList Personality;  // text keys, by personality - 1
  COLUMNS(Personality)
};

// Animations that adventurers play, one set per personality.
struct BehaviorAni : JSONConfigBase {
  TextList Personality;  // "1|animation" or "2|magic key"
  COLUMNS(Personality)
};

// Texts of recent-activity entries.
struct RecentInfo : JSONConfigBase {
  int32_t RecentRiskerInfo{}, RecentRiskerSelect{}, RecentBuildingInfo{};
  COLUMNS(RecentRiskerInfo, RecentRiskerSelect, RecentBuildingInfo)
};

// Random names offered by the requisition window.
struct AssociationName : JSONConfigBase {
  std::string Male, Female;
  COLUMNS(Male, Female)
};

}  // namespace game::row
