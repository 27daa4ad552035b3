/*
 * Plays the castle scene through simulated touches and keys, and checks what is selected, which
 * window opens, where the camera goes and what the server is asked. Seeds and table changes come
 * before EnterCastle; after it a test finds a view, projects its world position onto the screen,
 * taps there and lets game time run before it looks at the result. The fixture holds the steps
 * that the tests share, and one parametrised suite repeats a single talk over several table rows.
 * Errors that a step is expected to log are taken from the log right after it, so that they are
 * not counted against a later step.
 */
#include "engine/base/files.h"
#include "engine/input/gestures.h"
#include "game/castle/buildings/building_inspector.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/camera_facing.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/castle_area_inspector.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/main_screen/risker_talk_value.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/npc_tracer.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/castle/windows/uui_decorator_tips.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/sim/elements/character.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/story_manager.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// The helpers look their objects up afresh at each call and keep nothing between calls. Those that
// need no touch input are static, which lets lambdas without a capture, such as the WaitUntil
// conditions, call them.
class CastleTaps : public Journey {
 protected:
  // kCloseBy goes to LookAt and kFromAbove to SetRoationX. The two belong together: they give the
  // near, steep view from which a townsperson can be tapped.
  static constexpr float kCloseBy = 12, kFromAbove = 65;

  // The lookup is dereferenced unchecked, so the gate must exist already. The tests call this only
  // after EnterCastle.
  static CastleGate& Gate() { return *Root().G<CastleGate>(); }
  static CastlePerceptionView& Views() { return CastlePerceptionView::S(); }

