/*
 * Feeds the player's store with server-shaped replies, hand-written table rows and a clock that
 * the tests move, then checks what the store and its records give back. The first tests cover
 * whole city replies, visits, logs and a change of player; the later ones cover prices, costs,
 * work times, equipment, welfare and level-ups. Store(), RecentManager, TimerManager and the
 * preferences are shared state, so the order of calls within a test matters. A building keeps the
 * level rows it was made from, so rows that a building must use are set before it is built.
 */
#include "engine/platform/preferences.h"
#include "game/config/tables/worker_steps.h"
#include "game/data/asset_to_diamond_utils.h"
#include "game/data/level_up_data.h"
#include "game/data/models/item_data.h"
#include "game/data/models/mineral_data.h"
#include "game/data/player_tribe_manager.h"
#include "game/data/recent/recent_manager.h"
#include "game/data/xin_recognizer.h"
#include "store_fixture.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(StoreTest, AHostileCityReplyLeavesAUsableStore) {
  Store().ApplyCityInfo(Make<proto::S2C_QueryCityInfo>(R"(
      role_info < properties < type: EXP value: 9000000000 > items < id: 1 type: 777 num: 2147483647 >
                  items < id: 2 type: 777 num: 2147483647 > >
      building_infos < id: 1 config_id: 3 building_level_id: 999 >
      building_infos < id: 2 config_id: 999 building_level_id: 3 >
      building_infos < id: 3 config_id: 3 building_level_id: 3 level: 2147483647 gold_full_time: 9223372036854775807 >
      risker_info < risker_id: 4 career: 999 risker_nature: -5 event_id: 999 risker_state: RST_DEAD
                    last_sync_time: -9223372036854775808 properties < type: RPT_Level value: -1 > >
      risker_rest_info < risker_id: 999 >
      people_equipment_body < risker_id: 999 >
      people_equipment_body < risker_id: 4 equipment_infos < equipment_id: 8 > equipment_infos < equipment_id: 8 >
                              equipment_infos < equipment_id: 9 > >)"),
                        0);
  // A superset, so further errors may be logged. The three that must appear name an unknown level,
  // equipment for an unknown adventurer, and a piece listed twice.
  EXPECT_THAT(log.TakeErrors(), testing::IsSupersetOf({HasSubstr("BuildingData:3 can't found level:999"),
                                                       HasSubstr("no found risker:999"), HasSubstr("equipment 8")}));
  EXPECT_EQ(Store().CityExp(), 9'000'000'000);
  // Two stacks of 2,147,483,647 add up to 4,294,967,294, which a signed 32-bit sum could not hold.
  EXPECT_EQ(Store().GetItemNumByType(777), 4'294'967'294);
  // Building 1 has an unknown level and building 2 an unknown config, so building 3 alone is kept.
  // An ASSERT, since the next line dereferences building 3.
  ASSERT_EQ(Store().Buildings().size(), 1);
  EXPECT_FALSE(Store().GetBuildingById(3)->IsGoldFull());
  const auto risker = Store().GetRiskerInfoById(4);
  // Equipment 8 is listed twice and 9 once, which leaves two pieces.
  EXPECT_EQ(risker->Equip().size(), 2);
  // The last sync time is the lowest 64-bit value, so the time since then does not fit in 64 bits;
  // hunger must still come out as 0.
  EXPECT_EQ(risker->Hunger(), 0);
  EXPECT_EQ(risker->CalcRiskerAtk(), 0);
  EXPECT_EQ(Store().GetRiskerEvents(5).size(), 1);
  // No expectation follows: the test asks that two seconds of updates get through with these
  // extreme records in the store.
  StepSeconds(2);
}

TEST_F(StoreTest, AVisitSwapsTheRoleAndKeepsThePlayersOwn) {
  // The player stays 1 while the owner changes. Equal ids make it the player's own city, different
  // ones a visit, and the callers then pass the owner's id as the second argument too.
  const auto city_of = [](int owner, std::string_view name) {
    return Make<proto::S2C_QueryCityInfo>(
        "player_id: 1 owner_id: {0} role_info < name: '{1}' > risker_info < risker_id: {0} is_lead: true >", owner,
        name);
  };
  Store().ApplyCityInfo(city_of(1, "ada"), 0);
  Store().ApplyCityInfo(city_of(2, "bob"), 2);
  EXPECT_EQ(Store().CityName(), "bob");
  EXPECT_EQ(Store().GetLeadInfo()->ID(), 2);
  // CityName and GetLeadInfo follow the city on show, while PlayerInfo and PlayerLeaderInfo must
  // still give the player's own role and lead.
  EXPECT_EQ(Store().PlayerInfo->name(), "ada");
  EXPECT_EQ(Store().PlayerLeaderInfo->ID(), 1);
}

TEST_F(StoreTest, ACityReplyGivesEachOfItsRecordsTheSavedLogOnceAndAVisitLeavesTheLogsAlone) {
  // With two copies the reply names building 8 and adventurer 7 twice, under the same ids.
  const auto city = [](int owner, int copies) {
    std::string text = fmt::format("player_id: 1 owner_id: {}", owner);
    for (int copy = 0; copy < copies; ++copy) {
      text += fmt::format(" building_infos < id: 8 config_id: {} level: 1 building_level_id: {} >", kHouse,
                          LevelId(kHouse, 1));
      text += " risker_info < risker_id: 7 >";
    }
    return Make<proto::S2C_QueryCityInfo>("{}", text);
  };
  using Sizes = std::pair<size_t, size_t>;
  const auto sizes = [] {
    return Sizes(Store().GetRiskerInfoById(7)->Recent().size(), Store().GetBuildingById(8)->Recent().size());
  };
  Store().ApplyCityInfo(city(1, 1), 0);
  // The entry (7, 8) reaches both adventurer 7 and building 8. The entry (7, 9) reaches the
  // adventurer alone, since the city has no building 9, and (6, 8) is put straight on the
  // building. That makes two entries each.
  RecentManager::S().AddRecent(MakeShared<RecentWorking>(7, 8));
  RecentManager::S().AddRecent(MakeShared<RecentWorking>(7, 9));
  Store().GetBuildingById(8)->AddRecent(MakeShared<RecentWorking>(6, 8));
  ASSERT_EQ(sizes(), Sizes(2, 2));

  Store().ApplyCityInfo(city(1, 2), 0);
  EXPECT_EQ(sizes(), Sizes(2, 2)) << "a record named twice is one record, with one log";
  // The newest entry stands at the front: (7, 9) was added after (7, 8), and reloading the city
  // must keep that order.
  EXPECT_EQ(Store().GetRiskerInfoById(7)->Recent().front()->BuildingId(), 9);

  Store().ApplyCityInfo(city(2, 1), 2);
  EXPECT_EQ(sizes(), Sizes(0, 0)) << "a visited city's records have logs of their own";
  // Coming home must restore both logs in full, so the visit may neither clear nor overwrite what
  // was saved.
  Store().ApplyCityInfo(city(1, 1), 0);
  EXPECT_EQ(sizes(), Sizes(2, 2));
}

TEST_F(StoreTest, ARefilledCityHoldsTheNewCitysRecordsInItsOrderAndEachKeepsItsLog) {
  const auto city = [](std::vector<int> buildings, std::vector<int> riskers) {
    std::string text = "player_id: 1 owner_id: 1";
    for (const int id : buildings) {
      text += fmt::format(" building_infos < id: {} config_id: {} level: 1 building_level_id: {} >", id, kHouse,
                          LevelId(kHouse, 1));
    }
    for (const int id : riskers) text += fmt::format(" risker_info < risker_id: {} is_lead: {} >", id, id == 13);
    return Make<proto::S2C_QueryCityInfo>("{}", text);
  };
  const auto building_ids = [] {
    std::vector<int64_t> ids;
    for (const auto& [id, building] : Store().Buildings()) ids.push_back(building->ID());
    return ids;
  };
  const auto risker_ids = [] {
    std::vector<int64_t> ids;
    for (const auto& [id, risker] : Store().PlayerRiskersInfo()) ids.push_back(risker->ID());
    return ids;
  };
  // Sizes come out with the buildings first and the adventurers after them, each in the order
  // asked for.
  const auto logs = [](std::vector<int> buildings, std::vector<int> riskers) {
    std::vector<size_t> sizes;
    for (const int id : buildings) sizes.push_back(Store().GetBuildingById(id)->Recent().size());
    for (const int id : riskers) sizes.push_back(Store().GetRiskerInfoById(id)->Recent().size());
    return sizes;
  };

  Store().ApplyCityInfo(city({1, 2, 3}, {11, 12, 13}), 0);
  // Gives buildings 1, 2 and 3 one, one and two entries, and adventurers 11, 12 and 13 one, two
  // and one. The sizes expected below follow from these four pairs.
  for (const auto& [risker, building] : {std::pair(11, 1), std::pair(12, 2), std::pair(12, 3), std::pair(13, 3)}) {
    RecentManager::S().AddRecent(MakeShared<RecentWorking>(risker, building));
  }
  // Held across the refill to show that the store replaces the record instead of changing it in
  // place.
  const auto held = Store().GetBuildingById(2);

  // The ids are out of numeric order on purpose of the check: iteration must follow the reply, not
  // the ids. Building 4 and adventurer 14 are new and start with empty logs.
  Store().ApplyCityInfo(city({3, 2, 4}, {13, 11, 14}), 0);
  EXPECT_THAT(building_ids(), ElementsAre(3, 2, 4));
  EXPECT_THAT(risker_ids(), ElementsAre(13, 11, 14));
  EXPECT_THAT(logs({3, 2, 4}, {13, 11, 14}), ElementsAre(2, 1, 0, 1, 1, 0));
  EXPECT_EQ(Store().GetLeadInfo()->ID(), 13);
  EXPECT_EQ(Store().GetBuildingById(1), nullptr);
  EXPECT_EQ(Store().GetRiskerInfoById(12), nullptr);
  EXPECT_NE(Store().GetBuildingById(2), held) << "a refill makes fresh records; one that a window holds stays whole";
  EXPECT_EQ(held->Recent().size(), 1);

  // Building 1 and adventurer 12 were absent from the last city, yet have one and two entries
  // again, so a log must outlive the record it belongs to.
  Store().ApplyCityInfo(city({1, 2, 3}, {11, 12, 13}), 0);
  EXPECT_THAT(logs({1, 2, 3}, {11, 12, 13}), ElementsAre(1, 1, 2, 1, 2, 1)) << "those that were left out come back";
}

TEST_F(StoreTest, AnAdventurerKeepsAllOfALongRecordThroughChangesAndCopies) {
  // Walking the enum's descriptor covers each declared property type, including those added to the
  // enum later.
  const auto* types = google::protobuf::GetEnumDescriptor<proto::RiskerPropertyType>();
  // The value is scale times the position plus one, so neighbouring types differ and a mixed-up
  // slot shows. Scale 3 after scale 1 shows whether an old value was left behind.
  const auto record = [&](int32_t scale) {
    proto::RiskerInfo info = Make<proto::RiskerInfo>("risker_id: 5 name: '{}'", std::string(300, 'n'));
    for (int i = 0; i < types->value_count(); ++i) {
      proto::RiskerPropertyValue& property = *info.add_properties();
      property.set_type(static_cast<proto::RiskerPropertyType>(types->value(i)->number()));
      property.set_value(scale * (i + 1));
    }
    for (int skill = 0; skill < 200; ++skill) info.add_skills(skill);
    return info;
  };
  const auto values = [&](const RiskerInfoData& risker) {
    std::vector<int32_t> found;
    for (int i = 0; i < types->value_count(); ++i) {
      found.push_back(risker.Item(static_cast<proto::RiskerPropertyType>(types->value(i)->number())));
    }
    return found;
  };
  const auto expected = [&](int32_t scale) {
    std::vector<int32_t> all;
    for (int i = 0; i < types->value_count(); ++i) all.push_back(scale * (i + 1));
    return all;
  };

  Store().AddRiskerInfo(record(1));
  const auto risker = Store().GetRiskerInfoById(5);
  EXPECT_EQ(values(*risker), expected(1));
  risker->SetRiskerInfo(record(3));
  // Adds a skill after the 200 that SetRiskerInfo brought, so the copy below must hold 201, which
  // shows that changes through MutableInfo reach Info.
  risker->MutableInfo().add_skills(200);
  EXPECT_EQ(values(*risker), expected(3));
  const proto::RiskerInfo copy = risker->Info();
  EXPECT_EQ(copy.skills_size(), 201);
  EXPECT_EQ(copy.name(), std::string(300, 'n'));
  EXPECT_EQ(copy.SerializeAsString(), risker->Info().SerializeAsString());
  // The reply names no adventurers, so the store drops number 5 while the local pointer keeps the
  // record alive.
  Store().ApplyCityInfo(Make<proto::S2C_QueryCityInfo>("player_id: 1 owner_id: 1"), 0);
  EXPECT_EQ(Store().GetRiskerInfoById(5), nullptr);
  EXPECT_EQ(values(*risker), expected(3)) << "a record that somebody holds outlives the store's";
}

TEST_F(StoreTest, ASecondPlayerSeesNothingOfTheFirstButMarksAreKeptForEach) {
  Build(1, kHouse);
  Store().UpdateRegion(Make<proto::BlockInfo>("config_id: 2"));
  Store().UpdateMineralMountains({1});
  Store().AddBuildNew(kMine);
  Store().getFirstDayReward = true;
  PlayerTribeManager::S().UpdateTribeInfo(Make<proto::TribeInfo>("tribe_id: 999"), true);
  log.TakeErrors();
  // Setting the id that is already current must keep the data; the switch to player 2 below is
  // what empties it.
  Store().SetPlayerID(1);
  EXPECT_EQ(Store().Buildings().size(), 1);

  Store().SetPlayerID(2);
  Store().InitNewBuildingList();
  EXPECT_TRUE(Store().Buildings().empty() && Store().Regins().empty() && Store().MineralPoints().empty());
  EXPECT_FALSE(Store().getFirstDayReward || Store().MineralDataInit || PlayerTribeManager::S().HaveNew());
  // The mark for kMine was made under player 1, so player 2 must not see it even after reading the
  // list in.
  EXPECT_THAT(Store().newBuildingList(), IsEmpty());

  Step();
  tables.reset();
  // After a restart nothing is left in memory, so kMine can come back only from what was saved on
  // the device. Player 2's visit in between must not have erased it.
  RestartEngine();
  StartStore();
  Store().InitNewBuildingList();
  EXPECT_THAT(Store().newBuildingList(), ElementsAre(kMine));
}

TEST_F(StoreTest, DropsReplaceStacksAndProperties) {
  Store().SetRoleInfo(Make<proto::Role>(
      "properties < type: Level value: 2 > items < id: 1 type: {0} num: 9 > items < id: 2 type: {0} num: 4 >", kWood));
  // Numbers in a drop are the new totals, not additions: stack 1 goes from 9 to 2 instead of 11,
  // and stack 2, sent without a number, to 0. The BT_TEMP item shares id 1 but must not overwrite
  // that stack, so kWood reads 2.
  const auto levels = Store().UpdateProperties(Make<proto::RoleDrop>(
      "properties < type: Level value: 3 > properties < type: EXP value: 5 > items < id: 1 type: {0} num: 2 >"
      "items < id: 2 type: {0} > items < id: 1 type: {0} num: 1 barn_type: BT_TEMP >",
      kWood));
  EXPECT_EQ(std::pair(levels.old_level, levels.new_level), std::pair(2, 3));
  EXPECT_EQ(Store().CityExp(), 0);
  EXPECT_EQ(Store().GetItemDataNumByConfigId(kWood), 2);
  std::vector<proto::Item> missing;
  EXPECT_FALSE(Store().HaveEnoughItem({Make<proto::Item>("type: {} num: 5", kWood)}, missing));
  EXPECT_EQ(missing.at(0).num(), 2);
}

TEST_F(StoreTest, DiamondPricesRoundUp) {
  tables->Set<row::Item>(R"([{"ID": 1, "Type": 1}, {"ID": 9, "BuyDiamondNum": 250}])");
  tables->Set<row::MoneyExchange>(R"([{"ID": 1, "FromID": 1, "FromNum": 1000, "ToDiamondNum": 3},
      {"ID": 2, "FromID": 7, "FromNum": 2, "ToDiamondNum": 3}, {"ID": 3, "FromID": 8, "ToDiamondNum": 3}])");
  // Item 1 costs 3 diamonds per 1000, so 2500 come to 7.5 and round up to 8. Item 9 costs 250 per
  // 10,000 pieces: 40 make exactly 1, and 41 make 1.025, hence 2. For 40,000,000 the product is
  // 10,000,000,000, beyond 32 bits. Item 404 has no row and costs 0.
  const std::tuple<int32_t, int64_t, int64_t> cases[] = {
      {1, 2500, 8}, {9, 1, 1}, {9, 40, 1}, {9, 41, 2}, {9, 40'000'000, 1'000'000}, {404, 5, 0}};
  for (const auto& [item, count, price] : cases) EXPECT_EQ(AssetToDiamondUtils::AssetsToDiamonds(item, count), price);
  // 2.5 times the FromNum of 2 gives 5. Item 8's row sets no FromNum, and the result is 0.
  EXPECT_EQ(Store().GetItemExchangeToMoney(7, 2.5f), 5);
  EXPECT_EQ(Store().GetItemExchangeToMoney(8, 2.5f), 0);
}

