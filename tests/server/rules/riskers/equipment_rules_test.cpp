/*
 * Drives putting on and taking off gear through a logged-in test client, then checks the replies
 * against the stored player and the pushes. The fixture seeds the account before the login and
 * works on one adventurer, whose id it keeps. Its lookups copy the server's player into one shared
 * member and read from that copy, so a lookup replaces what an earlier one pointed at. Requests
 * take the path of a real client, while seeding changes the stored player directly to set up full
 * bags, levels and bag kinds. The later tests cover refusals, dismissal, tidying and a full bag.
 */
#include <gmock/gmock.h>

#include "game/config/tables/rows/item_rows.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/test_tables.h"
#include "support/server/starter_ids.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

// The tools of the villager, the squire and the farmer; Hazel is a farmer.
constexpr int32_t kVillagerTool = 1013, kSquireTool = 1023, kFarmerTool = 1033;
constexpr int32_t kWeaponPart = proto::EP_ARM;

class EquipmentRules : public testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the account is seeded before ada
  // logs in, and Hazel's id is read last. Moving the declarations would change that order.
  EquipmentRules() : seed(server.Seed("ada")), ada(server.LogIn("ada")), hazel(seed.RiskerId(kHazel)) {}

  // Refreshes the shared copy and returns a reference into it, so keep values rather than the
  // reference across other helper calls. She must still be in the roster, because the result of
  // the lookup is dereferenced unchecked.
  const proto::RiskerInfo& Hazel() {
    state = server.GetPlayer("ada");
    return *FindBy(state.riskers(), &proto::RiskerInfo::risker_id, hazel);
  }
  // Calls Hazel() just to refresh the copy. The ids keep the order of the body, so two results can
  // be compared whole; without a body the list is empty.
  std::vector<int64_t> Worn() {
    Hazel();
    std::vector<int64_t> ids;
    const auto* body = FindBy(state.equipment_bodies(), &proto::PeopleEquipmentBody::risker_id, hazel);
    if (body) {
      for (const auto& piece : body->equipment_infos()) ids.push_back(piece.equipment_id());
    }
    return ids;
  }
  // Looks up by item id, yet the tests pass equipment ids too: a piece in the bag has the same id
  // as its stack. A stack outside the main bag gives nullptr, as a missing one does.
  const proto::Item* InBag(int64_t id) {
    Hazel();
    const proto::Item* stack = FindBy(state.role().items(), &proto::Item::id, id);
    return stack && stack->barn_type() == proto::BT_MAIN ? stack : nullptr;
  }
  // The id of the bag's piece of that kind.
  int64_t PieceInBag(int32_t config_id) {
    Hazel();
    // The kind of bag is not looked at here, so a piece moved to BT_TEMP is still found; the
    // refusal test relies on that near its end.
    for (const proto::Item& stack : state.role().items()) {
      if (stack.type() == config_id) return stack.equipment_info().equipment_id();
    }
    return 0;
  }
  // Takes the config id of a piece, not a slot, and gives the first worn match, or 0 if there is
  // none.
  int64_t WornIn(int32_t config_id) {
    Hazel();
    const auto* body = FindBy(state.equipment_bodies(), &proto::PeopleEquipmentBody::risker_id, hazel);
    if (!body) return 0;
    for (const auto& piece : body->equipment_infos()) {
      if (piece.config_id() == config_id) return piece.equipment_id();
    }
    return 0;
  }
  proto::S2C_WearEquipment Wear(int64_t piece) {
    proto::C2S_WearEquipment request;
    request.set_risker_id(hazel);
    request.set_equipment_id(piece);
    return ada.Ask(request);
  }
  // Names the slot and not the piece, so the server has to find what is worn there.
  proto::S2C_UnWearEquipment UnWear(int32_t part) {
    proto::C2S_UnWearEquipment request;
    request.set_risker_id(hazel);
    request.set_equipment_part(part);
    return ada.Ask(request);
  }

  TestServer server;
  PlayerSeed seed;
  TestClient ada;
  const int64_t hazel;
  // The copy behind the helpers' pointers and references; it is as old as the last lookup.
  Player state;
};

