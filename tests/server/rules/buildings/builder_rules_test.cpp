/*
 * Checks how an adventurer put to work on a building site or a block changes its end time, and how
 * he is set free again. Each test starts work through the client, assigns a builder, moves the
 * server's clock and compares the records of both sides: the place names its builder in risker_id,
 * and the builder names the place in working_building_id. Progress is kept as a share of the work,
 * so a change of builder rescales what is left and not the whole. States that would take long to
 * reach by play, such as being on a commission, are written straight into the player through the
 * seed.
 */
#include <gmock/gmock.h>

#include <limits>

#include "server/rules/buildings/buildings.h"
#include "server/rules/commissions/commissions.h"
#include "server/rules/riskers/riskers.h"
#include "support/engine/log_watch.h"
#include "support/server/starter_ids.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

// A house takes 15 s to build and the meadow 30 s to clear. A builder's ability of 90 takes half of that off, and one
// of 15 a tenth, in whole seconds.
constexpr int64_t kHouseMs = 15'000, kHouseWithMasterMs = 8'000, kHouseWithNoviceMs = 14'000;
// Half of 30 s is a whole number of seconds. The house's figures are not: 7.5 s becomes 8 s with
// the master, and 13.5 s becomes 14 s with the novice.
constexpr int64_t kMeadowWithMasterMs = 15'000;
constexpr int32_t kMaster = 90, kNovice = 15;
constexpr int32_t kMeadow = 2;

class BuilderRules : public testing::Test {
 protected:
  // Fixes the ability that decides the builder's pace, so the expected times do not hang on the
  // adventurer's starting values. It has to run before the assignment whose end time is checked.
  void SetBuilding(int32_t preset, int32_t value) {
    const int64_t id = seed.RiskerId(preset);
    seed.With([&](Context& context) { SetValue(RiskerById(context, id), proto::BuildingProduction, value); });
  }
  // Puts the house at a fixed place, so a test that needs a second house has to choose another
  // position for it.
  int64_t NewHouse() {
    proto::C2S_ConstructBuilding request;
    request.set_config_id(kHouse);
    *request.mutable_position() = PositionAt(10, 34);
    const proto::S2C_ConstructBuilding reply = ada.Ask(request);
    EXPECT_EQ(reply.code().msg(), proto::OK);
    return reply.building().id();
  }
  // Preset 0 sends adventurer id 0, which asks for the present builder to be released and nobody
  // to take over.
  proto::S2C_AssignRisker Assign(int64_t building, int32_t preset) {
    proto::C2S_AssignRisker request;
    request.set_building_id(building);
    request.set_risker_id(preset ? seed.RiskerId(preset) : 0);
    return ada.Ask(request);
  }
  proto::ErrorMessage AssignToBlock(int64_t block, int32_t preset) {
    proto::C2S_AssignRiskerBlock request;
    request.set_block_id(block);
    request.set_risker_id(preset ? seed.RiskerId(preset) : 0);
    return ada.Ask(request).code().msg();
  }
  proto::ErrorMessage Complete(int64_t id) {
    proto::C2S_CompleteBuilding request;
    request.add_building_ids(id);
    return ada.Ask(request).code().msg();
  }
  proto::BuildingInfo Building(int64_t id) {
    return RecordOf(server.GetPlayer("ada").buildings(), &proto::BuildingInfo::id, id);
  }
  proto::RiskerInfo Risker(int32_t preset) {
    return RecordOf(server.GetPlayer("ada").riskers(), &proto::RiskerInfo::risker_id, seed.RiskerId(preset));
  }
  proto::BlockInfo Block(int32_t config_id) {
    return RecordOf(server.GetPlayer("ada").blocks(), &proto::BlockInfo::config_id, config_id);
  }
  // Milliseconds of work left at the given moment. The caller works out that moment itself, from a
  // start time read before any assignment and the seconds it has advanced the clock since.
  static int64_t Left(const auto& work, int64_t now) { return work.end_time() - now; }
  // A night in bed, in good health, and the call that ends it.
  void SleepAndWake(int32_t preset) {
    // ASSERT macros return from the function they stand in, so this helper has to be void;
    // NewHouse, which returns an id, uses EXPECT instead.
    proto::C2S_RiskerRest rest;
    rest.set_risker_id(seed.RiskerId(preset));
    rest.set_current_hp(std::numeric_limits<int32_t>::max());
    ASSERT_EQ(ada.Ask(rest).code().msg(), proto::OK);
    ASSERT_EQ(Risker(preset).risker_state(), proto::RST_Rest);
    server.AdvanceClock(kNightSeconds);
    proto::C2S_QueryRiskerRest wake;
    // The sleeper's own record names the room he was given, and the query that wakes him goes by
    // that room and not by his id.
    wake.add_building_id(Risker(preset).room_building_id());
    ASSERT_EQ(ada.Ask(wake).code().msg(), proto::OK);
  }
  static constexpr double kNightSeconds = 60;

  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada").Level(3);
  TestClient ada = server.LogIn("ada");
};