// The records of a level share the functions that the tables keep for it, and the next level's are those of that
// level. Reloaded tables give their own functions, read from their own rows, also once the old rows are gone.
TEST_F(StoreTest, RecordsOfALevelShareItsFunctionsAndReloadedTablesGiveTheirOwn) {
  const auto first = Build(1, kHouse);
  const auto second = Build(2, kHouse);
  const auto higher = Build(3, kHouse, 2);
  // Compares addresses, not contents: equal but separate copies would fail here.
  EXPECT_EQ(first->LevelFuns().get(), second->LevelFuns().get());
  EXPECT_EQ(first->NextLevelFuns().get(), higher->LevelFuns().get());
  EXPECT_EQ(first->RoomProvide(), 4);
  EXPECT_EQ(higher->RoomProvide(), 5);

  tables->Set<row::BuildingLiveHouse>(R"([{"ID": 1, "RoomProvide": 9}, {"ID": 2, "RoomProvide": 10}])");
  // Built after the rows were replaced, so both its own level and its next level must read the new
  // rows, 9 and 10.
  const auto reloaded = Build(4, kHouse);
  EXPECT_EQ(reloaded->RoomProvide(), 9);
  EXPECT_EQ(reloaded->NextLevelFuns()->House->RoomProvide, 10);
  EXPECT_EQ(first->RoomProvide(), 4) << "a record keeps the rows that it was made from";

  // The store lets go of its records before the tables they read from are destroyed.
  Store().ClearPlayerData();
  tables.reset();  // the new rows may take the places of the old
  tables.emplace().Set<row::BuildingLiveHouse>(R"([{"ID": 1, "RoomProvide": 7}])");
  // Functions remembered by the address of an old row would answer 4 or 9 here instead of 7.
  EXPECT_EQ(Build(5, kHouse)->RoomProvide(), 7);
}

