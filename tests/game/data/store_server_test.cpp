/*
 * Runs the client's store against the test server, from loading a city to the timed checks that
 * send requests on their own. Records are given end times shortly ahead or in the past, time is
 * stepped beyond them, and the requests that reached the server are counted. Holding, refusing or
 * scripting an answer decides what the client knows when its next check comes. Those arrangements
 * have to be in place before time is stepped.
 */
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/data/recent/recent_manager.h"
#include "game/net/call.h"
#include "game/social/roam/cruise_mgr.h"
#include "store_fixture.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class StoreAndServer : public StoreTest {
 protected:
  // The player's goods are on the server before the login, and the store learns of them when a
  // test loads the city.
  StoreAndServer() {
    server.Seed("ada").Gold(500).Item(kWood, 45).Building(kMine, 2);
    LogInAs("ada");
  }

  void LoadCity() {
    // An id of 0 applies the answer as the player's own city, while a visit passes the host's id.
    Call(proto::C2S_QueryCityInfo(), [](const proto::S2C_QueryCityInfo& city) { Store().ApplyCityInfo(city, 0); });
    FinishRequests();
  }

  // Puts an adventurer to rest in a house with half a second left, so that stepping a few seconds
  // carries the rest past its end.
  void Rest(int64_t id, int64_t house) {
    Hire(id, fmt::format("risker_state: RST_Rest room_building_id: {}", house));
    Store().UpdateRoomData(Make<proto::RiskerRestInfo>("risker_id: {} recovery_end_time: {}", id, In(0.5)));
  }
};

TEST_F(StoreAndServer, TheLoadedCityAgreesWithTheServer) {
  // Seeding an existing player again gives access to the ids and keeps what was set before: the
  // gold is still 500 below.
  auto ada = server.Seed("ada");
  LoadCity();
  EXPECT_EQ(Store().GetItemNumByType(kGold), 500);
  EXPECT_EQ(Store().GetItemNumByType(kWood), 45);
  EXPECT_EQ(Store().GetBuildingById(ada.BuildingId(kMine))->Level(), 2);
  EXPECT_EQ(Store().Buildings().size(), server.GetPlayer("ada").buildings_size());
  EXPECT_EQ(Store().AllRisker().size(), 8);
  EXPECT_EQ(Store().PlayerLeaderInfo->ID(), ada.RiskerId(kLead));
}

TEST_F(StoreAndServer, AVisitToAnotherLiveCityShowsItsCityAndKeepsThePlayersOwn) {
  server.Seed("bob").Gold(7).Building(kFarm).Building(kFarm);
  const auto farms = [](const server::Player& owner) {
    return std::ranges::count(owner.buildings(), kFarm, &proto::BuildingInfo::config_id);
  };
  const auto farms_in_store = [] {
    return std::ranges::count_if(Store().Buildings(), [](const auto& each) {
      // The row is tested first because a building may have none.
      return each.second->Config() && each.second->Config()->ID == kFarm;
    });
  };
  // These are copies taken before the visit. The assertions below make sure the two cities can be
  // told apart, as equal names or farm counts would let a store that never switched pass.
  const server::Player host = server.GetPlayer("bob"), own = server.GetPlayer("ada");
  ASSERT_NE(host.role().name(), own.role().name());
  ASSERT_NE(farms(host), farms(own));
  LoadCity();
  proto::C2S_QueryCityInfo visit;
  visit.set_player_id(host.id());
  Call(visit, [id = host.id()](const proto::S2C_QueryCityInfo& city) { Store().ApplyCityInfo(city, id); });
  FinishRequests();

  EXPECT_EQ(Store().CityName(), host.role().name());
  EXPECT_EQ(Store().Buildings().size(), host.buildings_size());
  EXPECT_EQ(farms_in_store(), farms(host));
  // The city shown is the host's now, but the player's record and leader must not be replaced by
  // it.
  EXPECT_EQ(Store().PlayerInfo->name(), own.role().name());
  EXPECT_EQ(Store().PlayerLeaderInfo->ID(), server.Seed("ada").RiskerId(kLead));

  // Loading the own city again has to clear away the host's buildings as well as bring back the
  // name.
  LoadCity();
  EXPECT_EQ(Store().CityName(), own.role().name());
  EXPECT_EQ(Store().GetItemNumByType(kGold), 500);
  EXPECT_EQ(farms_in_store(), farms(own));
}