TEST_F(BuilderRules, ABuilderShortensWhatIsLeftOfTheWorkAndGoesBackToItsDayWhenTheHouseIsComplete) {
  SetBuilding(kBram, kMaster);
  const int64_t house = NewHouse();
  // Kept as a copy because an assignment also moves the start time: now has to be reckoned from
  // the first one.
  const proto::BuildingInfo started = Building(house);
  server.AdvanceClock(3);  // a fifth of the work is done
  const int64_t now = started.start_time() + 3'000;

  // Counted beforehand because starting the house may have sent pushes of its own; the checks
  // below look at the difference.
  const size_t building_pushes = ada.Pushes<proto::Task_BuildingInfo>().size();
  const proto::S2C_AssignRisker reply = Assign(house, kBram);
  ASSERT_EQ(reply.code().msg(), proto::OK);
  EXPECT_EQ(reply.building().risker_id(), seed.RiskerId(kBram));
  EXPECT_EQ(reply.risker_info().working_building_id(), house);
  // Of 15 s, 3 s are done, which is a fifth. Four fifths of the 8 s pace leave 6,400 ms from now.
  EXPECT_EQ(Left(reply.building(), now), kHouseWithMasterMs * 4 / 5) << "four fifths left, at the builder's pace";
  // Start and end still span a full job at the new pace. With 6,400 ms left of 8,000, the start
  // now lies 1,600 ms back instead of 3,000, so the record again reads as a fifth done.
  EXPECT_EQ(reply.building().end_time() - reply.building().start_time(), kHouseWithMasterMs);
  EXPECT_EQ(Risker(kBram).big_state(), proto::RBST_Working);
  EXPECT_EQ(Risker(kBram).risker_state(), proto::RST_Working);
  EXPECT_EQ(ada.Pushes<proto::Task_BuildingInfo>().size(), building_pushes + 1);
  EXPECT_EQ(ada.Pushes<proto::Task_RiskerInfo>().back().risker_info(0).working_building_id(), house);

  // A repeated assignment must not rescale the time again, and as nothing changes, no push goes
  // out.
  EXPECT_EQ(Assign(house, kBram).building().end_time(), reply.building().end_time()) << "assigned twice, sped up once";
  EXPECT_EQ(ada.Pushes<proto::Task_BuildingInfo>().size(), building_pushes + 1);

  const proto::S2C_AssignRisker released = Assign(house, 0);
  ASSERT_EQ(released.code().msg(), proto::OK);
  EXPECT_EQ(released.building().risker_id(), 0);
  // The clock has not moved since the assignment, so the share done is still a fifth and 12,000 ms
  // of the 15,000 are left.
  EXPECT_EQ(Left(released.building(), now), kHouseMs * 4 / 5) << "without a builder the rest takes its own time";
  EXPECT_EQ(Risker(kBram).big_state(), proto::RBST_Stroll);
  EXPECT_EQ(Risker(kBram).working_building_id(), 0);

  ASSERT_EQ(Assign(house, kBram).code().msg(), proto::OK);
  // Back at the master's pace 6.4 s are left, so 7 s are enough to run the work out. The builder
  // stays bound until the completion is asked for.
  server.AdvanceClock(7);
  EXPECT_EQ(Risker(kBram).risker_state(), proto::RST_Working) << "the work is done, but not yet seen";
  ASSERT_EQ(Complete(house), proto::OK);
  EXPECT_EQ(Building(house).risker_id(), 0);
  EXPECT_EQ(Risker(kBram).big_state(), proto::RBST_Stroll);
  EXPECT_EQ(Risker(kBram).working_building_id(), 0);
  EXPECT_EQ(ada.Pushes<proto::Task_RiskerInfo>().back().risker_info(0).big_state(), proto::RBST_Stroll);
}

