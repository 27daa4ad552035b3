/*
 * Draws small canvases built from markup, or a loaded scene, and checks them by pixels read from a
 * capture or by the canvas system's own counts of draws and meshes. Often a case captures, changes
 * a node through the shared ui and captures again, so that the second picture proves the change
 * got through. Samples are offsets from the screen's centre, with y pointing up, and many sit just
 * inside or just outside an edge.
 */
#include "canvas_fixture.h"
#include "engine/canvas/drawing/canvas_system.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"

namespace test {
namespace {

using namespace engine;

using CanvasDrawing = CanvasTest;

// Half of 1136 by 640, the size at which layout units and pixels match, so an offset from the
// markup can be added as it stands. On a larger screen it has to be multiplied by the scale first.
constexpr Int2 kMiddle{568, 320};
constexpr const char* kBlueGround = "<Image anchor='fill' color='#0000FF'/>";

TEST_F(CanvasDrawing, TheGalleryFitsEveryScreen) {
  ASSERT_TRUE(Scenes::LoadNow("Gallery"));
  for (Int2 size : {Int2(1024, 768), Int2(1136, 640), Int2(2560, 1080), Int2(3840, 2160)}) {
    Screen::SetSize(size);
    EXPECT_EQ(Screenshot(fmt::format("gallery_{}x{}", size.x, size.y)).size, size);
    EXPECT_THAT(ui.TextFaults(), testing::IsEmpty());
    for (const char* control : {"Shop/Close", "Tabs/Arms", "List/Buy", "Options/Name"}) ui.Reach(control);
  }
}

TEST_F(CanvasDrawing, AnOrdinaryDialogIsAFewLines) {
  Open(R"(<Window title="Polish the fountain" dim="true">
            <Text style="body" text="The fountain has turned green. A good polish will cheer up everybody who walks by."/>
            <Input name="Name" hint="Give it a name"/>
            <GridList height="100"><ItemCell icon="🧽" count="2"/><ItemCell style="rare" icon="🪣"/></GridList>
            <Row align="center" gap="24"><Button text="Later"/><Button style="primary" icon="🪙" text="100"/></Row>
          </Window>)");
  ui.TypeInto("Name", "Old Faithful 喷泉");
  for (int i = 0; i < 5; ++i) PressKey(Key::kLeft, Key::kShift);
  Screenshot("dialog");
  EXPECT_THAT(ui.TextFaults(), testing::IsEmpty());
}

TEST_F(CanvasDrawing, TextIsRasterisedAtTheScreensSize) {
  // The offset of 0.3 keeps the letter off whole pixels, so the test does not depend on a lucky
  // alignment.
  Show("<Image anchor='fill' color='#000000'/><Text text='l' color='#FFFFFF' at='0.3 0'/>");
  for (int scale : {1, 3}) {
    Screen::SetSize(Screen::kDefaultSize * scale);
    const Picture picture = Capture();
    int solid = 0, blurred = 0;
    // Reads one row of 40 pixels across the upright stroke of the letter.
    for (int x = -20; x < 20; ++x) {
      const float light = picture.At(kMiddle * scale + Int2(x, 0)).r;
      solid += light > 0.98f;
      blurred += light > 0.02f && light <= 0.98f;
    }
    // The stroke must widen with the screen, from at least 1 solid pixel at scale 1 to at least 5
    // at scale 3, while its soft edge stays within 2 pixels. A small letter stretched to three
    // times its size would have a wider blur.
    EXPECT_GE(solid, 2 * scale - 1);
    EXPECT_LE(blurred, 2);
  }
}

TEST_F(CanvasDrawing, MasksClipToTheirRectangleOrShape) {
  Show(kBlueGround + std::string(R"(
      <ClipMask size="100" at="-200 0"><Image size="300" color="#FF0000"/></ClipMask>
      <Image sprite="Skin/circle" size="100"><With.ClipMask shaped="true" showGraphic="false"/>
        <Image size="300 80" color="#00FF00"/>
      </Image>
      <Image size="10" at="100 0" color="#FFFFFF"/>)"));
  const Picture picture = Capture();
  // The left mask reaches 50 up from its centre, so 48 is red and 52 blue. The point (45, 35) lies
  // in the green bar but about 57 from the centre, outside the circle's radius of 50. The point
  // (0, 45) is inside the circle but above the bar, which ends at 40, and is blue because the
  // circle itself is not shown. The white square proves that clipping ends with the mask's
  // children.
  const std::pair<Int2, Color> cases[] = {{{-200, 48}, colors::kRed}, {{-200, 52}, colors::kBlue},
                                          {{0, 0}, colors::kGreen},   {{45, 35}, colors::kBlue},
                                          {{0, 45}, colors::kBlue},   {{100, 0}, colors::kWhite}};
  for (const auto& [place, color] : cases) EXPECT_EQ(picture.At(kMiddle + place), color) << place.x << " " << place.y;
}

// As the chat's rows, each with its portrait cut round.
TEST_F(CanvasDrawing, AScrolledListDrawsOnlyTheRowsInSightThoughTheirMasksAreShaped) {
  const auto draws_of_a_list = [&](int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
      rows += fmt::format(R"(<ListRow name="Row{}"><Image name="Face" sprite="Skin/circle" size="60">
          <With.ClipMask shaped="true" showGraphic="false"/><Image size="90" color="#00FF00"/></Image></ListRow>)",
                          i);
    }
    Node& page = Show(kBlueGround + fmt::format("<List name='List' size='300 300'>{}</List>", rows));
    const int draws = Global<CanvasSystem>().Prepare();
    // The short list has to go before the long one is built, as both use the names List and Row0.
    // The long one stays for the checks below.
    if (count < 200) page.DestroyNow();
    return draws;
  };
  const int few = draws_of_a_list(10), many = draws_of_a_list(200);
  EXPECT_EQ(many, few) << "the rows out of sight draw nothing";

