/*
 * Feeds hand-written rows to the config tables, offers commissions to the shared CommissionManager
 * as text records, and compares what the manager and the windows' static helpers make of them. A
 * commission finds its row by config_id, so each test that needs rows sets them before its offers.
 * The formation tests offer nothing and call the battle controller directly.
 */
#include "game/commission/commission_controllers.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/commission_com_item.h"
#include "game/commission/windows/ui_commission_main.h"
#include "game/commission/windows/ui_commission_online_report.h"
#include "game/config/tables/rows/commission_rows.h"
#include "store_fixture.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::ElementsAreArray;

class CommissionStore : public StoreTest {
 protected:
  // Reads the entry back from the manager by id, so a test can compare the pointer itself with
  // what a lookup returns. Offers within one test carry different ids.
  static Shared<CommissionInfoData> Offer(std::string_view text) {
    const auto info = Make<proto::CommissionInfo>("{}", text);
    CommissionManager::S().UpdateCommission(info, true);
    return CommissionManager::S().GetCommissionById(info.id());
  }
};

TEST_F(CommissionStore, AnAdventurerIsOnTheCommissionThatIsUnderWayOrAwaitsItsReward) {
  tables->Set<row::BattleCommission>(R"([{"ID": 1}])");
  const auto claimed = Offer("id: 1 config_id: 1 status: CST_SUCCESS risker_id: [7]");
  const auto running = Offer("id: 2 config_id: 1 status: CST_Doing risker_id: [0, 7, 8]");
  const auto failed = Offer("id: 3 config_id: 1 status: CST_FAIL_NotReward risker_id: [9]");
  Offer("id: 4 config_id: 1 status: CST_None risker_id: [10]");
  // Adventurer 7 is named by both the finished commission 1 and the running 2, and the running one
  // must win. The 0 in commission 2's list must match nobody, and 10 finds nothing because its
  // commission has not begun.
  const struct {
    int64_t risker;
    Shared<CommissionInfoData> commission;
  } cases[] = {{7, running}, {8, running}, {9, failed}, {10, nullptr}, {11, nullptr}, {0, nullptr}};
  for (const auto& [risker, commission] : cases) {
    EXPECT_EQ(CommissionManager::S().GetCommissionByRisker(risker), commission) << risker;
  }
  EXPECT_TRUE(claimed);
}

TEST_F(CommissionStore, EachAdventurerTakesTheSlotItsProfessionPrefersUnlessAStrongerOneHasIt) {
  using Slots = std::vector<int32_t>;
  // Earlier entries choose first. In {2, -1, 9} the last two name no slot of the formation and get
  // the lowest free ones, 0 and 1. Six who all want slot 1 fill 1, 0, 2, 3, 4, and the sixth gets
  // -1.
  const struct {
    Slots preferred, taken;
  } cases[] = {
      {{0, 0}, {0, 1}}, {{2, -1, 9}, {2, 0, 1}}, {{4, 4, 4}, {4, 0, 1}}, {{1, 1, 1, 1, 1, 1}, {1, 0, 2, 3, 4, -1}},
      {{}, {}},
  };
  for (const auto& [preferred, taken] : cases) {
    EXPECT_THAT(BattleCommissionController::FormationSlots(preferred), ElementsAreArray(taken));
  }
}

TEST_F(CommissionStore, TheFormationStandsRoundTheGatheringPointFromTheConstants) {
  const std::vector<Vec3> places = BattleCommissionController::StandPos();
  // An ASSERT, because the reads of places[1] and places[4] below need a full vector.
  ASSERT_EQ(places.size(), BattleCommissionController::kFormationSize);
  EXPECT_EQ(places[0], Vec3(0));
  EXPECT_EQ(places[1], Vec3(-1.5f, 0, -0.5f));
  EXPECT_EQ(places[4], Vec3(0.75f, 0, -2));
}

TEST_F(CommissionStore, TheListPutsUrgentOnesLastAndClaimableOnesFirst) {
  tables->Set<row::BattleCommission>(
      R"([{"ID": 1}, {"ID": 2, "RecommendType": 3}, {"ID": 3, "RecommendType": 1}, {"ID": 4, "RecommendType": 2}])");
  const auto waiting = Offer("id: 1 config_id: 1 status: CST_None");
  const auto festive_claimable = Offer("id: 2 config_id: 2 status: CST_SUCCESS_NotReward");
  const auto recommended_claimable = Offer("id: 3 config_id: 3 status: CST_FAIL_NotReward");
  const auto running = Offer("id: 4 config_id: 1 status: CST_Doing");
  const auto also_running = Offer("id: 5 config_id: 1 status: CST_Doing");
  const auto urgent = Offer("id: 6 config_id: 4 status: CST_None");

  EXPECT_TRUE(UICommissionMain::SortCommission(*waiting, *festive_claimable)) << "the tag decides first";
  // Two equal commissions must compare false both ways; std::ranges::stable_sort needs a strict
  // weak order.
  EXPECT_FALSE(UICommissionMain::SortCommission(*running, *also_running));
  EXPECT_FALSE(UICommissionMain::SortCommission(*also_running, *running));
  CommissionList list = CommissionManager::S().GetAllBattleCommissions();
  std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return UICommissionMain::SortCommission(*a, *b); });
  EXPECT_THAT(list, ElementsAre(recommended_claimable, running, also_running, waiting, urgent, festive_claimable));
}

TEST_F(CommissionStore, RewardsAreCountedFromTheRecordOrTheRowAndDoubledOnlyWhenRepeatable) {
  // RecommendType-free rows: the counts for items 1 and 4 come from the won record, 300 and 20,
  // while 101 has only its ItemDes text and so counts -1.
  tables->Set<row::BattleCommission>(R"([
      {"ID": 1, "ItemId": [1, 4, 101], "ItemDes": ["", "", "Some_Wood"], "FailGold": 9, "FailPeopleExp": 2,
       "FailCityExp": 1},
      {"ID": 2, "ItemId": [1], "CommissionRepatType": 1}])");
  const auto won = Offer("id: 1 config_id: 1 status: CST_SUCCESS_NotReward reward_gold: 300 reward_risker_exp: 20");
  const std::vector<RewardData> rewards = CommissionComItem::GetRewards(*won);
  ASSERT_EQ(rewards.size(), 3);
  EXPECT_EQ(rewards[0].count, 300);
  EXPECT_EQ(rewards[1].count, 20);
  EXPECT_EQ(rewards[2].count, -1) << "told in words";
  EXPECT_FALSE(CommissionComItem::HasDoubleReward(*won));

  const auto report = [](const CommissionInfoData& commission) {
    std::vector<int32_t> counts;
    for (const auto& reward : UICommissionOnlineReport::GetRewards(commission)) counts.push_back(reward.count);
    return counts;
  };
  EXPECT_THAT(report(*won), ElementsAre(0, 20, 300, 0));
  // The failed commission takes its counts from the row, 1, 2 and 9, and ignores the 300 in its
  // own record.
  const auto lost = Offer("id: 2 config_id: 1 status: CST_FAIL_NotReward reward_gold: 300");
  EXPECT_THAT(report(*lost), ElementsAre(1, 2, 9, 0));
  EXPECT_THAT(report(*Offer("id: 3 config_id: 1 status: CST_Doing reward_gold: 300")), ElementsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace test
