/*
 * Places a tip beside a target on a scaled canvas and checks the side chosen for it, then pushes a
 * tip that sticks out back into the screen area. The positions are in canvas units, so the
 * expected numbers depend on the screen size and scaler set up first.
 */
#include "engine/canvas/canvas.h"
#include "game/core/ext/ui_math_ex.h"
#include "support/engine/engine_harness.h"
#include "support/engine/matchers.h"

namespace game::placement_test {

using test::IsWithin;

using Placement = test::EngineTest;

TEST_F(Placement, ATipGoesWhereItFitsAndIsPushedOntoTheScreen) {
  Screen::SetSize({1080, 1080});
  const Ref<Node> root = Node::Create("Canvas");
  const Ref<CanvasScaler> scaler = root->Add<CanvasScaler>();
  scaler->SetReferenceSize({1280, 720});
  // Matching the height alone gives a scale of 1080 / 720 = 1.5, so the square screen is 720 units
  // wide and reaches from -360 to 360.
  scaler->SetMatch(1);
  const Canvas& canvas = *root->Get<Canvas>();
  const Ref<UiRect> tip = UiRect::Create("Tip", root);
  const Ref<UiRect> target = UiRect::Create("Target", root);
  target->SetSize({60, 20});
  Step();
  const Box2 area = UIMathEx::CalcScreenArea(*scaler);
  EXPECT_THAT(area.min, IsWithin(0.01f, Vec2(-360)));

  struct Case {
    Vec2 target_at, tip_size, tip_at;
  };
  // Above is tried first: 100 + 10 + 20 = 130. At y = 340 the top would be 390, so the tip goes
  // left, to -30 - 50 = -80. From x = -300 the left is off the screen too, which leaves the right.
  // The tip 600 wide fits on neither side and goes below.
  const Case cases[] = {{{0, 100}, {100, 40}, {0, 130}},
                        {{0, 340}, {100, 40}, {-80, 340}},
                        {{-300, 340}, {100, 40}, {-220, 340}},
                        {{-100, 340}, {600, 40}, {-100, 310}}};
  for (const Case& each : cases) {
    target->SetAnchoredPosition(each.target_at);
    tip->SetSize(each.tip_size);
    UIMathEx::AutoAnchorTo(*tip, target, area, canvas);
    EXPECT_THAT(tip->AnchoredPosition(), IsWithin(0.01f, each.tip_at));
  }

  // The tip is still 600 by 40, so it sticks out by 40 on the left and by 10 at the top.
  tip->SetAnchoredPosition({-100, 350});
  EXPECT_FALSE(UIMathEx::SetUIArea(*tip, std::nullopt, canvas));
  EXPECT_TRUE(UIMathEx::SetUIArea(*tip, area, canvas));
  EXPECT_THAT(tip->AnchoredPosition(), IsWithin(0.01f, Vec2(-60, 340)));
  tip->SetAnchoredPosition({0, 0});
  EXPECT_FALSE(UIMathEx::SetUIArea(*tip, area, canvas));
}

}  // namespace game::placement_test
