/*
 * Exercises single widgets on nodes made inside one open window: charts, greyed graphics, sprite
 * selections, held drags, a tip loaded from its template, a flying note and a mesh. Make gives
 * each widget a rect of its own under the window's root, 200 by 200 unless told otherwise. Shapes
 * are checked by filling a mesh directly, while anything that moves or waits for layout is checked
 * after stepping time.
 */
#include "engine/canvas/graphics/sprite.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/templates/template.h"
#include "game/core/res/resources_manager.h"
#include "game/ui/effects/fly_effect_unit.h"
#include "game/ui/ext/colors.h"
#include "game/ui/widgets/graphics/shaped_graphics.h"
#include "game/ui/widgets/motion/uui_mesh.h"
#include "game/ui/widgets/scroll_rect_scaling.h"
#include "game/ui/widgets/tip_title_desc_btn.h"
#include "ui_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

class Widgets : public UiTest {
 protected:
  template <class T>
  Ref<T> Make(std::string name, Vec2 size = Vec2(200)) {
    const Ref<UiRect> rect = UiRect::Create(std::move(name), window->Root());
    rect->SetSize(size);
    return rect->GetNode().Add<T>();
  }

  // Opened by an initialiser, so it runs once the UiTest base is built and before any SetUp.
  Ref<ProbeA> window = Open<ProbeA>();
};

TEST_F(Widgets, ChartsDrawAHexagonAndAStarFromTheirValues) {
  const Ref<ChartHEX> chart = Make<ChartHEX>("Chart");
  MeshData hexagon;
  chart->FillMesh(hexagon);
  // The centre and six corners, joined by six triangles, hence 18 indices. The radius of 100 is
  // half the default rect.
  ASSERT_EQ(hexagon.positions.size(), 7u);
  EXPECT_NEAR(hexagon.positions[1].y, 100, 1e-3);  // a corner at the top
  for (size_t i = 1; i < 7; ++i) EXPECT_NEAR(glm::length(hexagon.positions[i]), 100, 1e-3) << i;
  EXPECT_NEAR(hexagon.positions[2].x, 100 * std::sin(glm::radians(60.f)), 1e-3);  // then clockwise
  EXPECT_EQ(hexagon.indices.size(), 18u);

  const Ref<SixRhombusImage> star = Make<SixRhombusImage>("Star");
  MeshData points;
  star->FillMesh(points);
  // The centre and twelve points around it; the first lies on the full radius and the second on
  // half of it, which makes the star's notch.
  ASSERT_EQ(points.positions.size(), 13u);
  EXPECT_NEAR(glm::length(points.positions[1]), 100, 1e-3);
  EXPECT_NEAR(glm::length(points.positions[2]), 50, 1e-3);
  // Five values are refused with a logged error.
  star->SetSixValue({1, 1, 1, 1, 1});
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("please set six value!")));
  star->SetSixValue({0.5f, 1, 1, 1, 1, 1});
  EXPECT_EQ(star->hexVlaue[0], 0.5f);
  // The second value given is 1, so this 0.5 comes from the first value, which fills both entries.
  EXPECT_EQ(star->hexVlaue[1], 0.5f);
}

TEST_F(Widgets, GreyGraphicsShareTheFirstGreyAndAGreyButtonDoesNotReact) {
  const Ref<Image> icon = Make<Image>("Icon");
  const Ref<Button> button = icon->GetNode().Add<Button>();
  const Ref<Image> other = Make<Image>("Other");
  game::SetGrayState(other, true, 0.5f);
  // No strength is given here, and the icon receives the material already made for the other
  // image, with its 0.5. Strength is therefore shared, not kept for each graphic.
  game::SetGrayState(button, true);
  ASSERT_TRUE(icon->GetMaterial());
  EXPECT_EQ(icon->GetMaterial(), other->GetMaterial());
  EXPECT_EQ(icon->GetMaterial()->GetFloat(game::GrayScale), 0.5f);
  EXPECT_FALSE(button->IsInteractable());

  game::SetGrayState(button, false);
  EXPECT_FALSE(icon->GetMaterial());
  EXPECT_TRUE(button->IsInteractable());
  // Ungreying one graphic takes the shared material off that graphic alone.
  EXPECT_TRUE(other->GetMaterial());
}

TEST_F(Widgets, SpriteSelectionsPickByNameAndByIndex) {
  const Ref<Image> image = Make<Image>("Face");
  const Ref<UUISpriteSelection> faces = image->GetNode().Add<UUISpriteSelection>();
  for (const char* name : {"sad", "calm", "glad"}) {
    faces->spites.push_back(MakeShared<Sprite>(name, Picture::Filled({4, 4}, colors::kWhite), Vec2(4)));
  }
  // An index past the end picks the last sprite. A negative index and an unknown name change
  // nothing; had -1 been raised to 0, the face would be sad.
  faces->SetSpriteByIndex(7);
  EXPECT_EQ(image->GetSprite()->Name(), "glad");
  faces->SetSpriteByIndex(-1);
  faces->SetSpriteByName("nobody");
  EXPECT_EQ(image->GetSprite()->Name(), "glad");
  faces->SetSpriteByName("calm");
  EXPECT_EQ(image->GetSprite()->Name(), "calm");
}

