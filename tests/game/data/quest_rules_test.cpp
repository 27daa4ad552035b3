/*
 * Checks how quest, commission, treasure and equipment rules read table rows and server records
 * that are written here as JSON and protobuf text. Rows are set before the objects that use them
 * are built, since those objects find their rows by config id. Some tests build plain data objects
 * and query them, while others report to a manager or change the store and ask again. In those,
 * later expectations rest on the state that earlier steps left, so their order matters.
 */
#include "engine/platform/preferences.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/item_data.h"
#include "game/risker/equip_utils.h"
#include "game/story/quest_observers.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"
#include "game/story/story_target.h"
#include "game/story/vidoz_red_point_checker.h"
#include "store_fixture.h"

namespace test {
namespace {

using namespace game;

class QuestRules : public StoreTest {};

// One mini map with one area of two levels walks through both kinds of treasure. Clearing level 7
// makes the area's extra point due, and clearing level 8 completes the map and makes the map's own
// reward due. The dot goes out after each claim. The -1 entries do not hold the map back from
// being complete.
TEST_F(QuestRules, TreasureDotsFollowClearedLevelsAndClaims) {
  tables->Set<row::SceneMap>(R"([{"ID": 1, "Race": 1, "MiniMaps": [4]}])")
      .Set<row::SceneMiniMap>(R"([{"ID": 4, "Areas": [2, -1]}])")
      .Set<row::SceneArea>(R"([{"ID": 2, "Levels": [7, 8, -1], "ExtraPoints": [1, -1, -1]}])")
      .Set<row::ExtraPoint>(R"([{"ID": 1, "Type": 1}])");
  const auto clear = [](int level) {
    *Store().AreaInfos[2].add_barriers() = Make<proto::BarrierPointInfo>("spwan_id: {} area_status: AS_OPEN", level);
  };
  // The store and this handle share one object, so what is pushed into it later counts as claimed
  // when the checker looks.
  const auto claimed = Store().VidozTreasureRewardInfo = MakeShared<VidozRewardInfoData>();
  EXPECT_FALSE(VidozRedPointChecker::CheckTreasureAvailable());
  clear(7);
  EXPECT_TRUE(VidozRedPointChecker::CheckTreasureAvailable());
  claimed->levelRewards.push_back({.areaId = 2, .levelNum = 1, .minimapId = 4});
  EXPECT_FALSE(VidozRedPointChecker::CheckTreasureAvailable());
  clear(8);
  EXPECT_TRUE(VidozRedPointChecker::CheckTreasureAvailable());
  claimed->receivedClearMapRewards.push_back(4);
  EXPECT_FALSE(VidozRedPointChecker::CheckTreasureAvailable());

  EXPECT_EQ(VidozRedPointChecker::GetBarrierPointInfo(Store().AreaInfos[2], 8).value().spwan_id(), 8);
  // A level without a barrier record gives an empty result, not a default record.
  EXPECT_FALSE(VidozRedPointChecker::GetBarrierPointInfo(Store().AreaInfos[2], 9));
  const auto area = FindRow<row::SceneArea>(2);
  // Here levelNum 4 lies past the three entries of Levels, and the lookups must still answer.
  // Level 7, first in the area, stays claimed through the earlier entry with levelNum 1, level 8
  // has no claim, and a claim on mini map 4 says nothing about mini map 5.
  claimed->levelRewards.push_back({.areaId = 2, .levelNum = 4, .minimapId = 4});
  EXPECT_TRUE(VidozRedPointChecker::ContainsLevelReward(*area, 7, 4));
  EXPECT_FALSE(VidozRedPointChecker::ContainsLevelReward(*area, 8, 4));
  EXPECT_FALSE(VidozRedPointChecker::ContainsLevelReward(*area, 7, 5));
}

TEST_F(QuestRules, OrdersTakeFreeSlotsWithinTheBoard) {
  tables->Set<row::OrderCommission>(R"([{"ID": 1}])");
  // The slots expected below are worked out for a board of six, so a changed constant stops the
  // test here.
  ASSERT_EQ(Constants()->MaxOrderPoint, 6);
  // A saved slot may lie outside the board: 40 is kept under order 20 and must come back as 4, the
  // remainder of 40 divided by 6.
  Preferences::SetInt("20", 40);
  Preferences::SetInt("21", 0);
  const auto offer = [](int id, std::string_view status) {
    CommissionManager::S().UpdateCommission(
        Make<proto::CommissionInfo>("id: {} config_id: 1 type: CT_Order_Commission status: {}", id, status), true);
  };
  for (const int id : {7, 13, 20}) offer(id, "CST_Doing");
  // An order that arrives as finished is not listed with the three running ones, and the slot
  // saved under its id is erased.
  offer(21, "CST_SUCCESS");
  EXPECT_EQ(CommissionManager::S().GetOrderComissions().size(), 3);
  // Ids 7 and 13 both leave 1 when divided by 6, yet they must not share a slot: 7 gets 1 and 13
  // gets 2.
  EXPECT_EQ(Preferences::GetInt("7"), 1);
  EXPECT_EQ(Preferences::GetInt("13"), 2);
  EXPECT_EQ(Preferences::GetInt("20"), 4);
  EXPECT_FALSE(Preferences::Has("21"));
}

// The layout of TargetNum depends on LabourTargetType. With type 2 it holds three numbers for each
// place, so six numbers make two places, and with type 1 a single pair covers the whole
// commission. The three commissions below take one layout each.
TEST_F(QuestRules, ALabourCommissionTellsWhatItAsksOfEachPlace) {
  tables
      ->Set<row::LabourCommission>(R"([
      {"ID": 1, "Type": 2, "LaburCommissionID": 1, "LabourCommissionPick": 1, "LaburSpawnType": 3,
       "PersonalityLimit": "1|3", "BasePeopleNum": 2},
      {"ID": 2, "Type": 2, "LaburCommissionID": 2, "LaburSpawnType": 5},
      {"ID": 3, "Type": 3, "LaburCommissionID": 3}])")
      .Set<row::LabourCommissionTarget>(R"([{"ID": 1, "LabourTargetType": 2, "TargetNum": [202, 0, 30, 200, 0, 40]},
                                            {"ID": 2, "LabourTargetType": 1, "TargetNum": [203, 50]},
                                            {"ID": 3, "LabourTargetType": 3, "TargetNum": [7, 1]}])")
      .Set<row::LabourCommissionPick>(R"([{"ID": 1, "LabourCommissionCondition": 1, "ConditionNum": [8, -1, 4]}])");
  const auto commission = [](int id, std::string_view type) {
    return CommissionInfoData(Make<proto::CommissionInfo>("id: {0} config_id: {0} type: {1}", id, type));
  };
  const CommissionInfoData multi = commission(1, "CT_Life_Commission");
  EXPECT_TRUE(multi.IsMultiCapacity() && multi.IsLabourCommission() && multi.IsJobLimit());
  EXPECT_EQ(multi.CapacityCount(), 2);
  // Place 1 starts at the fourth number: 200 is the property and 40, two further on, the amount.
  EXPECT_EQ(multi.GetCapacity(1), CommissionInfoData::Capacity(200, 40));
  // A place past the last one throws here, while condition numbers out of range in either
  // direction give 0.
  EXPECT_THROW(multi.GetCapacity(2), std::out_of_range);
  EXPECT_EQ(multi.GetCapacityIcon(0), "Icon_Capacity_202");
  EXPECT_EQ(multi.GetCapacityName(1), "UI_COMMISSION_CapacityName200");
  // Condition 1 is the third number of the row, 4, and not the -1 that follows the first.
  EXPECT_EQ(multi.GetConditionNum(1), 4);
  EXPECT_EQ(multi.GetConditionNum(2), 0);
  EXPECT_EQ(multi.GetConditionNum(-1), 0);
  EXPECT_EQ(multi.GetProfessionLimit(0)->ID, kFarmer);
  EXPECT_FALSE(multi.NeedAssembly()) << "carried to a place";
  EXPECT_EQ(multi.PersonalityLimit(), (std::vector{1, 3}));
  EXPECT_EQ(multi.GetCommissionUIType(), 2);

