/*
 * Exercises small visual helpers on nodes made under one probe window: text cutting, marks over a
 * character, a model rendered into a picture, and trails that run round a border. Each test sets a
 * component up, steps frames so that it can act, and compares the resulting text, size, visibility
 * or position.
 */
#include "engine/render/camera/camera.h"
#include "game/ui/effects/run_effects.h"
#include "game/ui/effects/ui_render_texture_helper.h"
#include "game/ui/text/text_length.h"
#include "game/ui/tips/uui_tip_npc_mark.h"
#include "game/ui/uui_tip_drawer.h"
#include "ui_fixture.h"

namespace test {
namespace {

class Effects : public UiTest {
 protected:
  Ref<Node> Make(std::string name) { return UiRect::Create(std::move(name), window->Root())->GetNode(); }

  Ref<ProbeA> window = Open<ProbeA>();
};

TEST_F(Effects, LabelsAreCutByCharactersAndByWideUnits) {
  Ref<Text> text = Make("Name")->Add<Text>();
  const Ref<TextLenControl> limit = text->GetNode().Add<TextLenControl>();
  limit->text = text;
  limit->maxNum = 5;
  // The limit counts characters and not bytes, so five Chinese characters stay although they take
  // 15 bytes in UTF-8.
  for (const auto& [shown, kept] : std::vector<std::pair<std::string, std::string>>{
           {"Ravenhill", "Raven"}, {"Ada", "Ada"}, {"城堡里的骑士们", "城堡里的骑"}}) {
    text->SetText(shown);
    Step();
    EXPECT_EQ(text->GetText(), kept);
  }

  const Ref<Image> bg = Make("Bg")->Add<Image>();
  text = Make("Title")->Add<Text>();
  bg->Rect().SetWidth(100);
  const Ref<TextAutoSize> fit = text->GetNode().Add<TextAutoSize>();
  fit->text = text;
  fit->bg = bg;
  fit->maxTextNum = 4;
  fit->unscaleTextNum = 2;
  // Here a Chinese character counts as one unit and a Latin letter as half. Eight letters fill the
  // limit of 4; "a城b堡c" is 3.5, and one more wide character would make 4.5.
  for (const auto& [shown, kept] : std::vector<std::pair<std::string, std::string>>{
           {"Longbottom", "Longbott"}, {"城堡里的骑士", "城堡里的"}, {"a城b堡c堡", "a城b堡c"}}) {
    text->SetText(shown);
    Step();
    EXPECT_EQ(text->GetText(), kept);
  }
  // The first 2 units, "a城b", fit the width of 100 that the background had at first; it grows just
  // by what the kept text takes beyond them.
  EXPECT_NEAR(bg->Rect().Width(), 100 + text->PreferredWidth() - text->Measure("a城b").x, 0.5f);
  text->SetText("");
  Step();
  EXPECT_EQ(bg->Rect().Width(), 100);
}

TEST_F(Effects, AnNpcShowsOneMarkAtATime) {
  using enum NpcMark::EMarkState;
  int id = -1;
  // Draws the tip under the id of the last call, so one tip changes its state, and returns a
  // letter for each mark that shows and a dot for each that doesn't.
  const auto mark = [&](NpcMark::EMarkState state) {
    id = UUITipDrawer::Draw<UUITipNpcMark>(id, {0.5f, 0.5f, 10}, [&](UUITipNpcMark& tip) { tip.SetMark(state); });
    Step();
    std::string shown;
    for (const char* name : {"Wenhao", "tanhao", "shengluehao"}) shown += ui.IsShown(name) ? name[0] : '.';
    return shown;
  };
  EXPECT_EQ(mark(QuestionFail), "W..");
  EXPECT_EQ(mark(Bang), ".t.");
  EXPECT_EQ(mark(Dots), "..s");
  EXPECT_EQ(mark(Null), "...");
}

TEST_F(Effects, AModelInAWindowIsSeenAgainAfterItsTargetWasCleared) {
  const Ref<Camera> world = Node::Create("WorldCamera")->Add<Camera>();
  const Ref<RawImage> picture = Make("Picture")->Add<RawImage>();
  const Ref<Node> figure = Node::Create("Figure");
  // Without a figure there is nothing to film, so no camera is made.
  UIRenderTextureHelper::Init(world, picture, nullptr);
  EXPECT_FALSE(UIRenderTextureHelper::BufferCamera());

  UIRenderTextureHelper::Init(world, picture, figure);
  const Ref<Camera> own = UIRenderTextureHelper::BufferCamera();
  ASSERT_TRUE(own);
  EXPECT_EQ(figure->Layer(), UIRenderTextureHelper::renderLayer);
  EXPECT_EQ(picture->GetTexture(), UIRenderTextureHelper::Texture());
  // Clearing switches the camera off but keeps it. The next Init has to switch the same one on
  // again, or the picture would stay without its model.
  UIRenderTextureHelper::ClearAllTarget();
  EXPECT_FALSE(own->GetNode().IsActive());
  UIRenderTextureHelper::Init(world, picture, figure);
  EXPECT_EQ(UIRenderTextureHelper::BufferCamera(), own);
  EXPECT_TRUE(own->GetNode().IsActive());
  UIRenderTextureHelper::Destroy();
  Step();
  EXPECT_FALSE(own);
}

TEST_F(Effects, TrailsRunRoundACircleAndRoundARectangle) {
  const Ref<Node> button = Make("Button");
  int ends = 0;
  const Ref<UIRunEffect> circle = UIRunEffect::CreateRectEffect(button, 40.f, 90.f, [&] { ++ends; }, 0.5f);
  Step();
  // 90 degrees a second is 3 degrees in a frame of 1/30 s, and 360 - 3 = 357. The minus sign puts
  // the point to the right of the top.
  EXPECT_NEAR(circle->pos.x, -40 * std::sin(glm::radians(357.f)), 0.01f);
  StepSeconds(1 - 1 / 30.);
  EXPECT_NEAR(circle->pos.x, 40, 0.05f);  // a quarter turn, clockwise from the top
  EXPECT_NEAR(circle->pos.y, 0, 0.05f);
  EXPECT_EQ(ends, 1);
  ASSERT_EQ(button->ChildCount(), 1);  // the trail, switched on a frame after it was made
  EXPECT_TRUE(button->Child(0)->IsActive());

  const Ref<UIRunEffect> rect = UIRunEffect::CreateRectEffect(Make("Row"), 100.f, 50.f, 300.f, {}, 0.f);
  struct Case {
    float distance;
    Vec2 point;
  };
  // The way starts at the top left corner and goes clockwise along 100 + 50 + 100 + 50 = 300. At
  // 125 it is 25 down the right side; at 275 it is 25 up the left side; 301 is past the end and
  // gives the start corner.
  for (const Case c :
       std::vector<Case>{{0, {-50, 25}}, {50, {0, 25}}, {125, {50, 0}}, {275, {-50, 0}}, {301, {-50, 25}}}) {
    EXPECT_EQ(rect->PointOnBorder(c.distance), c.point) << c.distance;
  }
}

}  // namespace
}  // namespace test