TEST_F(StoreTest, EachCopyOfABuildingHasItsOwnCost) {
  tables->Set<row::BuildingCost>(R"([{"ID": 1, "BuildingID": 3, "BuildingLevel": 1, "BuildingNum": 1},
                                     {"ID": 2, "BuildingID": 3, "BuildingLevel": 1, "BuildingNum": 2}])");
  Build(1, kHouse);
  // One house stands, so the next would be the second copy and takes row 2. With true as the last
  // argument, row 1 comes back instead.
  EXPECT_EQ(Store().GetBuildingCost(kHouse, 0, false)->ID, 2);
  EXPECT_EQ(Store().GetBuildingCost(kHouse, 0, true)->ID, 1);
  Build(2, kHouse, 1, "status: CREATE");
  EXPECT_EQ(Store().GetBuildingCost(kHouse, 0, false)->ID, 2);
  // The finished house gives 4 places and the lead's own makes 5. The second house is still in
  // CREATE and adds none.
  EXPECT_EQ(Store().GetRoomCountByRace(proto::RT_Human), 5);
  EXPECT_EQ(Store().GetRoomCountByRace(proto::RT_Sprite), 0);
}

// As the server counts them: the lead has a place of its own only while it sleeps in no house.
TEST_F(StoreTest, TheLeadTakesABedOnceItLivesInAHouse) {
  Build(1, kHouse);
  // The count includes the lead's place even before a lead is in the store, so one is taken off to
  // leave the beds alone.
  const int32_t beds = Store().GetRoomCountByRace(proto::RT_Human) - 1;
  Store().AddRiskerInfo(Make<proto::RiskerInfo>("risker_id: 5 is_lead: true"));
  EXPECT_EQ(Store().GetRoomCountByRace(proto::RT_Human), beds + 1);
  // Moving the lead into house 1 takes its separate place away: the count falls from beds + 1 to
  // beds.
  Store().GetLeadInfo()->MutableInfo().set_room_building_id(1);
  EXPECT_EQ(Store().GetRoomCountByRace(proto::RT_Human), beds);
}

