/*
 * Plays the explore map's camera rules on a castle with five made-up points. SetUp replaces the
 * tables but enters nothing, so each test calls Enter first, which loads the castle and then adds
 * the points' places. Push has the server send a commission's status and waits until the client
 * knows it, which can move the choice of point on. The tests read the outcome from CalcCameraPos,
 * or from the current camera's target values, damping and locks.
 */
#include <google/protobuf/text_format.h>

#include "engine/canvas/ui_rect.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/grid/area_ground_inspector.h"
#include "game/castle/grid/spawn_data.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
constexpr int32_t kDreamBeach = 1;

// The castle's three points of the main chain, a side point whose commission never comes, and one of the beach.
class ExploreCamera : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    // No level points on the land: their places are read, and kept, when the castle loads, before ours are added.
    SetTable<row::LevelSpawn>("[]");
    // Locked, so that the server offers none of them by itself.
    SetTable<row::BattleCommission>(R"([{"ID": 1, "CommissionUnlockConditionID": [99]},
                                       {"ID": 2, "CommissionUnlockConditionID": [99]},
                                       {"ID": 3, "CommissionUnlockConditionID": [99]},
                                       {"ID": 4, "CommissionUnlockConditionID": [99]},
                                       {"ID": 5, "CommissionUnlockConditionID": [99]}])");
    // UnlockGameID ties a point to its commission and MapIndex to its place. The numbers do not
    // follow the rows: the main chain runs through rows 2, 3 and 5, which are commissions 1, 2 and
    // 3 at places 31, 32 and 33, while the side point, with Liner 1, stands first in the table
    // with commission 4 and place 34.
    SetTable<row::ExplorePointData>(R"([{"ID": 1, "UnlockGameID": 4, "MapIndex": 34, "Liner": 1},
                                        {"ID": 2, "UnlockGameID": 1, "MapIndex": 31},
                                        {"ID": 3, "UnlockGameID": 2, "MapIndex": 32},
                                        {"ID": 4, "UnlockGameID": 5, "MapIndex": 35, "MapID": 1},
                                        {"ID": 5, "UnlockGameID": 3, "MapIndex": 33}])");
  }

  // The places go into the SpawnData of the current gate, so the castle has to be loaded before
  // they are added.
  void Enter() {
    server.Seed("ada");
    player.EnterCastle("ada");
    SpawnData& places = *CastleGateSimulater::Current()->SpawnData;
    for (const auto& [index, place] : kPlaces) {
      places.AddElement({.type = SpawnType::eLevelPoint, .position = place, .Param = index});
    }
  }

  // One number serves as both id and config_id, so the argument that builds the commission also
  // finds it again. A failed parse ends just this helper, not the test that called it.
  void Push(int32_t config_id, std::string_view status) {
    proto::Task_CommissionStatusChange change;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        fmt::format("info {{ id: {0} config_id: {0} type: CT_Battle_Commission status: {1} spawn_id: 1 }}", config_id,
                    status),
        &change));
    server.Push("ada", change);
    player.WaitUntil(std::string(status), [&] {
      // Being known is not enough: on a second push for a commission the old entry is already
      // there, so the wait compares the status as well.
      const auto known = CommissionManager::S().GetCommission(config_id);
      return known && proto::CommissionStatusType_Name(known->Info().status()) == status;
    });
  }

  static inline const std::map<int32_t, Vec3> kPlaces{{31, {30, -1.3f, 140}},
                                                      {32, {34, -1.3f, 130}},
                                                      {33, {24, -1.3f, 120}},
                                                      {34, {40, -1.3f, 110}},
                                                      {35, {20, -1.3f, 100}}};
};

TEST_F(ExploreCamera, TheMapOpensAtTheFirstPointStillToWinElseAtTheLastWon) {
  Enter();
  EXPECT_EQ(UIExploreMode::CalcCameraPos(), Vec3(0)) << "nothing is known of any point";
  struct Case {
    int32_t config_id;
    std::string_view status;
    int32_t place;
  };
  // The statuses add up from case to case, so their order matters. With 1, 2 and 3 won the view
  // stays at 33; when 3 fails it is still 33, now as a point to win; then 1, with just its fog
  // lifted, counts as unwon and comes earlier, so 31; at last the side point's commission 4 fails,
  // and its row is the first of all, so 34.
  for (const auto& [config_id, status, place] : {
           Case{5, "CST_None", 0},  // on the beach
           Case{1, "CST_SUCCESS", 31},
           Case{2, "CST_SUCCESS", 32},
           Case{3, "CST_SUCCESS", 33},
           Case{4, "CST_SUCCESS", 33},  // a side point, before them in the table
           Case{3, "CST_FAIL", 33},
           Case{1, "CST_SUCCESS_UnLockFog", 31},
           Case{4, "CST_FAIL", 34},
       }) {
    Push(config_id, status);
    // Place 0 is no key of kPlaces: it stands for no point found, for which the result is the zero
    // vector.
    EXPECT_EQ(UIExploreMode::CalcCameraPos(), place ? kPlaces.at(place) : Vec3(0)) << config_id << " " << status;
  }
}

