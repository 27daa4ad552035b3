/*
 * Drives the castle's building views through a seeded player and reads back their poses, widgets,
 * materials and record data. Tests of one building enter through a shared helper that seeds a
 * workshop. Those that need several seed them first and look their views up by id after entering.
 * A changed record goes through PlayerDataManager::UpdateBuilding and its result into the view's
 * SetInfo, so that store and view show the same data. Effects that take time, such as landings,
 * flying icons and the end of an upgrade, appear only once StepSeconds has run the game. The curve
 * tests work on bare nodes without entering the castle.
 */
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "game/castle/buildings/build_level_up_icon_update.h"
#include "game/castle/buildings/building_inspector.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_reward_process.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/buildings/roads/bezier_curve.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// The BuildingCost row of a workshop's second level.
constexpr int32_t kWorkshopUpgradeCost = 17;

class BuildingViews : public Journey {
 protected:
  // The building is seeded before the castle is entered, and the id taken from the server then
  // finds the view. Each call enters the castle, so a test calls this once, at its start.
  Ref<CastleBuildingView> EnterWithWorkshop() {
    const int64_t id = server.Seed("ada").BuildingAt(kWorkshop, 10, 34, 1, proto::R0).BuildingId(kWorkshop);
    player.EnterCastle("ada");
    return CastlePerceptionView::S().FindBuilding(id);
  }
};

// A quarter turn carries the door from -z to -x, then to +z and +x, while the middle has to stay
// over the covered cells.
TEST_F(BuildingViews, AnOblongModelCoversItsCellsAndItsDoorTurnsWithIt) {
  const Ref<CastleBuildingView> view = EnterWithWorkshop();
  for (const auto& [rotation, facing] :
       {std::pair(proto::R0, Vec3(0, 0, -1)), std::pair(proto::R90, Vec3(-1, 0, 0)),
        std::pair(proto::R180, Vec3(0, 0, 1)), std::pair(proto::R270, Vec3(1, 0, 0))}) {
    // Without the delay the new pose can be read at once, with no step of the game in between.
    view->SetRotation(rotation, /*no_delay=*/true);
    // The middle is worked out from the Rect read after the turn. A Rect of 2 by 4 puts it at
    // (1.5, 0, 3) from the node's position.
    const Vec3 middle = view->GetNode().Position() + Vec3(view->Rect().Width(), 0, view->Rect().Height()) * 0.75f;
    const Vec3 door = view->inspector->GetPath(proto::BPT_GO_INTO)->GetPointAt(0);
    EXPECT_LT(glm::distance(view->WorldBottom(), middle), 0.01f) << rotation;
    // Normalizing leaves the door's distance from the middle open and checks its direction alone.
    // A door much higher or lower than the middle would fail too, as each facing has y = 0.
    EXPECT_LT(glm::distance(glm::normalize(door - middle), facing), 0.01f) << rotation;
  }
}

TEST_F(BuildingViews, ScaffoldingStandsDuringWorkAndRibbonsComeWhenItsTimeIsUp) {
  const Ref<CastleBuildingView> view = EnterWithWorkshop();
  EXPECT_FALSE(view->Inspector()->levelUPRoot->IsActive());
  // This is a copy, so nothing changes in the store until UpdateBuilding is given the record.
  proto::BuildingInfo record = view->DataInfo->Info();
  record.set_status(proto::UP);
  record.set_building_cost_id(kWorkshopUpgradeCost);
  // Both times hang on the server's clock. The work lasts 2000 ms: after 0.5 s it is still going
  // on, and after 2 s more, at 2.5 s, its time is up.
  record.set_start_time(TimerManager::S().ServerTick().WholeMilliseconds());
  record.set_end_time(record.start_time() + 2000);
  view->SetInfo(PlayerDataManager::S().UpdateBuilding(record));
  StepSeconds(0.5f);
  EXPECT_TRUE(view->Inspector()->levelUPRoot->IsActive());
  EXPECT_FALSE(view->Inspector()->levelCompleted->IsActive());
  StepSeconds(2);
  EXPECT_TRUE(view->Inspector()->levelCompleted->IsActive());
}

TEST_F(BuildingViews, APathIsSampledByLengthAndFollowsItsAnchors) {
  const Ref<BezierCurve> path = Node::Create("Path")->Add<BezierCurve>();
  path->AddPointAt({0, 0, 0});
  path->AddPointAt({1, 0, 0});
  const Ref<BezierPoint> last = path->AddPointAt({1, 0, 3});
  // The legs are 1 and 3 long, 4 together, so half the way is 2: the whole first leg and 1 along
  // the second, which gives (1, 0, 1). Halving by anchors instead would give the corner (1, 0, 0).
  EXPECT_LT(glm::distance(path->GetPointAt(0.5f), Vec3(1, 0, 1)), 0.001f);
  // The anchor's node is moved directly, without telling the curve. Length has to come out as 1 +
  // 5 = 6, so a length kept from when the point was added would fail.
  last->GetNode().SetPosition({1, 0, 5});
  EXPECT_FLOAT_EQ(path->Length(), 6);
}