TEST_F(EquipmentRules, APieceFromTheBagTakesItsSlotAndTheOldOneGoesBack) {
  // The seeded piece has the same config id as the tool she already wears, so from here on the
  // equipment ids tell the two apart.
  seed.Gear(kFarmerTool, proto::Strength, 40);
  const int64_t sword = PieceInBag(kFarmerTool), old = WornIn(kFarmerTool);
  ASSERT_NE(sword, 0);
  ASSERT_NE(old, 0) << "Hazel wears the farmer's tool";
  // Copied as numbers before the change, since the next call of Hazel() overwrites the message
  // they come from.
  const int32_t power = ValueOf(Hazel(), proto::RPT_Power), strength = ValueOf(Hazel(), proto::Strength);

  const auto reply = Wear(sword);
  ASSERT_EQ(reply.code().msg(), proto::OK);
  EXPECT_GT(reply.power(), power) << "strength makes the adventurer stronger";
  EXPECT_EQ(reply.power(), ValueOf(Hazel(), proto::RPT_Power));
  // The old tool leaves as the new one arrives, so a gain of exactly 40 also means that the old
  // one gave no strength.
  EXPECT_EQ(ValueOf(Hazel(), proto::Strength), strength + 40);
  EXPECT_THAT(Worn(), testing::Contains(sword));
  EXPECT_THAT(Worn(), testing::Not(testing::Contains(old)));
  // The roster entry keeps its own list of worn ids beside the equipment body, and both have to
  // follow the swap.
  EXPECT_THAT(Hazel().risker_equip_id(), testing::Contains(sword));
  EXPECT_THAT(Hazel().risker_equip_id(), testing::Not(testing::Contains(old)));
  EXPECT_EQ(InBag(sword), nullptr);
  ASSERT_NE(InBag(old), nullptr) << "the old piece is back in the bag";
  EXPECT_EQ(InBag(old)->equipment_info().config_id(), kFarmerTool);
  ASSERT_FALSE(ada.Pushes<proto::Task_RiskerInfo>().empty());
  EXPECT_EQ(ValueOf(ada.Pushes<proto::Task_RiskerInfo>().back().risker_info(0), proto::RPT_Power), reply.power());
  ASSERT_FALSE(ada.Pushes<proto::Task_PeopleEquipmentBody>().empty());
  EXPECT_THAT(ada.Pushes<proto::Task_PeopleEquipmentBody>().back().people_equipment_bodys().equipment_infos(),
              testing::Contains(testing::Property(&proto::EquipmentInfo::equipment_id, sword)));
  EXPECT_FALSE(ada.Pushes<proto::Task_RoleDrop>().empty()) << "the bag is told";

  const auto off = UnWear(kWeaponPart);
  ASSERT_EQ(off.code().msg(), proto::OK);
  EXPECT_EQ(off.power(), ValueOf(Hazel(), proto::RPT_Power));
  EXPECT_LT(off.power(), reply.power());
  EXPECT_THAT(Worn(), testing::Not(testing::Contains(sword)));
  ASSERT_NE(InBag(sword), nullptr);
  ASSERT_EQ(InBag(sword)->equipment_info().properties_size(), 1) << "the piece comes back as it was";
  EXPECT_EQ(UnWear(kWeaponPart).code().msg(), proto::Error) << "the slot is empty now";
}