TEST_F(StoreTest, AWorkerShortensWorkByTheStepOfTheirAbility) {
  tables->Set<row::WorkerTimeReduce>(R"([{"ID": 1, "AbilityNum": 5}, {"ID": 2, "AbilityNum": 10, "ReduceRatio": 50000},
      {"ID": 3, "AbilityNum": 20, "ReduceTime": 100, "ReduceRatio": 10000, "MaxReduceTime": 950}])");
  tables->Set<row::BuildingCost>(R"([{"ID": 1, "BuildingTime": 1000}])");
  tables->Set<row::BuildingLevel>(R"([{"ID": 3, "BuidlingID": 3, "FunctionTypes": [3]}, {"ID": 2, "BuidlingID": 2}])");
  // The step is the highest one whose AbilityNum is reached, and 20 reaches 20 exactly. Ability 3
  // is under the first threshold and still gets step 1, so the lookup does not come back empty.
  for (const auto [ability, step] : {std::pair(3, 1), {15, 2}, {20, 3}, {99, 3}}) {
    EXPECT_EQ(Store().GetWorkerTimeReduce(0, ability)->ID, step);
  }
  // MaxReduceTime acts as the least time that may remain. Taking 100 and a tenth off 1000 would
  // leave about 800, so the result is held at 950.
  EXPECT_EQ(ReducedWorkTime(1000, FindRow<row::WorkerTimeReduce>(3)), 950);
  // A ratio of 50000 stands for half, as ratios count in 100,000ths. 864,000 times 50,000
  // overflows 32 bits, so the product needs a wider type.
  EXPECT_EQ(ReducedWorkTime(864'000, FindRow<row::WorkerTimeReduce>(2)), 432'000);

  const auto worker = Hire(9, "properties < type: BuildingProduction value: 15 >");
  const std::string work =
      fmt::format("status: CREATE building_cost_id: 1 start_time: {} end_time: {}", In(-600), In(400));
  // An ability of 15 selects step 2, which halves the 400 seconds left to 200; the 600 already
  // spent are not reduced.
  EXPECT_EQ(Store().GetBuildBuildingCostTimeByRisker(Build(1, kFarm, 1, work), worker).remaining, 200);
  EXPECT_EQ(Store().GetBuildBuildingCostTimeByRisker(Build(2, kHouse, 1, work), worker).seconds_before_worker, 480);

  // Work whose time is up needs nothing more of its whole time, with a worker or without.
  const std::string done =
      fmt::format("status: CREATE building_cost_id: 1 start_time: {} end_time: {}", In(-1000), In(-5));
  for (const auto& who : {worker, Shared<RiskerInfoData>()}) {
    const WorkPreview over = Store().GetBuildBuildingCostTimeByRisker(Build(4, kFarm, 1, done), who);
    EXPECT_EQ(over.remaining, 0);
    EXPECT_EQ(over.seconds_before_worker, 0);
    // Start and end lie 995 seconds apart, so the 1000 comes from BuildingTime in the cost row.
    // The worker's halving must not change it.
    EXPECT_EQ(over.total_time, 1000);
  }
}