TEST_F(BuilderRules, ABetterBuilderTakesOverFromAnotherWhoIsSetFree) {
  SetBuilding(kBram, kNovice);
  SetBuilding(kHazel, kMaster);
  const int64_t house = NewHouse();
  const int64_t start = Building(house).start_time();
  // No time passes between the two assignments, so nothing is done yet and the end can be measured
  // from the original start: 14 s with the novice, then 8 s with the master.
  ASSERT_EQ(Assign(house, kBram).code().msg(), proto::OK);
  EXPECT_EQ(Building(house).end_time() - start, kHouseWithNoviceMs);
  ASSERT_EQ(Assign(house, kHazel).code().msg(), proto::OK);
  EXPECT_EQ(Building(house).end_time() - start, kHouseWithMasterMs);
  EXPECT_EQ(Risker(kBram).big_state(), proto::RBST_Stroll);
  EXPECT_EQ(Risker(kHazel).working_building_id(), house);
}

TEST_F(BuilderRules, OnlyAFreeLifeAdventurerIsTakenOnAndARefusalChangesNothing) {
  const int64_t house = NewHouse();
  const int64_t end = Building(house).end_time();
  const int64_t hall = seed.BuildingId(kTownHall);
  EXPECT_EQ(Assign(hall, kBram).code().msg(), proto::EC08) << "nothing is being built there";
  EXPECT_EQ(Assign(12345, kBram).code().msg(), proto::NoSuchBuilding);
  EXPECT_EQ(Assign(house, kRowena).code().msg(), kRiskerBusy) << "an archer does not build";
  const int64_t mabel = seed.RiskerId(kMabel);
  // Sets just the adventurer's overall state, which is enough to make him unavailable although he
  // has no place of work.
  seed.With([&](Context& context) { RiskerById(context, mabel).set_big_state(proto::RBST_COMMISSION); });
  EXPECT_EQ(Assign(house, kMabel).code().msg(), kRiskerBusy) << "away on a commission";
  ASSERT_EQ(Assign(house, kBram).code().msg(), proto::OK);
  // Placed at x 14 because the first house already stands at x 10.
  const int64_t second = [&] {
    proto::C2S_ConstructBuilding request;
    request.set_config_id(kHouse);
    *request.mutable_position() = PositionAt(14, 34);
    return ada.Ask(request).building().id();
  }();
  const int64_t second_end = Building(second).end_time();
  EXPECT_EQ(Assign(second, kBram).code().msg(), kRiskerBusy) << "one building at a time";
  EXPECT_EQ(Building(house).risker_id(), seed.RiskerId(kBram));
  EXPECT_EQ(Building(second).end_time(), second_end);
  // Bram did speed up the first house, so its end has moved from the one read at the start, while
  // the refused request left the second house's end as it was.
  EXPECT_NE(Building(house).end_time(), end);
  log.TakeErrors();
}

TEST_F(BuilderRules, AClearerOfLandHastensTheBlockAndIsFreeOnceItIsOpen) {
  SetBuilding(kBram, kMaster);
  proto::C2S_UnLockBlock unlock;
  unlock.set_block_id(kMeadow);
  ASSERT_EQ(ada.Ask(unlock).code().msg(), proto::OK);
  const proto::BlockInfo clearing = Block(kMeadow);
  const size_t block_pushes = ada.Pushes<proto::Task_BlockInfoMessage>().size();

  EXPECT_EQ(AssignToBlock(clearing.id(), kBram), proto::OK);
  EXPECT_EQ(Block(kMeadow).risker_id(), seed.RiskerId(kBram));
  EXPECT_EQ(Block(kMeadow).end_time() - clearing.start_time(), kMeadowWithMasterMs);
  EXPECT_EQ(Risker(kBram).risker_state(), proto::RST_UNLOCK_BLOCK);
  // The field holds the block's record id here, although its name speaks of a building;
  // risker_state RST_UNLOCK_BLOCK tells the two kinds of work apart.
  EXPECT_EQ(Risker(kBram).working_building_id(), clearing.id());
  EXPECT_EQ(ada.Pushes<proto::Task_BlockInfoMessage>().size(), block_pushes + 1);
  EXPECT_EQ(AssignToBlock(12345, kBram), proto::EC39);

  // Fifteen seconds are enough at the master's pace; without him the meadow would need thirty.
  server.AdvanceClock(15);
  proto::C2S_CompletedUnLockBlock complete;
  complete.set_block_id(clearing.id());
  ASSERT_EQ(ada.Ask(complete).code().msg(), proto::OK);
  EXPECT_EQ(Risker(kBram).big_state(), proto::RBST_Stroll);
  EXPECT_EQ(AssignToBlock(clearing.id(), kBram), proto::EC39) << "the land is open";
}

