/*
 * Plays the clearing of land as a logged-in player of city level 3 would: a client asks the test
 * server over its messages, and the stored player record is read back to check the result. A block
 * goes from having no record, through BS_UNLOCKING, to BS_UNLOCKED, and reaching the last state
 * takes a further request once the time is up, or diamonds before that. Costs, waiting time,
 * refusal codes and the ban on building on closed land are checked along that path. Time passes
 * through the server's clock, so no test sleeps.
 */
#include <gmock/gmock.h>

#include "server/rules/buildings/buildings.h"
#include "server/rules/economy/goods.h"
#include "support/engine/log_watch.h"
#include "support/server/starter_ids.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

// Blocks of the starter map: 2 and 3 lie beside the first, 5 beyond 2.
constexpr int32_t kMeadow = 2, kOrchard = 3, kFarBank = 5, kNoSuchBlock = 99;
constexpr int64_t kMeadowGold = 300, kMeadowWood = 4, kMeadowSeconds = 30;

class BlockRules : public testing::Test {
 protected:
  // Takes the block's config id, while Complete and FinishNow take the id of the record that an
  // accepted unlock creates. That is why the tests read Block(...).id() in between.
  proto::ErrorMessage Unlock(int32_t config_id, bool use_diamonds = false) {
    proto::C2S_UnLockBlock request;
    request.set_block_id(config_id);
    request.set_is_use_diamond(use_diamonds);
    return ada.Ask(request).code().msg();
  }
  proto::ErrorMessage Complete(int64_t id) {
    proto::C2S_CompletedUnLockBlock request;
    request.set_block_id(id);
    return ada.Ask(request).code().msg();
  }
  proto::ErrorMessage FinishNow(int64_t id) {
    proto::C2S_QuickFinishBlock request;
    request.set_block_id(id);
    return ada.Ask(request).code().msg();
  }
  // Reads the player afresh, so a copy kept from an earlier call shows the state before a change.
  // A block that was never unlocked comes back with id 0, which the refusal test uses as proof
  // that nothing was recorded.
  proto::BlockInfo Block(int32_t config_id) {
    return RecordOf(server.GetPlayer("ada").blocks(), &proto::BlockInfo::config_id, config_id);
  }
  int64_t Count(int32_t item) { return CountOf(server.GetPlayer("ada"), item); }
  // Pairs compare the city level first and the points second, so a rise in level counts as a gain
  // whatever the points then stand at.
  std::pair<int32_t, int64_t> Experience() { return {CityLevelOf(server.GetPlayer("ada")), Count(kCityExp)}; }

  // Members are destroyed in reverse order, so the client goes first, then the server, and the log
  // watch outlives both.
  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada").Level(3);
  TestClient ada = server.LogIn("ada");
};

TEST_F(BlockRules, ABlockIsPaidForClearedInItsTimeAndThenOpen) {
  const int64_t gold = Count(kGold), wood = Count(kWood);
  const auto experience = Experience();
  ASSERT_EQ(Unlock(kMeadow), proto::OK);
  const proto::BlockInfo clearing = Block(kMeadow);
  EXPECT_EQ(clearing.block_status(), proto::BS_UNLOCKING);
  // Block times are in milliseconds, while AdvanceClock takes seconds: 30 s of clearing is a span
  // of 30,000.
  EXPECT_EQ(clearing.end_time() - clearing.start_time(), kMeadowSeconds * 1000);
  EXPECT_EQ(Count(kGold), gold - kMeadowGold);
  EXPECT_EQ(Count(kWood), wood - kMeadowWood);
  EXPECT_THAT(ada.Pushes<proto::Task_BlockInfoMessage>(), testing::SizeIs(1));

  EXPECT_EQ(Unlock(kMeadow), proto::EC39) << "asked for twice";
  EXPECT_EQ(Complete(clearing.id()), proto::EC39) << "too early";
  server.AdvanceClock(kMeadowSeconds);
  ASSERT_EQ(Complete(clearing.id()), proto::OK);
  EXPECT_EQ(Block(kMeadow).block_status(), proto::BS_UNLOCKED);
  EXPECT_GT(Experience(), experience) << "the city gains experience";
  EXPECT_EQ(Complete(clearing.id()), proto::EC39) << "completed once";
  EXPECT_EQ(Unlock(kFarBank), proto::EC43) << "open beyond it, but the city is too small";
}