TEST_F(StoreTest, MountainsBringMineralsWhoseYieldGrowsWithWorkers) {
  tables->Set<row::MineralMountain>(R"([{"ID": 1, "MineralPointID": [3]}, {"ID": 2, "MineralPointID": [3, 7]}])");
  tables->Set<row::MineralPoint>(R"([{"ID": 3, "ProduceSpeed": 5, "Ability": 203}, {"ID": 7}])");
  tables->Set<row::BuildingCollect>(R"([{"ID": 1, "AdditionValue": 10}])");
  tables->Set<row::WorkerAdd>(
      R"([{"ID": 1, "AbilityNum": 5, "AddNum": 1}, {"ID": 2, "AbilityNum": 20, "AddRatio": 25000}])");
  // The first fill of the store is not news: mineral 3 arrives, but the list of new ones stays
  // empty.
  Store().UpdateMineralMountains({1});
  EXPECT_THAT(Store().newMineralPointList(), IsEmpty());
  // Mountain 2 is named twice and brings minerals 3 and 7. Mineral 3 is known already, so 7 alone
  // is saved as new, and once.
  Store().UpdateMineralMountains({1, 2, 2});
  EXPECT_EQ(Preferences::GetText("1NewMineralPointList"), "7|");

  Hire(1, "properties < type: CollectProduction value: 30 >");
  Hire(2);
  const auto mine = FindRow<row::BuildingCollect>(1);
  EXPECT_EQ(Store().GetCollectValue({2, 1}, mine, 3).Total(), 20 + 1 + 3);
  // Nobody with id 404 was hired; the sum must pass over it and count the other two.
  EXPECT_EQ(Store().GetCollectValue({1, 2, 404}, mine, 3).workers, 3 + 3);
  EXPECT_EQ(Store().GetRiskerCollectValue(1, mine, 3), 2);
}