  // The point is projected once, at the moment of the tap, so the camera has to be at rest and the
  // target in view beforehand. The half second afterwards gives the tap time to take effect, so
  // callers can check at once.
  void TapWorld(Vec3 world) {
    TapAt(OnScreen(world));
    StepSeconds(0.5f);
  }
  // A point of the ground near there on which nothing stands, as the camera sees it.
  static Vec3 EmptyGroundNear(Vec3 around) {
    // Moves along z only, nearer offsets first. With around.z at 10 it tries 4, 16, 1, 19 and at
    // last -2.
    for (const float dz : {-6.f, 6.f, -9.f, 9.f, -12.f}) {
      const Vec3 point = around + Vec3(0, 0, dz);
      const Vec2 seen = OnScreen(point);
      // The ray starts at the camera, so a point is also turned down when a building or character
      // merely hides it from view. Only the two named layers count; a hit on anything else, such
      // as bare ground, does not disqualify the point.
      if (!Gate().CameraControllor()->Raycast(seen, 1000, LayerMask::Of({"Dynamic", "Avatar"}))) return point;
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so a usable point must still be
    // returned.
    ADD_FAILURE() << "no open ground near " << around.x << ", " << around.z;
    return around;
  }
  // Gives an empty Ref while nobody matches, which is what the WaitUntil conditions test for. Pets
  // are left out, and npcBase is checked before its ID is read.
  static Ref<NPCView> Townsperson(int32_t npc_id) {
    return CastlePerceptionView::S().FindOne<NPCView>(
        [&](const NPCView& view) { return !view.isPet && view.npcBase && view.npcBase->ID == npc_id; });
  }
  // Looks down on the townsperson from close by, so that no roof is in the way, and taps it.
  void TapTownsperson(const Ref<NPCView>& npc) {
    // The order matters: the camera is aimed and tilted, then gets two seconds to arrive, and only
    // then is the body's position read and projected. Both the view and a walking townsperson may
    // have moved in that time, so a point taken earlier could miss. The Ref is not checked, so
    // wait for the townsperson before calling this.
    Gate().LookAt(npc->GetPosition(), kCloseBy);
    Gate().CameraControllor()->SetRoationX(kFromAbove);
    StepSeconds(2);
    TapAt(OnScreen(npc->GetBone(BoneType::BODY)->Position()));
    StepSeconds(0.5f);
  }
};

// These are matched against npcBase->ID and against the NPCID column of the spawn conditions.
constexpr int32_t kMayor = 1, kInnkeeper = 2, kGuard = 3;

TEST_F(CastleTaps, ABuildingIsSelectedAndAimedAtAndTheOpenGroundLetsGo) {
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> bakery = Views().GetBuildingByIdAndIndex(kBakery, 0);
  // Taken before the first tap, as the tap itself changes the look-at point.
  const Vec3 camera_before = Gate().CameraControllor()->TargetLookAtPos;
  TapWorld(bakery->WorldCenter());
  EXPECT_EQ(Gate().CurrentBuilding(), bakery);
  EXPECT_TRUE(bakery->IsSelected);
  EXPECT_EQ(Gate().lastRiskerIndex, -1);
  EXPECT_NE(Gate().CameraControllor()->TargetLookAtPos, camera_before) << "the camera turns to it";
  player.Screenshot("castle_tap_building");

  // The centre is projected again here because the camera has turned since the first tap; the old
  // screen point might no longer lie on the bakery.
  TapWorld(bakery->WorldCenter());
  EXPECT_EQ(Gate().CurrentBuilding(), bakery) << "a second tap keeps it";

  int emptied = 0;
  // Connected only after both taps on the bakery, so the count of 1 below belongs to the tap on
  // the ground alone.
  Gate().TapEmpty.Connect(Gate(), [&] { ++emptied; });
  TapWorld(bakery->WorldBottom() + Vec3(0, 0, -12));
  EXPECT_FALSE(Gate().CurrentElementView());
  EXPECT_FALSE(bakery->IsSelected);
  EXPECT_EQ(emptied, 1);
}

TEST_F(CastleTaps, ABlockThatCanBeUnlockedOpensItsConditionsOnceForTwoQuickTaps) {
  // The search below takes its first match with at(0), so the seeded level has to leave at least
  // one block that can be unlocked.
  server.Seed("ada").Level(2);
  player.EnterCastle("ada");
  const Ref<CastleRegionView> block =
      Views()
          .Find<CastleRegionView>([](const CastleRegionView& view) {
            return view.DataInfo && view.DataInfo->blockInfo.block_status() == proto::BS_CAN_UNLOCK;
          })
          .at(0);
  Gate().CameraControllor()->SetLookAt(block->WorldTop());
  StepSeconds(2);
  // TapAt is used in place of TapWorld, which would put half a second between the two taps. The
  // second is meant to come before the first has had time to open its window.
  TapAt(OnScreen(block->WorldTop()));
  TapAt(OnScreen(block->WorldTop()));
  EXPECT_EQ(Gate().currentRegion(), block);
  EXPECT_TRUE(block->IsSelected);
  StepSeconds(1);
  EXPECT_TRUE(player.IsShown("UUIUnlockCondition/BtnSure"));
  EXPECT_FALSE(Gate().IsOpenRegin);
  player.Screenshot("castle_tap_block");
}

TEST_F(CastleTaps, ATownspersonIsFramedAndFacesTheCameraUntilItsPanelCloses) {
  player.EnterCastle("ada");
  // Entering the castle does not promise that the townspeople already stand there, so each test
  // that needs one waits for it first.
  player.WaitUntil("the innkeeper", [] { return bool(Townsperson(kInnkeeper)); });
  const Ref<NPCView> innkeeper = Townsperson(kInnkeeper);
  TapTownsperson(innkeeper);
  player.WaitFor("UUINPCIcon/NameBar");
  EXPECT_EQ(player.Text("UUINPCIcon/NpcName"), "Innkeeper Rosa");
  // A townsperson leaves its own index here, while the tap on a building in the first test leaves
  // -1.
  EXPECT_EQ(Gate().lastRiskerIndex, innkeeper->GetIndex());
  EXPECT_EQ(Gate().CameraControllor()->Target(), innkeeper->GetBone(BoneType::BODY));
  EXPECT_TRUE(innkeeper->GetNode().Get<RotateTowardCamera>());
  EXPECT_FALSE(innkeeper->Char()->AiRoot()) << "it stops to talk";
  EXPECT_FALSE(player.IsShown("UUINPCIcon/Icon0")) << "the innkeeper has nothing to offer yet";
  StepSeconds(1);
  player.Screenshot("castle_tap_townsperson");

  player.Tap("UUINPCIcon/CloseBtn");
  // Closing the panel also sets the camera free and turns the townsperson back; the checks below
  // wait until all of that has had time to finish.
  StepSeconds(2);
  EXPECT_FALSE(player.IsShown("UUINPCIcon"));
  EXPECT_FALSE(Gate().CameraControllor()->Target()) << "the camera is free";
  // NPCTracer is a component of its own on the camera's node, so it is checked apart from the
  // camera's target: either could stay on without the other.
  EXPECT_FALSE(Gate().CameraControllor()->GetNode().Get<NPCTracer>()->IsTracing());
  EXPECT_FALSE(innkeeper->GetNode().Get<RotateTowardCamera>()) << "turned back";
  EXPECT_TRUE(innkeeper->Char()->AiRoot()) << "back at its own business";
}

// The back key lets a townsperson go as its panel's close button does, however soon it is pressed, and asks nothing.
TEST_F(CastleTaps, TheBackKeyClosesATownspersonsPanelAsItsCloseButtonDoes) {
  player.EnterCastle("ada");
  player.WaitUntil("the innkeeper", [] { return bool(Townsperson(kInnkeeper)); });
  const Ref<NPCView> innkeeper = Townsperson(kInnkeeper);
  // With 0 the key comes as soon as the name bar is found, with 1 after the panel has had a second
  // to settle.
  for (const float after : {0.f, 1.f}) {
    SCOPED_TRACE(after);
    // The steps of TapTownsperson are written out because that helper ends with a wait of half a
    // second, which would spoil the case where the key is pressed at once.
    Gate().LookAt(innkeeper->GetPosition(), kCloseBy);
    Gate().CameraControllor()->SetRoationX(kFromAbove);
    StepSeconds(2);
    TapAt(OnScreen(innkeeper->GetBone(BoneType::BODY)->Position()));
    player.WaitFor("UUINPCIcon/NameBar");
    StepSeconds(after);
    PressKey(Key::kBack);
    StepSeconds(2);
    EXPECT_FALSE(player.IsShown("UUINPCIcon"));
    EXPECT_FALSE(player.IsShown("UUIMessageBox"));
    EXPECT_FALSE(Gate().CameraControllor()->Target()) << "the camera is free";
    EXPECT_FALSE(innkeeper->GetNode().Get<RotateTowardCamera>()) << "turned back";
    if (after == 1) player.Screenshot("townsperson_left_by_key");
  }
  // With no panel left to close, the same key now asks about leaving. This shows that the two
  // presses before it were used up by the panel and did not reach the game's own question.
  PressKey(Key::kBack);
  Step(3);
  EXPECT_EQ(player.Text("UUIMessageBox/lb_notify"), "Leave the game?");
}

TEST_F(CastleTaps, TheMayorsPanelShowsItsQuests) {
  player.EnterCastle("ada");
  player.WaitUntil("the mayor", [] { return bool(Townsperson(kMayor)); });
  const Ref<NPCView> mayor = Townsperson(kMayor);
  TapTownsperson(mayor);
  player.WaitFor("UUINPCIcon/NameBar");
  // The order counts as well as the content: the next test uses a quest's place in this list as
  // the number of its icon.
  EXPECT_THAT(mayor->OnWatchNoSuccessQuests(), testing::Optional(testing::ElementsAre(1, 2)));
  player.WaitFor("UUINPCIcon/Icon0");
  StepSeconds(1);
  player.Screenshot("castle_tap_mayor");
  // Two offers take the shown slots of the panel's second layout, one to each side of the mayor.
  const auto at = [&](std::string_view icon) { return player.Find(icon).Get<engine::UiRect>()->AnchoredPosition(); };
  EXPECT_FALSE(player.IsShown("UUINPCIcon/Icon2"));
  // Only differences are compared, so the pair may sit anywhere in the panel as long as the icons
  // are 314 apart and level with each other.
  EXPECT_NEAR(at("UUINPCIcon/Icon1").x - at("UUINPCIcon/Icon0").x, 314, 0.01f);
  EXPECT_NEAR(at("UUINPCIcon/Icon1").y, at("UUINPCIcon/Icon0").y, 0.01f);
  player.Tap("UUINPCIcon/CloseBtn");
  // Checked with no wait after the tap on the close button: the target has to be dropped at once,
  // not at the end of some movement.
  EXPECT_FALSE(Gate().CameraControllor()->Target());
}

// This build has no dialog window yet: a quest that the mayor would tell of lets the mayor go, and takes nothing.
TEST_F(CastleTaps, AQuestOfTheMayorsThatNoDialogWindowCanTellLetsTheMayorGo) {
  player.EnterCastle("ada");
  player.WaitUntil("the mayor", [] { return bool(Townsperson(kMayor)); });
  TapTownsperson(Townsperson(kMayor));
  player.WaitFor("UUINPCIcon/Icon0");
  StepSeconds(1);
  // No list is treated as an empty one, so the search gives end() and the ASSERT stops the test
  // before an icon number is worked out from it.
  const std::vector<int32_t> quests = Townsperson(kMayor)->OnWatchNoSuccessQuests().value_or(std::vector<int32_t>{});
  const auto offered = std::ranges::find_if(quests, [](int32_t id) { return StoryManager::S().IsQuestCanAccept(id); });
  ASSERT_NE(offered, quests.end()) << "the mayor offers a quest";
  // The icon's number is the quest's place in the list. With quests 1 and 2, of which the first
  // can be accepted, the offset is 0 and Icon0 is tapped.
  player.Tap(fmt::format("UUINPCIcon/Icon{}", offered - quests.begin()));
  StepSeconds(1);
  EXPECT_THAT(server.Requests<proto::C2S_AcceptQuest>(), testing::IsEmpty());
  EXPECT_FALSE(Gate().CameraControllor()->Target()) << "the mayor is let go";
}

// Until the quests' feature opens, a quest under way leads to no quest book, wherever it is tapped.
TEST_F(CastleTaps, TheMayorsQuestUnderWayOpensNoBookWhileTheQuestsAreLocked) {
  // Put into the player's data before EnterCastle, so that the quest is already under way when the
  // client first loads it. Its id is a fresh one, while config_id names the row of the quest
  // table.
  server.Seed("ada").With([](server::Context& context) {
    proto::QuestInfo& quest = *context.player.add_quests();
    quest.set_id(context.NewId());
    quest.set_config_id(1);
    quest.set_status(proto::QST_Doing);
  });
  player.EnterCastle("ada");
  player.WaitUntil("the mayor", [] { return bool(Townsperson(kMayor)); });
  TapTownsperson(Townsperson(kMayor));
  player.WaitFor("UUINPCIcon/Icon0");
  StepSeconds(1);
  player.Tap("UUINPCIcon/Icon0");
  StepSeconds(1);
  EXPECT_FALSE(player.IsShown("UIStory"));
}

// Each townsperson of the starter castle, and each thing that its panel offers, tapped in turn: nothing reaches for a
// window that this build does not have, and camera and townsperson are free again once the panel is gone.
TEST_F(CastleTaps, EachTownspersonAndEachThingItOffersOpenOnlyWindowsOfThisBuild) {
  player.EnterCastle("ada");
  std::vector<int32_t> townspeople;
  // Collects whom to visit from the tables, not from a fixed list, so a new row is covered without
  // a change here. A condition whose spawn row is missing, or lies in a zone other than 0, is
  // passed over.
  for (const auto& placed : AllRows<row::NpcSpawnCondition>()) {
    const auto spawn = FindRow<row::NpcSpawn>(placed->SpawnID);
    if (spawn && spawn->Zone == 0) townspeople.push_back(placed->NPCID);
  }
  // Guards against a list that is empty or too short, with which the loop below would pass without
  // having tried anything.
  ASSERT_THAT(townspeople, testing::IsSupersetOf({kMayor, kInnkeeper}));
  int offers = 0;
  for (const int32_t npc_id : townspeople) {
    SCOPED_TRACE(fmt::format("townsperson {}", npc_id));
    player.WaitUntil("the townsperson", [&] { return bool(Townsperson(npc_id)); });
    // Has no end condition of its own; it ends at a talk that is spoken at once, or at the first
    // icon that is not shown. With two offers there are three passes: Icon0, Icon1, and a third
    // that finds no Icon2 and uses the close button.
    for (int icon = 0;; ++icon) {
      SCOPED_TRACE(fmt::format("icon {}", icon));
      // The townsperson is looked up and tapped anew on each pass, because the pass before ended
      // with the panel gone.
      TapTownsperson(Townsperson(npc_id));
      if (player.IsShown("UUIDailog")) {  // one who has nothing but a talk speaks it at once
        player.Tap("UUIDailog/bt_skip_left");
        player.WaitUntilGone("UUIDailog");
        StepSeconds(2);
        // TakeErrors also empties the log, so each pass answers only for its own errors and the
        // trace names the right townsperson and icon.
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        EXPECT_FALSE(Gate().CameraControllor()->Target()) << "the camera is free";
        break;
      }
      player.WaitFor("UUINPCIcon/NameBar");
      const std::string offer = fmt::format("UUINPCIcon/Icon{}", icon);
      const bool offered = player.IsShown(offer);
      player.Tap(offered ? offer : "UUINPCIcon/CloseBtn");
      // Adds 1 for an icon that was tapped and 0 for a pass that only closed the panel.
      offers += offered;
      StepSeconds(2);
      EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
      // An offer may leave the panel open, for instance when it only tells the player something.
      // It is closed here so that the checks below hold for either outcome.
      if (player.IsShown("UUINPCIcon/CloseBtn")) player.Tap("UUINPCIcon/CloseBtn");
      StepSeconds(2);
      EXPECT_FALSE(UUIManager::S().IsInputBlocked());
      EXPECT_FALSE(Gate().CameraControllor()->Target()) << "the camera is free";
      EXPECT_FALSE(Townsperson(npc_id)->GetNode().Get<RotateTowardCamera>()) << "turned back";
      if (!offered) break;
    }
  }
  EXPECT_GE(offers, 2) << "the mayor's quests";
}

// The rows that a townsperson's functions may hold: a dialog of its own, or one before a quest. A dialog that the
// tables have is talked and skipped; once the talk is over, camera and townsperson go free. The mayor's second quest,
// not open while the first is under way, is not asked for: the player is told so.
struct OfferedDialog {
  // Becomes the last part of the test's name, so it has to be unique among the values and made of
  // letters, digits or underscores only.
  const char* name;
  // One JSON object; the test puts brackets round it to make a whole table with a single row.
  const char* function;
  bool tells_a_quest_is_not_open;
};

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in
// testing::Test a second time, beside the one that comes through Journey.
class ATownspersonsDialog : public CastleTaps, public testing::WithParamInterface<OfferedDialog> {};

TEST_P(ATownspersonsDialog, EndsWithTheCameraAndTheTownspersonFree) {
  // Replaces the whole table, so no other function rows remain. It has to come before EnterCastle,
  // like the other table changes.
  SetTable<row::NPCFunction>(fmt::format("[{}]", GetParam().function));
  player.EnterCastle("ada");
  player.WaitUntil("the mayor", [] { return bool(Townsperson(kMayor)); });
  const Ref<NPCView> mayor = Townsperson(kMayor);
  // Tells whether there was a dialog to skip. The first call uses the answer to choose between a
  // talk spoken at once and a panel with icons; the call inside the loop does not need it.
  const auto skip_a_dialog = [&] {
    if (!player.IsShown("UUIDailog")) return false;
    player.Tap("UUIDailog/bt_skip_left");
    player.WaitUntilGone("UUIDailog");
    StepSeconds(1);
    return true;
  };
  // From here on the server's list holds only what the talk causes, which is what the check for
  // C2S_AcceptQuest below looks at.
  server.ForgetRequests();
  TapTownsperson(mayor);
  StepSeconds(1);
  if (!skip_a_dialog()) {  // one who has nothing but a talk speaks it at once
    player.WaitFor("UUINPCIcon/NameBar");
    for (int icon = 0; player.IsShown(fmt::format("UUINPCIcon/Icon{}", icon)); ++icon) {
      player.Tap(fmt::format("UUINPCIcon/Icon{}", icon));
      StepSeconds(1);
      skip_a_dialog();
      // The loop goes on only while the next icon is shown. If a dialog has closed the panel, it
      // must be opened again here, or the loop would end before the remaining icons were tried.
      if (!player.IsShown("UUINPCIcon/NameBar")) TapTownsperson(mayor);
    }
    if (GetParam().tells_a_quest_is_not_open) player.WaitForText("That quest is not open.");
    if (player.IsShown("UUINPCIcon/CloseBtn")) player.Tap("UUINPCIcon/CloseBtn");
  }
  StepSeconds(2);
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
  EXPECT_FALSE(player.IsShown("UUIDailog"));
  EXPECT_THAT(server.RequestNames(), testing::Not(testing::Contains("C2S_AcceptQuest")));
  EXPECT_FALSE(UUIManager::S().IsInputBlocked());
  EXPECT_FALSE(Gate().CameraControllor()->Target()) << "the camera is free";
  EXPECT_FALSE(mayor->GetNode().Get<RotateTowardCamera>()) << "turned back";
  EXPECT_TRUE(mayor->Char()->AiRoot()) << "back at its own business";
}

// The prefix is left empty, so the tests are listed under ATownspersonsDialog directly, each
// ending in the name from its row, such as OneDialog.
INSTANTIATE_TEST_SUITE_P(
    , ATownspersonsDialog,
    testing::Values(OfferedDialog{"OneDialog", R"({"ID": 1, "FunctionType": 3, "Param": [1]})", false},
                    OfferedDialog{"TwoDialogs", R"({"ID": 1, "FunctionType": 3, "Param": [1, 2]})", false},
                    OfferedDialog{"QuestsAfterADialog", R"({"ID": 1, "FunctionType": 1, "Param": [1, 1, 1, 2]})",
                                  true}),
    [](const testing::TestParamInfo<OfferedDialog>& offered) { return std::string(offered.param.name); });

TEST_F(CastleTaps, AShortPressSelectsABuildingAndALongOneLiftsItToWhereTheGroundIsTapped) {
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> bakery = Views().GetBuildingByIdAndIndex(kBakery, 0);
  const proto::Position stood = bakery->ToPosition();
  // Half a second on a building that is not yet selected selects it and no more. The next press
  // lasts 0.1 and then 0.4 seconds with a screenshot between them, and lifts the bakery, which is
  // the current building by then.
  PressAt(OnScreen(bakery->WorldCenter()));
  StepSeconds(0.5f);
  Release();
  Step(2);
  EXPECT_EQ(Gate().CurrentBuilding(), bakery);
  EXPECT_EQ(Gate().DragType(), CastleDragType::None);
  EXPECT_FALSE(player.IsShown("UIBuildingFunction"));

  // Held, a circle fills under the finger until the building lifts.
  const Vec2 finger = OnScreen(bakery->WorldCenter());
  PressAt(finger);
  StepSeconds(0.1f);
  player.Screenshot("castle_press_circle");
  ASSERT_TRUE(player.IsShown("UUILongPressCircle/Move_ani"));
  EXPECT_LT(glm::distance(ShownBox(player.Find("UUILongPressCircle/Move_ani")).Center(), finger), 2.0f);
  StepSeconds(0.4f);
  EXPECT_FALSE(player.IsShown("UUILongPressCircle/Move_ani")) << "gone once the building is up";
  Release();
  Step(2);
  // The lift outlasts the finger: the building stays in the move state after the release, waiting
  // for a tap on the ground and then for an entry of the ring.
  EXPECT_EQ(Gate().DragType(), CastleDragType::MoveBuildingDrag) << "the release changes nothing";
  EXPECT_EQ(Gate().CurrentBuilding(), bakery);
  EXPECT_THAT(Views().GetIntersectedItems(stood.pos().zone_id(), bakery->Rect()),
              testing::Not(testing::Contains(bakery)))
      << "it no longer blocks its own cells";
  player.WaitFor("UIBuildingFunction/ContentItem_0002");
  player.Screenshot("castle_press_lifted");

  // A tap on the ground brings it there; the ring lets the tap through. The lifted bakery floats, so the cell is
  // where the tap meets the ground.
  const Vec3 ground = bakery->WorldBottom() + Vec3(0, 0, 6);
  proto::PVector2 cell;
  // Asked before the tap, since the tap moves the bakery and ground was worked out from where it
  // floats now.
  ASSERT_TRUE(Gate().HitGround(OnScreen(ground), cell));
  TapWorld(ground);
  // The rectangle's position need not be the cell that was hit; PlacementCell works out from the
  // building and that cell where it has to go.
  EXPECT_EQ(bakery->Rect().Position, PlacementCell(*bakery, {cell.x(), cell.y()}));
  const proto::Position moved_to = bakery->ToPosition();
  EXPECT_NE(moved_to.pos().x(), stood.pos().x());

  // Set before the ring's entry is tapped, because that tap is what sends the request.
  server.RefuseNext<proto::C2S_MoveBuilding>(proto::NoSuchBuilding);
  player.Tap("UIBuildingFunction/ContentItem_0002");
  StepSeconds(1);
  // The refusal is logged as an error that names the reply. It is expected here, and is taken so
  // that exactly this one is accounted for.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("S2C_MoveBuilding")));
  EXPECT_EQ(server.Requests<proto::C2S_MoveBuilding>().size(), 1);
  EXPECT_EQ(Gate().DragType(), CastleDragType::None);
  EXPECT_FALSE(Gate().CurrentElementView());
  const proto::C2S_MoveBuilding asked = server.Requests<proto::C2S_MoveBuilding>().at(0);
  // The request must carry the new place although the bakery is back at the old one by now, which
  // is why moved_to was saved before the refusal.
  EXPECT_EQ(asked.posistion_new().pos().x(), moved_to.pos().x());
  EXPECT_EQ(bakery->ToPosition().pos().x(), stood.pos().x()) << "a refusal puts it back";
  EXPECT_THAT(Views().GetIntersectedItems(stood.pos().zone_id(), bakery->Rect()), testing::Contains(bakery));
}

TEST_F(CastleTaps, ADecorationShowsWhatItAddsInATipBelowIt) {
  server.Seed("ada").Building(kLantern);
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> lantern = Views().GetBuildingByIdAndIndex(kLantern, 0);
  Gate().CameraControllor()->SetLookAt(lantern->WorldCenter());
  StepSeconds(2);
  TapWorld(lantern->WorldCenter());
  EXPECT_EQ(player.Text("UUIDecoratorTips/DecoratorName"), "Lantern");
  EXPECT_EQ(player.Text("UUIDecoratorTips/DecoratorInfo"), "4");
  player.Screenshot("castle_tap_decoration");
  const Vec2 bottom = OnScreen(lantern->WorldBottom());
  const Vec2 tip = player.CenterOf("UUIDecoratorTips/BG");
  EXPECT_NEAR(tip.x, bottom.x, 1) << "centred under it";
  // Below means a smaller y here: screen positions grow upwards.
  EXPECT_LT(tip.y, bottom.y);
  EXPECT_FALSE(player.IsShown("UIBuildingView")) << "a decoration opens nothing else";
}

TEST_F(CastleTaps, TheDecorationTipMovesToEachDecorationTappedAndAnyOtherTapClosesIt) {
  server.Seed("ada").Building(kLantern).Building(kFountain);
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> lantern = Views().GetBuildingByIdAndIndex(kLantern, 0);
  const Ref<CastleBuildingView> fountain = Views().GetBuildingByIdAndIndex(kFountain, 0);
  // Aimed halfway between the two, so that both are in view and can be tapped without moving the
  // camera by hand.
  Gate().CameraControllor()->SetLookAt((lantern->WorldCenter() + fountain->WorldCenter()) * 0.5f);
  StepSeconds(2);
  TapWorld(lantern->WorldCenter());
  // Kept to compare with later: the second tap has to reuse this very window, not close it and
  // open another that looks the same.
  const Ref<UUIDecoratorTips> tip = UUIManager::S().GetUIWindow<UUIDecoratorTips>();
  ASSERT_TRUE(tip);
  TapWorld(fountain->WorldCenter());
  EXPECT_EQ(UUIManager::S().GetUIWindow<UUIDecoratorTips>(), tip) << "the same tip, still open";
  EXPECT_EQ(player.Text("UUIDecoratorTips/DecoratorName"), "Fountain");
  EXPECT_NEAR(player.CenterOf("UUIDecoratorTips/BG").x, OnScreen(fountain->WorldBottom()).x, 1) << "under the fountain";
  player.Screenshot("castle_tap_second_decoration");

  TapWorld(EmptyGroundNear(fountain->WorldBottom()));
  EXPECT_FALSE(player.IsShown("UUIDecoratorTips")) << "a tap beside it closes it";
  EXPECT_FALSE(Gate().CurrentElementView()) << "and goes through to the castle";

  TapWorld(lantern->WorldCenter());
  ASSERT_TRUE(player.IsShown("UUIDecoratorTips"));
  PressKey(Key::kBack);
  StepSeconds(0.5f);
  EXPECT_FALSE(player.IsShown("UUIDecoratorTips")) << "so does the back key";
  EXPECT_FALSE(player.IsShown("UUIMessageBox")) << "which asks nothing";
}

// A lantern whose level has a click effect: a puff three units above it, or at the model's mark for the part of the
// day where it has one.
TEST_F(CastleTaps, ATappedDecorationPuffsAboveItOrAtItsMark) {
  // A file that cannot be read gives an empty table; the search below then finds nothing and the
  // ASSERT reports it.
  std::string rows = ReadFile(SourceFolder() / "content/Configs/BuildingLevel.json").value_or("[]");
  const std::string lantern = R"("ID": 23, "BuidlingID": 23, "Level": 1,)";
  const size_t at = rows.find(lantern);
  ASSERT_NE(at, std::string::npos);
  // Inserted right behind the comma that ends the matched text, and ending in a comma itself, so
  // the row stays valid JSON. The offset is in hundredths: 300 here is the 3 units checked below.
  rows.insert(at + lantern.size(),
              R"( "ClickEffects": ["Puff", "Puff", "Puff", "Puff"], "ClickEffectOffectYs": [300],)");
  SetTable<row::BuildingLevel>(rows);
  server.Seed("ada").Building(kLantern);
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> view = Views().GetBuildingByIdAndIndex(kLantern, 0);
  Gate().CameraControllor()->SetLookAt(view->WorldCenter());
  StepSeconds(2);
  const auto puff = [&] {
    for (const Ref<Node>& effect : view->clickEffects) {
      if (effect && effect->IsActive()) return effect->Position();
    }
    // Stands for no active effect. It is so far away that the distance checks fail instead of
    // passing by chance.
    return Vec3(-1000);
  };
  TapWorld(view->WorldCenter());
  EXPECT_LT(glm::distance(puff(), view->Building().Position() + Vec3(0, 3, 0)), 0.01f);

  const Ref<Node> mark = Node::Create("Mark", &view->Building());
  // Chosen to differ clearly from the spot three units above the building, so the second check
  // cannot be met by a puff that ignored the mark.
  mark->SetLocalPosition({0.5f, 1, 0});
  view->Inspector()->ClickEffectPos = {mark};
  TapWorld(view->WorldCenter());
  EXPECT_LT(glm::distance(puff(), mark->Position()), 0.01f) << "the first mark stands in for every part of the day";
}

// A building where adventurers change their professions would open the roster, whose feature is still locked: the tap
// says so and opens nothing.
TEST_F(CastleTaps, AProfessionBuildingOpensNothingWhileTheRosterIsLocked) {
  std::string rows = ReadFile(SourceFolder() / "content/Configs/BuildingLevel.json").value_or("[]");
  // The row is recognised by its functions, not by its ID. The closing brace is part of both the
  // searched text and its replacement, so the object stays closed.
  const std::string workshop = R"("FunctionTypes": [5, 1], "FunctionParams": [6, 6]})";
  const size_t at = rows.find(workshop);
  ASSERT_NE(at, std::string::npos);
  rows.replace(at, workshop.size(), R"("FunctionTypes": [8], "FunctionParams": [0]})");
  SetTable<row::BuildingLevel>(rows);
  std::string open = ReadFile(SourceFolder() / "content/Configs/Open.json").value_or("[]");
  for (const std::string row : {R"("SysName": "Rikser", "ShowTye": -1, "OpenConditions": [1])",
                                R"("SysName": "PeopleTransition", "ShowTye": -1, "OpenConditions": [2])"}) {
    const size_t row_at = open.find(row);
    ASSERT_NE(row_at, std::string::npos) << row;
    // rfind finds the last bracket of the searched text, and the one character after it is
    // replaced: [1] becomes [99], and so does [2]. This works only while the condition has a
    // single digit.
    open.replace(row_at + row.rfind('[') + 1, 1, "99");  // the roster and new jobs locked
  }
  SetTable<row::Open>(open);
  server.Seed("ada").Building(kWorkshop);
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> workshop_view = Views().GetBuildingByIdAndIndex(kWorkshop, 0);
  Gate().CameraControllor()->SetLookAt(workshop_view->WorldCenter());
  StepSeconds(2);
  TapWorld(workshop_view->WorldCenter());
  player.WaitForText("Not open yet");
  EXPECT_EQ(Gate().CurrentBuilding(), workshop_view);
  EXPECT_FALSE(UUIManager::S().GetUIWindow<UIBuildingView>()) << "nor any other window in its place";
}

TEST_F(CastleTaps, ATalkWithoutAStageIsRefusedAndTheNextOneIsTriedAgain) {
  SetTable<row::RiskerEvent>(R"([{"ID": 9, "Scene": "NoSuchStage", "OptionDesc": ["Yes"]}])");
  player.EnterCastle("ada");
  const int64_t lead = PlayerDataManager::S().RoleInfo()->risker_id();
  // Both errors have to appear anew on each pass. If the first failure left the gate believing
  // that a talk was running, the second call could return early and log nothing.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Gate().OpenTalk(RiskerTalkValue(lead, 9));
    Step(2);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Can't Find ShiJian Scene :NoSuchStage"),
                                                       testing::HasSubstr("talkScene is null")));
    EXPECT_FALSE(Gate().ShowRiskerEvent);
  }
}

