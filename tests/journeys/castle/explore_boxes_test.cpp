#include <google/protobuf/text_format.h>

#include "engine/scene/scenes.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/avatar/figure/chose_race_player_ani.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/explore_box_controller.h"
#include "game/commission/explore_views.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;

// The castle's points: two whose fog has lifted, one of them with a building; one won with a building, one won
// without; one whose fog has lifted but whose battle is unknown; and one whose box has no place on the map.
class ExploreBoxes : public Journey {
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
                                       {"ID": 6, "CommissionUnlockConditionID": [99]}])");
    SetTable<row::ExplorePointData>(R"([{"ID": 1, "UnlockGameID": 1, "DropPointIndex": 41, "BuildingID": "Inn"},
                                        {"ID": 2, "UnlockGameID": 2, "DropPointIndex": 42},
                                        {"ID": 3, "UnlockGameID": 3, "DropPointIndex": 43, "BuildingID": "Mill"},
                                        {"ID": 4, "UnlockGameID": 4, "DropPointIndex": 41},
                                        {"ID": 5, "UnlockGameID": 5, "DropPointIndex": 41},
                                        {"ID": 6, "UnlockGameID": 6, "DropPointIndex": 49}])");
    server.Seed("ada");
    player.EnterCastle("ada");
    SpawnData& places = *CastleGateSimulater::Current()->SpawnData;
    for (const auto& [index, place] : kPlaces) {
      places.AddElement({.type = SpawnType::eLevelPoint, .position = place, .Param = index});
    }
    for (const auto& [config_id, status] :
         std::vector<std::pair<int32_t, std::string_view>>{{1, "CST_SUCCESS_UnLockFog"},
                                                           {2, "CST_SUCCESS_UnLockFog"},
                                                           {3, "CST_SUCCESS"},
                                                           {4, "CST_SUCCESS"},
                                                           {5, "CST_SUCCESS_UnLockFog"},
                                                           {6, "CST_SUCCESS_UnLockFog"}}) {
      proto::CommissionInfo info;
      ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
          fmt::format("id: {0} config_id: {0} type: CT_Battle_Commission status: {1}", config_id, status), &info));
      CommissionManager::S().UpdateCommission(info, /*is_login=*/true);
    }
    log.TakeErrors();  // of the commission without a battle
  }

  // A package of the server's, as the claim of a box brings one.
  void Reward(int64_t wood) {
    server.Seed("ada").With([wood](server::Context& context) { server::Reward(context, {{kWood, wood}}); });
  }
  bool Shows(std::string_view gain) {
    if (!player.IsShown("UUIResourcesGet/Node")) return false;
    for (const Ref<Node>& view : player.Find("UUIResourcesGet/Node").Children()) {
      if (view->IsActive() && view->GetInTree<engine::Text>()->GetText() == gain) return true;
    }
    return false;
  }

  static std::vector<Ref<ExploreBoxView>> Boxes() {
    return CastlePerceptionView::S().GetRoot<ExploreBoxView>()->GetAllInTree<ExploreBoxView>();
  }

  static inline const std::map<int32_t, Vec3> kPlaces{{41, {30, -1.3f, 140}}, {42, {34, -1.3f, 130}}};
};

TEST_F(ExploreBoxes, EachPointWhoseFogHasLiftedGetsItsBoxAndTheLastIsTheCurrentOne) {
  UIExploreMode::InitAllBoxs();
  const std::vector<Ref<ExploreBoxView>> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u) << "none for an unknown battle, nor where the map has no place";
  for (const auto& [box, point, place] : {std::tuple(boxes[0], 1, 41), std::tuple(boxes[1], 2, 42)}) {
    EXPECT_EQ(box->pointId, point);
    EXPECT_EQ(box->GetNode().Position(), kPlaces.at(place) + Vec3(0, 0, 1.5f));
    EXPECT_LT(glm::distance(box->GetNode().Forward(), Vec3(0, 0, -1)), 1e-4f) << "it faces back the way it came";
    ASSERT_TRUE(box->controller);
    EXPECT_EQ(box->controller->pointId, point);
    EXPECT_EQ(box->controller->commissionId, point);
    EXPECT_EQ(box->controller->views, std::vector{box});
  }
  EXPECT_EQ(UIExploreMode::curController(), boxes[1]->controller);

  // Set up again, the map has the same boxes and no others.
  UIExploreMode::InitAllBoxs();
  Step();
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_FALSE(boxes[0]) << "the old ones are gone";
  EXPECT_EQ(UIExploreMode::curController(), Boxes()[1]->controller);
}

