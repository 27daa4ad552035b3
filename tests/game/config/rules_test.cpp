/*
 * Asks the rules that read the game's tables, through ConfigMgrHelp and FormualManager, about a
 * small player built in the RuleQueries constructor. Tests replace the tables they need with rows
 * written as JSON and then query; quests, commissions and areas are put into their managers or the
 * store first. Expected errors are taken out of the log right after the queries that cause them,
 * so each check covers only its own. Many expectations depend on the constructor's numbers, above
 * all the city level of 4.
 */
#include <gmock/gmock.h>

#include "game/commission/commission_manager.h"
#include "game/config/formula/formula.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/formual_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/data/store_fixture.h"
#include "game/story/story_manager.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Help = ConfigMgrHelp;

// A promoted city of level 4 with ten wood, a house, one that is being built, and a farmer of level 5.
class RuleQueries : public StoreTest {
 protected:
  static constexpr int64_t kFarmhand = 7;

  // Changing a number here moves the borders that the tests below probe, such as a condition that
  // holds at level 4 and fails at 5. The role's text passes through a format call, so its braces
  // are doubled, while those given to Hire stay single.
  RuleQueries() {
    Store().SetRoleInfo(
        Make<proto::Role>(R"(properties {{ type: Level value: 4 }} properties {{ type: Reputation value: 9 }}
        properties {{ type: CityPromotion value: 1 }} items {{ id: 1 type: 101 num: 10 }})"));
    Build(1, kHouse);
    Build(2, kHouse, 1, "status: CREATE");
    Hire(kFarmhand, R"(name: "Ann" career: 3 quality: QT_C properties { type: RPT_Level value: 5 }
                       properties { type: RPT_Power value: 1200 })");
  }

  // Keeps the order of the rows, so ElementsAre on the result also checks the order in which a
  // query returns them.
  template <class Rows>
  static std::vector<int32_t> Ids(const Rows& rows) {
    std::vector<int32_t> ids;
    for (const auto row : rows) ids.push_back(row->ID);
    return ids;
  }
};

TEST_F(RuleQueries, FormulasAskAboutThePlayer) {
  FormualManager& formulas = FormualManager::S();
  // Each $[...] is replaced by a number before the formula is calculated: the first case becomes
  // 4>=4&&10+0>=10. The result holds only above zero, which is why 2-3 is false.
  const std::pair<std::string, bool> cases[] = {
      {"$[getcitylevel()]>=4&&$[getitemcount(101)]+$[getitemcount(102)]>=10", true},
      {"$[getcitylevel()]>4", false},
      {"$[getbuildlevelcount(3)]-$[haveprofession(3)]", true},
      {"$[haveprofession(1)]", false},
      {"2-3", false},
  };
  for (const auto& [text, holds] : cases) EXPECT_EQ(formulas.GetExpressionResult(text), holds) << text;
  // An unknown name, or a name without brackets, is logged and answers false. A known name with an
  // empty argument list throws instead, so a caller has to expect both.
  EXPECT_FALSE(formulas.GetExpressionResult("$[foo(1)]>0"));
  EXPECT_FALSE(formulas.GetExpressionResult("$[getcitylevel]>1"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No found:foo"), HasSubstr("Error:getcitylevel")));
  EXPECT_THROW(formulas.GetExpressionResult("$[getitemcount()]"), FormulaError);
}

TEST_F(RuleQueries, TheTwoConditionQueriesJudgeEachType) {
  // This state stays fixed for all the cases below; only the Condition row changes between them.
  Store().AreaInfos[3].set_area_status(proto::AS_OPEN);
  Store().AreaInfos[4].set_area_status(proto::AS_LOCK);
  // The blanks stay visible in the texts on purpose: a tip of "a {0}" shows that no argument was
  // filled in, and "a 5" that one was.
  UAppliaction::S().TryToAddKey("A", "a {0}");
  UAppliaction::S().TryToAddKey("B", "b {0} {1}");
  tables->Set<row::QuestBase>(R"([{"ID": 11, "Name": "A", "Target": "Recruit", "TargetParam": [0]},
                                  {"ID": 12, "Name": "A", "Target": "Recruit", "TargetParam": [5]},
                                  {"ID": 13, "Name": "A", "Target": "Recruit"}])");
  // Quest 13 has a row but is not taken, which tells it apart from quest 12, which is taken but
  // has a target of 5.
  for (const int32_t quest : {11, 12}) {
    StoryManager::S().UpdateStoryInfo(Make<proto::QuestInfo>("id: {0} config_id: {0} status: QST_Doing", quest));
  }
  tables->Set<row::LabourCommission>(R"([{"ID": 5}, {"ID": 6}])");
  for (const auto& [id, status] : {std::pair{5, "CST_SUCCESS"}, {6, "CST_SUCCESS_NotReward"}}) {
    CommissionManager::S().UpdateCommission(
        Make<proto::CommissionInfo>("id: {0} config_id: {0} type: CT_Life_Commission status: {1}", id, status), true);
  }
  // The first four fields are the contents of JSON lists, read in parallel: entry n of each
  // belongs to one condition. `matches` is the answer of MatchCondition for the farmhand,
  // `is_shown_as_met` that of TryGetCondition, and the two may differ. `errors` counts what both
  // calls log together.
  struct Case {
    std::string types, a, b, tip_keys;
    bool matches, is_shown_as_met;
    std::string tip = "";
    size_t errors = 0;
  };
  // In the second case the entry 1 with 5 fails at city level 4, so the tip comes from the key in
  // the same place, "A", and reads "a 5". In "b 12 a {0}" the second blank holds the quest's own
  // name, looked up as a text in its turn. Type 22 judges an adventurer, whom TryGetCondition is
  // not given, so the two answers part there.
  const Case cases[] = {
      {"1", "4", "0", R"("A")", true, true},
      {"0, 1", "0, 5", "0, 0", R"("B", "A")", false, false, "a 5"},
      {"1", "5", "0", R"("-1")", false, false},
      {"2", "3", "0", R"("B")", true, true},
      {"2", "103", "0", R"("B")", false, false, "b 2 House"},
      {"7", "5", "2", R"("A")", true, true},
      {"7", "5", "0", R"("A")", false, false, "a {0}"},
      {"7", "6", "2", R"("A")", false, false, "a {0}"},
      {"8", "1", "0", R"("")", false, false},
      {"8", "11", "0", R"("B")", true, true},
      {"8", "12", "0", R"("B")", false, false, "b 12 a {0}"},
      {"8", "13", "0", R"("B")", false, false, "b 13 a {0}"},
      {"9", "12", "0", R"("A")", true, true},
      {"9", "13", "0", R"("")", false, false, "NULL"},
      {"27", "5", "0", R"("A")", false, true, "", 1},
      {"1, 8", "1, 1", "0, 0", R"("A", "A")", true, true},
      {"12", "3", "1", R"("A")", true, true},
      {"12", "3", "2", R"("A")", false, false, "a {0}"},
      {"13", "3", "0", R"("A")", true, true},
      {"13", "4", "0", R"("A")", false, false, "a {0}"},
      {"22", "5", "0", R"("A")", true, false, "a {0}", 1},
      {"1, 22", "1, 6", "0, 0", R"("B", "A")", false, true, "a {0}", 1},
      {"28", "0", "0", R"("A")", false, false, "a {0}", 1},
      {"38", "3", "3", R"("A")", false, true},
      {"38", "8", "1", R"("A")", false, false, "a Mine"},
      {"39", "3", "0", R"("A")", true, false, "a {0}", 1},
      {"40", "1", "0", R"("A")", true, true},
      {"40, 42", "2, 1", "0, 1", R"("A", "B")", false, false, "a {0}"},
      {"41", "8", "0", R"("A")", false, true, "", 1},
      {"41", "9", "0", R"("A")", false, false, "", 1},
      {"42", "1", "1", R"("A")", false, false, "a {0}"},
      {"44", "3", "0", R"("A")", true, true},
      {"99", "0", "0", R"("A")", false, false, "a {0}", 2},
      {"", "", "", "", false, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.types + " with " + each.a);
    tables->Set<row::Condition>(
        fmt::format(R"([{{"ID": 1, "ConditionTypes": [{}], "ParamA": [{}], "ParamB": [{}], "ConditionTips": [{}]}}])",
                    each.types, each.a, each.b, each.tip_keys));
    // A leftover text shows whether the tip is written on every path; a condition that is met has
    // to clear it.
    std::string tip = "stale";
    EXPECT_EQ(Help::MatchCondition(1, kFarmhand), each.matches);
    EXPECT_EQ(Help::TryGetCondition(1, tip), each.is_shown_as_met);
    EXPECT_EQ(tip, each.tip);
    EXPECT_EQ(log.TakeErrors().size(), each.errors);
  }

  // MatchCondition judges a row that has only an Expression by that expression, while
  // TryGetCondition reports it as not met. An id without a row counts as met by both.
  tables->Set<row::Condition>(R"([{"ID": 1, "Expression": "1"}, {"ID": 2, "ConditionTypes": [22], "ParamA": [1]}])");
  std::string tip;
  EXPECT_TRUE(Help::MatchCondition(1) && !Help::TryGetCondition(1, tip));
  EXPECT_FALSE(Help::MatchCondition(2)) << "without an adventurer";
  EXPECT_TRUE(Help::MatchCondition(3) && Help::TryGetCondition(3, tip)) << "without a row";
}

TEST_F(RuleQueries, BuildingLimits) {
  // The row of level 0 is a heading: its Type list names the building kind of each column. The
  // other rows give the limits for one city level, so at level 2 kHouse may have 2 and kFarm has
  // -1, which means no limit.
  tables->Set<row::BuildingNum>(
      R"([{"ID": 1, "Type": [3, 2]}, {"ID": 2, "Level": 1, "Type": [1, 0]}, {"ID": 3, "Level": 2, "Type": [2, -1]}])");
  EXPECT_EQ(Help::BuildingCanNumber(kHouse, 2), 2);
  EXPECT_EQ(Help::BuildingCanNumber(777, 1), 0);
  // Three ways to have no limit: a -1 in the table, a city level without a row, and a building
  // without a column. Kind 777 above is different and gets 0.
  for (const auto [kind, level] : {std::pair(kFarm, 2), {kHouse, 3}, {kMine, 1}}) {
    EXPECT_EQ(Help::BuildingCanNumber(kind, level), Help::Max_Building);
  }
  // The answer is the first city level with a limit above zero. The farm has 0 and then -1, so it
  // finds none and gives -1.
  EXPECT_EQ(Help::BuildingLevelMinCityLevel(kHouse), 1);
  EXPECT_EQ(Help::BuildingLevelMinCityLevel(kFarm), -1);
  EXPECT_EQ(Help::GetCanConstructBuildingNumByLv(3, *FindRow<row::BuildingLevel>(kHouse)), -1);
  EXPECT_EQ(Help::GetCanConstructBuildingNumByLv(1, *FindRow<row::BuildingLevel>(kMine)), 0);

  // The old limits have been queried already, so an answer worked out from them and kept would
  // show here as 1.
  tables->Set<row::BuildingNum>(R"([{"ID": 1, "Type": [3]}, {"ID": 2, "Level": 1, "Type": [5]}])");
  EXPECT_EQ(Help::BuildingCanNumber(kHouse, 1), 5) << "the limits of the tables in use";
}

TEST_F(RuleQueries, ACityPromotionGradeIsFoundByItsLevelNotItsId) {
  tables->Set<row::CityPromote>(
      R"([{"ID": 1, "Level": 0, "NextLevel": 1}, {"ID": 2, "Level": 1, "NextLevel": 2}, {"ID": 3, "Level": 2}])");
  for (const int32_t grade : {0, 1, 2}) {
    ASSERT_TRUE(Help::GetCityPromote(grade)) << grade;
    EXPECT_EQ(Help::GetCityPromote(grade)->ID, grade + 1);
  }
  // A row with the id 3 exists, so a lookup by id would wrongly find one here.
  EXPECT_FALSE(Help::GetCityPromote(3));
}

TEST_F(RuleQueries, RecipesMaterialsAndPrices) {
  EXPECT_THAT(Help::GetProductMatericalsById(kApplePie),
              ElementsAre(Help::ProductMatericalValue{kWheat, 2}, Help::ProductMatericalValue{kApple, 2}));
  EXPECT_THAT(Ids(Help::GetProductionOrgin(*FindRow<row::Item>(kBread))), ElementsAre(kBakery));
  EXPECT_EQ(Help::GetProductSlotNum(FindRow<row::BuildingProduct>(kFarm)), 5);
  EXPECT_EQ(Help::GetProduceState(proto::PRODUCTER), "");
  EXPECT_EQ(Help::GetGoodsProduceState(proto::PRODUCTER), "Producing");

  // At city level 4 the farm loses recipe 3, shown from level 5, and recipe 4, which is for race
  // 1; a race of -1 excludes nobody. The order of the bakery's recipes is checked too, with the
  // ranked one first.
  tables->Set<row::RecipeItem>(R"([{"ID": 1, "BuildingID": 2, "ShowLevel": 2}, {"ID": 2, "BuildingID": 2, "Race": -1},
      {"ID": 3, "BuildingID": 2, "ShowLevel": 5}, {"ID": 4, "BuildingID": 2, "Race": 1},
      {"ID": 5, "BuildingID": 4, "ShowLevel": 2}, {"ID": 6, "BuildingID": 4}, {"ID": 7, "BuildingID": 4, "Rank": 1}])");
  EXPECT_THAT(Ids(Help::GetBuildingCanProduceRecipe(kFarm)), ElementsAre(1, 2));
  EXPECT_THAT(Ids(Help::GetBuildingCanProduceRecipe(kBakery)), ElementsAre(7, 6, 5));

  tables->Set<row::TimeCostData>(
      R"([{"ID": 1, "Time": 60, "CostDiamonds": 10}, {"ID": 2, "Time": 120, "CostDiamonds": 20}])");
  // The price is that of the first row whose Time covers the seconds left, so 60.5 already costs
  // as much as 120. Time that is over, or longer than the last row, costs 0.
  for (const auto [seconds, price] : {std::pair(-1.0, 0), {60, 10}, {60.5, 20}, {121, 0}}) {
    EXPECT_EQ(Help::QuickByDiamond(In(seconds)), price) << seconds;
  }

  // Rewards add up over the steps reached: 5 times passes the steps 3 and 5, which give 2 and 3
  // wood. The step at 10 is not reached.
  tables->Set<row::EquipMap>(R"([{"ID": 1, "MakeTimes": [3, 5, 10], "MapReward": [1, 2, 2]}])")
      .Set<row::EquipMapReward>(
          R"([{"ID": 1, "Type": 1, "Param": [101, 2]}, {"ID": 2, "Type": 1, "Param": [101, 3]}])");
  const auto paper = Make<proto::PaperInfo>("times: 5");
  EXPECT_EQ(Help::GetMaterialReduce(FindRow<row::EquipMap>(1), &paper), (Help::ItemCounts{{kWood, 5}}));
}

TEST_F(RuleQueries, CommissionsAndTheirBands) {
  // The city is of level 4, so the first row just fits its MaxLevel, the second is outgrown, and
  // the third is held back by its unlock condition.
  tables
      ->Set<row::BattleCommission>(
          R"([{"ID": 1, "MaxLevel": 4, "StrengthRecommend": 1000, "CommissionUnlockConditionID": [0]},
      {"ID": 2, "MaxLevel": 3}, {"ID": 3, "MaxLevel": 9, "CommissionUnlockConditionID": [5]}])")
      .Set<row::CommissionExpect>(
          R"([{"ID": 1}, {"ID": 2, "StrengthContrast": 19000}, {"ID": 3, "StrengthContrast": 21000}])")
      .Set<row::LevelCommissionWinRate>(
          R"([{"ID": 1, "WinRate": 10}, {"ID": 2, "WinRate": 40}, {"ID": 3, "WinRate": 70}])")
      .Set<row::LabourCommissionWinRate>("[]");
  EXPECT_THAT(Ids(Help::GetRiskCommissions()), ElementsAre(1));
  // The empty place in the team has to be skipped. The farmhand's 1200 is a fifth more than the
  // recommended 1000, which is 20000 in parts of 100000 and so falls between the second and third
  // rows.
  const RiskerList team = {nullptr, Store().GetRiskerInfoById(kFarmhand)};
  EXPECT_EQ(Help::GetCommissionExpect(*FindRow<row::BattleCommission>(1), team)->ID, 2);
  // A rate has to exceed a row's WinRate to reach it, so exactly 70 stays in the band of 40. A
  // rate below all the bands gets the lowest one, and an empty table throws.
  EXPECT_EQ(Help::GetLevelWinRate(70)->ID, 2);
  EXPECT_EQ(Help::GetLevelWinRate(5)->ID, 1);
  EXPECT_THROW(Help::GetLabourWinRate(5), std::runtime_error);
  EXPECT_THROW(Help::GetMonsters(777), std::runtime_error);
  EXPECT_EQ(Help::GetRecommendTypeWord(ERecommendType::Urgent), "Urgent");