TEST_F(CastleTaps, ALiftedDecorationCanBePackedUpAloneOrWithAllOfItsKind) {
  server.Seed("ada").Building(kLantern);
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> lantern = Views().GetBuildingByIdAndIndex(kLantern, 0);
  Gate().CameraControllor()->SetLookAt(lantern->WorldCenter());
  StepSeconds(2);
  PressAt(OnScreen(lantern->WorldCenter()));
  // A full second lifts the lantern although it was not selected before, whereas half a second on
  // an unselected building only selects it.
  StepSeconds(1);
  Release();
  player.WaitFor("UIBuildingFunction/ContentItem_0004");
  std::vector<std::string> keys;
  for (const Function& entry : UUIManager::S().GetUIWindow<UIBuildingFunction>()->Entries()) keys.push_back(entry.key);
  // The order matters, because an entry's place is the number of its item: Icon_shouAll is
  // ContentItem_0000 and Icon_shou is ContentItem_0001, the two tapped below.
  EXPECT_THAT(keys, testing::ElementsAre("Icon_shouAll", "Icon_shou", "Icon_zhuan", "Icon_Cuo", "Icon_Dui"));
  player.Screenshot("castle_ring_pack_up");

  player.Tap("UIBuildingFunction/ContentItem_0000");
  EXPECT_EQ(player.Text("UUIMessageBox/lb_notify"), "Pack up every Lantern into your stock?");
  // Packing up the whole kind is asked about first, and a refusal sends nothing. The single one
  // below sends its request without a question.
  player.Tap("UUIMessageBox/Bt_Cancel");
  EXPECT_TRUE(server.Requests<proto::C2S_PackUpBuild>().empty());

  // Read while the lantern still stands, as the next tap packs it up.
  const int64_t lantern_id = lantern->BuildID();
  player.Tap("UIBuildingFunction/ContentItem_0001");
  ASSERT_EQ(server.Requests<proto::C2S_PackUpBuild>().size(), 1);
  EXPECT_EQ(server.Requests<proto::C2S_PackUpBuild>()[0].build_id(), lantern_id);
  EXPECT_FALSE(server.Requests<proto::C2S_PackUpBuild>()[0].is_multi());
}