  const auto face_shows = [&](const char* row) {
    const Picture picture = Capture();
    const Int2 middle(ui.CenterOf(fmt::format("{}/Face", row)));
    // The second point is about 40 from the centre: outside the circle's radius of 30, yet inside
    // both the 60 wide face and its 90 wide child. A mask that cut to the plain rectangle would
    // leave it green.
    return picture.At(middle) == colors::kGreen && picture.At(middle + Int2(28, 28)) != colors::kGreen;
  };
  EXPECT_TRUE(face_shows("Row0"));
  // Zero is the far end of the list, which brings Row199 into sight.
  ui.Get<ScrollView>("List").SetNormalizedPosition({0, 0});
  Step();
  EXPECT_EQ(Global<CanvasSystem>().Prepare(), few);
  EXPECT_TRUE(face_shows("Row199")) << "a row that scrolls into sight is drawn, cut round";
}

// As a card that flies into a list from past its edge.
TEST_F(CanvasDrawing, AGroupThatIsNotClippedShowsWholePastTheMasksAboveIt) {
  Show(kBlueGround + std::string(R"(
      <ClipMask size="100"><Image name="Card" size="300" color="#FF0000"><With.CanvasGroup clipped="false"/></Image>
      </ClipMask>)"));
  // The card reaches 150 from the centre and the mask 50, so a point at 120 is red only while the
  // mask is ignored.
  EXPECT_EQ(Capture().At(kMiddle + Int2(120, 0)), colors::kRed);
  ui.Get<CanvasGroup>("Card").SetClipped(true);
  EXPECT_EQ(Capture().At(kMiddle + Int2(120, 0)), colors::kBlue);
  EXPECT_EQ(Capture().At(kMiddle), colors::kRed);
}

// As the badge of a row in a scrolled list, which is sorted over the row's figure.
TEST_F(CanvasDrawing, ABranchSortedOnACanvasOfItsOwnShowsOnlyInsideTheMasksAboveIt) {
  // The two masks overlap in a square of 100. Each sample below, 60 from the centre, is inside one
  // mask and outside the other, so a canvas that obeyed just its nearest mask would fail on two of
  // the four.
  Show(kBlueGround + std::string(R"(
      <ClipMask size="200 100"><ClipMask size="100 200">
        <Image name="Badge" size="300" color="#FF0000"><With.Canvas overrideSorting="true" sortingOrder="5"/></Image>
      </ClipMask></ClipMask>)"));
  const Picture picture = Capture();
  EXPECT_EQ(picture.At(kMiddle), colors::kRed);
  for (Int2 outside : {Int2(0, 60), Int2(60, 0), Int2(0, -60), Int2(-60, 0)}) {
    EXPECT_EQ(picture.At(kMiddle + outside), colors::kBlue) << outside.x << " " << outside.y;
  }
  const auto hits_badge = [](Int2 place) {
    const std::vector<Ref<Graphic>> hits = Global<UiEvents>().Raycast(Vec2(kMiddle + place));
    return !hits.empty() && hits.front()->GetNode().Name() == "Badge";
  };
  EXPECT_TRUE(hits_badge({0, 0}));
  EXPECT_FALSE(hits_badge({0, 60})) << "nor is it tapped where it is cut off";
}

TEST_F(CanvasDrawing, FillsShowTheirShare) {
  // A quarter of the radial fill covers the part above and to the right of the centre. The second
  // image spans 150 to 250, and 0.3 of it filled from the right leaves 220 to 250, hence white at
  // 225 and blue at 215.
  Show(kBlueGround + std::string(R"(<Image size="100" fill="radial" fillAmount="0.25"/>
                                    <Image size="100" at="200 0" fillAmount="0.3" fillReversed="true"/>)"));
  const Picture picture = Capture();
  for (Int2 shown : {Int2(45, 45), Int2(225, 0)}) EXPECT_EQ(picture.At(kMiddle + shown), colors::kWhite);
  for (Int2 hidden : {Int2(-9, 9), Int2(9, -9), Int2(215, 0)}) EXPECT_EQ(picture.At(kMiddle + hidden), colors::kBlue);
}

TEST_F(CanvasDrawing, ACameraCanvasShowsEveryChangeAndNoDepthClipsIt) {
  Open(R"(<Node><Camera name="Eye" orthographic="true" clear="color" background="#0000FF" antialias="false"/>
            <Screen mode="camera" camera="Eye">
              <Node name="Holder"><Image name="It" size="20" color="#FF0000" position="0 0 -10000"/></Node>
            </Screen>
          </Node>)");
  Image& image = ui.Get<Image>("It");
  EXPECT_EQ(Capture().At(kMiddle), colors::kRed);
  ui.Find("Holder").SetLocalPosition({100, 0, 0});
  EXPECT_EQ(Capture().At(kMiddle), colors::kBlue);
  image.SetColor(colors::kGreen);
  // Cancels the holder's shift of 100, which brings the image back to the middle in its new
  // colour.
  image.Rect().SetAnchoredPosition({-100, 0});
  EXPECT_EQ(Capture().At(kMiddle), colors::kGreen);
  const Ref<CanvasGroup> group = image.GetNode().Add<CanvasGroup>();
  group->SetGray(true);
  // Pure green has no red, so a red channel of 0.59, the usual weight of green in brightness,
  // shows that the grey was applied.
  EXPECT_NEAR(Capture().At(kMiddle).r, 0.59f, 0.01f);
  group->SetAlpha(0);
  EXPECT_EQ(Capture().At(kMiddle), colors::kBlue);
}

// A typewriter hides a text by its colour and shows each letter that it has typed by the letter's own.
TEST_F(CanvasDrawing, AGraphicOfNoColourShowsWhatAModifierColours) {
  struct Inking : MeshModifier {
    void ModifyMesh(Graphic&, MeshData& mesh) override { std::ranges::fill(mesh.colors, colors::kGreen); }
  };
  // The last two digits are the alpha, so the image starts wholly transparent. It may not be
  // skipped for that alone, since a modifier can still colour its mesh.
  Show(kBlueGround + std::string("<Image name='It' size='20' color='#FF000000'/>"));
  EXPECT_EQ(Capture().At(kMiddle), colors::kBlue);
  const Ref<Inking> inking = ui.Find("It").Add<Inking>();
  EXPECT_EQ(Capture().At(kMiddle), colors::kGreen);
  inking->SetEnabled(false);
  EXPECT_EQ(Capture().At(kMiddle), colors::kBlue);
}

// What stands behind a tip, as a speech bubble behind a tip of the top bar, does not show through it.
TEST_F(CanvasDrawing, ATipHidesWhatIsBehindIt) {
  // White behind the tip would lighten the sample if any of it came through; the checks allow one
  // step of 255.
  Show("<Image anchor='fill' color='#FFFFFF'/><Image sprite='Skin/tip' size='200'/>");
  const Color seen = Capture().At(kMiddle), walnut = Color::Hex(0x1E130C);
  EXPECT_NEAR(seen.r, walnut.r, 1.f / 255);
  EXPECT_NEAR(seen.g, walnut.g, 1.f / 255);
  EXPECT_NEAR(seen.b, walnut.b, 1.f / 255);
}

TEST_F(CanvasDrawing, OnlyWhatChangedIsRebuilt) {
  ASSERT_TRUE(Scenes::LoadNow("Gallery"));
  CanvasSystem& canvases = Global<CanvasSystem>();
  // Gives the layout work in x and the meshes built in y for one frame. Both counters are running
  // totals, so they are read before and after.
  const auto work_of_a_frame = [&] {
    const glm::i64vec2 before(Global<LayoutQueue>().Work(), canvases.meshes_built);
    Step();
    EXPECT_LE(canvases.Prepare(), 20);
    return Int2(glm::i64vec2(Global<LayoutQueue>().Work(), canvases.meshes_built) - before);
  };
  // Lets the work left over from loading finish; its result is not checked.
  work_of_a_frame();
  EXPECT_EQ(work_of_a_frame(), Int2(0));
  // Moving a whole branch, even by part of a unit, must cost neither layout nor a mesh.
  ui.Get<UiRect>("Options").SetAnchoredPosition({0, 3.5f});
  EXPECT_EQ(work_of_a_frame(), Int2(0));
  ui.Get<Text>("Bag/Count").SetText("241");
  EXPECT_EQ(work_of_a_frame().y, 1);
}

TEST_F(CanvasDrawing, BadInputDrawsSomethingHarmless) {
  Show(kBlueGround + std::string("<Panel name='Panel' width='200'><Text name='Words' outline='true'/></Panel>"
                                 "<Image anchor='bottom-left' size='9' color='#FF0000'/>"));
  Text& words = ui.Get<Text>("Words");
  UiRect& panel = ui.Get<UiRect>("Panel");
  // Two marks outside the panel's business: the red square in the corner, which is drawn after the
  // panel, and bare ground far from it.
  const auto expect_rest_is_drawn = [&] {
    const Picture picture = Capture();
    EXPECT_EQ(picture.At({4, 4}), colors::kRed);
    EXPECT_EQ(picture.At({1100, 600}), colors::kBlue);
  };
  // In turn: bytes that are not valid UTF-8, including a sequence cut short; tags that are
  // unopened, unfinished or absurdly large; two very long texts; and a plain one, which stays for
  // the sizes tried next.
  for (const std::string& text : {std::string("a\xFF\xC3(\xF0\x9F"), std::string("</b><color=<size=1e30>x</i"),
                                  std::string(100'000, 'x'), std::string(100'000, '<'), std::string("ok")}) {
    words.SetText(text);
    expect_rest_is_drawn();
  }
  for (float bad : {0.f, -5.f, NAN, INFINITY}) {
    panel.SetSize(Vec2(bad));
    words.SetFontSize(bad);
    expect_rest_is_drawn();
  }
  panel.GetNode().SetLocalScale(Vec3(NAN));
  expect_rest_is_drawn();
}

TEST_F(CanvasDrawing, TextsSurviveAFullAtlas) {
  // Huge stands 900 above the centre, out of the picture, so it fills the atlas without covering
  // Bar.
  Show(kBlueGround + std::string("<Text name='Huge' fontSize='300' wrap='false' at='0 900'/>"
                                 "<Text name='Bar' fontSize='100' text='l' color='#FFFFFF'/>"));
  Text& huge = ui.Get<Text>("Huge");
  Step();
  const Shared<Texture> first_page = Global<Atlas>().Page();
  // Every pass asks for two new characters at a large size, and the loop ends only once the atlas
  // has moved to another page.
  for (char32_t code = U'一'; Global<Atlas>().Page() == first_page; code += 2) {
    huge.SetText(EncodeUtf8(std::u32string{code, char32_t(code + 1)}));
    Global<CanvasSystem>().Prepare();
  }
  EXPECT_EQ(huge.MeshTexture(), Global<Atlas>().Page());
  // Nobody touched Bar since the first page, so its letter must have been carried over to the new
  // one.
  EXPECT_EQ(Capture().At(kMiddle), colors::kWhite);
  // The first page is short of square, and the next is taller, its letters found where they were put on it.
  EXPECT_LT(first_page->Size().y, first_page->Size().x);
  EXPECT_GT(Global<Atlas>().Page()->Size().y, first_page->Size().y);
  Text& bar = ui.Get<Text>("Bar");
  // Emptying the text and setting it again makes Bar build its mesh afresh, now from the new page.
  bar.SetText("");
  EXPECT_NE(Capture().At(kMiddle), colors::kWhite);
  bar.SetText("l");
  EXPECT_EQ(bar.MeshTexture(), Global<Atlas>().Page());
  EXPECT_EQ(Capture().At(kMiddle), colors::kWhite);
}

}  // namespace
}  // namespace test