  const CommissionInfoData total = commission(2, "CT_Life_Commission");
  EXPECT_TRUE(total.IsTotalCapacity() && !total.IsJobLimit() && !total.GetProfessionLimit(0));
  EXPECT_EQ(total.CapacityCount(), 1);
  // A total is asked of the party as a whole, so the index is ignored and even place 5 gives the
  // one pair.
  EXPECT_EQ(total.GetCapacity(5), CommissionInfoData::Capacity(203, 50));
  EXPECT_TRUE(total.NeedAssembly()) << "patrolled to a place";
  const auto gatherer = Hire(4, "properties { type: CollectProduction value: 35 }");
  // The adventurer's own property of the kind asked for is what counts, and a missing adventurer
  // contributes 0 instead of failing.
  EXPECT_EQ(total.GetRiskerCapacity(gatherer.get(), 0), 35);
  EXPECT_EQ(total.GetRiskerCapacity(nullptr, 0), 0);
  EXPECT_TRUE(total.MatchPersonality(nullptr));

  const CommissionInfoData fair = commission(3, "CT_Celebration_Commission");
  // A celebration has no capacity list to index, so place 3 gives the power property with an
  // amount of 0.
  EXPECT_EQ(fair.GetCapacity(3), CommissionInfoData::Capacity(proto::RPT_Power, 0));
  EXPECT_EQ(fair.GetCelebrationIcon(), "Icon_Celebration_7");
  EXPECT_EQ(multi.GetCelebrationIcon(), "");
  // Config id 4 has no row in these tables, and a battle commission still answers that it needs
  // assembly.
  EXPECT_TRUE(commission(4, "CT_Battle_Commission").NeedAssembly());
  log.TakeErrors();
}

