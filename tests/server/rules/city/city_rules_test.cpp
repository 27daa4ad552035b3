/*
 * Checks the rules of a whole city: its founding, prices, storage, experience, rest and defeat.
 * Two paths lead into the rules: `seed.With` runs a change directly on the server's context, while
 * `ada.Ask` sends a request as the client would. The outcome is then read from the stored player
 * and from the pushes that `ada` has received. Pushes pile up over a test, so the tests look at
 * the first, the last or the number of them.
 */
#include <gmock/gmock.h>

#include <map>

#include "game/config/tables/rows/building_rows.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/engine/log_watch.h"
#include "support/server/starter_ids.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;
using testing::Contains;
using testing::Not;

class CityRules : public testing::Test {
 protected:
  // The code that the change is refused with, or OK.
  proto::ErrorMessage Try(const std::function<void(Context&)>& change) {
    // A rule refuses by throwing a Refusal, which is turned into its code here. Another kind of
    // exception passes through and fails the test.
    try {
      seed.With(change);
      return proto::OK;
    } catch (const Refusal& refusal) {
      return refusal.code.msg();
    }
  }

  proto::RiskerInfo Lead() { return server.GetPlayer("ada").riskers(0); }
  int64_t Count(int32_t item) { return CountOf(server.GetPlayer("ada"), item); }

  // Reports the lead's hit points the way a client does. While the lead is down, the reply carries
  // a value with the recovery; once the report is accepted, it carries none.
  proto::S2C_UpdateRisker ReportHealth(int32_t health) {
    proto::C2S_UpdateRisker request;
    proto::RiskerPropertyValue& value = *request.add_value();
    value.set_risker_id(Lead().risker_id());
    value.set_type(proto::Hp);
    value.set_value(health);
    return ada.Ask(request);
  }

  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
};

TEST_F(CityRules, ANewCityHasItsVillageAndPeople) {
  const proto::S2C_QueryCityInfo city = ada.Ask(proto::C2S_QueryCityInfo());
  EXPECT_EQ(city.owner_id(), city.player_id());
  // The expected number comes from the enum's descriptor, so a property added to the schema is
  // expected here without a change to the test.
  EXPECT_EQ(city.role_info().properties_size(), proto::PropertyType_descriptor()->value_count());
  EXPECT_EQ(Count(kGold), 2000);
  EXPECT_EQ(Count(kWood), 30);
  ASSERT_EQ(city.risker_info_size(), 8);
  EXPECT_EQ(city.risker_info(0).risker_id(), city.role_info().risker_id());
  // Pairs of house and place in it. Eight different pairs for eight adventurers mean that each has
  // a place and no two share one: a homeless or doubled one would leave seven.
  std::set<std::pair<int64_t, int32_t>> rooms;
  for (const auto& risker : city.risker_info()) {
    if (risker.room_building_id() != 0) rooms.emplace(risker.room_building_id(), risker.index());
  }
  EXPECT_EQ(rooms.size(), 8);
  EXPECT_EQ(ada.Ask(proto::C2S_QueryProductList()).building_production_infos_size(), 4);

  proto::C2S_QueryCityInfo visit;
  visit.set_player_id(server.Seed("bob").Id());
  EXPECT_EQ(ada.Ask(visit).role_info().name(), "bob");
  visit.set_player_id(5);
  EXPECT_FALSE(game::IsOk(ada.Ask(visit).code()));
}

