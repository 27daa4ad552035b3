/*
 * Covers what adventurers do between adventures: eating, resting, walking between maps, having
 * events and feelings, gathering and mending their gear. Each test puts the player into a known
 * state, sends one kind of request and compares the reply with what the server stored. Refusals
 * matter as much as successes, so many tests repeat a request or use an unknown id. Most tests act
 * on the first adventurer, the lead, and share a fixture; the one that needs its own event and
 * feeling rows sets up its server itself.
 */
#include <gmock/gmock.h>

#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/engine/log_watch.h"
#include "support/game/test_tables.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

class DailyLifeRules : public testing::Test {
 protected:
  // Returns a copy of the lead as stored at this moment, so it has to be called again after each
  // request that may change something.
  proto::RiskerInfo Lead() { return server.GetPlayer("ada").riskers(0); }
  void SetLead(proto::RiskerPropertyType type, int32_t value) {
    seed.With([&](Context& context) { SetValue(*context.player.mutable_riskers(0), type, value); });
  }
  proto::S2C_RiskerEatFood Eat(int64_t building_id) {
    proto::C2S_RiskerEatFood request;
    request.set_risker_id(Lead().risker_id());
    request.set_building_id(building_id);
    return ada.Ask(request);
  }
  proto::S2C_RiskerRest Rest(int32_t health) {
    proto::C2S_RiskerRest request;
    request.set_risker_id(Lead().risker_id());
    request.set_current_hp(health);
    return ada.Ask(request);
  }

  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
};

TEST_F(DailyLifeRules, AMealDependsOnTheAppetiteAndTheStock) {
  struct Case {
    int32_t level, hunger, bread, cheese;
    proto::HungerStatus status;
    int32_t hunger_after, bread_left, cheese_left;
  };
  // A higher hunger value means a fuller person, and a meal goes on until the value reaches 66 or
  // the food runs out. From 0, bread at 35 apiece gives 35 and then 70, so two are eaten; from 65
  // one gives 100. At level 8 cheese is preferred, and bread serves in its place with a poorer
  // status, taking 60 to 95.
  for (const Case& each : {Case{1, 66, 5, 5, proto::HS_DEFAULT, 66, 5, 5},
                           {1, 65, 5, 5, proto::HS_FULL, 100, 4, 5},
                           {1, 0, 5, 5, proto::HS_FULL, 70, 3, 5},
                           {1, 0, 1, 0, proto::HS_GOOD, 35, 0, 0},
                           {1, 10, 0, 0, proto::HS_NOT_FULL, 10, 0, 0},
                           {8, 60, 5, 5, proto::HS_FULL, 100, 5, 4},
                           {8, 60, 5, 0, proto::HS_NOT_GOOD, 95, 4, 0}}) {
    SCOPED_TRACE(testing::Message() << "level " << each.level << ", hunger " << each.hunger);
    SetLead(proto::RPT_Level, each.level);
    SetLead(proto::Hunger, each.hunger);
    // Item sets the stock and does not add to it, so what an earlier case left over does not reach
    // the next one.
    seed.Item(kBread, each.bread).Item(kCheese, each.cheese);
    EXPECT_EQ(Eat(seed.BuildingId(kBakery)).hunger_status(), each.status);
    EXPECT_EQ(ValueOf(Lead(), proto::Hunger), each.hunger_after);
    EXPECT_EQ(CountOf(server.GetPlayer("ada"), kBread), each.bread_left);
    EXPECT_EQ(CountOf(server.GetPlayer("ada"), kCheese), each.cheese_left);
  }
}

TEST_F(DailyLifeRules, HungerComesWithTimeAndAMealStillsIt) {
  SetLead(proto::Hunger, 100);
  server.AdvanceClock(40 * 60);
  EXPECT_EQ(Eat(4242).code().msg(), proto::NoSuchBuilding);
  EXPECT_EQ(Eat(seed.BuildingId(kBakery)).hunger_status(), proto::HS_FULL);
  // Forty minutes at a point a minute bring 100 down to 60, and one bread adds 35. The refused
  // meal in the unknown building changed nothing. At 95 there is no appetite, so the next request
  // eats nothing.
  EXPECT_EQ(ValueOf(Lead(), proto::Hunger), 95);
  EXPECT_EQ(Eat(seed.BuildingId(kBakery)).hunger_status(), proto::HS_DEFAULT);
}