// While the player walks the castle, a tap selects nothing and opens nothing: those who follow the walk hear of the
// building or townsperson that was hit.
TEST_F(CastleTaps, WhileWalkingATapTellsTheWalkAndSelectsNothing) {
  player.EnterCastle("ada");
  player.WaitUntil("the innkeeper", [] { return bool(Townsperson(kInnkeeper)); });
  // CruiseMgr is a singleton, so the walk that is switched on here is switched off again at the
  // end of the test.
  CruiseMgr::S().SetInCruise(true);
  std::vector<std::string> heard;
  Gate().TapBuilding.Connect(Gate(), [&](CastleBuildingView& build) { heard.push_back(build.Config()->Name); });
  Gate().TapRisker.Connect(Gate(), [&](CharacterView& character) {
    // The signal hands over the common base type; only the cast tells a townsperson from any other
    // character.
    heard.push_back(dynamic_cast<NPCView*>(&character) ? "townsperson" : "adventurer");
  });
  const Ref<CastleBuildingView> bakery = Views().GetBuildingByIdAndIndex(kBakery, 0);
  Gate().CameraControllor()->SetLookAt(bakery->WorldCenter());
  StepSeconds(2);
  TapWorld(bakery->WorldCenter());
  EXPECT_FALSE(Gate().CurrentElementView());
  EXPECT_FALSE(player.IsShown("UIBuildingView"));
  TapTownsperson(Townsperson(kInnkeeper));
  EXPECT_FALSE(player.IsShown("UUINPCIcon")) << "the walk answers townspeople itself";
  // Connected only for the last tap, so that whatever the first two taps may send to this signal
  // stays out of the list.
  Gate().TapAction.Connect(Gate(), [&](Node& node) { heard.push_back(std::string(node.Name())); });
  const Ref<Node> sign = CastleAreaInspector::Current()->GetNode().Parent()->Find("DoorTip");
  ASSERT_TRUE(sign);
  Gate().CameraControllor()->SetLookAt(sign->Position());
  StepSeconds(2);
  // Aims one and a half units above the sign's own position, so that the tap meets its body and
  // not its foot.
  TapWorld(sign->Position() + Vec3(0, 1.5f, 0));
  EXPECT_FALSE(player.IsShown("UINewWorld")) << "the signpost is only something that was hit";
  // The order is that of the three taps. A building is listed by the Name of its config row, which
  // is a text key and not the name shown to the player.
  EXPECT_THAT(heard, testing::ElementsAre("Building_Bakery_Name", "townsperson", "DoorTip"));
  CruiseMgr::S().SetInCruise(false);
}

