/*
 * Checks the castle's ground: the cell grid and its blocks, walking paths, the camera, the
 * unlocking of blocks, the fog and the drawn grid. The first two tests run on plain data, while
 * the rest share a fixture that loads the scene, sets up the grid manager and gives the camera its
 * bounds. SetBlock stores a block's state with the player's data and returns the record that a
 * block's view is then given. Many checks step the clock first, because the effects play out over
 * frames.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates/template.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/grid/area_ground_inspector.h"
#include "game/castle/grid/castle_area_inspector.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/grid/tap_point_drawer.h"
#include "game/castle/grid/tile_utility_tool.h"
#include "game/castle/grid/valid_grid_calculator.h"
#include "game/castle/views/castle_region_inspector.h"
#include "game/castle/views/castle_region_view.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/render/cam_depth_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "support/engine/engine_harness.h"
#include "support/engine/matchers.h"
#include "support/game/test_tables.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kGroundY = -1.3f;

// A field 10 wide and 8 high. A rectangle is x, y, width and height, so {5, 2, 4, 5} fills x 5 to
// 8 and y 2 to 6.
TileData TilesFilledAt(std::initializer_list<CellRect> regions) {
  TileData data(10, 8);
  for (const CellRect& region : regions) {
    for (const CellPoint cell : region.Cells()) data[cell] = TileUtilityTool::kFilled;
  }
  return data;
}

TEST(TileOutlines, EachRegionGivesItsCorners) {
  TileData data = TilesFilledAt({{0, 0, 3, 3}, {5, 2, 4, 5}, {0, 6, 1, 1}});
  const auto paths = TileUtilityTool::GetAllPaths(data);
  ASSERT_EQ(paths.size(), 3);
  // The outline goes round the corners and ends on the cell next to the start, here {1, 0},
  // instead of repeating the start. Regions come in order of x before y, which puts the lone cell
  // at {0, 6} second; a lone cell has no outline.
  EXPECT_EQ(paths[0], (std::vector<CellPoint>{{0, 0}, {0, 2}, {2, 2}, {2, 0}, {1, 0}}));
  EXPECT_THAT(paths[1], IsEmpty());
  EXPECT_EQ(paths[2], (std::vector<CellPoint>{{5, 2}, {5, 6}, {8, 6}, {8, 2}, {6, 2}}));
  EXPECT_EQ((data[{1, 1}]), TileUtilityTool::PATH);
  EXPECT_EQ((data[{4, 4}]), TileUtilityTool::kEmpty);
}

TEST(FreeCellSearch, WalksTheRingsFromTheirCorners) {
  const auto nearest_of = [](std::vector<CellPoint> free) {
    // A count of 3 tries the cells at distance 0, 1 and 2, so {8, 5} is never reached. The
    // callback returns true for a cell that is taken.
    return ValidGridCalculator::Compute({5, 5}, 3, {1, 1}, {0, 1},
                                        [&](int x, int y) { return !std::ranges::count(free, CellPoint(x, y)); });
  };
  EXPECT_EQ(nearest_of({{6, 4}, {5, 5}}), CellPoint(5, 5));
  EXPECT_EQ(nearest_of({{6, 5}, {6, 4}}), CellPoint(6, 4));
  EXPECT_EQ(nearest_of({{7, 3}, {5, 6}, {4, 5}}), CellPoint(4, 5));
  EXPECT_EQ(nearest_of({{8, 5}}), ValidGridCalculator::kNoCell);
}

// The castle's scene, with no city in it.
class CastleGround : public EngineTest {
 protected:
  CastleGround() {
    Scenes::LoadNow("castle_combine0326");
    // The grid and the bounds belong to the loaded scene, so both steps have to follow LoadNow.
    Grids().Init();
    View().AreaBounds = FindNodeWithTag("AreaGround")->Get<AreaGroundInspector>();
    StepSeconds(1);
  }

  static CastleGridManager& Grids() { return CastleGridManager::S(); }
  static CastleCameraControllor& View() { return *CastleCameraControllor::CurrentControllor(); }

  static Shared<ReginInfoData> SetBlock(int32_t id, proto::BlockStatus status, int64_t end_time = 0) {
    proto::BlockInfo info;
    info.set_config_id(id);
    info.set_block_status(status);
    info.set_end_time(end_time);
    return PlayerDataManager::S().UpdateRegion(info);
  }

  static Ref<CastleRegionInspector> BlockModel(int32_t id) {
    const std::string path = Grids().GetParentName(id) + "/" + Grids().GetName(id);
    return FindNode("chengjianjiesuo")->Find(path)->Get<CastleRegionInspector>();
  }

  static Ref<CastleRegionView> ShowBlock(int32_t id, proto::BlockStatus status, int64_t end_time = 0) {
    BlockModel(id)->ResetRegionHierarchy();
    const Ref<CastleRegionView> view = BlockModel(id)->GetNode().GetOrAdd<CastleRegionView>();
    view->SetInfo(SetBlock(id, status, end_time));
    return view;
  }

  TestTables tables_;
};

TEST_F(CastleGround, CellsAndPlacesAgree) {
  Vec3 world;
  // A cell is 1.5 wide and its place is its low corner: 14 * 1.5 = 21 and 90 + 43 * 1.5 = 154.5.
  ASSERT_TRUE(Grids().TryGetWorldPos(1, 14, 43, world));
  EXPECT_EQ(world, Vec3(21, kGroundY, 154.5f));
  EXPECT_EQ(Grids().GetValidGridPos(1, 20, 20), world);
  EXPECT_FALSE(Grids().TryGetWorldPos(1, 44, 0, world));

  proto::PVector2 cell;
  // x 66 is the far edge and gives cell 44, one past the last column, and that cell isn't
  // unlocked. From x 80 the nearest cell is in column 43, and from x 200 none is near enough,
  // which zone 0 reports.
  ASSERT_TRUE(Grids().GetGridByPos({66, 0, 155}, cell));
  EXPECT_EQ(std::tuple(cell.x(), cell.y(), cell.zone_id()), std::tuple(44, 43, 1));
  EXPECT_FALSE(Grids().IsUnlockByPos({66, 0, 155}, false));
  EXPECT_FALSE(Grids().GetGridByPos({80, 0, 155}, cell));
  cell = Grids().FindNearestGridPointByPos({80, 0, 155});
  EXPECT_EQ(std::tuple(cell.x(), cell.y(), cell.zone_id()), std::tuple(43, 43, 1));
  EXPECT_EQ(Grids().FindNearestGridPointByPos({200, 0, 155}).zone_id(), 0);

  // Ring 1 has 8 cells and ring 2 has 16, 24 in all. They are listed from the inside out, so index
  // 7 is the last at distance 1.
  const std::vector<GridPoint> rings = Grids().GetGridPointByCircleNum(10, 10, 1, 2);
  ASSERT_EQ(rings.size(), 24);
  EXPECT_EQ(std::pair(rings[7].distance, rings[8].distance), std::pair(1, 2));
}

TEST_F(CastleGround, OnlyFreeGroundOfAllowedBlocksCanBeBuiltOn) {
  const int32_t locked[] = {2, 4};
  std::vector<CellPoint> blocked;
  EXPECT_TRUE(Grids().HavePoint({30, 40, 2, 2}, 1, &blocked, locked));
  // Block 1 ends at column 31, so column 32 fails and takes the whole rectangle with it. Failing
  // cells are added to the list without clearing it, so it grows over the calls.
  EXPECT_FALSE(Grids().HavePoint({31, 40, 2, 1}, 1, &blocked, locked));
  EXPECT_FALSE(Grids().HavePoint({5, 15, 2, 1}, 1, &blocked, locked));
  EXPECT_FALSE(Grids().HavePoint({-1, 900, 1, 1}, 1, &blocked, locked));
  EXPECT_EQ(blocked, (std::vector<CellPoint>{{32, 40}, {5, 15}, {-1, 900}}));
  for (const int32_t zone : {-1, 0, 2}) EXPECT_FALSE(Grids().HavePoint({30, 40, 1, 1}, zone, nullptr, {}));

  Grids().GetGrid(1)->GridAssets->Points.clear();
  Grids().GetGrid(1)->OnCreated();
  EXPECT_FALSE(Grids().HavePoint({30, 40, 1, 1}, 1, nullptr, {})) << "a cell without a record";
  EXPECT_FALSE(Grids().IsUnlockByPos({45, 0, 150}, true));
}

TEST_F(CastleGround, SideLinesRunRoundTheUnlockedBlocks) {
  EXPECT_THAT(Grids().GetConnectReginIDs(1), testing::UnorderedElementsAre(2, 3, 4));
  EXPECT_THAT(Grids().GetConnectReginIDs(5), testing::UnorderedElementsAre(2, 3));
  SetBlock(1, proto::BS_UNLOCKED);
  SetBlock(2, proto::BS_UNLOCKING);
  EXPECT_TRUE(Grids().IsUnlockByPos({47, 0, 150}, true));
  EXPECT_FALSE(Grids().IsUnlockByPos({49, 0, 150}, false));

  Grids().RefreshLine();
  Step();
  const auto at = [](float x, float z) { return Vec3(x, kGroundY, z); };
  // Block 1 covers columns 6 to 31 and rows 15 to 55, so its sides lie at 9 and 48 in x and at
  // 112.5 and 174 in z. The last point stops at 12 rather than closing the loop.
  EXPECT_THAT(Grids().GetGrid(1)->Side(),
              ElementsAre(ElementsAre(at(9, 112.5), at(9, 174), at(48, 174), at(48, 112.5), at(12, 112.5))));
}

TEST_F(CastleGround, EachBlocksModelCoversExactlyItsCells) {
  for (const int32_t id : {2, 3, 4, 5}) {
    const Box3 box = BlockModel(id)->GetNode().Get<BoxCollider>()->Bounds();
    for (const GridPoint& point : Grids().GetGrid(1)->GridAssets->Points) {
      // Half a cell in from the corner, so no point falls on the border between two blocks. The
      // comparison below works both ways: the box must hold all cells of its block and none of
      // another's.
      const Vec3 middle(1.5f * point.x + 0.75f, 0, 90.75f + 1.5f * point.y);
      ASSERT_EQ(box.Contains(middle), point.regionID == id) << id << ": " << point.x << ", " << point.y;
    }
  }
}

// The depth map shows the water how far below it the land lies, and so needs the land that reaches under the water;
// the rest of the land, which lies in front of it, is drawn only once.
TEST_F(CastleGround, TheWatersDepthMapHoldsAllTheLandUnderTheWaterAndNoMore) {
  const auto triangles_of = [](Node& node) {
    std::vector<std::array<Vec3, 3>> triangles;
    for (const Ref<MeshRenderer>& renderer : node.GetAllInTree<MeshRenderer>()) {
      const MeshData& data = renderer->mesh->Data();
      const Mat4 to_world = renderer->GetNode().WorldMatrix();
      for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        auto& corners = triangles.emplace_back();
        for (int k = 0; k < 3; ++k) corners[k] = Vec3(to_world * Vec4(data.positions[data.indices[i + k]], 1));
      }
    }
    return triangles;
  };
  Node& scenery = *FindNode("Scenery");
  float surface = -std::numeric_limits<float>::infinity();
  for (const auto& corners : triangles_of(*scenery.Find("Water"))) surface = std::max({surface, corners[0].y});
  const auto reaches_under = [&](const std::array<Vec3, 3>& corners) {
    // One corner below the surface is enough, so triangles that cross the waterline count as under
    // water.
    return std::ranges::any_of(corners, [&](Vec3 corner) { return corner.y < surface; });
  };

  const int depth_layer = *LayerNamed(CamDepthWaterConfig::depthCamCulLayerName);
  std::vector<Node*> in_depth_map;
  for (const Ref<Renderer>& renderer : scenery.GetAllInTree<Renderer>()) {
    if (renderer->GetNode().Layer() == depth_layer) in_depth_map.push_back(&renderer->GetNode());
  }
  // all_of and none_of are true for an empty list, so without this check, and the one on the
  // land's size below, a missing mesh would pass.
  ASSERT_FALSE(in_depth_map.empty());
  for (Node* node : in_depth_map) {
    const auto triangles = triangles_of(*node);
    EXPECT_TRUE(std::ranges::all_of(triangles, reaches_under)) << node->Path();
  }
  const auto land = triangles_of(*scenery.Find("Land"));
  ASSERT_GT(land.size(), 1000);
  EXPECT_TRUE(std::ranges::none_of(land, reaches_under));
}

TEST_F(CastleGround, EverySpawnPointCanBeWalkedTo) {
  const Vec3 start(20.57f, -1.197f, 131.48f);
  for (const char* race : {"RL", "JL"}) {
    const Ref<SpawnData> spawns =
        Instantiate(fmt::format("Models/BuildingExternal/SpawnData_{}", race))->Get<SpawnData>();
    for (const SpawnElement& spawn : spawns->SpawnElements) {
      const std::optional<NavPath> path = Navigation::FindPath(start, spawn.position);
      // An incomplete path stops short of the spawn point, so finding a path isn't enough.
      EXPECT_TRUE(path && path->is_complete) << EnumName(spawn.type) << " " << spawn.Param;
    }
    EXPECT_EQ(spawns->GetElementByTypeAndParam(SpawnType::eMineralMountain, 2)->Param, 2);
  }
  EXPECT_FALSE(Navigation::NearestPoint({55, kGroundY, 159}, 2)) << "a locked block";
  // The two points are about 13 apart in a straight line, so a path longer than 40 shows that it
  // goes round.
  EXPECT_GT(Navigation::FindPath({55, kGroundY, 106}, {45, kGroundY, 114})->Length(), 40) << "through the gate";
  EXPECT_EQ(View().Raycast(Vec2(568, 320), 1000, LayerMask::Only(kDefaultLayer))->node->Tag(), "Ground");
  EXPECT_TRUE(Scenes::LoadNow("Castle_jl"));
}

TEST_F(CastleGround, TheCameraStaysWithinItsBounds) {
  // With a yaw of 0 the move runs along world x. A move of 70 shifts the target by a tenth of the
  // camera's distance, so the same move goes further when zoomed out.
  View().SetRoationY(0);
  Step();
  const float distance = View().GetCameraDistance();
  View().MoveOffset({70, 0, 0}, false);
  EXPECT_NEAR(View().TargetLookAtPos.x, 26 + distance / 10, 0.01);

  // Far more than it takes to reach the corner of the bounds at x 61 and z 182. The damping is 2
  // after these moves and is back at DAMPING_CST after 6.1 seconds.
  for (int i = 0; i < 50; ++i) View().MoveOffset({100, 0, 100}, true);
  EXPECT_THAT(View().TargetLookAtPos, IsWithin(0.01f, Vec3(61, -1.4f, 182)));
  EXPECT_EQ(View().GetDamping(), 2);
  StepSeconds(6.1);
  EXPECT_EQ(View().GetDamping(), CastleCameraControllor::DAMPING_CST);
  EXPECT_THAT(View().GetNode().Position() + View().GetNode().Forward() * distance,
              IsWithin(0.01f, View().TargetLookAtPos));

  View().SetGuideCamera();
  EXPECT_GT(View().MoveOffset({100, 0, 0}, true).TargetLookAtPos.x, 64);
}

TEST_F(CastleGround, APinchSpringsBackFromTheLimitsOfTheStoredView) {
  const auto after_pinch = [&](float delta) {
    View().Pinch(delta).PinchEnd();
    // Gives the spring time to settle, so a pinch past a limit is read as the limit itself, 12 or
    // 46.
    StepSeconds(2);
    return std::round(View().GetCameraDistance());
  };
  EXPECT_EQ(after_pinch(-60), 30);
  EXPECT_EQ(after_pinch(-5000), 12);
  EXPECT_EQ(after_pinch(5000), 46);

  // The changed view outlives the scene: the next one starts in Camera2D, where the nearest
  // distance is 32 instead of 12. View() looks up the current controller on each call, so no
  // reference to the old one is kept.
  View().ChangeCameraView();
  Scenes::LoadNow("Castle_jl");
  Step();
  EXPECT_EQ(View().CameraType(), CameraViewType::Camera2D);
  EXPECT_EQ(after_pinch(-5000), 32);
}

TEST_F(CastleGround, ATimedCameraLockClearsOnlyItsOwnBits) {
  const Vec3 before = View().TargetLookAtPos;
  View().Lock(CameraLockLev::eFreeMove | CameraLockLev::eUpdate, 1);
  // Locked with no time, so it must still hold the yaw at 43 after the timed lock has run out.
  View().Lock(CameraLockLev::eRotationY);
  EXPECT_EQ(View().MoveOffset({50, 0, 0}).TargetLookAtPos, before);
  StepSeconds(1.1);
  EXPECT_NE(View().MoveOffset({50, 0, 0}).TargetLookAtPos, before);
  EXPECT_EQ(View().Rotation(10).TargetRotaionY, 43);
}

TEST_F(CastleGround, TheRoamingCameraComesInFrontOfAWall) {
  const Ref<Node> walker = Node::Create("Walker");
  CruiseMgr::S().SetInCruise(true);
  View().SetTarget(walker, LookAtMode::FOLLOW).SetDistance(10).SetRoationX(20);
  walker->SetPosition({45, -1, 114});
  StepSeconds(1);
  EXPECT_NEAR(View().TargetRotaionY, 0, 0.01);
  EXPECT_LT(View().TargetDistance, 4);
}

TEST_F(CastleGround, ABlockIsClearedAfterItsFinishAnimation) {
  TimerManager::S().SetServerTime(1'000'000);
  const Ref<CastleRegionInspector> model = BlockModel(2);
  const Ref<CastleRegionView> view = ShowBlock(2, proto::BS_None);
  view->ChangeUnlockGbShow(true);
  EXPECT_FALSE(model->TrCanUnlock->IsActive());
  view->SetInfo(SetBlock(2, proto::BS_CAN_UNLOCK));
  EXPECT_TRUE(model->TrCanUnlock->IsActive());

  // The end lies 2 seconds after the server time set above, counted in milliseconds. At 1.5
  // seconds a tap does nothing, and at 2.2 seconds the block can be completed.
  view->SetInfo(SetBlock(2, proto::BS_UNLOCKING, 1'002'000));
  StepSeconds(1.5);
  view->OnTap();
  EXPECT_FALSE(model->TrUnlockCanComplete->IsActive() || model->TrUnlockFinish->IsActive());
  StepSeconds(0.7);
  EXPECT_TRUE(model->TrUnlockCanComplete->IsActive());

  view->OnTap();
  view->SetInfo(SetBlock(2, proto::BS_UNLOCKED));
  // The block still shows after 0.7 seconds and is gone after 1.2. By then the spot that the spawn
  // test finds closed can be walked on.
  StepSeconds(0.7);
  EXPECT_TRUE(view->GetNode().IsActive());
  StepSeconds(0.5);
  EXPECT_FALSE(view->GetNode().IsActive());
  EXPECT_TRUE(model->TrUnlockFinish2->IsActive());
  EXPECT_TRUE(Navigation::NearestPoint({55, kGroundY, 159}, 2));
  StepSeconds(2);
  EXPECT_TRUE(model->TrUnlockFinish2->IsInside(view->GetNode()));
}

TEST_F(CastleGround, AFogThatClearsDuringItsFlashStaysClear) {
  const Ref<Node> root = FindNode("Block2/FieldFogPlane");
  const Ref<Renderer> fog = root->Get<Renderer>();
  CastleAreaInspector& fogs = *CastleAreaInspector::Current();
  // The list is replaced by this one fog under the id 7, so that ShowUnMask can address it.
  fogs.areas = {{7, root, fog}};
  const Color plain = fog->SharedMaterial()->MainColor();

  fogs.PlayEffect(*fog);
  Step(3);
  EXPECT_NE(fog->OwnMaterial()->MainColor(), plain);
  // Starting again in mid-flash must not take the flash colour for the plain one, or the fog would
  // stay tinted.
  fogs.PlayEffect(*fog);
  StepSeconds(0.5);
  EXPECT_NEAR(fog->OwnMaterial()->MainColor().r, plain.r, 0.001);

  fogs.PlayEffect(*fog);
  // Clearing wins over the running flash: if the end of the flash put the colour back, the alpha
  // wouldn't stay at 0.
  fogs.ShowUnMask(std::vector{7}, true);
  StepSeconds(0.5);
  EXPECT_EQ(fog->OwnMaterial()->MainColor().a, 0);
  EXPECT_FALSE(root->IsActive());
}

TEST_F(CastleGround, AGridDrawingReplacesTheLast) {
  Node& holder = Grids().GetNode();
  const auto quads = [](Ref<TapPointDrawer> drawer) {
    return drawer->GetNode().Get<MeshRenderer>()->mesh->Data().positions.size() / 4;
  };
  const TapPointDrawer::Point lit[] = {{0, 0, colors::kGreen}};
  // A margin of 60 round one cell makes 121 cells a side, so 122 lines each way at one quad a
  // line. With no margin there are 2 + 2 lines and one lit cell, 5 quads in all.
  EXPECT_EQ(quads(TapPointDrawer::ShowGrid(holder, {}, {0, 0, 1, 1}, 60)), 2 * 122);
  EXPECT_EQ(quads(TapPointDrawer::ShowGrid(holder, lit, {0, 0, 1, 1}, 0)), 5);
  const TileData runs = TilesFilledAt({{0, 0, 4, 1}, {6, 0, 2, 1}});
  EXPECT_EQ(quads(TapPointDrawer::ShowGrid0(*Grids().GetGrid(1), holder, runs, 1)), 6 + 2);
  Capture();
}

// Nothing is compared here. Blocks in different states and the mineral mountains are drawn from
// four places, and each picture waits 0.6 seconds after its view is set.
TEST_F(CastleGround, AllOfItDraws) {
  ShowBlock(2, proto::BS_CAN_UNLOCK);
  ShowBlock(3, proto::BS_CAN_UNLOCK)->OnTap();
  BlockModel(4)->ShowStage(true);
  BlockModel(4)->ShowUnlockCanComplete(true);
  const Ref<SpawnData> spawns = Instantiate("Models/BuildingExternal/SpawnData_RL")->Get<SpawnData>();
  for (const SpawnElement& spawn : spawns->GetElementsByType(SpawnType::eMineralMountain)) {
    Instantiate(spawn.Param == 1 ? "Models/Mountains/Greenhill" : "Models/Mountains/Ironpeak")
        ->SetLocalTransform(spawn.position, spawn.rotation, Vec3(1));
  }
  const auto shoot = [&](std::string_view name, Vec3 place, float distance, float pitch, float yaw) {
    View().SetLookAt(place).SetDistance(distance).SetRoationX(pitch).SetRoationY(yaw);
    StepSeconds(0.6);
    Screenshot(name);
  };
  shoot("castle_ground_first", {26, -1.4, 152}, 33, 27, 43);
  shoot("castle_ground_gate", {30, -1.4, 104}, 46, 27, 43);
  shoot("castle_ground_lake", {58, -1.4, 140}, 36, 30, 43);
  shoot("castle_ground_back", {30, -1.4, 120}, 46, 20, 215);
  View().OpenUIAvatarCullingMask();
  Capture();
}

}  // namespace
}  // namespace test
