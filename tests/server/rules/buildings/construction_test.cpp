/*
 * Drives the construction, early finishing and moving of buildings through a logged-in client, on
 * a clock that the tests advance by hand. A request goes out through `ada`, its reply code is
 * checked, and then the player's record is read back from the server, so that what the client is
 * told and what is stored are checked apart. Amounts are compared with counts read just before the
 * request.
 */
#include <gmock/gmock.h>

#include "server/rules/buildings/buildings.h"
#include "server/rules/buildings/upgrades.h"
#include "server/rules/economy/goods.h"
#include "support/engine/log_watch.h"
#include "support/server/starter_ids.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

// The new city's houses stand at (9, 44) and (20, 51); its town hall covers (16..20, 19..23).
class Construction : public testing::Test {
 protected:
  proto::C2S_ConstructBuilding House(int32_t x, int32_t y, proto::Rotation rotation = proto::R0) {
    proto::C2S_ConstructBuilding request;
    request.set_config_id(kHouse);
    *request.mutable_position() = PositionAt(x, y, rotation);
    return request;
  }
  int64_t Count(int32_t item) { return CountOf(server.GetPlayer("ada"), item); }
  // Takes a fresh copy of the player at each call, so it shows the state after the latest request.
  // An unknown id yields an empty record, whose fields compare as defaults.
  proto::BuildingInfo Stored(int64_t id) {
    const Player player = server.GetPlayer("ada");
    for (const auto& building : player.buildings()) {
      if (building.id() == id) return building;
    }
    return {};
  }
  proto::ErrorMessage Complete(int64_t id) {
    proto::C2S_CompleteBuilding request;
    request.add_building_ids(id);
    return ada.Ask(request).code().msg();
  }

  // Members are built from top to bottom: the server must exist before the city is seeded, and the
  // city before the client logs in.
  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
};

TEST_F(Construction, AHouseIsPaidForCountsDownAndOnlyTheCompleteRequestFinishesIt) {
  const int64_t gold = Count(kGold), wood = Count(kWood);
  // A turned house, so that the stored rotation is shown to come from the request.
  const proto::S2C_ConstructBuilding built = ada.Ask(House(8, 20, proto::R90));
  ASSERT_EQ(built.code().msg(), proto::OK);
  const int64_t id = built.building().id();
  EXPECT_EQ(Count(kGold), gold - 150);
  EXPECT_EQ(Count(kWood), wood - 5);
  EXPECT_EQ(Stored(id).status(), proto::CREATE);
  EXPECT_EQ(Stored(id).end_time() - Stored(id).start_time(), 15000);
  EXPECT_EQ(Stored(id).position().rotation(), proto::R90);
  ASSERT_FALSE(ada.Pushes<proto::Task_BuildingInfo>().empty());
  EXPECT_EQ(ada.Pushes<proto::Task_BuildingInfo>().back().building_infos(0).id(), id);

  EXPECT_EQ(Complete(id), kBuildingBusy) << "too early";
  // The clock counts seconds and the timer milliseconds: 16 s is one second past the 15,000 ms.
  server.AdvanceClock(16);
  EXPECT_EQ(Stored(id).status(), proto::CREATE) << "time alone completes nothing";
  EXPECT_EQ(Complete(id), proto::OK);
  EXPECT_EQ(Stored(id).status(), proto::DEFAULT);
  EXPECT_EQ(Complete(id), kBuildingBusy) << "only once";
  EXPECT_GT(Stored(id).gold_full_time(), server.Now()) << "its rent begins";
  EXPECT_LT(Stored(id).gold_full_time(), kNever);
}

TEST_F(Construction, FinishingEarlyEndsTheTimerForDiamondsAndLeavesTheCompletionToTheTap) {
  seed.Diamonds(100);
  const int64_t id = ada.Ask(House(8, 20)).building().id();
  proto::C2S_FinishBuilding finish;
  finish.set_building_id(id);
  ASSERT_EQ(ada.Ask(finish).code().msg(), proto::OK);
  EXPECT_LT(Count(kDiamond), 100);
  EXPECT_EQ(Stored(id).status(), proto::CREATE);
  // The end is brought forward to the present, so the completion succeeds without any advance of
  // the clock.
  EXPECT_EQ(Stored(id).end_time(), server.Now());
  EXPECT_EQ(Complete(id), proto::OK);
}