TEST_F(CityRules, AdventurersWearTheCoatHatAndToolOfTheirProfession) {
  // The equipment group of each profession's step, whose pieces are 1000 + 10 x group + 1 to 3.
  const std::map<int32_t, int32_t> outfit = {{kSquire, 2}, {kVillager, 1}, {kKnight, 5},
                                             {kArcher, 6}, {kFarmer, 3},   {kArtisan, 4}};
  const proto::S2C_QueryCityInfo city = ada.Ask(proto::C2S_QueryCityInfo());
  ASSERT_EQ(city.people_equipment_body_size(), city.risker_info_size());
  for (int i = 0; i < city.risker_info_size(); ++i) {
    const proto::RiskerInfo& risker = city.risker_info(i);
    const proto::PeopleEquipmentBody& body = city.people_equipment_body(i);
    EXPECT_EQ(body.risker_id(), risker.risker_id());
    ASSERT_EQ(body.equipment_infos_size(), 3);
    for (int piece = 0; piece < 3; ++piece) {
      // A squire, for example, is in group 2 and wears 1021, 1022 and 1023, in that order. A
      // profession that the map lacks makes `at` throw, which fails the test too.
      EXPECT_EQ(body.equipment_infos(piece).config_id(), 1000 + outfit.at(risker.career()) * 10 + piece + 1);
      EXPECT_EQ(body.equipment_infos(piece).equipment_id(), risker.risker_equip_id(piece));
    }
  }

  // An adventurer who joins later brings one push with the clothes, as the city reply above has
  // already been given.
  seed.With([](Context& context) { PushRisker(context, AddRisker(context, 1)); });
  const auto worn = ada.Pushes<proto::Task_PeopleEquipmentBody>();
  ASSERT_EQ(worn.size(), 1);
  EXPECT_TRUE(worn[0].people_equipment_bodys().wear_off());
  EXPECT_EQ(worn[0].people_equipment_bodys().equipment_infos_size(), 3);
}

TEST_F(CityRules, NeitherTheVillageNorSeededBuildingsOverlap) {
  // Twelve more town halls make the seeding look for free ground again and again, beside the
  // village that is already there.
  for (int i = 0; i < 12; ++i) seed.Building(kTownHall);
  seed.With([](Context& context) {
    std::set<std::pair<int, int>> taken;
    for (const auto& building : context.player.buildings()) {
      const auto kind = context.tables.GetConfigByID<row::BuildingData>(building.config_id());
      const auto& corner = building.position().pos();
      // An odd rotation value swaps the sides: a kind of 3 by 2 cells then covers 2 by 3.
      const bool is_turned = building.position().rotation() % 2 == 1;
      for (int x = corner.x(); x < corner.x() + (is_turned ? kind->SizeY : kind->SizeX); ++x) {
        for (int y = corner.y(); y < corner.y() + (is_turned ? kind->SizeX : kind->SizeY); ++y) {
          // `second` is false when the cell was already in the set, so each doubly covered cell is
          // named by its coordinates.
          EXPECT_TRUE(taken.emplace(x, y).second) << x << ", " << y;
        }
      }
    }
  });
}

TEST_F(CityRules, PayingIsAllOrNothingAndTellsTheClient) {
  // The first row can afford its wood but is one gold short of 2001, which tests that nothing is
  // taken before the whole price is known to be covered. In the third, the two wood entries count
  // together: 31 against the 30 at hand. A negative amount is refused, since paying it would add
  // goods.
  const std::pair<Amounts, proto::ErrorMessage> refused[] = {
      {{{kWood, 1}, {kGold, 2001}}, proto::GoldNotEnough},
      {{{kDiamond, 101}}, kDiamondsNotEnough},
      {{{kWood, 20}, {kWood, 11}}, kItemsNotEnough},
      {{{kWood, -5}}, kItemsNotEnough},
  };
  for (const auto& [price, code] : refused) EXPECT_EQ(Try([&](Context& context) { Pay(context, price); }), code);
  EXPECT_EQ(Count(kWood), 30);

  seed.With([](Context& context) { Pay(context, {{kGold, 500}, {kWood, 12}}); });
  const auto pushes = ada.Pushes<proto::Task_RoleDrop>();
  ASSERT_EQ(pushes.size(), 1);
  std::vector<std::tuple<int, int, int>> stacks;
  for (const auto& item : pushes[0].role_drop().items()) stacks.emplace_back(item.type(), item.num(), item.diff());
  // One entry per stack touched, as what is left and the change. The 30 wood lie in stacks of 20
  // and 10: paying 12 empties the smaller one and takes the other 2 from the full one, which
  // leaves 18.
  EXPECT_EQ(stacks, (decltype(stacks){{kGold, 1500, -500}, {kWood, 0, -10}, {kWood, 18, -2}}));
  EXPECT_EQ(pushes[0].role_drop().properties(0).value(), 1500);
}