TEST_F(BlockRules, NothingIsBuiltOrLaidOnABlockBeforeItIsOpen) {
  const auto build = [&] {
    proto::C2S_ConstructBuilding request;
    request.set_config_id(kHouse);
    *request.mutable_position() = PositionAt(33, 40);
    return ada.Ask(request).code().msg();
  };
  const auto lay = [&] {
    proto::C2S_ConstructRoad request;
    request.set_config(kDirtRoad);
    *request.add_road_potions() = PositionAt(31, 45);
    *request.add_road_potions() = PositionAt(32, 45);
    return ada.Ask(request).code().msg();
  };
  // The same two requests are sent before, during and after the clearing, so the state of the
  // block is what turns the refusal into OK.
  EXPECT_EQ(build(), proto::ExistsBuildingAtThePosition);
  EXPECT_EQ(lay(), proto::ExistsBuildingAtThePosition) << "a road may not run into it";
  ASSERT_EQ(Unlock(kMeadow), proto::OK);
  EXPECT_EQ(build(), proto::ExistsBuildingAtThePosition) << "while it is cleared";
  server.AdvanceClock(kMeadowSeconds);
  ASSERT_EQ(Complete(Block(kMeadow).id()), proto::OK);
  EXPECT_EQ(build(), proto::OK);
  EXPECT_EQ(lay(), proto::OK);
}

TEST_F(BlockRules, WhatCannotBeClearedIsRefusedAndCostsNothing) {
  const int64_t gold = Count(kGold);
  EXPECT_EQ(Unlock(kNoSuchBlock), proto::EC39);
  EXPECT_EQ(Unlock(1), proto::EC39) << "the first block is open from the start";
  EXPECT_EQ(Unlock(kFarBank), proto::EC39) << "beyond a locked block";
  EXPECT_EQ(FinishNow(12345), proto::EC39);
  // One wood is less than the orchard costs. With diamonds allowed, the same shortage is answered
  // by EC41 instead of EC40, as there are no diamonds to cover it.
  seed.Item(kWood, 1);
  EXPECT_EQ(Unlock(kOrchard), proto::EC40) << "short of wood";
  seed.Diamonds(0);
  EXPECT_EQ(Unlock(kOrchard, /*use_diamonds=*/true), proto::EC41) << "and of the diamonds to buy it";
  EXPECT_EQ(Count(kGold), gold);
  EXPECT_EQ(Block(kOrchard).id(), 0);
}

TEST_F(BlockRules, DiamondsBuyWhatIsShortAndTheTimeThatIsLeft) {
  seed.Item(kWood, 0).Diamonds(1000);
  ASSERT_EQ(Unlock(kMeadow, /*use_diamonds=*/true), proto::OK);
  EXPECT_EQ(Count(kWood), 0);
  const int64_t diamonds = Count(kDiamond);
  EXPECT_LT(diamonds, 1000);
  // Ten of the thirty seconds pass, so twenty are left for the diamonds to buy.
  server.AdvanceClock(10);
  ASSERT_EQ(FinishNow(Block(kMeadow).id()), proto::OK);
  EXPECT_LT(Count(kDiamond), diamonds);
  EXPECT_EQ(Block(kMeadow).block_status(), proto::BS_UNLOCKED);
  EXPECT_EQ(FinishNow(Block(kMeadow).id()), proto::EC39);
}

}  // namespace
}  // namespace test