  using Ints = std::vector<int32_t>;
  // The weight of 100'000 stands past the end of the two ids, so the last id is taken. Without any
  // weight the first one is, and without ids the answer is -1.
  EXPECT_EQ(Help::GetShowTalkId(Ints{4, 5}, Ints{0, 0, 100'000}), 5);
  EXPECT_EQ(Help::GetShowTalkId(Ints{4, 5}, Ints{0, 0}), 4);
  EXPECT_EQ(Help::GetShowTalkId({}, Ints{100'000}), -1);
}

TEST_F(RuleQueries, ALoopingProfessionTableGivesNoTree) {
  const auto root = Help::GetProfeesionRoot(proto::RT_Human);
  const auto archer = root->FindByProID(kArcher);
  EXPECT_TRUE(root->IsChildProfession(kArcher) && !root->IsChildProfession(kSquire));
  // IsParentRelation counts the profession itself, HaveParent does not.
  EXPECT_TRUE(archer->IsParentRelation(kArcher) && archer->HaveParent(kSquire));
  EXPECT_FALSE(archer->HaveParent(kArcher) || archer->HaveParent(kVillager));
  EXPECT_FALSE(Help::GetProfeesionRoot(proto::RT_Max));

  // The two transitions lead to each other, so following them without a check would never end.
  tables->Set<row::PeopleTransition>(R"([{"ID": 1, "ProfessionID": 1, "Race": 1, "NextTransition": [2]},
                                         {"ID": 2, "ProfessionID": 3, "Race": 1, "NextTransition": [1]}])");
  EXPECT_THROW(Help::GetProfeesionRoot(proto::RT_Sprite), std::runtime_error);
  // Asked again because a failed attempt must not leave a half-built tree behind that the next
  // call would return.
  EXPECT_THROW(Help::GetProfeesionRoot(proto::RT_Sprite), std::runtime_error);
}

TEST_F(RuleQueries, NamesDropsAndBadIndices) {
  EXPECT_EQ(Help::GetRiskerName(Make<proto::RiskerInfo>("risker_first_name_id: 7001 risker_last_name_id: 7017")),
            "Aldric Ashford");
  EXPECT_EQ(Help::GetRiskerName(Make<proto::RiskerInfo>("risker_first_name_id: 7001")), "");
  EXPECT_EQ(Help::GetRiskerPropertyName(proto::CookProduction), "Cooking");
  EXPECT_EQ(Help::GetRiskerPropertyName(proto::MoveSpeed), "");
  // A level far past the table is answered like level 20 and does not fail.
  EXPECT_EQ(Help::GetMaxExpByLv(500), Help::GetMaxExpByLv(20));

  // Only the first row of group 4 is shown, so item 6 is absent. Its entry of -1 is skipped
  // together with the number beside it, which leaves two of item 5.
  tables
      ->Set<row::Drop>(R"([{"ID": 1, "DropGroupID": 4, "ShowItemIDs": [-1, 5], "ShowItemNums": [1, 2]},
                             {"ID": 2, "DropGroupID": 4, "ShowItemIDs": [6], "ShowItemNums": [1]}])")
      .Set<row::SystemChat>(R"([{"ID": 1, "ParamType": [1, 2], "ParamValue": [7]}])")
      .Set<row::BehaviorTalk>(R"([{"ID": 1, "Personality": ["Item_Wood_Name", "Item_Clay_Name"]}])");
  EXPECT_EQ(Help::GetDropRewardShowItems(4), (Help::ItemCounts{{5, 2}}));
  EXPECT_FALSE(Help::GetDropRewardItems(4));
  // A nature counts from one: 2 picks the second text. The farmhand has none set and gets the
  // first.
  EXPECT_EQ(Help::GetBehaviorTalkStr(1, Hire(8, "quality: QT_C risker_nature: 2")), "Clay");
  EXPECT_EQ(Help::GetBehaviorTalkStr(1, Store().GetRiskerInfoById(kFarmhand)), "Wood");
  const auto stranger = Hire(9, "quality: QT_C risker_nature: 3");
  // Clears the log, so that the count below covers just the three failing queries: a nature past
  // the last text, a chat row with two types but one value, and a chat id without a row.
  log.TakeErrors();
  Ptr<const row::SystemChat> chat;
  EXPECT_EQ(Help::GetBehaviorTalkStr(1, stranger), "");
  EXPECT_THAT(Help::GetChatSystemData(1, chat), IsEmpty());
  EXPECT_THAT(Help::GetChatSystemData(2, chat), IsEmpty());
  EXPECT_EQ(log.TakeErrors().size(), 3);
}

}  // namespace
}  // namespace test