// The long press that runs by the frames, which others may start on a building, ends as the player's own does: a road
// piece goes to the road editor, and any other building is lifted.
TEST_F(CastleTaps, APressRunByTheFramesSelectsARoadsRunAndLiftsABakery) {
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> road = Views().GetBuildingByIdAndIndex(kDirtRoad, 0);
  const Ref<CastleBuildingView> bakery = Views().GetBuildingByIdAndIndex(kBakery, 0);
  ASSERT_TRUE(road && bakery);
  // No finger is down in this test: the press is started directly, with the screen point as a Vec3
  // whose z is 0, and the frames alone carry it to its end.
  Gate().StartPressBuildingCoroutine(road, Vec3(OnScreen(road->WorldCenter()), 0));
  StepSeconds(1.2f);
  EXPECT_TRUE(BuildingMgr::S().RoadEditorState(0)) << "the run is selected";
  EXPECT_EQ(Gate().DragType(), CastleDragType::None) << "and not lifted";
  // Clears the selected run, so that the road editor has no part in what the press on the bakery
  // does.
  BuildingMgr::S().ResetAllRoadEditorState();

  Gate().StartPressBuildingCoroutine(bakery, Vec3(OnScreen(bakery->WorldCenter()), 0));
  StepSeconds(1.2f);
  EXPECT_EQ(Gate().DragType(), CastleDragType::MoveBuildingDrag);
  EXPECT_EQ(Gate().CurrentBuilding(), bakery);
}