TEST_F(ExploreCamera, InTheCastleTheCameraGlidesQuicklyForASecondToThePointAsIfItWereTapped) {
  Enter();
  Push(2, "CST_None");
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  ASSERT_TRUE(camera && camera->AreaBounds);
  camera->SetTarget(Node::Create("Followed"));

  UIExploreMode::PreSetCamera();
  EXPECT_FALSE(camera->Target());
  EXPECT_EQ(camera->TargetDistance, 40);
  EXPECT_EQ(camera->TargetRotaionX, 45);
  EXPECT_EQ(camera->TargetRotaionY, 35);
  // The point, a little to the right of the screen's middle and below it.
  Vec3 aside_of_point;
  // The offset point is brought to the nearest one within the bounds, which ClosedPoint writes to
  // its second argument, because the camera's target is kept within them too.
  camera->AreaBounds->ClosedPoint(kPlaces.at(32) + Vec3(5.3175f, 3.7233f, 3.6571f), aside_of_point);
  EXPECT_LT(glm::distance(camera->TargetLookAtPos, aside_of_point), 1e-3f);
  EXPECT_EQ(camera->GetDamping(), 15);
  // Checked at 0.9 and again at 1.1 seconds, on either side of the second after which the usual
  // damping returns.
  StepSeconds(0.9f);
  EXPECT_EQ(camera->GetDamping(), 15);
  StepSeconds(0.2f);
  EXPECT_EQ(camera->GetDamping(), CastleCameraControllor::DAMPING_CST);

  // Far beyond the castle's ground, the camera stays over it.
  UIExploreMode::SwitchCameraToPoint({500, 0, -500});
  Vec3 nearest;
  EXPECT_TRUE(camera->AreaBounds->ClosedPoint(camera->TargetLookAtPos, nearest));
  EXPECT_EQ(nearest, camera->TargetLookAtPos);
  EXPECT_EQ(camera->GetDamping(), 3) << "for good";
  StepSeconds(1.1f);
  EXPECT_EQ(camera->GetDamping(), 3);
}

// While the map is open the player moves over it, but a twist, a tilt or the wheel leaves the view alone: the wheel
// only steps between the far view and a point's. Its bars slide in from the edges as it opens.
TEST_F(ExploreCamera, WhileTheMapIsOpenTheViewIsHeldAndItsBarsSlideIn) {
  Enter();
  Push(2, "CST_None");
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  ASSERT_TRUE(camera);
  const auto held = [&] {
    return camera->IsLock(CameraLockLev::eRotationX) && camera->IsLock(CameraLockLev::eRotationY) &&
           camera->IsLock(CameraLockLev::eDistance);
  };
  const auto open = [] { UUIManager::S().TryToCreateWindow<UIExploreMode>()->ShowAsNavigationWindow(); };
  const auto close = [&] {
    UUIManager::S().GetUIWindow<UIExploreMode>()->HideWindow();
    player.WaitUntilGone("UIExploreMode/Panel");
  };
  open();
  player.WaitFor("UIExploreMode/WorldRoot");
  StepSeconds(1);
  EXPECT_TRUE(held());
  const auto place = [&](std::string_view bar) { return player.Get<UiRect>(bar).AnchoredPosition(); };
  // Where the bars stand after a second is their place of rest, which the second opening is
  // measured against.
  const Vec2 world = place("UIExploreMode/WorldRoot"), name = place("UIExploreMode/NameRoot");
  const float twisted = camera->TargetRotaionY;
  camera->Rotation(30);
  EXPECT_EQ(camera->TargetRotaionY, twisted);
  // A positive pinch goes outwards: the first reaches the far view's distance and the second finds
  // nothing beyond it.
  camera->Pinch(1);
  EXPECT_EQ(camera->TargetDistance, UIExploreMode::State_A_Distance) << "out to the far view, and no further";
  camera->Pinch(1);
  EXPECT_EQ(camera->TargetDistance, UIExploreMode::State_A_Distance);

  close();
  EXPECT_FALSE(held());
  open();
  Step();
  EXPECT_LT(place("UIExploreMode/WorldRoot").y, world.y) << "on its way up";
  EXPECT_GT(place("UIExploreMode/NameRoot").y, name.y) << "on its way down";
  StepSeconds(0.3f);
  EXPECT_EQ(place("UIExploreMode/WorldRoot"), world);
  EXPECT_EQ(place("UIExploreMode/NameRoot"), name);

  close();
  const float distance = camera->TargetDistance;
  camera->Pinch(-1);
  EXPECT_LT(camera->TargetDistance, distance) << "a pinch zooms again once the map has closed";
}

TEST_F(ExploreCamera, OnAnotherMapTheCameraOnlyStopsFollowing) {
  Enter();
  Root().GoToMap(kDreamBeach);
  player.WaitUntil("the beach", [] {
    const Ref<OutLandGate> beach = UAppliaction::Get<OutLandGate>();
    return beach && beach->InitCompleted() && !UUIManager::S().GetUIWindowByName("UUILoading");
  });
  // The beach has a point still to win, so the camera's standing still does not come from the lack
  // of one.
  Push(5, "CST_Doing");
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  ASSERT_TRUE(camera);
  camera->SetTarget(Node::Create("Followed"));
  const float damping = camera->GetDamping();
  const float distance = camera->TargetDistance;

  UIExploreMode::PreSetCamera();
  EXPECT_FALSE(camera->Target());
  EXPECT_EQ(camera->GetDamping(), damping);
  EXPECT_EQ(camera->TargetDistance, distance);
}

}  // namespace
}  // namespace test