// The first tap on a box claims its point's reward; the package that comes opens that box, and no box answers until
// it has come or the claim is refused. A package that no claim waits for only shows.
TEST_F(ExploreBoxes, ABoxClaimsItsRewardAndThePackageThatComesOpensIt) {
  UIExploreMode::InitAllBoxs();
  const std::vector<Ref<ExploreBoxView>> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  const Ref<ExploreBoxController> first = boxes[0]->controller, second = boxes[1]->controller;
  Reward(2);
  player.WaitUntil("the package shows", [&] { return Shows("+2"); });
  EXPECT_EQ(Boxes().size(), 2u);

  server.RefuseNext<proto::C2S_RewardCommission>();
  first->OnTap(*boxes[0]);
  StepSeconds(1);
  log.TakeErrors();
  EXPECT_EQ(first->views.size(), 1u) << "a refused claim opens nothing";

  proto::S2C_RewardCommission agreed;
  agreed.mutable_code()->set_msg(proto::OK);
  server.AnswerNext<proto::C2S_RewardCommission>(agreed);
  first->OnTap(*boxes[0]);
  first->OnTap(*boxes[0]);
  second->OnTap(*boxes[1]);
  StepSeconds(1);
  ASSERT_EQ(server.Requests<proto::C2S_RewardCommission>().size(), 2u) << "tapped again after a refusal, one at a time";
  EXPECT_EQ(first->views.size(), 1u) << "the box waits for its package";
  Reward(3);
  player.WaitUntil("the box opens", [&] { return first->views.empty(); });
  EXPECT_TRUE(boxes[0]) << "for a second more";
  StepSeconds(1.1f);
  EXPECT_FALSE(boxes[0]);
  player.WaitUntil("its package shows", [&] { return Shows("+3"); });
  EXPECT_EQ(UIExploreMode::curController(), second) << "the later drop is still the current one";

  server.AnswerNext<proto::C2S_RewardCommission>(agreed);
  second->OnTap(*boxes[1]);
  StepSeconds(1);
  EXPECT_EQ(server.Requests<proto::C2S_RewardCommission>().size(), 3u);
  Reward(4);
  player.WaitUntil("the last box opens", [&] { return second->views.empty(); });
  EXPECT_FALSE(UIExploreMode::curController()) << "its last box is gone";
}

TEST_F(ExploreBoxes, AWonPointsBuildingHasItsFourPeopleWhoIdleOnceAMinute) {
  const Ref<Node> anchors = Node::Create("NPCpos");
  for (int i = 1; i <= 4; ++i) {
    const Ref<Node> anchor = Node::Create(fmt::format("jiumi_0{}", i), anchors);
    anchor->SetPosition({26.f + i, -1.3f, 150});
    anchor->SetRotation(AngleAxis(30.f * i, kUp));
  }
  UIExploreMode::InitAllBoxs();
  const auto figures = anchors->GetAllInTree<ChoseRacePlayerAni>();
  // The inn's and the mill's people stand at the same four places: the later point's take them over, none for the point
  // without a building.
  ASSERT_EQ(figures.size(), 4u);
  for (const Ref<ChoseRacePlayerAni>& figure : figures) {
    const Node& node = figure->GetNode();
    EXPECT_EQ(node.LocalScale(), Vec3(1.3f));
    EXPECT_LT(glm::distance(node.Forward(), node.Parent()->Forward()), 1e-4f) << "it looks as its place does";
    EXPECT_TRUE(node.Get<AvatarScene>());
  }
  player.Screenshot("explore_building_people");

  UIExploreMode::InitAllBoxs();
  Step();
  EXPECT_EQ(anchors->GetAllInTree<ChoseRacePlayerAni>().size(), 4u) << "set up again, the same four and no others";
  UIExploreMode::DropBuilding(99);
  EXPECT_EQ(anchors->GetAllInTree<ChoseRacePlayerAni>().size(), 4u) << "no point, no people";
}

}  // namespace
}  // namespace test