TEST_F(CityRules, DiamondsPayForWhatIsShortAtTheClientsPrice) {
  seed.Diamonds(10);
  struct Case {
    Amounts price;
    proto::ErrorMessage code;
    int64_t diamonds_left, wood_left;
  };
  // Wood costs 2,000 diamonds for 10,000, crystal 20,000; 50 gold cost one. Each case starts where the last ended.
  const Case cases[] = {
      {{{kWood, 40}}, proto::OK, 8, 0},                   // 10 wood short: 2 diamonds
      {{{kCrystal, 5}}, kDiamondsNotEnough, 8, 0},        // 10 diamonds
      {{{kCityExp, 1}}, kItemsNotEnough, 8, 0},           // not for sale
      {{{kGold, 2100}, {kDiamond, 1}}, proto::OK, 5, 0},  // 100 gold short: 2 diamonds, and 1 more
      {{{kWood, -1}}, kItemsNotEnough, 5, 0},
  };
  for (const Case& each : cases) {
    // Goods at hand go first and diamonds cover only the rest, so 40 wood use up all 30 and buy
    // 10. A refused row repeats the counts of the row before it, which shows that it took nothing.
    EXPECT_EQ(Try([&](Context& context) { Pay(context, each.price, /*use_diamonds=*/true); }), each.code);
    EXPECT_EQ(Count(kDiamond), each.diamonds_left);
    EXPECT_EQ(Count(kWood), each.wood_left);
  }

  proto::C2S_DiamondBuyItem request;
  for (const auto [item, count] : {std::pair{kStone, 5}, std::pair{kWood, 3}}) {
    request.add_item_id(item);
    request.add_count(count);
  }
  const size_t drops = ada.Pushes<proto::Task_RoleDrop>().size();
  const int64_t stone = Count(kStone);
  // Three wood come to 0.6 of a diamond and are charged as 1. With 2 for the stone, the 5 diamonds
  // left become 2, too few for the same purchase again.
  EXPECT_TRUE(game::IsOk(ada.Ask(request).code()));  // 2 and 1 diamonds
  EXPECT_EQ(Count(kDiamond), 2);
  EXPECT_EQ(Count(kStone), stone + 5);
  EXPECT_EQ(ada.Pushes<proto::Task_RoleDrop>().size(), drops + 2);  // the diamonds, then the goods
  EXPECT_EQ(ada.Ask(request).code().msg(), kDiamondsNotEnough);
  EXPECT_EQ(Count(kDiamond), 2);
}

TEST_F(CityRules, GoodsOverflowIntoTheTemporaryWarehouseAndNoFurther) {
  // Of the 20 cells, five hold the starter goods and one the broadsword.
  constexpr int kRoomForClay = 14 * 20, kTemporaryRoom = 20 * 20;
  seed.With([](Context& context) {
    // Only the ordinary warehouse counts here: 14 free cells of 20 take 280 clay. Wood fits 10
    // more, because its second stack holds 10 and has space for as many again.
    EXPECT_TRUE(HasRoomFor(context, {kClay, kRoomForClay}));
    EXPECT_FALSE(HasRoomFor(context, {kClay, kRoomForClay + 1}));
    EXPECT_TRUE(HasRoomFor(context, {kWood, kRoomForClay + 10}));
  });
  // 280 clay fill the warehouse and 400 the temporary one, so that a single further piece has
  // nowhere to go.
  seed.Item(kClay, kRoomForClay + kTemporaryRoom);
  EXPECT_EQ(Try([](Context& context) { Grant(context, {{kClay, 1}}); }), kWarehouseFull);
  // Far above what 32 bits hold: the amount stops at the largest int32 and does not wrap round.
  seed.Gold(int64_t{1} << 40);
  EXPECT_EQ(Count(kGold), INT32_MAX);
  seed.Building(kWarehouse, 2);
  // The new warehouse adds its 36 cells to the 20 of a new city.
  EXPECT_EQ(ada.Pushes<proto::Task_BarnChange>().at(0).package_max_size(), 20 + 36);
}