TEST_F(EquipmentRules, APieceThatIsNotOwnedOrDoesNotFitIsRefusedAndNothingChanges) {
  TestTables tables;
  // The rows differ from an open one in a single column each, so a refusal points to one rule. A
  // limit of -1 lets everyone pass, and 1033 asks for level 3, which Hazel has not reached yet.
  server.UseTables(tables.Set<game::row::Equip>(R"([
    {"ID": 1013, "Type": 2, "LevelLimit": 1, "JobLimit": -1, "RaceLimit": -1, "SexLimit": -1, "ProfessionID": "-1"},
    {"ID": 1023, "Type": 2, "LevelLimit": 1, "JobLimit": -1, "RaceLimit": -1, "SexLimit": -1, "ProfessionID": "2|5"},
    {"ID": 1033, "Type": 2, "LevelLimit": 3, "JobLimit": -1, "RaceLimit": -1, "SexLimit": -1, "ProfessionID": "-1"},
    {"ID": 1043, "Type": 2, "LevelLimit": 1, "JobLimit": -1, "RaceLimit": 77, "SexLimit": -1, "ProfessionID": "-1"},
    {"ID": 1053, "Type": 2, "LevelLimit": 1, "JobLimit": 77, "RaceLimit": -1, "SexLimit": -1, "ProfessionID": "-1"},
    {"ID": 1063, "Type": 2, "LevelLimit": 1, "JobLimit": -1, "RaceLimit": -1, "SexLimit": 77, "ProfessionID": "-1"},
    {"ID": 2001, "Type": 9, "LevelLimit": 1, "JobLimit": -1, "RaceLimit": -1, "SexLimit": -1, "ProfessionID": "-1"}
  ])"));
  ada = server.LogIn("ada");
  for (const int32_t piece : {kSquireTool, 1033, 1043, 1053, 1063, 2001, kVillagerTool}) seed.Item(piece, 1);
  seed.Item(kWood, 5);
  const std::vector<int64_t> worn = Worn();
  // Reads the copy that Worn() refreshed just above. Wood is a stack without equipment, so its
  // item id stands for something owned that cannot be worn.
  const int64_t wood = FindBy(state.role().items(), &proto::Item::type, kWood)->id();

  struct Case {
    const char* what;
    int64_t piece;
  };
  for (const Case& each :
       {Case{"another profession's", PieceInBag(kSquireTool)}, Case{"above its level", PieceInBag(1033)},
        Case{"another race's", PieceInBag(1043)}, Case{"another job's", PieceInBag(1053)},
        Case{"the other sex's", PieceInBag(1063)}, Case{"for no slot", PieceInBag(2001)}, Case{"not equipment", wood},
        Case{"not owned", 999'999}}) {
    SCOPED_TRACE(each.what);
    EXPECT_NE(Wear(each.piece).code().msg(), proto::OK);
    EXPECT_EQ(Worn(), worn);
    // The made-up id was never in the bag, so there is no stack of it to look for.
    if (each.piece != 999'999) EXPECT_NE(InBag(each.piece), nullptr);
  }

  proto::C2S_WearEquipment other;
  other.set_risker_id(12345);
  other.set_equipment_id(PieceInBag(kVillagerTool));
  EXPECT_EQ(ada.Ask(other).code().msg(), proto::NOTepople);
  // The row of the villager's tool sets no limit beyond level 1, so moving its stack out of the
  // main bag leaves the bag as the reason to refuse it.
  seed.With([&](Context& context) {
    for (proto::Item& stack : *context.player.mutable_role()->mutable_items()) {
      if (stack.type() == kVillagerTool) stack.set_barn_type(proto::BT_TEMP);
    }
  });
  EXPECT_NE(Wear(PieceInBag(kVillagerTool)).code().msg(), proto::OK) << "only the main bag dresses";
  // The piece refused above goes on once Hazel's level is 3, the LevelLimit of its row.
  seed.Level(1).With([&](Context& context) { SetValue(RiskerById(context, hazel), proto::RPT_Level, 3); });
  EXPECT_EQ(Wear(PieceInBag(1033)).code().msg(), proto::OK) << "at its level it fits";
}

TEST_F(EquipmentRules, ADismissedAdventurersPiecesComeBackAsTheyWere) {
  seed.Gear(kFarmerTool, proto::Strength, 40);
  const int64_t sword = PieceInBag(kFarmerTool);
  ASSERT_EQ(Wear(sword).code().msg(), proto::OK);
  const size_t worn = Worn().size();
  proto::C2S_RemoveRisker dismiss;
  dismiss.set_risker_id(hazel);
  ASSERT_EQ(ada.Ask(dismiss).code().msg(), proto::OK);
  // Read without the Hazel() helper, which would dereference an entry that is gone after the
  // dismissal.
  state = server.GetPlayer("ada");
  const proto::Item* back = FindBy(state.role().items(), &proto::Item::id, sword);
  ASSERT_NE(back, nullptr) << "the piece keeps its id";
  EXPECT_EQ(back->barn_type(), proto::BT_MAIN);
  ASSERT_EQ(back->equipment_info().properties_size(), 1) << "and what it was made with";
  EXPECT_EQ(back->equipment_info().properties(0).value(), 40);
  // One tool went to the bag when the seeded one was put on, and the seeded one followed at the
  // dismissal, which makes two.
  EXPECT_EQ(std::ranges::count(state.role().items(), kFarmerTool, &proto::Item::type), 2) << "both farmer's tools";
  EXPECT_GE(worn, 3u);
}

TEST_F(EquipmentRules, TidyingTheBagKeepsEachPieceAsItWas) {
  seed.Gear(kFarmerTool, proto::Strength, 40).Item(kWood, 3);
  // The id is taken before the tidying and used to find the piece afterwards, so a piece made anew
  // under another id would fail here.
  const int64_t piece = PieceInBag(kFarmerTool);
  ASSERT_TRUE(game::IsOk(ada.Ask(proto::C2S_ClearUpBarn()).code()));
  const proto::Item* kept = InBag(piece);
  ASSERT_NE(kept, nullptr) << "the piece keeps its id";
  ASSERT_EQ(kept->equipment_info().properties_size(), 1);
  EXPECT_EQ(kept->equipment_info().properties(0).value(), 40);
  EXPECT_EQ(Wear(piece).code().msg(), proto::OK) << "and can still be put on";
}

TEST_F(EquipmentRules, TakingOffNeedsRoomInTheBag) {
  // The warehouse's size follows its buildings, so it is filled with wood.
  seed.With([&](Context& context) {
    const proto::Role& role = context.player.role();
    const int64_t stack = context.tables.GetConfigByID<game::row::Item>(kWood)->Piles;
    // Wood fills the free places and also tops up the open stacks. With 10 places, 8 taken, piles
    // of 100 and one open stack of 30, that is 2 * 100 + 70 = 270.
    int64_t room =
        (role.package_max_size() - std::ranges::count(role.items(), proto::BT_MAIN, &proto::Item::barn_type)) * stack;
    for (const proto::Item& held : role.items()) {
      if (held.type() == kWood && held.barn_type() == proto::BT_MAIN) room += stack - held.num();
    }
    Grant(context, {{kWood, room}});
    // A failed ASSERT leaves just this lambda, not the test, but it still marks the test as
    // failed.
    ASSERT_FALSE(HasRoomFor(context, {kWood, 1}));
  });
  const std::vector<int64_t> worn = Worn();
  EXPECT_EQ(UnWear(kWeaponPart).code().msg(), kWarehouseFull);
  EXPECT_EQ(Worn(), worn);
}

}  // namespace
}  // namespace test