TEST_F(DailyLifeRules, EverybodyIsHungryWithinTheFirstDayTheLeadLast) {
  constexpr int32_t kHungerLostInADay = 1080 / 60;  // the day's 18 minutes, at a point a minute
  constexpr int32_t kHungry = 66;                   // where the trees send somebody to eat
  std::vector<int32_t> appetites;
  const Player ada_now = server.GetPlayer("ada");
  for (const proto::RiskerInfo& risker : ada_now.riskers()) appetites.push_back(ValueOf(risker, proto::Hunger));
  ASSERT_EQ(appetites.size(), 8);
  EXPECT_EQ(appetites.front(), *std::ranges::max_element(appetites));
  // A day takes 18 points, so everybody must start below 84: 83 falls to 65 and is hungry, while
  // 84 would stop at 66 and not be.
  for (const int32_t hunger : appetites) EXPECT_LT(hunger - kHungerLostInADay, kHungry);
}

TEST_F(DailyLifeRules, GoingToBedTakesARoomAndHealsNothingYet) {
  EXPECT_EQ(Rest(7).risker_rest_info().risker_id(), Lead().risker_id());
  EXPECT_EQ(Lead().risker_state(), proto::RST_Rest);
  // The health reported by the client may not raise the stored value, which stays at 7.
  Rest(9999);
  EXPECT_EQ(ValueOf(Lead(), proto::Hp), 7);

  // Without a room of their own the lead cannot go to bed, and the request is refused as for an
  // unknown building.
  seed.With([](Context& context) { context.player.mutable_riskers(0)->clear_room_building_id(); });
  EXPECT_EQ(Rest(7).code().msg(), proto::NoSuchBuilding);
}

TEST_F(DailyLifeRules, AWalkIntoAnotherMapIsKeptAndAskedOnlyOnce) {
  proto::C2S_RiskerEnterScene walk;
  walk.set_risker_id(Lead().risker_id());
  walk.set_scene_id(3);
  EXPECT_EQ(ada.Ask(walk).scene_id(), 3);
  EXPECT_EQ(Lead().scene_id(), 3);
  EXPECT_FALSE(game::IsOk(ada.Ask(walk).code())) << "already there";
  walk.set_risker_id(4242);
  EXPECT_EQ(ada.Ask(walk).code().msg(), proto::NOTepople);
}

TEST_F(DailyLifeRules, AnEventOrAFeelingNeedsItsRow) {
  proto::C2S_RiskerStartEvent event;
  event.set_risker_id(Lead().risker_id());
  event.set_event_id(77);
  EXPECT_FALSE(game::IsOk(ada.Ask(event).code()));
  proto::C2S_AddFeeling feeling;
  feeling.set_risker_id(Lead().risker_id());
  feeling.set_feel_id(5);
  EXPECT_FALSE(game::IsOk(ada.Ask(feeling).code()));
  // The refused requests must leave no trace on the adventurer, so the stored state is checked too
  // and not just the replies.
  EXPECT_EQ(Lead().event_id(), 0);
  EXPECT_TRUE(Lead().risker_feelings().empty());
}

