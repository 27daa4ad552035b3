// The game's tuning.
#pragma once

#include "game/config/tables/json_config_base.h"

namespace game::row {

// The tuning constants. The table has this one row. Lists and positions are texts, split at "|".
struct ConstantValue : JSONConfigBase {
  // The braces start each number at zero. Without them a row created as a plain local variable
  // would hold indeterminate values until it is filled. A zero read from here therefore has two
  // possible sources, the table itself or a field that was not filled, so check for it before
  // using a constant as a divisor.
  int32_t COIN_TO_GOLD{}, COIN_TO_TIME{}, RISKER_EVENT_PER_HOUR{}, PROPERTY_TOTAL_MAXVALUE{}, HUNGER_VALUE_MAX{};
  int32_t UNIVERSAL_ATTACK_RANGE{}, EAT_FOOD_TICK{}, RISKER_DEAD_RESTORE_HP_RATE{}, WEAR_BAD_QUIP{}, WEAR_WELL_QUIP{};
  int32_t DURABILITY_TICK{}, DURABILITY_DECLINE{}, DURABILITY_DECLINE_EQUIP{}, DEFAULT_GOLD{}, DEFAULT_DIAMOND{};
  int32_t HUNGER_VALUE_MIN{}, HUNGER_CHECKCYCLE{}, HUNGER_VALUE_ONEFOOD{}, TIP_MAX_COUNT{}, WAREHOUSE_TEMPORARY{};
  int32_t VISIT_REWARD_MAXNUM{}, VISIT_REWARD_SINGLENUM{}, SELF_REWARD_MAXNUM{}, SELF_REWARD_SINGLENUM{};
  int32_t SELF_REWARD_TIME{}, BUILDING_SELL_GOLDNUM{}, LiveHouse_CDRESTORE{}, DURABILITY_WEAPON{}, DURABILITY_EQUIP{};
  int32_t DEAD_DURABILITY{}, BeginerGuideEnable{}, BeginerGuideStarID{}, Happiness_Ent_Limit{}, Happiness_Work_Limit{};
  int32_t Happiness_Down_Speed{}, Happiness_Down_CD{}, Friend_MaxNum{}, CommissionWinningLimit{};
  int32_t WinRateValueParameter{}, RewardValueParameter{}, MonsterStance{}, RemoveResistCondition{}, ItemID_CityExp{};
  int32_t ItemID_RiskerExp{}, ItemID_Prosperity{}, Professional_Average{}, Professional_Big{}, DIAMONDID{}, COINID{};
  int32_t ItemID_Reputation{}, HAPPONESSID{}, ADVENTURPOINTID{}, HARPWIREID{}, CITYID{}, MAILBOXID{}, BULLETINBOARD{};
  int32_t Hum_PROFESSION_FUNCTION_OPEN_ID{}, Hum_TRIBE_FUNCTION_OPEN_ID{}, Elf_PROFESSION_FUNCTION_OPEN_ID{};
  int32_t Elf_TRIBE_FUNCTION_OPEN_ID{}, FriendlyID{}, PEOPLERECRUIT_OPEN{}, Daily_Reward_Multiple{};
  int32_t Daily_Reward_Times{}, NEWMAP_HUMAN_OPENID{}, Product_Order_Time{}, Product_Order_ID{}, Level_Order_Time{};
  int32_t DREAMLIKE_RISKER_LEVEL{}, Urban_Task_Front{}, AFFFAIR{}, ASSIGN{}, MaxOrderPoint{};
  int32_t PRODUCTION_ITEM_FREE_COUNT{};
  // Whole numbers carry two decimal places here: 250 stands for 2.5 scene units. Divide by 100.0
  // rather than 100 when converting, since integer division would turn 250 into 2.
  int32_t DEFAULT_SPEED{}, CONSTRUCT_FINISH_NOTIFY_RADIUS{},
      ROLELEVELUP_FINISH_NOTIFY_RADIUS{};  // hundredths of a scene unit
  // This is a period, not a rate, so a larger value slows the loss. At 90, ten points take 900
  // seconds; at 45 they take 450.
  int32_t HUNGER_TIME_TICK{};              // seconds for each point lost
  // These count in a finer unit than HUNGER_TIME_TICK, so convert before combining them: 1500 here
  // is 1.5 seconds.
  int32_t Fog_DissipationTime{}, Fog_Delay_DissipationTime{}, Mineral_Delay_Animationtime{};  // milliseconds
  // These are the row's only fractional numbers. A new constant with a fraction belongs here, or
  // needs a scaled integer unit as DEFAULT_SPEED has, because an int32_t drops whatever follows
  // the decimal point.
  float DAMAGE_PYHSICAL_RATE{}, DAMAGE_MAGIC_RATE{}, CRT_MUI_RATE{}, FloatUIOffectY_Product{};
  // The texts need no braces because std::string starts empty. Code that splits one must cope with
  // that empty text and must convert numeric pieces itself: "3|15" gives the texts "3" and "15",
  // not two integers.
  std::string TIPS_NEWNAME, WAREHOUSE_UIACTION, GAME_DAY_TIME, GAME_DAY_TIME_Show, Create_DAY_TIME;
  std::string MAPBUILDING_RACE_OPENLIMIT, RISKER_CAT_CAR_SKILL_MALE, RISKER_CAT_CAR_SKILL_FEMALE, RISKER_DEATH_SKILL;
  std::string LetterTask_DelayTime, VidOz_Dairy_Item, DefaultFriend, RecruitPeopleFixed, Refresh_1_RecruitPeopleFixed;
  std::string RecruitPeopleFixedPrice, ZERO_COST_BUILDING_LEVELUP, ZERO_COST_BUILDING_CONSTRUCT;
  // Each numbered position has its own field because the separator already divides the parts of
  // one position. Several positions joined in one text by the same sign would lose the boundaries
  // between them. Code picks a position by field name, so a sixth one would need a new field and a
  // new column.
  std::string ZERO_COST_PRODUCTION_ITEM, ZERO_COST_SALES_ITEM, PeopleRecruit_firsttime, BATTLECOMMISSION_POSITION_ONE;
  std::string BATTLECOMMISSION_POSITION_TWO, BATTLECOMMISSION_POSITION_THREE, BATTLECOMMISSION_POSITION_FOUR;
  std::string BATTLECOMMISSION_POSITION_FIVE, LEVELECOMMISSION_POSITION_ONE, LEVELECOMMISSION_POSITION_TWO;
  std::string LEVELECOMMISSION_POSITION_THREE, LEVELECOMMISSION_POSITION_FOUR, LEVELECOMMISSION_POSITION_FIVE;
  // Unlike DIAMONDID or COINID, the ID here is a text, so it must be parsed before it is compared
  // with an integer id.
  std::string Give_Default_People, BATTLE_COMMISSION_MUSTWIN_ID, REQUISITION_SHOW_DELAYTIME;
  std::string REQUISITION_SHOW_DELAYTIME_JINGLING, Quest_Origin, Recruit_MeetOther, Quest_FirstApply;
  std::string Initial_Task_Fight, Initial_Task_Checkpoint, Initial_Task_Order, MULTI_REWARD_OPEN_ID;
  std::string RecruitFightPeopleFixed, Guide_Order_Commission, Summon_Display_PeopleId;
  // Every field above is listed here, and a new constant needs both its declaration and its entry,
  // spelled alike, odd spellings included. The order differs from the declarations, which are
  // grouped by type: TIPS_NEWNAME, a text, stands here between the integers TIP_MAX_COUNT and
  // WAREHOUSE_TEMPORARY.
  COLUMNS(DEFAULT_SPEED, CONSTRUCT_FINISH_NOTIFY_RADIUS, ROLELEVELUP_FINISH_NOTIFY_RADIUS, COIN_TO_GOLD, COIN_TO_TIME,
          RISKER_EVENT_PER_HOUR, PROPERTY_TOTAL_MAXVALUE, HUNGER_VALUE_MAX, HUNGER_TIME_TICK, UNIVERSAL_ATTACK_RANGE,
          EAT_FOOD_TICK, RISKER_DEAD_RESTORE_HP_RATE, WEAR_BAD_QUIP, WEAR_WELL_QUIP, DURABILITY_TICK,
          DURABILITY_DECLINE, DURABILITY_DECLINE_EQUIP, DEFAULT_GOLD, DEFAULT_DIAMOND, HUNGER_VALUE_MIN,
          HUNGER_CHECKCYCLE, HUNGER_VALUE_ONEFOOD, TIP_MAX_COUNT, TIPS_NEWNAME, WAREHOUSE_TEMPORARY, WAREHOUSE_UIACTION,
          DAMAGE_PYHSICAL_RATE, DAMAGE_MAGIC_RATE, CRT_MUI_RATE, VISIT_REWARD_MAXNUM, VISIT_REWARD_SINGLENUM,
          SELF_REWARD_MAXNUM, SELF_REWARD_SINGLENUM, SELF_REWARD_TIME, GAME_DAY_TIME, GAME_DAY_TIME_Show,
          Create_DAY_TIME, MAPBUILDING_RACE_OPENLIMIT, BUILDING_SELL_GOLDNUM, LiveHouse_CDRESTORE,
          RISKER_CAT_CAR_SKILL_MALE, RISKER_CAT_CAR_SKILL_FEMALE, RISKER_DEATH_SKILL, DURABILITY_WEAPON,
          DURABILITY_EQUIP, DEAD_DURABILITY, BeginerGuideEnable, BeginerGuideStarID, Happiness_Ent_Limit,
          Happiness_Work_Limit, Happiness_Down_Speed, Happiness_Down_CD, LetterTask_DelayTime, Friend_MaxNum,
          VidOz_Dairy_Item, CommissionWinningLimit, WinRateValueParameter, RewardValueParameter, DefaultFriend,
          RecruitPeopleFixed, Refresh_1_RecruitPeopleFixed, RecruitPeopleFixedPrice, MonsterStance,
          RemoveResistCondition, ZERO_COST_BUILDING_LEVELUP, ZERO_COST_BUILDING_CONSTRUCT, ZERO_COST_PRODUCTION_ITEM,
          ZERO_COST_SALES_ITEM, ItemID_CityExp, ItemID_RiskerExp, ItemID_Prosperity, PeopleRecruit_firsttime,
          BATTLECOMMISSION_POSITION_ONE, BATTLECOMMISSION_POSITION_TWO, BATTLECOMMISSION_POSITION_THREE,
          BATTLECOMMISSION_POSITION_FOUR, BATTLECOMMISSION_POSITION_FIVE, LEVELECOMMISSION_POSITION_ONE,
          LEVELECOMMISSION_POSITION_TWO, LEVELECOMMISSION_POSITION_THREE, LEVELECOMMISSION_POSITION_FOUR,
          LEVELECOMMISSION_POSITION_FIVE, Give_Default_People, BATTLE_COMMISSION_MUSTWIN_ID, REQUISITION_SHOW_DELAYTIME,
          REQUISITION_SHOW_DELAYTIME_JINGLING, Quest_Origin, Recruit_MeetOther, Quest_FirstApply, Professional_Average,
          Professional_Big, DIAMONDID, COINID, ItemID_Reputation, HAPPONESSID, ADVENTURPOINTID, HARPWIREID, CITYID,
          MAILBOXID, BULLETINBOARD, Hum_PROFESSION_FUNCTION_OPEN_ID, Hum_TRIBE_FUNCTION_OPEN_ID,
          Elf_PROFESSION_FUNCTION_OPEN_ID, Elf_TRIBE_FUNCTION_OPEN_ID, FriendlyID, PEOPLERECRUIT_OPEN,
          Daily_Reward_Multiple, Daily_Reward_Times, NEWMAP_HUMAN_OPENID, Product_Order_Time, Product_Order_ID,
          Level_Order_Time, DREAMLIKE_RISKER_LEVEL, Urban_Task_Front, Initial_Task_Fight, Initial_Task_Checkpoint,
          Initial_Task_Order, AFFFAIR, MULTI_REWARD_OPEN_ID, ASSIGN, RecruitFightPeopleFixed, Fog_DissipationTime,
          Fog_Delay_DissipationTime, Mineral_Delay_Animationtime, MaxOrderPoint, Guide_Order_Commission,
          Summon_Display_PeopleId, FloatUIOffectY_Product, PRODUCTION_ITEM_FREE_COUNT)
};

}  // namespace game::row
