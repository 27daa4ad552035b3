/*
 * Takes the player from the castle to the beach, in one test also back, and looks at what the map
 * shows: its adventurers, townspeople, fog, explore markers and camera. The tests enter the castle
 * first and go on from there, then wait until the beach's gate has finished its setup and the
 * loading window is gone. Who is on show is asked of CastlePerceptionView, which serves the castle
 * and the beach alike, so the same search gives other answers before and after the journey.
 */
#include "engine/canvas/ui.h"
#include "engine/platform/screen.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/scenes.h"
#include "game/castle/camera/camera_facing.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/grid/castle_area_inspector.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/npc_tracer.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/commission/explore_views.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/risker_info_data.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
constexpr int32_t kDreamBeach = 1;
constexpr int32_t kBeachcomber = 4;

class OutLand : public Journey {
 protected:
  void GoToBeach() {
    Root().GoToMap(kDreamBeach);
    player.WaitUntil("the beach", [] {
      const Ref<OutLandGate> beach = UAppliaction::Get<OutLandGate>();
      return beach && beach->InitCompleted() && !UUIManager::S().GetUIWindowByName("UUILoading");
    });
  }
  // Pets and views without an npcBase are passed over before the ID is read. The result is empty
  // when nobody matches, which the check in the castle relies on.
  static Ref<NPCView> Townsperson(int32_t npc_id) {
    return CastlePerceptionView::S().FindOne<NPCView>(
        [&](const NPCView& view) { return !view.isPet && view.npcBase && view.npcBase->ID == npc_id; });
  }
};

// The risker ids of the adventurers' views on the map now. A set, so that two moments compare
// equal whatever order the views come in; views without Info have no id to give and are left out.
std::set<int64_t> AdventurersShown() {
  std::set<int64_t> ids;
  for (const Ref<CastleRiskerView>& view :
       CastlePerceptionView::S().Find<CastleRiskerView>([](const CastleRiskerView&) { return true; })) {
    if (view->Info) ids.insert(view->Info->Info().risker_id());
  }
  return ids;
}