// A commission takes descriptive values from the row that its type and config_id select, while
// gold, experience and friendship come from the server's record. The level, the order and the
// commission without a row show both sources apart.
TEST_F(QuestRules, ACommissionKeepsTheRowsOfItsKindAndTheRewardsItCameWith) {
  tables
      ->Set<row::LevelData>(R"([
      {"ID": 1, "RecommendType": 1, "Postion": [3, 0, -4], "YellowDesc": "UI_Level_Say", "LevelQuality": 2,
       "FailPeoplelExp": 6, "TerrainType": 5, "MonsterRaceType": 0, "ItemId": [0, 101, 102], "MinLevel": 2,
       "DeleteTime": 90},
      {"ID": 2, "RecommendType": 2}])")
      .Set<row::LevelMonsterGroup>(R"([{"ID": 8, "MonsterID": [1, 2]}])")
      .Set<row::LevelMonster>(R"([{"ID": 1, "MonsterThreatenID": [3]}, {"ID": 2, "MonsterThreatenID": [4, 3]}])")
      .Set<row::LevelThreaten>(R"([{"ID": 3}, {"ID": 4}])")
      .Set<row::OrderCommission>(R"([{"ID": 5, "RecommendType": 3, "ItemId": [101]}])")
      .Set<row::OrderCommissionShow>(R"([{"ID": 6, "AvatarLooksGroup": 9, "Postion": [1, 2]}])");
  // The text goes in as an argument because the format string of Make has to be known at compile
  // time.
  const auto commission = [](std::string_view text) {
    return CommissionInfoData(Make<proto::CommissionInfo>("{}", text));
  };

  const CommissionInfoData level = commission(
      "id: 1 config_id: 1 type: CT_Level_Commission monster_group_id: 8 reward_gold: 40 reward_tribe_friend_exp: 3");
  // The value 1 in the row reads as no recommendation, 2 as urgent and, in the order further down,
  // 3 as festival.
  EXPECT_EQ(level.RecommendType(), ERecommendType::None);
  EXPECT_EQ(level.LooksPos(), Vec3(3, 0, -4));
  EXPECT_EQ(level.DialogDesc(), "UI_Level_Say");
  EXPECT_EQ(level.CommissionQuality(), 2);
  EXPECT_EQ(level.FailPeopleExp(), 6);
  EXPECT_EQ(std::pair(level.MinLevel(), level.DeleteTime()), std::pair(2, 90));
  EXPECT_EQ(std::pair(level.BaseGold(), level.FriendsPoint()), std::pair(40, 3));
  // The 0 in ItemId is skipped, so three entries give two rewards and index 1 is the third entry.
  ASSERT_EQ(level.RewardItems().size(), 2);
  EXPECT_EQ(level.RewardItems()[1]->ID, kStone);
  EXPECT_EQ(level.LevelMonsters().size(), 2);
  // Threats are gathered monster by monster without removing repeats: one from the first and two
  // from the second make three, although 3 occurs twice.
  EXPECT_EQ(level.AllThreatens().size(), 3);
  EXPECT_EQ(level.GetThreaten(4)->ID, 4);
  EXPECT_FALSE(level.GetThreaten(5));
  EXPECT_EQ(level.IconTerrain(), "Icon_Terrain_5");
  // A race type of 0 gives no icon name at all, unlike terrain 5, whose number becomes part of the
  // name.
  EXPECT_EQ(level.IconMonsterRace(), "");
  EXPECT_EQ(level.LevelDataConfig()->ID, 1);
  EXPECT_FALSE(level.BattleCommissionConfig());
  EXPECT_EQ(commission("id: 2 config_id: 2 type: CT_Level_Commission").RecommendType(), ERecommendType::Urgent);

  const CommissionInfoData order =
      commission("id: 3 config_id: 5 type: CT_Order_Commission order_commission_show_id: 6");
  // The looks of an order come from the row named by order_commission_show_id, not from its config
  // row.
  EXPECT_EQ(order.LooksGroupID(), 9);
  EXPECT_EQ(order.LooksPos(), Vec3(0)) << "two numbers are no place";
  EXPECT_EQ(order.RecommendType(), ERecommendType::Festival);
  EXPECT_EQ(order.RewardItems().size(), 1);

  // Without a row the rewards in the record can still be read, the row getter gives null, and the
  // missing id is logged.
  const CommissionInfoData lost = commission("id: 4 config_id: 77 type: CT_Level_Commission reward_exp: 12");
  EXPECT_EQ(lost.BaseCityExp(), 12);
  EXPECT_FALSE(lost.LevelDataConfig());
  EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("level data not found id: 77")));
}