// The house forgets a builder who goes to bed; up again he is free for other work, not kept busy for good. A worker
// whose production still holds him goes back to it.
TEST_F(BuilderRules, ABuilderWhoGetsUpIsFreeAndAWorkerGoesBackToHisPost) {
  SetBuilding(kBram, kMaster);
  const int64_t house = NewHouse();
  ASSERT_EQ(Assign(house, kBram).code().msg(), proto::OK);
  // The night of 60 s is longer than the house takes even without a builder. Nobody has asked for
  // its completion, though, so it still counts as being built and accepts him again below.
  SleepAndWake(kBram);
  EXPECT_EQ(Building(house).risker_id(), 0);
  EXPECT_EQ(Risker(kBram).big_state(), proto::RBST_Stroll);
  EXPECT_EQ(Risker(kBram).risker_state(), proto::RST_Stroll);
  EXPECT_EQ(Risker(kBram).working_building_id(), 0);
  EXPECT_EQ(ada.Pushes<proto::Task_RiskerInfo>().back().risker_info(0).big_state(), proto::RBST_Stroll);
  EXPECT_EQ(Assign(house, kBram).code().msg(), proto::OK) << "he can be taken on again";

  const int64_t bakery = seed.BuildingId(kBakery), hazel = seed.RiskerId(kHazel);
  // Writes both ends of a production post: the bakery names its worker in production_risker_id, a
  // field apart from the builder's risker_id, and the worker names the bakery. The bakery's side
  // is what lets him return to the post after his rest.
  seed.With([&](Context& context) {
    BuildingById(context, bakery).set_production_risker_id(hazel);
    proto::RiskerInfo& worker = RiskerById(context, hazel);
    worker.set_working_building_id(bakery);
    worker.set_big_state(proto::RBST_Working);
    worker.set_risker_state(proto::RST_PRODUCTION);
  });
  SleepAndWake(kHazel);
  EXPECT_EQ(Risker(kHazel).big_state(), proto::RBST_Working);
  EXPECT_EQ(Risker(kHazel).risker_state(), proto::RST_PRODUCTION);
  EXPECT_EQ(Risker(kHazel).working_building_id(), bakery);
}

TEST_F(BuilderRules, APlaceWhoseBuilderWasCalledAwayGoesOnAtItsOwnPace) {
  SetBuilding(kBram, kMaster);
  const int64_t house = NewHouse();
  const int64_t start = Building(house).start_time();
  ASSERT_EQ(Assign(house, kBram).code().msg(), proto::OK);
  const int64_t bram_id = seed.RiskerId(kBram);
  // Changes the adventurer and leaves the house naming him as its builder. The house has to notice
  // the mismatch by itself when time moves on.
  seed.With([&](Context& context) {
    proto::RiskerInfo& bram = RiskerById(context, bram_id);
    bram.set_big_state(proto::RBST_COMMISSION);
    bram.set_risker_state(proto::RST_COMMISSION_LIFE);
  });
  server.AdvanceClock(1);  // an eighth of the work is done
  EXPECT_EQ(Building(house).risker_id(), 0);
  // One second of the 8 s pace is an eighth of the work. The other seven eighths are then reckoned
  // at 15 s, which leaves 13,125 ms.
  EXPECT_EQ(Left(Building(house), start + 1'000), kHouseMs * 7 / 8);
}

}  // namespace
}  // namespace test