TEST_F(StoreTest, ABuildingsStateFollowsItsWorkerAndLines) {
  const auto bakery = Build(1, kBakery);
  EXPECT_EQ(bakery->ProductState(), proto::NOT_RISKER);
  // Building under an id that exists updates that record, so the pointer taken above sees the new
  // worker. A whole city reply differs: it makes fresh records.
  Build(1, kBakery, 1, "production_risker_id: 5");
  const std::pair<std::string_view, proto::BuildingProducterStatus> cases[] = {
      {"", proto::NORMAL},
      {"item_id: 201 building_producter_status: PRODUCTER", proto::PRODUCTER},
      {"item_id: 201 building_producter_status: STOP_PRODUCTER", proto::STOP_PRODUCTER},
      {"stop_reason: [KNAPSACK_FULL]", proto::KNAPSACK_FULL},
      {"stop_reason: [KNAPSACK_FULL, GOLD_FULL]", proto::GOLD_FULL}};
  for (const auto& [line, state] : cases) {
    Store().UpdateBuildingEquipMake(Make<proto::BuildingProductionInfo>("building_id: 1 index: 1 {}", line));
    EXPECT_EQ(bakery->ProductState(), state) << line;
  }
  // Level 9 has no row: nothing is returned, one error is logged, and the building already under
  // id 1 keeps its worker.
  EXPECT_FALSE(Build(1, kBakery, 9));
  EXPECT_EQ(log.TakeErrors().size(), 1);
  EXPECT_TRUE(bakery->HasWorker());
}

// What a player has seen of a building is his own: another player on the device, whose building has the same id,
// sees his own rooms as new.
TEST_F(StoreTest, RoomsAreNewUntilTheirPlayerHasSeenThem) {
  Build(1, kHouse, 2);
  BuildingLiveHouseRecognizer rooms;
  rooms.SetBuildingViewId(1);
  EXPECT_EQ(rooms.NewCount(), 1);
  rooms.SaveState();
  EXPECT_FALSE(rooms.Recognize());
  // Choosing the building again makes the recognizer load its saved state, so this checks what
  // SaveState stored and not just what the object remembers.
  rooms.SetBuildingViewId(1);
  EXPECT_FALSE(rooms.Recognize()) << "as it was left";

  Store().SetPlayerID(2);
  Build(1, kHouse, 2);
  // The same recognizer now serves another player, so choosing building 1 again must read that
  // player's marks and not reuse the first one's.
  rooms.SetBuildingViewId(1);
  EXPECT_EQ(rooms.NewCount(), 1);
}

TEST_F(StoreTest, RecoveryClimbsToItsResultAndStopsThere) {
  const auto risker =
      Hire(1, fmt::format("risker_state: RST_DEAD properties < type: Hp > risker_dead_property_value <"
                          "risker_property_value < type: Hp value: 10 > result: 111 start_time: {} end_time: {} >",
                          In(10), In(30)));
  // Taken once, before the loop moves the server clock, so that the offsets do not pile up.
  const int64_t start = In(0);
  // Recovery runs from second 10 to second 30 and climbs from 10 to 111. Halfway, at 20, it stands
  // at 10 + 50.5, cut to 60. Before the start and long after the end the result, 111, is reported.
  for (const auto [seconds, health] : {std::pair(0, 111), {10, 10}, {20, 60}, {500, 111}}) {
    TimerManager::S().SetServerTime(start + seconds * 1000);
    EXPECT_EQ(risker->RecoveryHp(), health) << seconds;
  }
}