TEST_F(OutLand, AMapBringsOnlyItsAdventurersAndItsFogAndTheCastleWaitsAsItWas) {
  int64_t explorer = 0;
  // Moved to the beach's scene before the castle is entered, so that this one adventurer is found
  // there.
  server.Seed("ada").With([&](server::Context& context) {
    proto::RiskerInfo& risker = context.player.mutable_riskers()->at(0);
    risker.set_scene_id(kDreamBeach);
    explorer = risker.risker_id();
  });
  player.EnterCastle("ada");
  const std::set<int64_t> at_home = AdventurersShown();
  ASSERT_FALSE(at_home.empty());
  player.WaitFor("UIPlayerInfo/TextTime");  // the castle's clock

  bool told = false;
  // The callback keeps what InitCompleted says at the time of the call: told stays false if it
  // never runs, or runs before the setup is done.
  Root().GoToMap(kDreamBeach, [&](OutLandGate& gate) { told = gate.InitCompleted(); });
  player.WaitUntil("the beach", [] {
    const Ref<OutLandGate> beach = UAppliaction::Get<OutLandGate>();
    return beach && beach->InitCompleted() && !UUIManager::S().GetUIWindowByName("UUILoading");
  });
  EXPECT_TRUE(told);
  EXPECT_EQ(AdventurersShown(), std::set<int64_t>{explorer});
  EXPECT_EQ(server.Requests<proto::C2S_QueryEnterScene>().at(0).scene_id(), kDreamBeach);
  EXPECT_FALSE(player.IsShown("UIPlayerInfo/TextTime")) << "the day does not go round on the beach";
  const Ref<CastleAreaInspector> fogs = CastleAreaInspector::Current();
  ASSERT_TRUE(fogs && fogs->areas.size() == 1);
  EXPECT_TRUE(fogs->areas[0].root->IsActive());
  EXPECT_GT(fogs->areas[0].aModify->OwnMaterial()->MainColor().a, 0.5f);

  CastlePerceptionView& views = CastlePerceptionView::S();
  const Ref<ExplorePointView> point = views.CreateExplorePoint({-4, 0.3f, 2}, 7, /*is_boss=*/false);
  const Ref<ExplorePointView> boss = views.CreateExplorePoint({6, 0.5f, 8}, 8, /*is_boss=*/true);
  const Ref<ExploreBoxView> box = views.CreateExploreBox({2, 0.3f, -2}, 7, nullptr);
  const Ref<ExploreBuildingView> hut =
      views.CreateExploreBuilding({-10, 0.3f, 6}, 9, "Models/Village/Cottage", AngleAxis(30, kUp));
  const std::vector<Vec3> path{{-4, 0.4f, 2}, {2, 0.4f, -2}, {6, 0.6f, 8}, {0, 0.5f, 12}};
  views.CreateLineObj(path);
  ASSERT_TRUE(point && boss && box && hut);
  EXPECT_EQ(point->pointId, 7);
  EXPECT_EQ(point->GetNode().Layer(), kDynamicLayer);
  EXPECT_FALSE(FindInAllChild(point->GetNode(), "anniu_boss")->IsActive());
  EXPECT_FALSE(FindInAllChild(boss->GetNode(), "anniu_putong")->IsActive());
  // One line for each stretch of the path: four stops make three. They hang under the markers'
  // root, so HideExplorePoint has to clear them too.
  EXPECT_EQ(views.GetRoot<ExplorePointView>()->GetAllInTree<LineRenderer>().size(), 3u);
  // No ring until a point is chosen, then its own only; the parts follow the commission's status.
  const auto shown = [](const Ref<ExplorePointView>& marker) {
    // The names of the parts that are on, in this fixed order and each followed by a space, hence
    // the space at the end of the expected texts. A part that a marker lacks is skipped.
    std::string parts;
    for (const Ref<Node>& part :
         {marker->flag, marker->sword, marker->bossSword, marker->box, marker->red, marker->blue, marker->yellow}) {
      if (part && part->IsActive()) parts += part->Name() + " ";
    }
    return parts;
  };
  // The status picks the part and the choice adds the ring, one apart from the other. Choosing the
  // boss adds red to its changjian2; the ordinary point goes from qizi to baoxiang with a blue
  // ring, shows nothing once won and unchosen, and has qizi again after a failure.
  point->UpdateState(proto::CST_None);
  boss->UpdateState(proto::CST_Doing);
  EXPECT_EQ(shown(point), "qizi ");
  EXPECT_EQ(shown(boss), "changjian2 ");
  boss->OnChoose();
  EXPECT_EQ(shown(boss), "changjian2 red ");
  point->UpdateState(proto::CST_SUCCESS_NotReward);
  point->OnChoose();
  EXPECT_EQ(shown(point), "baoxiang blue ");
  point->UpdateState(proto::CST_SUCCESS);
  point->UnChoose();
  EXPECT_EQ(shown(point), "");
  point->UpdateState(proto::CST_FAIL);
  point->OnChoose();
  EXPECT_EQ(shown(point), "qizi blue ");
  player.Screenshot("out_land");

  views.DestoryBox(*box);
  StepSeconds(0.5);
  EXPECT_TRUE(box);
  StepSeconds(0.6);
  EXPECT_FALSE(box);
  views.HideExplorePoint();
  Step();
  EXPECT_EQ(views.GetRoot<ExplorePointView>()->ChildCount(), 0);

  // The way home is one of the round buttons of the screen's edge, and looks it.
  const Image& go_home = player.Get<Image>("UICastle/BtnExitOutLand");
  EXPECT_EQ(go_home.GetSprite(), player.Get<Image>("UICastle/Bt_Setting").GetSprite());
  EXPECT_EQ(go_home.Rect().Size().x, go_home.Rect().Size().y);
  player.Tap("UICastle/BtnExitOutLand");
  player.WaitForCastle();
  EXPECT_EQ(AdventurersShown(), at_home);
  EXPECT_TRUE(UAppliaction::Get<CastleGate>());
  player.WaitFor("UIPlayerInfo/TextTime");  // the clock is back
}

