/*
 * Plays the first building lesson as a new player would and checks that a grown castle is spared
 * it. The arrow window tells which node the lesson points at, and the tests wait for that target
 * before tapping the arrow's circle, so each tap belongs to a known step. Progress is read from
 * the windows the taps open and from the guide records on the server. The shipped lessons have to
 * be in place before the castle is entered.
 */
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/windows/ui_building.h"
#include "game/core/app/u_appliaction.h"
#include "game/guide/guide_runer.h"
#include "game/guide/visuals/guide_hole_effect.h"
#include "game/guide/visuals/ui_guide_arrow.h"
#include "game/guide/visuals/ui_guide_drag_arrow.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace game::guide {
namespace {

class FirstLesson : public test::Journey {
 protected:
  static Ref<UIGuideArrow> Arrow() { return UUIManager::S().GetUIWindow<UIGuideArrow>(); }
  // Compares only the end of the target's path, so "BtnNav" is enough for a node deep in a window.
  // False while the arrow's window is absent, hidden or without a target, which makes it fit for
  // polling.
  static bool PointsAt(std::string_view path) {
    const Ref<UIGuideArrow> arrow = Arrow();
    return arrow && arrow->IsVisable() && arrow->Data().m_Target &&
           arrow->Data().m_Target->Path().ends_with(std::string(path));
  }
  void WaitForArrowAt(std::string_view path) {
    player.WaitUntil(fmt::format("the arrow at {}", path), [&] { return PointsAt(path); });
    // The target is set before the arrow has necessarily come to rest, so the position is read and
    // tapped half a second later.
    StepSeconds(0.5f);
  }
  static Vec2 ScreenCenterOf(std::string_view window_path) {
    return UUIManager::S().GetTranByNamePath(window_path)->Get<UiRect>()->ScreenBox().Center();
  }
  // Reads the castle's main window without a null check, so it may be called only once the castle
  // is entered.
  static bool FunctionsOpen() { return UUIManager::S().GetUIWindow<UICastle>()->GetObjFuncActive(); }
};

TEST_F(FirstLesson, ANewPlayerIsLedFromThePlusToTheHouseBackWhenTheMenuClosesAndNotAgainOnceItIsDrawnOut) {
  WithTheShippedLessons();
  player.EnterCastle("newbie");
  WaitForArrowAt("BtnNav");
  player.Screenshot("first_lesson_plus");
  const Vec2 circle = player.Reach("UIGuideArrow/Circle");
  // The circle must lie over the button itself, within four pixels, and not merely have it as its
  // target.
  EXPECT_LT(glm::distance(circle, ScreenCenterOf("UICastle/Root_Panel/BtnNav")), 4.0f);

  // A tap beside the circle only rings round it.
  TapAt({circle.x - 400, circle.y + 200});
  StepSeconds(0.2f);
  ASSERT_TRUE(Arrow()->HoleEffect());
  EXPECT_TRUE(Arrow()->HoleEffect()->Played());
  EXPECT_FALSE(FunctionsOpen());
  EXPECT_TRUE(PointsAt("BtnNav"));

  player.Tap("UIGuideArrow/Circle");
  WaitForArrowAt("BtnFuncBuit");
  EXPECT_TRUE(FunctionsOpen());
  player.Screenshot("first_lesson_build");

  player.Tap("UIGuideArrow/Circle");
  player.WaitFor("UIBuilding/Entry_0000");
  player.WaitFor("UIGuideDragArrow/UI_dianji");
  const Ref<UIBuilding> menu = UUIManager::S().GetUIWindow<UIBuilding>();
  EXPECT_EQ(menu->HighType, EFunction);
  EXPECT_EQ(menu->HighIndex, 0);
  EXPECT_TRUE(player.Reads(player.Text("UIBuilding/Entry_0000/TextName"), "House"));
  // The hand presses, slides onto the land and comes back for another go.
  const Ref<GuideAnimatorFunctions> hand = UUIManager::S().GetUIWindow<UIGuideDragArrow>()->AniFuns();
  // Sampled before the wait, so that the movement can be measured: after 0.8 seconds the hand must
  // be more than 50 units away.
  const Vec3 start = hand->GetNode().LocalPosition();
  StepSeconds(0.8f);
  player.Screenshot("first_lesson_hand");
  EXPECT_GT(glm::distance(hand->GetNode().LocalPosition(), start), 50.0f);
  // Both conditions are needed for a new round: the hand is back at its default position and its
  // press animation is active.
  player.WaitUntil("the hand's next press", [&] {
    return hand->m_ArrowAni->IsActive() && hand->GetNode().LocalPosition() == hand->m_DefaultPos;
  });

  // Closing the menu instead of dragging goes back to the plus.
  player.Tap("UIBuilding/BtnBack");
  player.WaitUntilGone("UIBuilding");
  WaitForArrowAt("BtnNav");
  EXPECT_FALSE(player.IsShown("UIGuideDragArrow/UI_dianji"));

  // Drawing the house out of the menu ends the lesson, which is kept on the server and not played again.
  player.Tap("UIGuideArrow/Circle");
  WaitForArrowAt("BtnFuncBuit");
  player.Tap("UIGuideArrow/Circle");
  player.WaitFor("UIBuilding/Entry_0000");
  StepSeconds(0.5f);
  // Read again after the menu has been opened anew and had half a second to settle, since the drag
  // starts from this exact point.
  const Vec2 from = player.Reach("UIBuilding/Entry_0000");
  PressAt(from);
  Step();
  // Both goals are measured from the start of the press: 60 up in 6 steps, then on to 260, which
  // is another 200, in 10 steps. The finger stays down throughout.
  GlideTo(from + Vec2(0, 60), 6);
  GlideTo(from + Vec2(0, 260), 10);
  // The record has to arrive while the house is still held, as the release comes only afterwards.
  // Waiting for it also makes sure that the restart below finds the lesson stored.
  player.WaitUntil("the lesson is kept",
                   [&] { return testing::Value(server.GetPlayer("newbie").guide_records(), testing::Contains(10)); });
  Release();
  StepSeconds(1);
  player.Restart();
  player.WaitForCastle();
  // Gives a repeated lesson time to start; straight after entering, a missing arrow would prove
  // nothing.
  StepSeconds(2);
  EXPECT_FALSE(player.IsShown("UIGuideArrow/Circle"));
}

TEST_F(FirstLesson, ACastleThatHasGrownPastItsFirstLevelIsNotLed) {
  WithTheShippedLessons();
  // Level 2 is the lowest one past the first level, so it tests the boundary itself.
  server.Seed("veteran").Level(2);
  player.EnterCastle("veteran");
  StepSeconds(2);
  EXPECT_FALSE(player.IsShown("UIGuideArrow/Circle"));
  EXPECT_FALSE(UAppliaction::S().Runner().IsGuideRunning());
  EXPECT_FALSE(UAppliaction::S().Runner().FirstGuideStep());
  // The same entry that a finished lesson leaves behind, though no arrow was shown here.
  EXPECT_THAT(server.GetPlayer("veteran").guide_records(), testing::Contains(10));
  // The castle's functions answer the plus at once.
  player.Tap("UICastle/Root_Panel/BtnNav");
  StepSeconds(0.5f);
  EXPECT_TRUE(FunctionsOpen());
}

}  // namespace
}  // namespace game::guide