TEST_F(StoreTest, APieceTakesThePlaceOfItsKindAndIsWeighedForItsWearer) {
  tables->Set<row::Equip>(R"([{"ID": 1, "Type": 1}, {"ID": 2, "Type": 1}, {"ID": 3, "Type": 2}])");
  tables->Set<row::PeopleProfessionBattle>(R"([{"ID": 2, "PhysicalAttackStrength": 150000}])");
  tables->Set<row::FightPower>(R"([{"ID": 1, "ProfessionID": 2, "PhysicalAttackFightingPower": 200000}])");
  const auto squire = Hire(1, "career: 2 risker_job: FightRisker");
  // Pieces 11 and 12 are both of type 1 and 13 is of type 2. As 12 comes after 11 in the list, it
  // takes the place and two pieces remain.
  const auto body = Make<proto::PeopleEquipmentBody>(R"(
      equipment_infos < equipment_id: 11 config_id: 1 > equipment_infos < equipment_id: 13 config_id: 3 >
      equipment_infos < equipment_id: 12 config_id: 2 properties < type: Attack value: 30000 >
                        properties < type: Strength value: 3 > >)");
  Store().AddRiskerEquip(body.equipment_infos(), 1);
  EXPECT_EQ(squire->Equip().size(), 2);
  EXPECT_FALSE(squire->FindEquip(11));
  // Strength 3 times 1.5 gives 4.5 attack, cut to 4. With the 30,000 of the piece that is 30,004,
  // and at 2 power per attack 60,008. Without the cut it would be 60,009.
  EXPECT_EQ(squire->GetEquipPropertyPower(*squire->FindEquip(12)), 60'008);
  // The same career without the FightRisker job gives the piece no power.
  EXPECT_EQ(Hire(2, "career: 2")->GetEquipPropertyPower(*squire->FindEquip(12)), 0);
  // The list still names piece 11, which was replaced earlier; removing it again must do no harm.
  Store().RemoveRiskerEquip(body.equipment_infos(), 1);
  EXPECT_THAT(squire->Equip(), IsEmpty());
  // Adventurer 1 was changed by both the adding and the removing, but is listed once.
  EXPECT_THAT(Store().NeedUpdateEquipRiskerInCastle, ElementsAre(1));
}

TEST_F(StoreTest, TheRosterPutsTheLeadFirstThenTheNewThenTheBest) {
  // Marks adventurer 3 as new through the saved preference. That lifts it above 2 and 1 despite
  // its lower quality, though not above the lead.
  Preferences::SetInt("NewRisker3", 1);
  RiskerList roster = {Hire(1, "quality: QT_B"), Hire(2, "quality: QT_S"), Hire(3, "quality: QT_E"),
                       Hire(4, "quality: QT_E is_lead: true")};
  RiskerInfoData::SortWithSortType(SortType::Default, roster);
  std::vector<int64_t> ids;
  for (const auto& risker : roster) ids.push_back(risker->ID());
  EXPECT_THAT(ids, ElementsAre(4, 3, 2, 1));
}

TEST_F(StoreTest, WelfareCountsDownToTheNextReward) {
  Records<proto::SevenLoginWelfare> days;
  *days.Add() = Make<proto::SevenLoginWelfare>("day: 1 welfare_state: 1");
  *days.Add() = Make<proto::SevenLoginWelfare>("day: 2 login_mill_second_can_receive: {}", In(50));
  Store().SetSevenDayActiveData(days, 1);
  // While a reward waits to be taken, no countdown is needed.
  EXPECT_TRUE(Store().HasRewardActiveSeven() && !Store().needRefreshTimeActiveSeven);
  // Day 1 moves from state 1 to 2, so nothing is left to take and the countdown turns to day 2,
  // whose time is 50 seconds ahead.
  Store().UpdateSevenDayActiveList(Make<proto::SevenLoginWelfare>("day: 1 welfare_state: 2"));
  EXPECT_TRUE(Store().GetCurDayLingQu() && Store().needRefreshTimeActiveSeven);
  EXPECT_EQ(Store().nextTimesRewardTime.WholeMilliseconds(), In(50));

  // The first argument is the wait in milliseconds: 1000 are not over yet, but 1.1 seconds later
  // they are.
  Store().SetOnlineRewardData(1000, 1, 1, 1);
  EXPECT_TRUE(!Store().HasOnlineReward() && Store().needRefreshTimeOnlineReward);
  StepSeconds(1.1);
  EXPECT_TRUE(Store().HasOnlineReward());
  // No wait is left, yet with 2 as the last argument there is nothing to take.
  Store().SetOnlineRewardData(0, 1, 1, 2);
  EXPECT_FALSE(Store().HasOnlineReward());
}

TEST_F(StoreTest, ALevelUpListsNewBuildingsBeforeMoreCopiesAndGoods) {
  tables->Set<row::BuildingData>(R"([{"ID": 1, "IsShowInlevelUp": 1, "Rank": 9}, {"ID": 2, "IsShowInlevelUp": 1}])");
  tables->Set<row::BuildingLevel>(R"([{"ID": 1, "BuidlingID": 1, "Level": 1},
                                      {"ID": 2, "BuidlingID": 2, "Level": 1, "LevelUpCondition": 2}])");
  // The first row says which building each column counts, and the later rows give the numbers per
  // city level. From level 1 to 2, building 1 goes from 1 to 2 and building 2 from 0 to 1, so the
  // latter is new and the former merely gains a copy.
  tables->Set<row::BuildingNum>(R"([{"ID": 1, "Type": [1, 2]}, {"ID": 2, "Level": 1, "Type": [1, 0]},
                                    {"ID": 3, "Level": 2, "Type": [2, 1]}])");
  tables->Set<row::RecipeItem>(R"([{"ID": 1, "RecipeItemID": 201, "CityLevel": 2}])");
  Store().SetRoleInfo(Make<proto::Role>("properties < type: Level value: 2 >"));
  const auto news = InstituteLevelUpChangeDataGenerator::GenerateChangeData(1, 2);
  // An ASSERT, since the three entries are read by index below.
  ASSERT_EQ(news.size(), 3);
  EXPECT_TRUE(news[0].ConfigId == 2 && news[0].IsNewUnLock() && news[0].IsNewGet());
  EXPECT_TRUE(news[1].ConfigId == 1 && news[1].IsNumIncrease());
  EXPECT_EQ(news[2].ConfigId, kBread);
}