TEST_F(BuildingViews, TheGeneralBezierFormAgreesWithTheCubicAndQuadraticOnes) {
  const Vec3 a(0, 0, 0), b(1, 2, 0), c(3, 2, 1), d(4, 0, 2);
  // The number of points in the array sets the degree. Both ends are among the samples, as the
  // powers of t and 1 - t become zero there.
  for (const float t : {0.f, 0.25f, 0.5f, 0.9f, 1.f}) {
    EXPECT_LT(
        glm::distance(BezierCurve::GetPoint(t, std::array{a, b, c, d}), BezierCurve::GetCubicCurvePoint(a, b, c, d, t)),
        1e-5f)
        << t;
    EXPECT_LT(
        glm::distance(BezierCurve::GetPoint(t, std::array{a, b, c}), BezierCurve::GetQuadraticCurvePoint(a, b, c, t)),
        1e-5f)
        << t;
  }
  // Past its end the quadratic form stays at c, but the linear one runs on: at t = 2 from the
  // origin it reaches twice b, (2, 4, 0).
  EXPECT_EQ(BezierCurve::GetQuadraticCurvePoint(a, b, c, 2), c) << "held to its end";
  EXPECT_EQ(BezierCurve::GetLinearPoint(a, b, 2), 2.f * b) << "a line goes on";
  const Ref<BezierCurve> path = Node::Create("Path")->Add<BezierCurve>();
  path->AddPointAt(a);
  const Ref<BezierPoint> second = path->AddPointAt(b);
  EXPECT_EQ(path->GetPointIndex(*second), 1);
  path->RemovePoint(*second);
  // A point that is no longer on the path is answered with -1, which callers have to tell apart
  // from index 0.
  EXPECT_EQ(path->GetPointIndex(*second), -1);
}

TEST_F(BuildingViews, TheWidgetsOverABuildingFollowItsRecord) {
  struct Case {
    const char* what;
    int32_t kind;
    proto::BuildingStatus status;
    // Counted from the moment the records are written; a negative value is a time already past.
    int64_t ends_in;  // ms
    int32_t mineral;
    bool reward, progress, stop;
  };
  const Case cases[] = {
      {"a construction under way", kWorkshop, proto::CREATE, 60000, 0, false, true, false},
      {"a construction whose time is up", kWorkshop, proto::CREATE, -1000, 0, true, false, false},
      {"a finished upgrade of a workshop that makes nothing", kWorkshop, proto::UP, -1000, 0, false, false, true},
      {"an upgrade under way", kWorkshop, proto::UP, 60000, 0, false, true, false},
      {"a mine with no mineral to gather", kMine, proto::DEFAULT, 0, 0, false, false, true},
      {"a mine whose mineral is gathered", kMine, proto::DEFAULT, 0, 1, false, false, false},
  };
  PlayerSeed ada = server.Seed("ada");
  std::vector<int64_t> ids;
  // The ids are kept in the order of the cases, since the loop below pairs them by index. The
  // buildings are all seeded before the castle is entered.
  for (const Case& each : cases) ids.push_back(ada.Building(each.kind).BuildingId(each.kind));
  player.EnterCastle("ada");

  const int64_t now = TimerManager::S().ServerTick().WholeMilliseconds();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& each = cases[i];
    const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindBuilding(ids[i]);
    proto::BuildingInfo record = view->DataInfo->Info();
    record.set_status(each.status);
    // The start lies two minutes back, so even the rows that ended a second ago have a start
    // before their end.
    record.set_start_time(now - 120000);
    record.set_end_time(now + each.ends_in);
    record.set_mineral_id(each.mineral);
    // The gold time is past in each row alike, so it cannot be what makes the expected widgets
    // differ.
    record.set_gold_full_time(now - 1000);
    view->SetInfo(PlayerDataManager::S().UpdateBuilding(record));
    // Setting the same record a second time has to end with the same widgets. A view that toggled
    // them, or added one only on a change of status, would fail here.
    view->SetInfo(view->DataInfo);

    const Node& node = view->GetNode();
    EXPECT_EQ(bool(node.Get<CastleBuildingRewardProcess>()), each.reward) << each.what;
    EXPECT_EQ(bool(node.Get<CastleBuildingProcess>()), each.progress) << each.what;
    EXPECT_EQ(bool(node.Get<CastleBuildingStopReasonProcess>()), each.stop) << each.what;
    // Only the last row has a mineral id above 0, and only there may the view report a product.
    EXPECT_EQ(view->HasProduct(*view->DataInfo), each.mineral > 0) << each.what;
  }
}

