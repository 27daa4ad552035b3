#include <gmock/gmock.h>

#include "server/rules/goods.h"
#include "server/rules/riskers.h"
#include "support/engine/log_watch.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

class DailyLifeRules : public testing::Test {
 protected:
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
  for (const int32_t hunger : appetites) EXPECT_LT(hunger - kHungerLostInADay, kHungry);
}

TEST_F(DailyLifeRules, GoingToBedTakesARoomAndHealsNothingYet) {
  EXPECT_EQ(Rest(7).risker_rest_info().risker_id(), Lead().risker_id());
  EXPECT_EQ(Lead().risker_state(), proto::RST_Rest);
  Rest(9999);
  EXPECT_EQ(ValueOf(Lead(), proto::Hp), 7);

  seed.With([](Context& context) { context.player.mutable_riskers(0)->clear_room_building_id(); });
  EXPECT_EQ(Rest(7).code().msg(), proto::NoSuchBuilding);
}

}  // namespace
}  // namespace test