TEST_F(CityRules, ExperienceBringsLevelsRewardsAndFeatures) {
  EXPECT_THAT(ada.Ask(proto::C2S_QueryUnlockFun()).open_config_id(), Not(Contains(kNewLandFeature)));
  // Leaving the apprenticeship uses up 101 of the 160, and 59 remain. The push names those 59 and
  // not the 160 granted.
  seed.With([](Context& context) { Reward(context, {{kCityExp, 160}}); });
  EXPECT_EQ(CityLevelOf(server.GetPlayer("ada")), 1) << "the first experience ends the apprenticeship, not a level";
  EXPECT_EQ(Count(kCityExp), 59);
  EXPECT_EQ(ada.Pushes<proto::Task_RewardPackage>().at(0).role_drop().items(0).diff(), 59);
  // With the 59 kept, this makes 160 and carries the city over two levels at once, so both level
  // rewards are paid, 300 and 450 gold.
  seed.With([](Context& context) { Reward(context, {{kCityExp, 101}}); });
  server.AdvanceClock(1);
  EXPECT_EQ(CityLevelOf(server.GetPlayer("ada")), 3);
  EXPECT_EQ(Count(kGold), 2000 + 300 + 450);
  EXPECT_EQ(ada.Pushes<proto::Task_RewardPackage>().back().role_drop().items(0).diff(), 101);
  const auto lists = ada.Pushes<proto::Task_OpenFunList>();
  ASSERT_EQ(lists.size(), 1);
  EXPECT_THAT(lists[0].config_id(), testing::IsSupersetOf({kNewLandFeature, kPromotionFeature}));

  seed.With([](Context& context) {
    constexpr int32_t kIsLevelFive = 201;
    proto::RiskerInfo& lead = *context.player.mutable_riskers(0);
    const int32_t power = ValueOf(lead, proto::RPT_Power);
    EXPECT_FALSE(IsMet(context, kIsLevelFive, &lead));
    // The four larger numbers are the steps up to level five, 520 in all. The 7 beyond them stay
    // as experience towards the next level.
    GrantRiskerExp(context, lead, 26 + 78 + 156 + 260 + 7);
    EXPECT_TRUE(IsMet(context, kIsLevelFive, &lead));
    EXPECT_EQ(ValueOf(lead, proto::RPT_Exp), 7);
    EXPECT_GT(ValueOf(lead, proto::RPT_Power), power);
    // Added to the 7 already there, this would pass the int32 range. The level has to stop at 20
    // all the same.
    GrantRiskerExp(context, lead, INT32_MAX);
    EXPECT_EQ(ValueOf(lead, proto::RPT_Level), 20);
  });
}

TEST_F(CityRules, ARestIsRenewedUntilTheAdventurerIsWell) {
  // The lead has to be hurt first, as the rest ends only when the hit points are full.
  ReportHealth(10);
  seed.With([](Context& context) { StartRest(context, *context.player.mutable_riskers(0)); });
  proto::C2S_QueryRiskerRest request;
  request.add_building_id(Lead().room_building_id());
  EXPECT_EQ(ada.Ask(request).risker_rest_info_size(), 0);
  // One round of rest lasts 30 seconds and does not heal the lead fully, so a push announces a new
  // end. The query stays empty until the second round has brought full health.
  server.AdvanceClock(30);
  EXPECT_EQ(ada.Ask(request).risker_rest_info_size(), 0);
  EXPECT_GT(ada.Pushes<proto::Task_RiskerRestInfo>().at(0).building_infos(0).recovery_end_time(), server.Now());
  server.AdvanceClock(30);
  EXPECT_EQ(ada.Ask(request).risker_rest_info_size(), 1);
  EXPECT_EQ(Lead().risker_state(), proto::RST_Stroll);
  EXPECT_EQ(ValueOf(Lead(), proto::Hp), ValueOf(Lead(), proto::MaxHp));
}

TEST_F(CityRules, TheDefeatedGetUpOnlyWhenTheirTimeHasCome) {
  // The reply to the defeat says when the lead may get up and with how many hit points.
  const proto::RiskerDeadPropertyValue recovery = ReportHealth(0).value(0);
  // Reporting the recovered health too early gets the same end time again: asking neither shortens
  // the wait nor starts it anew.
  EXPECT_EQ(ReportHealth(recovery.result()).value(0).end_time(), recovery.end_time());
  EXPECT_EQ(Lead().risker_state(), proto::RST_DEAD);
  server.AdvanceClock(30);
  EXPECT_EQ(ReportHealth(recovery.result()).value_size(), 0);
  EXPECT_EQ(Lead().risker_state(), proto::RST_Stroll);
  EXPECT_EQ(ValueOf(Lead(), proto::Hp), recovery.result());
}

}  // namespace
}  // namespace test