TEST_F(StoreAndServer, ActivityLogsSurviveAReloadOfTheCity) {
  LoadCity();
  const int64_t lead = Store().GetLeadInfo()->ID();
  for (int house = 1; house <= 20; ++house) {
    // Working in the same house twice in a row leaves one entry. With the repeats kept, the newest
    // fifteen would reach back to house 13 only.
    for (int twice = 0; twice < 2; ++twice) RecentManager::S().AddRecent(MakeShared<RecentWorking>(lead, house));
  }
  LoadCity();
  // The log is read anew through the store after the reload. It holds the newest fifteen, latest
  // first, so houses 20 down to 6 remain.
  const auto& entries = Store().GetLeadInfo()->Recent();
  ASSERT_EQ(entries.size(), 15);
  EXPECT_EQ(entries.front()->BuildingId(), 20);
  EXPECT_EQ(entries.back()->BuildingId(), 6);
}

TEST_F(StoreAndServer, TwoRestsThatEndInOneHouseSendOneQuery) {
  Rest(1, 50);
  Rest(2, 50);
  // The scripted answer moves both rests 100 seconds ahead, so nothing else falls due during the
  // four seconds and a second query would be a repeat.
  server.AnswerNext<proto::C2S_QueryRiskerRest>(
      Make<proto::S2C_QueryRiskerRest>("code < msg: OK > risker_rest_info < risker_id: 1 recovery_end_time: {0} >"
                                       "risker_rest_info < risker_id: 2 recovery_end_time: {0} >",
                                       In(100)));
  StepSeconds(4);
  const auto queries = server.Requests<proto::C2S_QueryRiskerRest>();
  ASSERT_EQ(queries.size(), 1);
  // The query names houses, not adventurers, and house 50 is listed once for both.
  EXPECT_THAT(queries[0].building_id(), ElementsAre(50));
}

TEST_F(StoreAndServer, ACheckWhoseQueryALostConnectionTookGoesOn) {
  Rest(1, 50);
  // The query is held so that it is under way when the connection drops, and its answer never
  // arrives.
  server.Hold<proto::C2S_QueryRiskerRest>();
  StepSeconds(3);
  ASSERT_EQ(server.Requests<proto::C2S_QueryRiskerRest>().size(), 1);
  server.DropConnections();
  server.Release();
  StepSeconds(8);
  // A rest in another house shows whether checking has resumed. House 50 may be asked about again
  // in the meantime, so the search is for 51 in any of the queries.
  Rest(2, 51);
  StepSeconds(4);
  const auto queries = server.Requests<proto::C2S_QueryRiskerRest>();
  EXPECT_TRUE(std::ranges::any_of(queries, [](const auto& query) { return Contains(query.building_id(), 51); }));
  log.TakeErrors();  // the server has neither house
}

TEST_F(StoreAndServer, NothingIsCheckedDuringAVisit) {
  CruiseMgr::S().MarkVisitBegun(2);
  Rest(1, 50);
  StepSeconds(3);
  EXPECT_TRUE(server.Requests<proto::C2S_QueryRiskerRest>().empty());
  // The query is held from before the visit ends. It then stays unanswered, and the count of one
  // also shows that it is not sent again while waiting.
  server.Hold<proto::C2S_QueryRiskerRest>();
  CruiseMgr::S().MarkVisitEnded();
  StepSeconds(5);
  EXPECT_EQ(server.Requests<proto::C2S_QueryRiskerRest>().size(), 1);
}

TEST_F(StoreAndServer, AnEndedRecoveryIsReportedAndAFreshOneKept) {
  const auto recovery = [](int result, double seconds) {
    return fmt::format("risker_property_value < type: Hp risker_id: 1 > result: {} end_time: {}", result, In(seconds));
  };
  const auto risker =
      Hire(1, fmt::format("risker_state: RST_DEAD risker_dead_property_value < {} >", recovery(40, 0.5)));
  // The server replies with a new recovery instead of accepting the old one as final. It ends in
  // 100 seconds, so it causes no further report within this test.
  server.AnswerNext<proto::C2S_UpdateRisker>(
      Make<proto::S2C_UpdateRisker>("code < msg: OK > value < {} >", recovery(80, 100)));
  StepSeconds(4);
  const auto reports = server.Requests<proto::C2S_UpdateRisker>();
  ASSERT_EQ(reports.size(), 1);
  // The report carries the result of the recovery that ended, 40, and the adventurer then holds
  // the server's 80.
  EXPECT_EQ(reports[0].value(0).value(), 40);
  EXPECT_EQ(risker->recoverProperties().at(proto::Hp).result(), 80);
}