TEST_F(Construction, EachRefusalHasItsCodeAndChangesNothing) {
  struct Case {
    const char* what;
    proto::C2S_ConstructBuilding request;
    proto::ErrorMessage code;
  };
  proto::C2S_ConstructBuilding unknown = House(8, 20);
  unknown.set_config_id(999);
  // The rows run in order on one city. The accepted house is its third, after the two it starts
  // with, which makes the last row the fourth.
  const Case cases[] = {
      {"on the town hall", House(17, 20), proto::ExistsBuildingAtThePosition},
      {"off the grid", House(-1, 20), proto::ExistsBuildingAtThePosition},
      {"on ground that cannot be built on", House(3, 20), proto::ExistsBuildingAtThePosition},
      {"on a block that is not open", House(33, 20), proto::ExistsBuildingAtThePosition},
      {"a kind that does not exist", unknown, proto::NoSuchBuilding},
      {"beside the town hall", House(13, 20, proto::R90), proto::OK},
      {"a fourth house at city level 1", House(8, 26), proto::EC06},
  };
  for (const Case& each : cases) {
    // Read anew for each row, because the accepted house changes both numbers for the row after
    // it.
    const int64_t gold = Count(kGold);
    const size_t buildings = server.GetPlayer("ada").buildings_size();
    EXPECT_EQ(ada.Ask(each.request).code().msg(), each.code) << each.what;
    if (each.code == proto::OK) continue;
    EXPECT_EQ(Count(kGold), gold) << each.what;
    EXPECT_EQ(server.GetPlayer("ada").buildings_size(), buildings) << each.what;
  }
  // The same house as in the last row: level 3 leaves room for it, so the request now gets as far
  // as its price.
  seed.Level(3).Gold(0);
  EXPECT_EQ(ada.Ask(House(8, 26)).code().msg(), proto::GoldNotEnough);
}

TEST_F(Construction, AResentRequestIsPaidForOnce) {
  const int64_t gold = Count(kGold);
  // One frame sent twice stands for a repeat, not a second order: 150 gold go, not 300.
  const game::Message frame = ada.FrameOf(House(8, 20));
  const auto first = game::ProtoTool::GetContentFromMessage<proto::S2C_ConstructBuilding>(ada.Exchange(frame));
  const auto again = game::ProtoTool::GetContentFromMessage<proto::S2C_ConstructBuilding>(ada.Exchange(frame));
  EXPECT_EQ(first->building().id(), again->building().id());
  EXPECT_EQ(Count(kGold), gold - 150);
}

TEST_F(Construction, ABuildingMovesAndTurnsOnlyOntoFreeCells) {
  const int64_t house = seed.BuildingId(kHouse);
  const int32_t x = Stored(house).position().pos().x();
  // One request serves all three moves: the id stays set and only the position is overwritten.
  proto::C2S_MoveBuilding move;
  move.set_id(house);
  *move.mutable_posistion_new() = PositionAt(17, 20);
  EXPECT_EQ(ada.Ask(move).code().msg(), proto::ExistsBuildingAtThePosition);
  EXPECT_EQ(Stored(house).position().pos().x(), x);

  *move.mutable_posistion_new() = PositionAt(8, 20, proto::R270);
  const proto::S2C_MoveBuilding moved = ada.Ask(move);
  ASSERT_EQ(moved.code().msg(), proto::OK);
  EXPECT_EQ(moved.building_info().position().pos().x(), 8);
  EXPECT_EQ(Stored(house).position().rotation(), proto::R270);
  *move.mutable_posistion_new() = PositionAt(8, 21, proto::R270);
  EXPECT_EQ(ada.Ask(move).code().msg(), proto::OK) << "its own old cells are free";
}

}  // namespace
}  // namespace test
