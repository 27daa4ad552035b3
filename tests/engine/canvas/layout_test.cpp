/*
 * Checks where layout puts rectangles, comparing edges in canvas units as left, bottom, right and
 * top, measured from the bottom left corner. Cases show markup, change a size, a parent or a
 * child's state, and compare the edges again. Where a change is laid out with the frame, a Step
 * has to come before the comparison; several cases read the result straight after the change
 * instead.
 */
#include "canvas_fixture.h"
#include "engine/canvas/ui_tweens.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"

namespace test {
namespace {

using namespace engine;

using CanvasLayout = CanvasTest;

TEST_F(CanvasLayout, TemplatesPlaceRectanglesInFewWords) {
  // The canvas is 1136 by 640. A centred 100 by 40 box thus starts at 568 - 50 = 518 and 320 - 20
  // = 300. Four margins run left, top, right, bottom, and a size has no effect on an axis that is
  // filled. A pivot of 0.5 on the left anchor puts the box's centre on the edge, so half of it
  // hangs outside.
  const std::pair<const char*, Vec4> cases[] = {
      {"size='100 40'", {518, 300, 618, 340}},
      {"anchor='top-left' at='16 -16' size='120 44'", {16, 580, 136, 624}},
      {"anchor='bottom-right' margin='8' size='20'", {1108, 8, 1128, 28}},
      {"anchor='fill' size='50' margin='1 2 3 4'", {1, 4, 1133, 638}},
      {"anchor='fill-top' height='40' margin='10 5'", {10, 595, 1126, 635}},
      {"anchor='left' pivot='0.5' size='20'", {-10, 310, 10, 330}},
      {"anchorMin='0.25' anchorMax='0.5 1'", {284, 160, 568, 640}},
  };
  for (const auto& [attributes, edges] : cases) {
    Node& page = Show(fmt::format("<Box name='It' {}/>", attributes));
    EXPECT_EQ(Edges("It"), edges) << attributes;
    page.DestroyNow();
  }
}

TEST_F(CanvasLayout, NodeAndAnchoredPositionAgreeThroughMovesClonesAndNewParents) {
  Show(
      "<Box name='A' anchor='top-left' size='200'><Box name='It' anchor='right' size='20'/></Box><Box name='B' "
      "size='60'/>");
  UiRect& it = ui.Get<UiRect>("It");
  // Local positions count from A's top left pivot, anchored ones from the middle of its right
  // edge: 150 - 200 = -50 across, and -100 down is level with that middle.
  it.GetNode().SetLocalPosition({150, -100, 0});
  EXPECT_EQ(it.AnchoredPosition(), Vec2(-50, 0));
  ui.Get<UiRect>("A").SetWidth(300);
  const Vec4 edges = Edges("It");
  EXPECT_EQ(edges, Vec4(230, 530, 250, 550));

  // A clone keeps its anchored position, so it lands 50 left of B's right edge: 598 - 50 = 548.
  it.GetNode().Clone(ui.Find("B"))->SetName("Copy");
  EXPECT_EQ(Edges("Copy"), Vec4(528, 310, 548, 330));
  it.GetNode().SetParent(ui.Find("B"), Keep::kWorld);
  EXPECT_EQ(Edges("It"), edges);
}

TEST_F(CanvasLayout, TheScalerBlendsWidthAndHeight) {
  Node& page = Show("");
  Screen::SetSize({2272, 640 * 8});
  Step();
  EXPECT_EQ(page.Get<UiRect>()->Size(), Vec2(1136, 2560));
  // The screen is 2 times the design width and 8 times its height. Halfway between gives 4, the
  // geometric mean, and not 5.
  for (const auto& [match, scale] : {std::pair(0.f, 2.f), {0.5f, 4.f}, {1.f, 8.f}}) {
    page.Get<CanvasScaler>()->SetMatch(match);
    EXPECT_FLOAT_EQ(page.Get<Canvas>()->ScaleFactor(), scale);
    EXPECT_FLOAT_EQ(page.Get<UiRect>()->Width(), 2272 / scale);
  }
}

TEST_F(CanvasLayout, ACanvasBeforeACameraCoversTheScreenAndIsHit) {
  Open(R"(<Node><Camera name="Eye" position="5 40 -3" rotation="20 30 0"/>
            <Screen mode="camera" camera="Eye" planeDistance="10"><Button name="Go" anchor="top-left" size="100 50"/></Screen>
          </Node>)");
  // The canvas must fill the view of a moved and turned camera in both projections, so the edges
  // stay the same.
  for (bool orthographic : {false, true}) {
    ui.Get<Camera>("Eye").orthographic = orthographic;
    Step();
    EXPECT_EQ(Edges("Go"), Vec4(0, 590, 100, 640));
    EXPECT_NO_THROW(ui.Reach("Go"));
  }
}

TEST_F(CanvasLayout, RowsShareRoomAndSkipInactiveAndAnchoredChildren) {
  Show(R"(<Row anchor="bottom-left" size="400 60" padding="10" gap="20">
            <Box name="A" size="50 20"/> <Box name="B" grow="1"/> <Box name="C" grow="2"/>
            <Box name="Loose" anchor="top-right" size="8"/>
          </Row>)");
  // Padding, two gaps and A leave 400 - 20 - 40 - 50 = 290, shared 1 to 2. B gets about 96.7 and
  // ends near 177. Loose has an anchor of its own and takes no room.
  EXPECT_EQ(Edges("A"), Vec4(10, 20, 60, 40));
  EXPECT_EQ(Edges("B"), Vec4(80, 10, 177, 50));
  EXPECT_EQ(Edges("Loose"), Vec4(392, 52, 400, 60));
  // Without B there is one gap fewer: A ends at 110, and C runs from 130 to the padding at 390.
  ui.Find("B").SetActive(false);
  ui.Find("A").Add<LayoutElement>()->SetPreferredWidth(100);
  Step();
  EXPECT_EQ(Edges("C"), Vec4(130, 10, 390, 50));
}

TEST_F(CanvasLayout, GridsFillRowsOrColumns) {
  Show(R"(<Grid name="Grid" anchor="bottom-left" width="130" cell="50" gap="10" align="top-left">
            <Box/><Box/><Box name="Third"/>
          </Grid>)");
  // Two cells and a gap take 110 of the 130, so the third box wraps to a second row. With two rows
  // set, the boxes fill columns first and it heads the second column.
  EXPECT_EQ(Edges("Grid"), Vec4(0, 0, 130, 110));
  EXPECT_EQ(Edges("Third"), Vec4(0, 0, 50, 50));
  ui.Get<GridLayout>("Grid").SetRows(2);
  Step();
  EXPECT_EQ(Edges("Third"), Vec4(60, 60, 110, 110));
}

TEST_F(CanvasLayout, ATipGrowsWithItsTextEvenWhileHidden) {
  Show("<Tip name='Tip' maxWidth='200' padding='10'><Row><Icon size='20'/><Text name='Words' text='Hi'/></Row></Tip>");
  UiRect& tip = ui.Get<UiRect>("Tip");
  Text& words = ui.Get<Text>("Words");
  // The 48 is 20 of padding, 20 of icon and a gap of 8. At the full width of 200 that leaves 152
  // for the words to wrap in.
  EXPECT_THAT(tip.Size(), IsWithin(0.01f, Vec2(48 + words.PreferredWidth(), 45)));
  words.SetText("This is far too long for one line");
  Step();
  EXPECT_EQ(tip.Size(), Vec2(200, 20 + words.Measure(words.GetText(), 152).y));

  tip.GetNode().SetActive(false);
  words.SetText("1\n2\n3\n4\n5");
  RebuildLayoutNow(tip.GetNode());
  // Five lines of 25 and 20 of padding, though the tip is inactive and no frame has passed.
  EXPECT_EQ(tip.Height(), 145);
}

TEST_F(CanvasLayout, TweensMoveResizeAndFadeAndEndWithTheirNode) {
  Show("<Image name='It' size='10'><With.CanvasGroup/></Image>");
  Image& image = ui.Get<Image>("It");
  TweenAnchoredPosition(image.Rect(), Axis::kY, 50, 0.5f);
  TweenSizeDelta(image.Rect(), {20, 40}, 0.5f);
  TweenAlpha(image, 0.25f, 0.5f);
  TweenAlpha(ui.Get<CanvasGroup>("It"), 0, 9);
  // The long fade loses its target here and must end without disturbing the three tweens on the
  // image.
  ui.Get<CanvasGroup>("It").DestroyNow();
  StepSeconds(0.6);
  EXPECT_EQ(Edges("It"), Vec4(558, 350, 578, 390));
  EXPECT_EQ(image.GetColor().a, 0.25f);

  const Tween tween = TweenColor(image, colors::kRed, 1).OnComplete([] { FAIL(); });
  image.GetNode().Destroy();
  // Runs past the tween's full second, so one that outlived its node would reach OnComplete and
  // fail the test.
  StepSeconds(1.1);
  EXPECT_TRUE(tween.IsDone());
}

}  // namespace
}  // namespace test