TEST_F(BuildingViews, AFinishedLineHasAProductOnlyWithAnItem) {
  const Ref<CastleBuildingView> view = EnterWithWorkshop();
  const int64_t now = TimerManager::S().ServerTick().WholeMilliseconds();
  struct Line {
    proto::BuildingProducterStatus status;
    int64_t ends_in;
    int32_t item;
    bool can_collect;
  };
  // An item and an end time in the past are both needed, and the status must be PRODUCTER or
  // PRODUCTER_COMPLETE. The last three rows each break one of these conditions.
  for (const auto& [status, ends_in, item, can_collect] :
       {Line{proto::PRODUCTER, -1, kPlank, true}, Line{proto::PRODUCTER_COMPLETE, -1, kPlank, true},
        Line{proto::PRODUCTER, 5000, kPlank, false}, Line{proto::PRODUCTER, -1, 0, false},
        Line{proto::STOP_PRODUCTER, -1, kPlank, false}}) {
    proto::BuildingProductionInfo line;
    // The index stays the same, so each line has to take the place of the one before. The
    // collectable rows come first: one left behind would make HasProduct true in the later rows.
    line.set_index(1);
    line.set_building_producter_status(status);
    line.set_end_time(now + ends_in);
    line.set_item_id(item);
    view->DataInfo->UpdateProduct(line);
    EXPECT_EQ(CastleBuildingView::EquipCanCollect(line), can_collect) << status << " " << ends_in << " " << item;
    EXPECT_EQ(view->HasProduct(*view->DataInfo), can_collect) << status << " " << ends_in << " " << item;
  }
}

TEST_F(BuildingViews, ANearlyTurnedModelIsSentAsItsNearestQuarterAndKeepsItsDayLookAfterTheNight) {
  const Ref<CastleBuildingView> view = EnterWithWorkshop();
  // The yaw is rounded to the nearest quarter and then wrapped. 359.9 / 90 is nearly 4, which has
  // to become R0, and -90 has to become R270.
  for (const auto& [yaw, turn] : {std::pair(89.9999f, proto::R90), std::pair(-90.f, proto::R270),
                                  std::pair(179.6f, proto::R180), std::pair(359.9f, proto::R0)}) {
    // The model is turned directly, past SetRotation, so the answer must come from its actual
    // angle and not from a remembered rotation.
    view->Building().SetLocalEuler({0, yaw, 0});
    EXPECT_EQ(view->RotationType(), turn) << yaw;
    EXPECT_EQ(view->ToPosition().rotation(), turn) << yaw;
  }

  const Ref<BuildingInspector> model = view->Inspector();
  model->BuildingRender = view->Building().GetInTree<MeshRenderer>();
  const Shared<Material> day = model->BuildingRender->SharedMaterial();
  view->ChangeMat(proto::DST_NIGHT);
  EXPECT_EQ(model->BuildingRender->SharedMaterial(), day) << "it has no night look";
  // The night look is a separate copy of the day material, so that the checks can tell which of
  // the two objects is set.
  model->NightMat = MakeShared<Material>(*day);
  // Night comes twice, with day looks in between. If the first change to night had overwritten the
  // remembered day material, the later morning and daytime rows would fail.
  for (const auto& [stage, look] : {std::pair(proto::DST_DUSK, day), std::pair(proto::DST_NIGHT, model->NightMat),
                                    std::pair(proto::DST_MORNING, day), std::pair(proto::DST_NIGHT, model->NightMat),
                                    std::pair(proto::DST_DAYTIME, day)}) {
    view->ChangeMat(stage);
    EXPECT_EQ(model->BuildingRender->SharedMaterial(), look) << stage;
  }
}