// A knock-out that ran out while the player was away is reported, and a refused report is made again until the
// adventurer is up.
TEST_F(StoreAndServer, AnAdventurerDownIsReportedUntilUp) {
  const std::string knocked_out = fmt::format(
      "risker_state: RST_DEAD risker_dead_property_value < risker_property_value < type: Hp risker_id: 1 > result: 40 "
      "end_time: {} >",
      In(-60));
  const auto risker = Hire(1, knocked_out);
  server.RefuseNext<proto::C2S_UpdateRisker>();
  server.RefuseNext<proto::C2S_UpdateRisker>();
  StepSeconds(4);
  const size_t reports = server.Requests<proto::C2S_UpdateRisker>().size();
  EXPECT_GE(reports, 3) << "about once a second";
  // The state is changed on a copy of the whole record, which keeps the other fields when it is
  // set back.
  proto::RiskerInfo up = risker->Info();
  up.set_risker_state(proto::RST_Stroll);
  risker->SetRiskerInfo(up);
  StepSeconds(3);
  EXPECT_EQ(server.Requests<proto::C2S_UpdateRisker>().size(), reports + 1) << "the last, once the adventurer is up";
  EXPECT_TRUE(risker->recoverProperties().empty());
  log.TakeErrors();
}

TEST_F(StoreAndServer, AGathererWhoseTimeIsUpIsStopped) {
  Hire(1, "risker_state: RST_Collecting");
  Records<proto::CollectionPoint> points;
  *points.Add() = Make<proto::CollectionPoint>(
      "config_id: 6 gather_point < gather_point_id: 3 > gather_point < risker_id: 1 last_end_time: {} >", In(0.5));
  Store().UpdateCollectPoints(points);
  // Without an answer the adventurer goes on counting as collecting, so a repeated request would
  // show in the count.
  server.Hold<proto::C2S_StopCollect>();
  StepSeconds(3);
  const auto stops = server.Requests<proto::C2S_StopCollect>();
  ASSERT_EQ(stops.size(), 1);
  EXPECT_EQ(stops[0].ShortDebugString(), "config_id: 6 risker_id: 1 point_id: 3");
}

// The diamonds' box may be answered once the wait is over: by then the server refreshes the commission on its own.
TEST_F(StoreAndServer, ARefreshIsBoughtOnlyWhileTheCommissionStillWaits) {
  tables->Set<row::BattleCommission>(R"([{"ID": 1}])");
  CommissionManager& store = CommissionManager::S();
  const auto offer = [&](std::string_view text) {
    store.UpdateCommission(Make<proto::CommissionInfo>("config_id: 1 {}", text), true);
  };
  const auto asked = [&] { return server.Requests<proto::C2S_CleanCommissionRefreshTime>().size(); };
  // Commissions 1 and 2 wait with ten minutes left, and 3 has the waiting status but no time to
  // wait for.
  offer(fmt::format("id: 1 status: CST_REMOVE_WAIT_REFRESH next_refresh_time: {}", In(600)));
  offer(fmt::format("id: 2 status: CST_SUCCESS_WAIT_REFRESH next_refresh_time: {}", In(600)));
  offer("id: 3 status: CST_REMOVE_WAIT_REFRESH next_refresh_time: -1");  // run out by the client's clock
  store.RequireCleanCommissionRefreshTime(1);
  StepSeconds(1);
  EXPECT_EQ(asked(), 1);

  offer("id: 2 status: CST_None");  // the server's news of the new one
  // None of these may cost anything: 2 has stopped waiting, 3 has run out and 4 was never offered.
  // The count covers the whole test, so it must stay at the one request for commission 1.
  for (const int64_t id : {2, 3, 4}) store.RequireCleanCommissionRefreshTime(id);
  StepSeconds(1);
  EXPECT_EQ(asked(), 1);
  log.TakeErrors();  // the server has none of them
}

}  // namespace
}  // namespace test