// A townsperson of the map with nothing to offer says his own line; the camera frames him while his panel shows.
TEST_F(OutLand, ATownspersonOfTheBeachSpeaksAndLetsTheCameraGoWhenHisPanelCloses) {
  player.EnterCastle("ada");
  EXPECT_FALSE(Townsperson(kBeachcomber)) << "he keeps to the beach";
  GoToBeach();
  player.WaitUntil("the beachcomber", [] { return bool(Townsperson(kBeachcomber)); });
  const Ref<NPCView> marlow = Townsperson(kBeachcomber);
  const Ref<CastleCameraControllor> camera = OutLandGate::CameraControllor();
  camera->SetLookAt(marlow->GetPosition(), /*in_bounds=*/true);
  // The tap is aimed at where he stands on the screen, so the camera gets two seconds to come to
  // rest first.
  StepSeconds(2);
  TapAt(OnScreen(marlow->GetBone(BoneType::BODY)->Position()));
  player.WaitFor("UUINPCIcon/NameBar");
  EXPECT_EQ(player.Text("UUINPCIcon/NpcName"), Root().Item("Npc_Beachcomber_Name"));
  EXPECT_EQ(camera->Target(), marlow->GetBone(BoneType::BODY));
  EXPECT_TRUE(marlow->GetNode().Get<RotateTowardCamera>());
  StepSeconds(0.6);
  player.Screenshot("out_land_townsperson");

  player.Tap("UUINPCIcon/CloseBtn");
  // His own line, for two seconds from the tap, which the panel kept hidden; in whichever language is played, and
  // broken into lines where the bubble likes.
  const auto bare = [](std::string text) {
    // Both texts lose their spaces and line breaks before they are compared, so a bubble that
    // wraps in another place still matches.
    std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n'; });
    return text;
  };
  const std::string line = bare(Root().Item("Npc_Beachcomber_Talk"));
  player.WaitUntil(
      "his own line",
      [&] {
        return std::ranges::any_of(engine::FindComponents<engine::Text>(),
                                   [&](const Ref<engine::Text>& text) { return bare(text->GetText()) == line; });
      },
      1);
  StepSeconds(0.2);
  player.Screenshot("out_land_townsperson_speaks");
  StepSeconds(2);
  EXPECT_FALSE(player.IsShown("UUINPCIcon"));
  EXPECT_FALSE(camera->Target()) << "the camera is free";
  EXPECT_FALSE(camera->GetNode().Get<NPCTracer>()->IsTracing());
  EXPECT_FALSE(marlow->GetNode().Get<RotateTowardCamera>()) << "turned back";
}

// However far the view is dragged, towards a side or a corner, the middle of the screen stays on the isle, not out at
// sea past its shore.
TEST_F(OutLand, TheViewDraggedToEachCornerStaysOnTheIsle) {
  player.EnterCastle("ada");
  GoToBeach();
  const Vec2 middle = Vec2(engine::Screen::Size()) / 2.f;
  // Water is told by its colour, with over 0.1 more blue than red: blue 0.6 with red 0.2 is sea,
  // blue 0.6 with red 0.9 is not.
  const auto is_water = [](engine::Color color) { return color.b > color.r + 0.1f; };
  for (const Vec2 way :
       {Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}, Vec2{-1, 1}, Vec2{-1, 0}, Vec2{-1, -1}, Vec2{0, -1}, Vec2{1, -1}}) {
    SCOPED_TRACE(testing::Message() << way.x << " " << way.y);
    // For the way 1, 0 a drag runs from 200 pixels left of the middle to 200 right of it, six
    // times over. The view is not put back between ways, so each begins where the last one ended.
    for (int drag = 0; drag < 6; ++drag) Drag(middle - way * 200.f, middle + way * 200.f);
    StepSeconds(1.5);
    EXPECT_FALSE(is_water(Capture().At(middle)));
  }
}

}  // namespace
}  // namespace test