TEST_F(BuildingViews, ALiftedBuildingLandsBeforeItsCallbackAndOnlyTheLastLandingCallsBack) {
  const Ref<CastleBuildingView> view = EnterWithWorkshop();
  int at_once = 0;
  // With nothing to lower, the callback runs inside Reset itself, before any step of the game.
  view->Reset([&] { ++at_once; });
  EXPECT_EQ(at_once, 1) << "it stands on the ground";

  view->isFighting = true;
  view->Building().SetLocalPosition({0, 1.2f, 0});
  std::vector<int> landed;
  // The second Reset comes at 0.2 s and replaces the first. At 0.5 s neither callback has run, and
  // at 1.0 s only the second has, so the landing must not finish within 0.3 s of a Reset but must
  // within 0.8 s.
  view->Reset([&] { landed.push_back(1); });
  StepSeconds(0.2f);
  view->Reset([&] { landed.push_back(2); });
  StepSeconds(0.3f);
  EXPECT_TRUE(landed.empty() && view->isFighting);
  StepSeconds(0.5f);
  EXPECT_EQ(landed, std::vector<int>{2});
  EXPECT_FALSE(view->isFighting);
  EXPECT_NEAR(view->Building().LocalPosition().y, 0, 0.001f);
  // The landing must also leave the scale at 1, whatever it did to it on the way down.
  EXPECT_LT(glm::distance(view->Building().LocalScale(), Vec3(1)), 0.001f);
}

TEST_F(BuildingViews, TheWayInStartsOnWalkableGroundNextToARoad) {
  const Ref<CastleBuildingView> view = EnterWithWorkshop();
  // With no roads to choose from the answer is false and the caller gets no way in.
  EXPECT_FALSE(view->SetNearestRoad({}));
  const Ref<BezierPoint> start = view->inspector->GetPath(proto::BPT_GO_INTO)->GetAnchorPoints()[0];
  // The start is raised by 3 first, so a call that only reports success without bringing it down
  // to the ground fails the check below.
  start->GetNode().SetPosition(start->Position() + Vec3(0, 3, 0));
  EXPECT_TRUE(view->SetNearestRoad(CastlePerceptionView::S().GetBuildingList(kDirtRoad)));
  const std::optional<Vec3> ground = Navigation::NearestPoint(start->Position(), 0.1f);
  EXPECT_TRUE(ground && glm::distance(*ground, start->Position()) < 0.01f);
}

TEST_F(BuildingViews, PackingUpTwelveBuildingsFliesTenIconsAndRemovesAll) {
  PlayerSeed ada = server.Seed("ada");
  proto::S2C_PackUpBuild packed;
  packed.mutable_code()->set_msg(proto::OK);
  // The prepared answer names all twelve buildings though the request below names one, so the
  // client has to remove what the answer lists.
  for (int i = 0; i < 12; ++i) packed.add_build_ids(ada.Building(kFountain).BuildingId(kFountain));
  player.EnterCastle("ada");
  const auto flying = [] {
    int count = 0;
    for (const auto& top : Scenes::TopNodes()) {
      // The comma operator adds one for a matching name and then returns false, so the search
      // never stops early and visits the whole tree.
      top->AnyInTree(Search::kAll, [&](Node& node) { return count += node.Name() == "flyobj", false; });
    }
    return count;
  };

  // The answer has to be in place before PackUpBuild sends its request.
  server.AnswerNext<proto::C2S_PackUpBuild>(packed);
  BuildingMgr::S().PackUpBuild(true, packed.build_ids(0));
  StepSeconds(0.1f);
  // Twelve buildings go but only ten icons fly, so the number of icons is capped while the removal
  // is not.
  EXPECT_EQ(flying(), 10);
  for (const int64_t id : packed.build_ids()) {
    EXPECT_FALSE(CastlePerceptionView::S().FindBuilding(id)) << id;
    EXPECT_FALSE(PlayerDataManager::S().GetBuildingById(id)) << id;
  }
  StepSeconds(3);
  EXPECT_EQ(flying(), 0);

  // Now the answer carries an error code, and the house named in the request has to stay in the
  // store.
  packed.mutable_code()->set_msg(proto::NoSuchBuilding);
  server.AnswerNext<proto::C2S_PackUpBuild>(packed);
  const size_t buildings = PlayerDataManager::S().GetBuildingsByConfigId(kHouse).size();
  BuildingMgr::S().PackUpBuild(false, PlayerDataManager::S().GetBuildingsByConfigId(kHouse)[0]->ID());
  StepSeconds(0.5f);
  EXPECT_EQ(PlayerDataManager::S().GetBuildingsByConfigId(kHouse).size(), buildings);
  // This empties the log of whatever the refusal left, because the check at the end expects
  // exactly one entry.
  log.TakeErrors();

  EXPECT_TRUE(BuildingMgr::CanMix(kFence));
  EXPECT_FALSE(BuildingMgr::CanMix(kDirtRoad));
  EXPECT_FALSE(BuildingMgr::CanMix(kFlowerBed));
  // An id without a BuildingData row gives false and logs one error instead of failing.
  EXPECT_FALSE(BuildingMgr::CanMix(4242));
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("BuildingData do not have id:4242")));
}

}  // namespace
}  // namespace test