TEST_F(CastleTaps, AnAdventurerOfTheCastleIsFollowedByTheCamera) {
  player.EnterCastle("ada");
  // Someone inside a building is of no use here, so only adventurers out in the castle are
  // considered.
  const Ref<CastleRiskerView> someone = CastlePerceptionView::S().FindOne<CastleRiskerView>(
      [](const CastleRiskerView& view) { return view.CampType == proto::CT_Risker && !view.IsInBuilding(); });
  ASSERT_TRUE(someone);
  Gate().TraceRisker(someone->Id());
  StepSeconds(1);
  EXPECT_EQ(Gate().CameraControllor()->Target(), someone->GetBone(BoneType::BODY));
  EXPECT_LE(Gate().CameraControllor()->TargetDistance, 18);
  // An id that belongs to nobody is ignored: the camera keeps following the one it had and does
  // not let go.
  Gate().TraceRisker(-5);
  EXPECT_EQ(Gate().CameraControllor()->Target(), someone->GetBone(BoneType::BODY)) << "nobody of that id";
}

TEST_F(CastleTaps, AHouseOffersItsRoomsAndAWarehouseItsStock) {
  player.EnterCastle("ada");
  std::vector<Function> entries;
  Gate().ShowBuildingFunction(*Views().GetBuildingByIdAndIndex(kHouse, 0), entries);
  ASSERT_EQ(entries.size(), 1);
  // The entry's action is called directly, without showing the ring and tapping it. It takes the
  // ring's window by reference, so one is created for it.
  entries[0].action(true, *UUIManager::S().TryToCreateWindow<UIBuildingFunction>());
  player.WaitFor("UIRooms");
  EXPECT_EQ(server.Requests<proto::C2S_QueryRiskerRest>().size(), 1);

  // The list is the caller's and is used twice; emptied here, its size below counts the
  // warehouse's entries alone.
  entries.clear();
  Gate().ShowBuildingFunction(*Views().GetBuildingByIdAndIndex(kWarehouse, 0), entries);
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0].key, "Icon_zhuan");
}