// A good that the level opens by its recipe's level and rewards in its row, or that two recipes make, shows once.
TEST_F(StoreTest, ALevelUpShowsEachNewGoodOnce) {
  tables->Set<row::RecipeItem>(R"([{"ID": 1, "RecipeItemID": 202, "CityLevel": 2},
                                   {"ID": 2, "RecipeItemID": 207, "CityLevel": 2},
                                   {"ID": 3, "RecipeItemID": 207, "CityLevel": 2},
                                   {"ID": 4, "RecipeItemID": 108, "CityLevel": 1}])");
  // RewardRecipeItems holds recipe ids, not goods: 4 leads to good 108. The level's own recipes
  // and the rewards name goods six times in all, but three different ones remain, with those
  // opened by level listed first.
  tables->Set<row::CityLevel>(R"([{"ID": 2, "Level": 2, "RewardRecipeItems": [4, 1, 3]}])");
  std::vector<int32_t> goods;
  for (const LevelUpData& entry : InstituteLevelUpChangeDataGenerator::GenerateItemStateChangeData(2))
    goods.push_back(entry.ConfigId);
  EXPECT_THAT(goods, ElementsAre(kCarrotSoup, kBrick, kApple));
}

TEST_F(StoreTest, ABuildingMayGoUpWhereTheNumberOfItsNextLevelIsUnlimitedOrNotYetReached) {
  tables->Set<row::BuildingCost>(R"([{"ID": 1, "BuildingID": 3, "BuildingLevel": 2, "BuildingNum": 1},
                                     {"ID": 2, "BuildingID": 4, "BuildingLevel": 2, "BuildingNum": 1}])");
  // Column 103 counts buildings of config 3 at level 2, and 104 those of config 4. At city level 1
  // the first has no limit, written -1, and the second allows one.
  tables->Set<row::BuildingNum>(R"([{"ID": 1, "Type": [103, 104]}, {"ID": 2, "Level": 1, "Type": [-1, 1]}])");
  Store().SetRoleInfo(Make<proto::Role>("properties < type: Level value: 1 >"));
  const auto house = Build(1, kHouse);
  const auto bakery = Build(2, kBakery);
  EXPECT_TRUE(house->CanBuildingLevelUp());
  EXPECT_TRUE(bakery->CanBuildingLevelUp());
  Build(3, kHouse, 2);
  Build(4, kBakery, 2);
  EXPECT_TRUE(house->CanBuildingLevelUp()) << "no limit";
  // Building 4 is a bakery at level 2 and uses up the single place, so the bakery at level 1 must
  // wait.
  EXPECT_FALSE(bakery->CanBuildingLevelUp());
}

TEST_F(StoreTest, NoLimitAtTheCitysLevelAllowsTheNextLevelThoughOnlyHigherCityLevelsCountIt) {
  tables->Set<row::BuildingCost>(R"([{"ID": 1, "BuildingID": 3, "BuildingLevel": 2, "BuildingNum": 1}])");
  tables->Set<row::BuildingNum>(R"([{"ID": 1, "Type": [103]}, {"ID": 2, "Level": 1, "Type": [-1]},
                                    {"ID": 3, "Level": 2, "Type": [2]}])");
  Store().SetRoleInfo(Make<proto::Role>("properties < type: Level value: 1 >"));
  // The -1 must be read as no limit before any comparison: taken as a number it would refuse even
  // the first house, as 0 is not below -1. The 2 in the row for city level 2 must not be taken for
  // the limit at level 1.
  EXPECT_TRUE(Build(1, kHouse)->CanBuildingLevelUp());
}
}  // namespace
}  // namespace test