// Stands outside the fixture because the rows have to be in place before the player is seeded and
// logged in. The ids 77 and 5 are those refused in the test before, where they have no rows.
TEST(RiskerLife, EventsAndFeelingsAreKeptAndAFeelingAgainStartsAfresh) {
  TestTables tables;
  tables.Set<game::row::RiskerEvent>(R"([{"ID": 77, "EventPriority": 1}])");
  tables.Set<game::row::PeopleFeeling>(R"([{"ID": 5, "Time": 60}, {"ID": 6, "Time": 0}])");
  TestServer server;
  server.UseTables(tables);
  server.Seed("ada");
  TestClient ada = server.LogIn("ada");
  const int64_t lead = server.GetPlayer("ada").riskers(0).risker_id();
  proto::C2S_RiskerStartEvent event;
  event.set_risker_id(lead);
  event.set_event_id(77);
  EXPECT_EQ(ada.Ask(event).event_id(), 77);
  EXPECT_EQ(server.GetPlayer("ada").riskers(0).event_id(), 77);
  // Reading the pushes does not use them up, so the same message can be fetched again on the next
  // line.
  ASSERT_EQ(ada.Pushes<proto::Task_RiskerEventChange>().size(), 1);
  EXPECT_EQ(ada.Pushes<proto::Task_RiskerEventChange>()[0].event_id(), 77);

  proto::C2S_AddFeeling feeling;
  feeling.set_risker_id(lead);
  // Feeling 5 is added twice with 6 in between. The second time replaces the old entry and goes to
  // the end, so two feelings remain, in the order 6, 5.
  for (const int32_t id : {5, 6, 5}) {
    feeling.set_feel_id(id);
    EXPECT_TRUE(game::IsOk(ada.Ask(feeling).code())) << id;
  }
  const auto feelings = server.GetPlayer("ada").riskers(0).risker_feelings();
  ASSERT_EQ(feelings.size(), 2);
  EXPECT_EQ(feelings[0].feel_id(), 6);
  EXPECT_EQ(feelings[0].end_time(), 0) << "one without a time lasts";
  EXPECT_EQ(feelings[1].feel_id(), 5);
  // The row gives its time in seconds and the stored times are in milliseconds, so 60 becomes
  // 60'000.
  EXPECT_EQ(feelings[1].end_time() - feelings[1].start_time(), 60 * 1000);
}

TEST_F(DailyLifeRules, OneAdventurerCollectsAtAFreeGatherPoint) {
  // Puts one site with a single gather point into the player's state, so point 1 exists and point
  // 2 does not.
  seed.With([](Context& context) {
    proto::CollectionPoint& site = *context.player.add_collection_points();
    site.set_config_id(9);
    site.add_gather_point()->set_gather_point_id(1);
  });
  const int64_t second = server.GetPlayer("ada").riskers(1).risker_id();
  proto::C2S_StartCollect collect;
  collect.set_risker_id(Lead().risker_id());
  collect.set_config_id(9);
  collect.set_point_id(1);
  EXPECT_EQ(ada.Ask(collect).point_id(), 1);
  EXPECT_EQ(Lead().collection_id(), 9);
  EXPECT_EQ(server.GetPlayer("ada").collection_points(0).gather_point(0).risker_id(), Lead().risker_id());
  collect.set_risker_id(second);
  EXPECT_FALSE(game::IsOk(ada.Ask(collect).code())) << "the point is taken";
  collect.set_point_id(2);
  EXPECT_FALSE(game::IsOk(ada.Ask(collect).code())) << "no such point";
}

TEST_F(DailyLifeRules, WornEquipmentIsMendedToFull) {
  // Looks the outfit up afresh on each call and returns a copy, or an empty one if the lead has
  // none, so it shows the state before and after the repair.
  const auto body = [&] {
    const Player now = server.GetPlayer("ada");
    for (const auto& each : now.equipment_bodies()) {
      if (each.risker_id() == Lead().risker_id()) return each;
    }
    return proto::PeopleEquipmentBody();
  };
  ASSERT_FALSE(body().equipment_infos().empty()) << "the lead wears the outfit of the profession";
  const int32_t config_id = body().equipment_infos(0).config_id();
  const TestTables tables;
  const auto row = game::FindRow<game::row::Equip>(config_id);
  ASSERT_TRUE(row);
  const int64_t lead = Lead().risker_id();
  seed.With([&](Context& context) {
    for (auto& each : *context.player.mutable_equipment_bodies()) {
      // Wears down the same first piece whose config id was read above; at full durability the
      // repair would be refused, as the last check shows.
      if (each.risker_id() == lead) each.mutable_equipment_infos(0)->set_durability(1);
    }
  });
  proto::C2S_RepairEquipment repair;
  repair.set_risker_id(lead);
  repair.set_equipment_part(row->Type);
  repair.set_building_id(seed.BuildingId(kBakery));
  // The type in the reply holds the config id of the piece, whereas the request names the part of
  // the body from the row's Type.
  EXPECT_EQ(ada.Ask(repair).equipment().type(), config_id);
  EXPECT_EQ(body().equipment_infos(0).durability(), row->Durability);
  EXPECT_FALSE(game::IsOk(ada.Ask(repair).code())) << "nothing left to mend";
}

}  // namespace
}  // namespace test
