/*
 * Checks the shared item tip in its three uses: opened by a tap on an icon, built directly with a
 * title and button, and built as the entrust variant with a list of skills. A Builder collects the
 * content, and the tests then read the placed nodes by their path. Because builds reuse one tip,
 * much of what is checked is that nothing of an earlier build remains.
 */
#include "game/ui/tips/uui_simple_item_info.h"
#include "ui_fixture.h"

namespace test {
namespace {

class ItemTips : public UiTest {
 protected:
  // An icon at the right edge of the screen.
  Ref<Node> IconInCorner() {
    const Ref<UiRect> icon = UiRect::Create("Icon", window->Root());
    // Anchor and pivot at the right edge leave too little room for a tip centred over the icon,
    // which forces it to be moved inwards.
    icon->SetAnchors(Vec2(1, 0.7f), Vec2(1, 0.7f));
    icon->SetPivot(Vec2(1));
    icon->SetSize(Vec2(72));
    icon->SetAnchoredPosition(Vec2(-8));
    icon->GetNode().Add<Image>()->LoadSprite("🪙");
    return icon->GetNode();
  }

  Ref<ProbeA> window = Open<ProbeA>();
};

TEST_F(ItemTips, ATipAtTheEdgeStaysInsideAndAPressBesideItClosesItAndGoesThrough) {
  const Ref<Node> icon = IconInCorner();
  UUISimpleItemInfo::Show(icon,
                          UUISimpleItemInfo::Builder()
                              .SetTitle("Gold")
                              .SetDesc("Coins of the realm, paid for buildings and wares.")
                              .SetParent(window->Root()),
                          {}, true);
  // Show only ties the tip to the icon; it is this tap that brings it up.
  ui.Tap(*icon);
  Step();
  ASSERT_TRUE(ui.IsShown("UUISimpleItemInfo/Tip"));
  const Box2 box = ui.Get<UiRect>("UUISimpleItemInfo/Tip").ScreenBox();
  EXPECT_NEAR(box.max.x, 1136, 1);  // pushed left, still above the icon
  EXPECT_GE(box.min.y, ui.Get<UiRect>("Icon").ScreenBox().max.y);
  EXPECT_LT(box.max.y, 640);
  Screenshot("item_tip_at_edge");
  EXPECT_THAT(ui.TextFaults(), testing::IsEmpty());

  // A press on the tip's own background must not count as one beside it.
  ui.Tap("UUISimpleItemInfo/Bg");
  Step();
  EXPECT_TRUE(ui.IsShown("UUISimpleItemInfo/Tip"));

  ui.Tap("Other");
  Step();
  EXPECT_FALSE(ui.IsShown("UUISimpleItemInfo/Tip"));
  // The press that closes the tip also reaches the button below it, so the player needn't press
  // twice.
  EXPECT_EQ(window->other_clicks, 1);
}

TEST_F(ItemTips, TheHeightFollowsTheTitleAndAButtonRunsItsAction) {
  int clicks = 0;
  // Each call starts from a fresh Builder but ends in the same tip. The click action refers to the
  // local counter, so it may run only while this test does.
  const auto build = [&](std::string title, bool button) {
    return UUISimpleItemInfo::Builder()
        .SetTitle(std::move(title))
        .SetDesc("Wheat grows on the farms.")
        .SetParent(window->Root())
        .SetPosition(window->Root()->Position())
        .ShowBtn(button)
        .SetBtnLabel("Use")
        .BtnClick([&] { ++clicks; })
        .Build();
  };
  const Ref<UUISimpleItemInfo> tip = build("", false);
  const float desc_height = tip->desc->PreferredHeight();
  // An empty title switches its node off, and the height is then the description plus a fixed 39.
  EXPECT_NEAR(tip->GetNode().Get<UiRect>()->Height(), desc_height + 39, 0.5f);
  EXPECT_FALSE(tip->title->GetNode().IsSelfActive());

  // The same object comes back, now with title and button, so its height has to be worked out
  // anew.
  EXPECT_EQ(build("Wheat", true), tip);
  const float with_button = tip->GetNode().Get<UiRect>()->Height();
  EXPECT_GT(with_button, desc_height + 76 + 40);
  Step();
  ui.Tap("UUISimpleItemInfo/Btn");
  EXPECT_EQ(clicks, 1);
  // Repeating a build must not add to the height that the last one left.
  for (int i = 0; i < 3; ++i) build("Wheat", true);
  EXPECT_EQ(tip->GetNode().Get<UiRect>()->Height(), with_button);
  Screenshot("item_tip_with_button");
  UUISimpleItemInfo::Hide();
  EXPECT_FALSE(ui.IsShown("UUISimpleItemInfo/Tip"));
}

// The entrust tip is shared, so each build shows the skills that it was given and none of an earlier one's.
TEST_F(ItemTips, TheEntrustTipListsJustTheSkillsOfItsLastBuild) {
  using Skills = std::vector<std::pair<std::string, std::string>>;
  const auto build = [&](Skills skills) {
    UUISimpleItemInfo::Builder().SetTitle("Hazel").SetParent(window->Root()).SetSkill(std::move(skills)).BuildEntrust();
    // The texts are read only after a few frames, when the rebuilt list has settled.
    Step(5);
  };
  build({{"Mine", "Digs deeper"}, {"Farm", "Sows in the rain"}});
  EXPECT_THAT(ui.TextsOf("UIEntrustTips/Skills"), testing::ElementsAre("Digs deeper", "Sows in the rain"));
  Screenshot("entrust_tip_skills");
  build({{"Bakery", "Bakes at dawn"}});
  EXPECT_THAT(ui.TextsOf("UIEntrustTips/Skills"), testing::ElementsAre("Bakes at dawn"));
  // An empty list clears the skills but still shows the tip with its title.
  build({});
  EXPECT_THAT(ui.TextsOf("UIEntrustTips/Skills"), testing::IsEmpty());
  EXPECT_TRUE(ui.IsShown("UIEntrustTips/Title"));
}

}  // namespace
}  // namespace test