TEST_F(CastleTaps, APressedAdventurerIsSelectedAndAHardPressBringsTheCameraClose) {
  player.EnterCastle("ada");
  const Ref<CastleRiskerView> someone = CastlePerceptionView::S().FindOne<CastleRiskerView>(
      [](const CastleRiskerView& view) { return view.CampType == proto::CT_Risker && !view.IsInBuilding(); });
  ASSERT_TRUE(someone);
  Gate().LookAt(someone->GetPosition(), kCloseBy);
  Gate().CameraControllor()->SetRoationX(kFromAbove);
  StepSeconds(2);
  PressAt(OnScreen(someone->GetBone(BoneType::BODY)->Position()));
  // Three frames are far shorter than the presses that lift a building, so this counts as a plain
  // tap on the adventurer.
  Step(3);
  Release();
  Step(2);
  ASSERT_EQ(Gate().CurrentRiskerView(), someone);
  // Called directly with an empty gesture. The ASSERT above makes sure that the adventurer is the
  // selected one, on whom the hard press is to act.
  Gate().On3DTouch(Gesture{});
  EXPECT_EQ(Gate().CameraControllor()->Target(), someone->GetBone(BoneType::BODY));
  // Following takes the place of the selection: once the camera has its target, nothing is
  // selected any more.
  EXPECT_FALSE(Gate().CurrentElementView());
}

