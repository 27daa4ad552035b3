/*
 * Checks how a workshop's view turns and shows work in progress, and how a curve measures itself.
 * The building tests seed the workshop on the server before the player enters, then change its
 * view or its record and read the scene. The curve test needs no castle.
 */
#include "game/castle/buildings/bezier_curve.h"
#include "game/castle/buildings/building_inspector.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

class BuildingViews : public Journey {
 protected:
  Ref<CastleBuildingView> EnterWithWorkshop() {
    const int64_t id = server.Seed("ada").BuildingAt(kWorkshop, 10, 34, 1, proto::R0).BuildingId(kWorkshop);
    player.EnterCastle("ada");
    return CastlePerceptionView::S().FindBuilding(id);
  }
};

TEST_F(BuildingViews, AnOblongModelCoversItsCellsAndItsDoorTurnsWithIt) {
  const Ref<CastleBuildingView> view = EnterWithWorkshop();
  // The facings go round in quarter turns about the vertical axis. Both compared vectors have unit
  // length, so 0.01 allows about half a degree, and the door's distance from the middle goes
  // unchecked.
  for (const auto& [rotation, facing] :
       {std::pair(proto::R0, Vec3(0, 0, -1)), std::pair(proto::R90, Vec3(-1, 0, 0)),
        std::pair(proto::R180, Vec3(0, 0, 1)), std::pair(proto::R270, Vec3(1, 0, 0))}) {
    view->SetRotation(rotation, /*no_delay=*/true);
    const Vec3 middle = view->GetNode().Position() + Vec3(view->Rect().Width(), 0, view->Rect().Height()) * 0.75f;
    const Vec3 door = view->inspector->GetPath(proto::BPT_GO_INTO)->GetPointAt(0);
    EXPECT_LT(glm::distance(view->WorldBottom(), middle), 0.01f) << rotation;
    EXPECT_LT(glm::distance(glm::normalize(door - middle), facing), 0.01f) << rotation;
  }
}

TEST_F(BuildingViews, ScaffoldingStandsDuringWorkAndRibbonsComeWhenItsTimeIsUp) {
  const Ref<CastleBuildingView> view = EnterWithWorkshop();
  EXPECT_FALSE(view->Inspector()->levelUPRoot->IsActive());
  proto::BuildingInfo record = view->DataInfo->Info();
  record.set_status(proto::UP);
  record.set_start_time(TimerManager::S().ServerTick().WholeMilliseconds());
  // Work lasts 2000 ms: 0.5 s in it is still running, and 2 s later, at 2.5 s, its end has passed.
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
  // The legs are 1 and 3 long, so half of 4 is 2: the whole first leg and 1 of the second.
  EXPECT_LT(glm::distance(path->GetPointAt(0.5f), Vec3(1, 0, 1)), 0.001f);
  // Nobody tells the path of this move, yet its length must become 1 + 5.
  last->GetNode().SetPosition({1, 0, 5});
  EXPECT_FLOAT_EQ(path->Length(), 6);
}

}  // namespace
}  // namespace test