TEST_F(Widgets, DragsAreHeldNearTheRestPlace) {
  const Ref<UiRect> view = UiRect::Create("View", window->Root());
  view->SetSize({400, 300});
  const Ref<UiRect> content = UiRect::Create("Content", view->GetNode());
  content->SetSize({400, 300});
  view->GetNode().Add<ScrollView>()->SetContent(content);
  const Ref<ScrollRectUtility> utility = view->GetNode().Add<ScrollRectUtility>();
  PointerEvent drag;
  utility->OnBeginDrag(drag);
  std::vector<float> targets;
  const float scale = content->RootCanvas()->ScaleFactor();
  for (const float moved : {15.f, 15.f, 15.f, -5.f, -12.f}) {
    // A pointer's movement is in screen pixels and the target in canvas units, so the scale is
    // multiplied in here to make the numbers come out whole.
    drag.delta = Vec2(0, moved * scale);
    utility->OnDrag(drag);
    targets.push_back(utility->TargetPos().y);
  }
  // The third drag reaches 45 and is pulled to 50. The fourth takes 5 off, which is 45 again and
  // returns to 50. The last goes from 50 to 38, far enough away to stay there.
  EXPECT_THAT(targets, ElementsAre(15, 30, 50, 50, 38));
}

TEST_F(Widgets, ATipWaitsForItsLayoutAndItsButtonRunsOnlyTheLastCallback) {
  const Ref<Node> root = ResourcesManager::S().Load<Template>("UITips/Tip_Title_Desc_Btn")->Instantiate(window->Root());
  const Ref<Tip_Title_Desc_Btn> tip = root->Get<Tip_Title_Desc_Btn>();
  int first = 0, second = 0;
  // An empty title hides its line, while an empty button label leaves the button in place.
  tip->SetTip("", "A quiet village.", "", [&] { ++first; });
  EXPECT_FALSE(tip->title->GetNode().IsSelfActive());
  EXPECT_TRUE(tip->btn->GetNode().IsSelfActive());
  tip->SetTip("Village", "A quiet village with a well.", "OK", [&] { ++second; });
  Step();
  // The description stays transparent until its layout is done, so the tip is not seen at the
  // wrong size; two frames later it shows.
  EXPECT_EQ(tip->desc->GetColor().a, 0);
  Step();
  Step();
  EXPECT_EQ(tip->desc->GetText(), "A quiet village with a well.");
  EXPECT_GT(tip->desc->GetColor().a, 0);
  ui.Tap(tip->btn->GetNode());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  Screenshot("tip_title_desc_btn");
  EXPECT_THAT(ui.TextFaults(), testing::IsEmpty());
}

TEST_F(Widgets, AFlyingNoteReportsItsArrivalAndGoes) {
  const Ref<UiRect> note = UiRect::Create("Note", window->Root());
  const Ref<FlyEffectUnit> unit = note->GetNode().Add<FlyEffectUnit>();
  int ends = 0;
  unit->FlyEnd = [&] { ++ends; };
  const Vec3 target = note->GetNode().Position() + Vec3(3, 2, 0);
  unit->Point(target);
  StepSeconds(1.1);
  EXPECT_NEAR(glm::distance(note->GetNode().Position(), target), 0, 1e-3);
  EXPECT_EQ(ends, 1);
  StepSeconds(2.1);
  // The note destroys itself about two seconds after arriving, and the Ref still held here then
  // tests false.
  EXPECT_FALSE(note);
}

TEST_F(Widgets, AMeshInAWindowMovesAndCallsBack) {
  const Ref<Node> holder = UiRect::Create("Holder", window->Root())->GetNode();
  MeshData triangle;
  triangle.positions = {Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0)};
  triangle.indices = {0, 1, 2};
  // A second mesh in the same holder takes the first one's place, which the child count shows
  // after a frame.
  UUIMesh::Create(holder, MakeShared<Mesh>(triangle), nullptr);
  const Ref<UUIMesh> mesh = UUIMesh::Create(holder, MakeShared<Mesh>(triangle), nullptr);
  Step();
  EXPECT_EQ(holder->ChildCount(), 1);
  MeshData drawn;
  mesh->FillMesh(drawn);
  EXPECT_EQ(drawn.positions.size(), 3u);
  // The mesh is stretched to the rect, so a corner at x = 1 lands at the rect's full width.
  EXPECT_EQ(drawn.positions[1].x, mesh->Rect().Width());

  int ends = 0;
  const float from = mesh->GetNode().LocalPosition().y;
  // The vector is an offset from where the mesh stands, not a place to go to.
  mesh->MoveAndFadeTo({0, 100, 0}, colors::kWhite.WithAlpha(0), 1, [&] { ++ends; });
  StepSeconds(1.1);
  EXPECT_EQ(mesh->GetNode().LocalPosition().y, from + 100);
  EXPECT_EQ(mesh->GetColor().a, 0);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace test