// End times are milliseconds on the server's clock and the answer is in seconds, so 2500 ms ahead
// gives 2.5. A time already past gives 0, never a negative number, as does an end time of 0 or a
// status other than running.
TEST_F(QuestRules, OnlyARunningCommissionHasTimeLeft) {
  const int64_t now = TimerManager::S().ServerTick().WholeMilliseconds();
  const auto remain = [&](std::string_view status, int64_t end) {
    return CommissionInfoData(
               Make<proto::CommissionInfo>("id: 1 type: CT_Order_Commission status: {} end_time: {}", status, end))
        .GetRemainTime();
  };
  EXPECT_DOUBLE_EQ(remain("CST_Doing", now + 2'500), 2.5);
  EXPECT_EQ(remain("CST_Doing", now - 2'500), 0);
  EXPECT_EQ(remain("CST_SUCCESS_NotReward", now + 2'500), 0);
  EXPECT_EQ(remain("CST_Doing", 0), 0);
  log.TakeErrors();
}

TEST_F(QuestRules, AQuestHasAHelpStepForEachPositiveHelpRowAndRefusesOthers) {
  tables->Set<row::QuestBase>(R"([{"ID": 1, "Target": "Recruit", "HelpLogic": [0, 12, 0, 14]}])")
      .Set<row::QuestHelp>(R"([{"ID": 12, "HelpType": "OpenUI"}, {"ID": 14, "HelpType": "CameraGoto"}])");
  StoryData quest(Make<proto::QuestInfo>("id: 3 config_id: 1"));
  // The zeros in HelpLogic are dropped, so step indices count the remaining rows: 0 is row 12 and
  // 1 is row 14.
  ASSERT_EQ(quest.HelpConfigs().size(), 2);
  EXPECT_EQ(quest.HelpConfigs()[0]->ID, 12);
  EXPECT_EQ(quest.HelpConfigs()[1]->ID, 14);
  std::vector<std::string> warnings;
  const engine::LogListener listener(
      [&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::kWarning) warnings.emplace_back(line);
      },
      engine::LogListener::Muted::kHear);
  // With two steps, 2 is the first index past the end. Both it and -1 are refused with a warning
  // that names the index.
  for (const int step : {2, -1}) quest.DoHelp(step);
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("index out of array!2"),
                                             testing::HasSubstr("index out of array!-1")));
}

TEST_F(QuestRules, APropertyGoalShowsThePropertyRowAsItStands) {
  tables->Set<row::PropertyData>(R"([{"ID": 3, "Icon": "Icon/Str", "Name": "UI_Str", "Desc": "UI_Str_Desc"}])");
  row::QuestBase quest;
  quest.ID = 40;
  // The parameters are the property's row ID and the amount needed. The quest's value pairs the
  // same ID with the current amount, so [3, 6] means 6 of 10.
  quest.TargetParam = {3, 10};
  const auto property = StoryTargetBase::Create("Property");
  const auto shown = property->GetTargetData(Make<proto::QuestInfo>("value: [3, 6]"), quest);
  ASSERT_EQ(shown.value().targetDatas.size(), 1);
  const QuestUITargetData& row = shown->targetDatas[0];
  EXPECT_EQ(std::tie(row.icon, row.name, row.desc, row.needCount, row.curCount),
            std::make_tuple("Icon/Str", "UI_Str", "UI_Str_Desc", 10, 6));
  EXPECT_FALSE(property->CheckFinishState(Make<proto::QuestInfo>("value: [3, 6]"), quest));
  EXPECT_TRUE(property->CheckFinishState(Make<proto::QuestInfo>("value: [3, 10]"), quest));

  // Property 4 has no row, so there is nothing to show, and the error names the quest, not the
  // property.
  quest.TargetParam = {4, 10};
  EXPECT_FALSE(property->GetTargetData(Make<proto::QuestInfo>("value: [4, 6]"), quest));
  EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("QuestBase table is error!QuestId:40")));
}

TEST_F(QuestRules, ItemGoalsFillFourArgumentsEach) {
  row::QuestBase quest;
  quest.TargetParam = {kWood, 5, kStone, 3};
  // Arguments are numbered across all goals, four to a goal. Current and needed amounts are
  // therefore {2} and {3} for wood and {6} and {7} for stone. The empty last text adds no line.
  quest.DescShort = {"{2}/{3}", "{6}/{7}", ""};
  const auto shown = StoryTargetBase::Create("ItemHave")->GetTargetData(Make<proto::QuestInfo>("value: [0, 4]"), quest);
  EXPECT_EQ(shown.value().shortDesc, "4/5\n0/3");
  EXPECT_EQ(shown.value().targetDatas.size(), 2);
}

TEST_F(QuestRules, ObserversReportEachChangeOnce) {
  tables->Set<row::QuestBase>(R"([{"ID": 1, "Target": "Recruit", "TargetParam": [2]}])");
  QuestStatusObserver quest(1);
  QuestCondObserver sequel(EQuestCond::PreQuest, 2, 1);
  // A tick reports a change once and uses it up, which is why a second tick without news gives
  // false for both observers.
  const auto tick = [&] { return std::pair(quest.Tick(), sequel.Tick()); };
  const auto report = [](std::string_view state) {
    StoryManager::S().UpdateStoryInfo(Make<proto::QuestInfo>("id: 9 config_id: 1 {}", state));
  };
  EXPECT_EQ(tick(), std::pair(false, false));
  report("status: QST_Doing");
  EXPECT_EQ(tick(), std::pair(true, true));
  EXPECT_EQ(tick(), std::pair(false, false));
  report("status: QST_Doing value: 2");
  // Progress without a new status is a change to the quest but leaves the condition on it as it
  // was.
  EXPECT_EQ(tick(), std::pair(true, false));
  EXPECT_EQ(tick(), std::pair(false, false));
}

TEST_F(QuestRules, EachLimitOfAPieceCanRefuseIt) {
  const auto risker = Hire(1, "properties {type: RPT_Level value: 10}");
  row::Equip open;
  // A limit of -1 lets anyone wear the piece, and a level limit equal to the adventurer's level
  // still admits.
  open.JobLimit = open.SexLimit = open.RaceLimit = -1;
  open.LevelLimit = 10;
  open.ProfessionID = "-1";
  const auto fits = [&](const row::Equip& config) {
    EquipData piece;
    piece.Config = &config;
    return EquipUtils::CanWearEquip(piece, *risker);
  };
  EXPECT_TRUE(fits(open));
  // One limit is raised at a time with the others left open, so a refusal can come from that limit
  // alone. For the level, 11 is one above the adventurer's 10.
  for (const auto limit :
       {&row::Equip::JobLimit, &row::Equip::SexLimit, &row::Equip::RaceLimit, &row::Equip::LevelLimit}) {
    row::Equip strict = open;
    strict.*limit = 11;
    EXPECT_FALSE(fits(strict));
  }
}

}  // namespace
}  // namespace test
