/*
 * These journeys log a seeded player into the castle and compare the server's records, the player
 * data store, and the views and elements that stand in the scene. What a test wants to find on
 * entry is seeded before EnterCastle; a later seed reaches the client only with a new city query,
 * through another entry or a Reconnect. Tests that provoke errors take them from the log
 * themselves, because the matchers often demand an exact list. A Ref held across a change of gate
 * or model turns false when its object goes, and several tests use that to prove that nothing
 * stayed behind.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "game/avatar/figure/avatar_character.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/buildings/roads/castle_road.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/core/ext/conversions.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/sim/skills/magic_data.h"
#include "game/sim/skills/magic_releaser.h"
#include "game/sim/skills/missile.h"
#include "server/rule.h"
#include "server/rules/buildings/buildings.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class CastleEntry : public Journey {
 protected:
  // Looks the gate up on each call and dereferences it, so the castle has to be the current gate.
  // The reference must not be kept over EnterAgain, which replaces the gate.
  static CastleGate& Gate() { return *Root().G<CastleGate>(); }
  static CastlePerceptionView& Views() { return CastlePerceptionView::S(); }
  // The result is a snapshot; ask again after stepping, as views come and go.
  template <class View>
  static std::vector<Ref<View>> All() {
    return Views().Find<View>([](const View&) { return true; });
  }
  // The record is dereferenced without a check, so the block must already be in the store.
  static proto::BlockStatus StatusOf(int32_t block) {
    return PlayerDataManager::S().GetReginInoDataByID(block)->blockInfo.block_status();
  }
  // The visitor answers false for every node, so the search never stops early and the count covers
  // the whole tree under each top node.
  static int NodeCount() {
    int count = 0;
    for (const auto& top : Scenes::TopNodes()) top->AnyInTree(Search::kAll, [&](Node&) { return ++count, false; });
    return count;
  }

  // Goes from castle to castle within the same login, so what is done once per session is not done
  // again here.
  void EnterAgain() {
    Root().GoToCastle(proto::RT_Human);
    player.WaitForCastle();
  }
  // Drops the connection and returns once the client has asked for its city again. Errors from
  // before must be taken first, since the log may hold nothing but the one Disconnect at the end.
  void Reconnect() {
    const size_t queries = server.Requests<proto::C2S_QueryCityInfo>().size();
    server.DropConnections();
    player.WaitUntil(
        "a new city query", [&] { return server.Requests<proto::C2S_QueryCityInfo>().size() > queries; }, 60);
    // The wait above ends when the query reaches the server; this second gives the reply time to
    // be applied.
    StepSeconds(1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Disconnect")));
  }
};

TEST_F(CastleEntry, TheLoadingWindowGivesWayToTheCityWithEveryBuildingInItsCells) {
  server.Seed("ada").BuildingAt(kWorkshop, 10, 34, 1, proto::R90);
  player.EnterCastle("ada");
  player.Screenshot("castle");

  const server::Player ada = server.GetPlayer("ada");
  EXPECT_EQ(All<CastleBuildingView>().size(), ada.buildings_size());
  for (const proto::BuildingInfo& record : ada.buildings()) {
    const Ref<CastleBuildingView> view = Views().FindBuilding(record.id());
    const proto::PVector2& cell = record.position().pos();
    EXPECT_EQ(view->Rect().Position, CellPoint(cell.x(), cell.y()));
    // Road and fence tiles turn to join their neighbours.
    if (!view->GetNode().GetInTree<CastleRoad>()) EXPECT_EQ(view->RotationType(), record.position().rotation());
    // The cells of a building must give back that building alone, so two overlapping views fail
    // here even when each stands at its recorded position.
    EXPECT_THAT(Views().GetIntersectedItems(cell.zone_id(), view->Rect()), ElementsAre(view));
  }
  // The lookup is given the workshop's id at level 2 and must still find the seeded one, with its
  // corner on cell 10, 34 and 3 by 4 cells in size.
  EXPECT_EQ(Views().GetBuildingByIdAndIndex(LevelId(kWorkshop, 2), 0)->Rect(), CellRect(10, 34, 3, 4));
  EXPECT_EQ(Views().GetAllRoad().size(), PlayerDataManager::S().GetBuildingsByConfigId(kDirtRoad).size());
  EXPECT_EQ(All<sim::IRiskerView>().size(), ada.riskers_size());
}

TEST_F(CastleEntry, TheTownHallStandsByTheSouthGateAndTheFirstViewShowsTheTown) {
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> hall = Views().GetBuildingByIdAndIndex(kTownHall, 0);
  EXPECT_LT(glm::distance(hall->WorldBottom(), Vec3(27.65f, -1.3f, 121.7f)), 1);
  EXPECT_TRUE(Navigation::NearestPoint({22, 0, 125}, 12));
  const Vec3 start(20.57f, -1.197f, 131.48f);
  // A path may come back that stops short of its goal, so having one is not enough and is_complete
  // is asked as well.
  const std::optional<NavPath> way_in = Navigation::FindPath(start, ToVector3(hall->Entrance()));
  EXPECT_TRUE(way_in && way_in->is_complete);

  const Ref<CastleCameraControllor> camera = Gate().CameraControllor();
  EXPECT_EQ(camera->TargetLookAtPos, Vec3(26, -1.4f, 152));
  int in_view = 0;
  for (const Ref<CastleBuildingView>& view : All<CastleBuildingView>()) {
    // Leaves out small footprints: 2 by 4 cells make 8 and are skipped, 3 by 3 make 9 and count.
    if (view->Rect().Width() * view->Rect().Height() < 9) continue;
    // The viewport runs from 0 to 1 both ways. The depth has to be positive too, since a point
    // behind the camera can also land within that range.
    const Vec3 seen = camera->CastleCamera->WorldToViewport(view->WorldCenter());
    in_view += seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
  }
  EXPECT_GE(in_view, 6) << "the houses, bakery, warehouse, shop and farm";
}

TEST_F(CastleEntry, TheServerSeesTheStartUpRequestsInOrderAndTheLoadingReportOnce) {
  player.EnterCastle("ada");
  std::vector<std::string> names = server.RequestNames();
  const std::vector<std::string> order = {"C2S_QueryCityInfo",    "C2S_QueryProductList",   "C2S_RequestChatLoginToken",
                                          "C2S_QueryUnlockTribe", "C2S_CastleInitComplete", "C2S_LoadingOk"};
  // Other requests may come in between and are dropped here, but one of these six that is
  // repeated, absent or out of order still fails the comparison.
  std::erase_if(names, [&](const std::string& name) { return std::ranges::find(order, name) == order.end(); });
  EXPECT_EQ(names, order);

  // Each entry reports its castle complete, which makes two by now, while the loading report
  // belongs to the session and stays at one.
  EnterAgain();
  EXPECT_EQ(server.Requests<proto::C2S_CastleInitComplete>().size(), 2);
  EXPECT_EQ(server.Requests<proto::C2S_LoadingOk>().size(), 1);
}

TEST_F(CastleEntry, BlocksOpenBesideUnlockedOnesWhoseConditionsHold) {
  server.Seed("ada").Level(2);
  player.EnterCastle("ada");
  EXPECT_EQ(All<CastleRegionView>().size(), 5);
  // At level 2 only block 2 has become ready to unlock; blocks 3 and 5 have no status yet.
  EXPECT_THAT((std::array{StatusOf(1), StatusOf(2), StatusOf(3), StatusOf(5)}),
              ElementsAre(proto::BS_UNLOCKED, proto::BS_CAN_UNLOCK, proto::BS_None, proto::BS_None));
}

TEST_F(CastleEntry, ASecondEntryOrAnotherPlayerFindsNothingOfTheFirst) {
  server.Seed("bob").Building(kMine);
  player.EnterCastle("ada");
  EnterAgain();
  const Ref<CastleGate> first = Gate();
  const Ref<CastleBuildingView> hall = Views().GetBuildingByIdAndIndex(kTownHall, 0);
  // Counted after the second entry, so that two entries from castle to castle are compared and not
  // the one that came from the login.
  const int nodes = NodeCount();
  EnterAgain();
  EXPECT_FALSE(first || hall);
  EXPECT_EQ(NodeCount(), nodes);

  // The same running game now logs in as somebody else, so whatever the store or the views kept of
  // ada would add to bob's counts.
  Root().GoToLogin();
  player.TypeInto("UILogin/tf_name", "bob");
  player.Tap("UILogin/bt_login");
  player.WaitForCastle();
  EXPECT_EQ(All<CastleBuildingView>().size(), server.GetPlayer("bob").buildings_size());
  EXPECT_EQ(Views().GetBuildingList(kMine).size(), 1);
}

TEST_F(CastleEntry, AReconnectRefreshesTheStoreWithoutASecondFill) {
  player.EnterCastle("ada");
  // The mountain may come after the castle has opened. Waiting for one and then asking for exactly
  // one also catches a second.
  player.WaitUntil("the mountain", [] { return !All<sim::IMineralMountainElement>().empty(); });
  EXPECT_EQ(All<sim::IMineralMountainElement>().size(), 1);
  // Skills come and go with the fights on the meadow.
  const auto lasting = [&] {
    const sim::GState& state = Gate().Simulater->State;
    return state.ElementCount() - state.Find<sim::MagicReleaser>([](const auto&) { return true; }).size() -
           state.Find<sim::Missile>([](const auto&) { return true; }).size();
  };
  // Every spawn of the castle stands its groups out on the meadow.
  size_t standing = 0;
  const auto ada = server.GetPlayer("ada");
  for (const auto& spawn : ada.monster_spawns()) {
    for (const auto& group : spawn.groups()) standing += group.monster_group_size();
  }
  EXPECT_EQ(standing, 6);
  // The count below must not start while monsters are still arriving, or the late ones would look
  // like a second fill after the reconnect.
  player.WaitUntil("the monsters on the meadow", [&] { return All<sim::IMonsterView>().size() == standing; });
  const size_t elements = lasting();
  // The name changes on the server alone, so the store can only learn it from the city that the
  // reconnect asks for. The same element count then shows that the reply did not fill the castle
  // again.
  server.Seed("ada").With([](server::Context& context) { context.player.mutable_role()->set_name("Elsewhere"); });
  Reconnect();
  EXPECT_EQ(PlayerDataManager::S().CityName(), "Elsewhere");
  EXPECT_EQ(lasting(), elements);
}

TEST_F(CastleEntry, TheFirstCityThatComesFillsTheCastle) {
  // Set before the login, because the query to be refused is the one that the login brings about.
  server.RefuseNext<proto::C2S_QueryCityInfo>();
  player.LogIn("ada");
  StepSeconds(1);  // a refused city is asked for again only a moment later
  EXPECT_FALSE(Gate().InitCompleted());
  // Taken here since Reconnect accepts no error besides its own.
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("S2C_QueryCityInfo")));
  Reconnect();
  player.WaitForCastle();
}

TEST_F(CastleEntry, BadRecordsAndACorruptSaveAreLoggedAndTheCastleOpens) {
  player.EnterCastle("ada");
  const size_t buildings = All<CastleBuildingView>().size();
  // Of the three new houses the first lies at a cell that is refused, the second carries a config
  // id that is not known, and the third is good, which is why exactly one building more is
  // expected below.
  server.Seed("ada").With([](server::Context& context) {
    server::AddBuilding(context, kHouse, 1, server::PositionAt(500, 3));
    server::AddBuilding(context, kHouse, 1, server::PositionAt(10, 34)).set_config_id(4242);
    server::AddBuilding(context, kHouse, 1, server::PositionAt(14, 34));
  });
  // The steps of EnterAgain are spelled out so that the corrupt save can be written between the
  // change of gate and the wait for the castle.
  Root().GoToCastle(proto::RT_Human);
  Step(2);
  Root().PerisitKey(CastleGate::POS_FILE, "\x0a\x7fnonsense");
  player.WaitForCastle();

  EXPECT_THAT(log.TakeErrors(), testing::AllOf(Contains(HasSubstr("500,3")), Contains(HasSubstr("4242")),
                                               Contains(HasSubstr(CastleGate::POS_FILE))));
  EXPECT_EQ(All<CastleBuildingView>().size(), buildings + 1);
  // The unreadable save is dropped, so the next entry does not stumble over it again.
  EXPECT_EQ(Root().TryGetPersistKey(CastleGate::POS_FILE), std::nullopt);
}

TEST_F(CastleEntry, LeavingEarlyKeepsTheSavedPositionsAndLateRepliesDoNothing) {
  // With the reply held back the scene comes up but the castle cannot fill, which is the moment at
  // which this test leaves it.
  server.Hold<proto::C2S_QueryCityInfo>();
  player.LogIn("ada");
  player.WaitUntil("the scene", [] { return bool(CastleGateSimulater::Current()); });
  Root().PerisitKey(CastleGate::POS_FILE, "as before");
  // The first gate goes before its city came. It has no positions worth saving, and what was
  // stored must survive its leaving.
  Root().ChangeGate(MakeOwned<CastleGate>());
  EXPECT_EQ(Root().TryGetPersistKey(CastleGate::POS_FILE), "as before");
  // The text has served its purpose and is cleared before the new gate could take it for saved
  // positions.
  Root().PerisitKey(CastleGate::POS_FILE, std::nullopt);

  server.Release();
  player.WaitForCastle();
  // The held replies are out by now, and only one castle may report itself complete: the one that
  // is still there.
  EXPECT_EQ(server.Requests<proto::C2S_CastleInitComplete>().size(), 1);
  EXPECT_EQ(All<CastleBuildingView>().size(), server.GetPlayer("ada").buildings_size());
}

TEST_F(CastleEntry, WhatCannotBeShownIsLogged) {
  player.EnterCastle("ada");
  Gate().UpdatePrize();
  EXPECT_FALSE(Views().GetBuildingByIdAndIndex(kHouse, -1));
  Gate().Simulater->FreshMineralMountain(std::array{4242});
  Root().GoToCastle(static_cast<proto::RaceType>(7));
  StepSeconds(1);
  // The errors are matched in the order of the four calls above, so a call added there needs its
  // matcher at the same place.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("召唤之琴"), HasSubstr("index is :-1"), HasSubstr("4242"), HasSubstr("race 7")));
}

TEST_F(CastleEntry, ListenersHearTheirEventsUntilTheyAreRemovedOrDestroyed) {
  // Writes down the first argument of each event, which therefore has to be an int32_t. The list
  // is only referred to and must outlive the listener.
  struct Ear : ICastleGateEventListener {
    explicit Ear(std::vector<int32_t>& heard) : heard(heard) {}
    bool OnEvent(const CastleGateEventArgs& args) override { return heard.push_back(std::get<int32_t>(args[0])), true; }
    std::vector<int32_t>& heard;
  };
  CastleGate gate;
  std::vector<int32_t> heard;
  std::optional<Ear> ear(heard);
  gate.AddListener(CastleGateEvent::CityLevel, *ear);
  gate.AddListener(CastleGateEvent::CityLevel, *ear);
  gate.AddListener(CastleGateEvent::ItemPreserve, *ear);
  gate.FireEvent(CastleGateEvent::CityLevel, {1});
  // One removal takes off one registration for each event: CityLevel had two and keeps one,
  // ItemPreserve had one and keeps none. So 1 is heard twice, 2 once and 3 not at all.
  gate.RemoveListener(*ear);
  gate.FireEvent(CastleGateEvent::CityLevel, {2});
  gate.FireEvent(CastleGateEvent::ItemPreserve, {3});
  // The listener is still registered once for CityLevel; its destruction has to take it off, or
  // the next event would call into a dead object.
  ear.reset();
  gate.FireEvent(CastleGateEvent::CityLevel, {4});
  EXPECT_THAT(heard, ElementsAre(1, 1, 2));
}

TEST_F(CastleEntry, SkillsAreReadOnceUntilTheDebuggerAttaches) {
  player.EnterCastle("ada");
  const auto magic = Views().GetMagicByKey("Risker_Death");
  // Keys are matched without regard to case, and the same object comes back rather than a second
  // reading.
  EXPECT_EQ(Views().GetMagicByKey("RISKER_DEATH"), magic);
  // Attaching is enough to forget what was read, even with null, so the next lookup reads the
  // skill afresh.
  Gate().Attach(nullptr);
  EXPECT_NE(Views().GetMagicByKey("Risker_Death"), magic);
}

TEST_F(CastleEntry, AnAdventurerWhoComesBackToLifeGetsUp) {
  player.EnterCastle("ada");
  const Shared<RiskerInfoData> info = PlayerDataManager::S().AllRisker().at(1);
  const Ref<CastleRiskerView> view =
      Views().FindOne<CastleRiskerView>([&](const auto& each) { return each.Id() == info->ID(); });
  const Ref<AvatarCharacter> avatar = view->GetNode().GetInTree<AvatarCharacter>();
  const auto body = [&] { return avatar->BodyAnimator()->CurrentState(); };
  const int32_t hp = sim::GetValueByType(info->Info(), proto::MaxHp);
  // The order matters: the adventurer has to lie dead first for the working state to show the
  // getting up, and the resting state then checks that nothing lays him down again.
  for (const auto& [state, life, dead] :
       {std::tuple(proto::RST_DEAD, 0, true), std::tuple(proto::RST_Working, hp, false),
        std::tuple(proto::RST_Rest, hp, false)}) {
    info->MutableInfo().set_risker_state(state);
    const sim::PropertyValues properties = sim::PropertiesOf({{proto::Hp, life}, {proto::MaxHp, hp}});
    // The record and the properties are handed over directly, so no server reply is involved.
    Gate().Simulater->UpdateRisker(info, true, false, &properties);
    EXPECT_EQ(avatar->GetBool("Ani_Dead"), dead) << proto::RiskerStateType_Name(state);
    // The flag changes at once, but the animator needs time to pass into or out of the dead state.
    StepSeconds(3);
    EXPECT_EQ(body() == "Base Layer.Dead", dead) << proto::RiskerStateType_Name(state) << " " << body();
  }
}

TEST_F(CastleEntry, AFinishedUpgradeSwapsTheModelAndKeepsItsTurn) {
  PlayerSeed ada = server.Seed("ada");
  const int64_t id = ada.BuildingAt(kWorkshop, 10, 34, 1, proto::R90).BuildingId(kWorkshop);
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> view = Views().FindBuilding(id);
  // Held only to see it turn false once the model is swapped.
  const Ref<CastleSceneInspector> old_model = view->inspector;
  view->DataInfo->MutableInfo().set_status(proto::UP);  // and its time is up
  // The upgrade is staged on the client alone, so the server's answer is prepared instead of being
  // left to its own record of the building.
  proto::S2C_CompleteBuilding done;
  done.mutable_code()->set_msg(proto::OK);
  server.AnswerNext<proto::C2S_CompleteBuilding>(done);

  Gate().OnCompleteBuilding(*view);
  StepSeconds(1);
  EXPECT_TRUE(view->inspector && !old_model);
  EXPECT_EQ(view->Rect(), CellRect(10, 34, 3, 4));

  // The area covers cells 9 to 10 and 33 to 34 and so shares cell 10, 34 with the workshop. Moved
  // one cell to 8, it ends where the workshop begins, and the flag put up by the first call has to
  // go again.
  EXPECT_TRUE(Gate().HadAddition({9, 33, 2, 2}, 1, "3|6"));
  EXPECT_TRUE(view->GetNode().Find("BuildingAdditionalFlg"));
  EXPECT_FALSE(Gate().HadAddition({8, 33, 2, 2}, 1, "3|6")) << "it only touches";
  EXPECT_FALSE(view->GetNode().Find("BuildingAdditionalFlg"));
}

}  // namespace
}  // namespace test