TEST_F(CastleTaps, TheGuardTalksAtATapAndTheServerHearsWhenTheTalkEnds) {
  player.EnterCastle("ada");
  player.WaitUntil("the guard", [] { return bool(Townsperson(kGuard)); });
  TapTownsperson(Townsperson(kGuard));
  player.WaitFor("UUIDailog/lb_left");
  player.Tap("UUIDailog/TapAnywhere");
  EXPECT_TRUE(player.Reads(player.Text("UUIDailog/lb_left"),
                           "Halt! Oh, it's you. The gate has been quiet since the wolves went north."));
  player.Screenshot("dialog_guard");
  // The talk is still open here, so the server must not have heard of it yet.
  EXPECT_THAT(server.RequestNames(), testing::Not(testing::Contains("C2S_NpcDialogSeq")));
  // At most eight taps, so a talk that never ends cannot hold the test here for good; the wait
  // below then reports it.
  for (int tap = 0; tap < 8 && player.IsShown("UUIDailog"); ++tap) {
    player.Tap("UUIDailog/TapAnywhere");
    StepSeconds(0.1);
  }
  player.WaitUntilGone("UUIDailog");
  // Waits for exactly one request: none leaves the condition unmet, and so would a talk reported
  // twice.
  player.WaitUntil("the talk to reach the server",
                   [&] { return std::ranges::count(server.RequestNames(), std::string("C2S_NpcDialogSeq")) == 1; });
}

}  // namespace
}  // namespace test
