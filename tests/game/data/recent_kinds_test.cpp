/*
 * Checks the sentences that activity entries produce and the logs they end up in. An entry can
 * read one way in an adventurer's log and another in a building's, and an empty sentence means it
 * has nothing to say there. The first test sends entries through their stored form before reading
 * them, and the second hands them to RecentManager and counts what arrives at each end.
 */
#include <gmock/gmock.h>

#include "game/data/recent/recent_manager.h"
#include "game/data/store_fixture.h"

namespace test {
namespace {

using namespace game;
using proto::Recent;

class RecentEntries : public StoreTest {
 protected:
  static constexpr int64_t kAnn = 7, kOven = 8;

  // A meal of bread and one more food. The doubled braces come out of the formatting as single
  // ones, and the building id written in the text has to stay equal to kOven.
  static Shared<BaseRecent> Meal(int status, int32_t last_food) {
    return MakeShared<RecentEating>(
        kAnn, Make<proto::S2C_RiskerEatFood>(
                  "hunger_status: {} building_id: 8 eat_food_data {{ food_id: 201 }} eat_food_data {{ food_id: {} }}",
                  status, last_food));
  }

  // The base constructor has already started the store when these initializers run, so both
  // records can be added to it. The pointers give the tests the logs to look into.
  Shared<BuildingInfoData> bakery = Build(kOven, kBakery);
  Shared<RiskerInfoData> ann =
      Hire(kAnn, R"(name: "Ann {0}" career: 1 quality: QT_C properties { type: RPT_Level value: 1 })");
};

TEST_F(RecentEntries, TellTheSameStoryOnceRestored) {
  // Each case holds the entry, then the adventurer's sentence, then the building's. The {0} in the
  // name must come through untouched, which shows that names are not used as format strings. Id
  // 404 exists neither as building nor as adventurer: the first leaves a gap in the sentence, the
  // second empties both.
  const std::tuple<Shared<BaseRecent>, std::string, std::string> cases[] = {
      {Meal(2, kCheese), "Had Bread, Cheese at the Bakery.", "Ann {0} had Bread, Cheese."},
      {Meal(3, 999), "Left the Bakery still hungry.", "Ann {0} left hungry."},
      {MakeShared<RecentBuilding>(kAnn, Make<proto::BuildingInfo>("id: 8 status: UP")), "Helped to upgrade the Bakery.",
       "The upgrade began."},
      {MakeShared<RecentGreet>(kAnn, 7001, 7017), "Had a chat with Aldric Ashford.", ""},
      {MakeShared<RecentHome>(kAnn, Recent::BackHome, kOven), "Ann {0} went home to sleep.", "Ann {0} came home."},
      {MakeShared<RecentLevelUp>(kAnn, 12), "Reached level 12!", ""},
      {MakeShared<RecentEntertainment>(kAnn, kOven, 31), "Had a good time at the Bakery.", "Ann {0} dropped by."},
      {MakeShared<RecentEvent>(kAnn, 32), "Joined the city.", ""},
      {MakeShared<RecentWorking>(kAnn, 404), "Worked at the .", "Ann {0} got to work."},
      {MakeShared<RecentWorking>(404, kOven), "", ""},
  };
  for (const auto& [entry, own, in_building] : cases) {
    // Reading the restored copy proves that Data() carries everything the sentences need.
    const Shared<BaseRecent> restored = BaseRecent::Create(entry->Data());
    EXPECT_EQ(restored->ToRiskerString(), own);
    EXPECT_EQ(restored->ToBuildingString(), in_building);
  }
}

TEST_F(RecentEntries, ReachTheLogsThatTheyBelongIn) {
  RecentManager& recents = RecentManager::S();
  recents.AddRecent(MakeShared<RecentBuilding>(kAnn, bakery->Info()));
  EXPECT_TRUE(ann->Recent().empty()) << "a finished building gives an entry of no type";
  recents.AddRecent(Meal(1, kBread));
  recents.AddRecent(MakeShared<RecentKillMonster>(kAnn, 1));
  recents.AddRecent(MakeShared<RecentWorking>(404, kOven));
  recents.AddRecent(MakeShared<RecentDragInProduct>(404, kOven));
  // The meal and the kill reach Ann. The bakery gets the meal and the two entries of the unknown
  // adventurer 404, so a missing party on one side does not keep an entry from the other.
  EXPECT_EQ(ann->Recent().size(), 2);
  EXPECT_EQ(bakery->Recent().size(), 3);
}

}  // namespace
}  // namespace test
