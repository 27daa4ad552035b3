/*
 * Checks how graphics inside a scroll view learn the rectangle they are clipped to. The fixture
 * puts two rows into a 400 by 200 view with 600 of content. One test follows the clip vectors of
 * these rows while the view scrolls; the others add soft-edged images and read the clip values
 * from their materials. Clip vectors hold the left, bottom, right and top edges, in that order.
 */
#include "engine/render/material.h"
#include "game/ui/widgets/graphics/ui_mask_clip.h"
#include "game/ui/widgets/graphics/ui_soft_material.h"
#include "ui_fixture.h"

namespace test {
namespace {

class MaskClips : public UiTest {
 protected:
  MaskClips() {
    view = UiRect::Create("View", Open<ProbeA>()->Root());
    view->SetSize({400, 200});
    const Ref<UiRect> content = UiRect::Create("Content", view->GetNode());
    content->SetSize({400, 600});
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    view->GetNode().Add<ScrollView>()->SetContent(content);
    view->GetNode().Add<UIMaskClipParent>();
    // The rows reach from 10 to 90 and from 110 to 190 below the top, so both start wholly inside
    // the 200 of the view.
    for (const float y : {-10.f, -110.f}) {
      const Ref<UiRect> row = UiRect::Create("Row", content->GetNode());
      row->SetAnchors({0.5f, 1}, {0.5f, 1});
      row->SetPivot({0.5f, 1});
      row->SetSize({300, 80});
      row->SetAnchoredPosition({0, y});
      clips.push_back(row->GetNode().Add<UIMaskClip>());
    }
    Step();
  }

  Ref<UiRect> view;
  std::vector<Ref<UIMaskClip>> clips;
};

TEST_F(MaskClips, ClipToTheirViewportAndFollowItsScrolling) {
  const Box2 viewport = view->ScreenBox();
  // A row that is wholly in view is clipped to its own top and bottom, not to those of the
  // viewport.
  const Vec4 first = clips[0]->ClipVector;
  EXPECT_NEAR(first.y, clips[0]->Rect().ScreenBox().min.y, 0.5f);
  EXPECT_NEAR(first.w, clips[0]->Rect().ScreenBox().max.y, 0.5f);
  EXPECT_GE(first.x, viewport.min.x);

  clips[1]->GetNode().SetActive(false);
  view->GetNode().Get<ScrollView>()->SetNormalizedPosition(kAxisY, 0);  // to the bottom: both rows leave
  Step();
  // The view now shows 400 to 600 of the content, beyond both rows. A bottom above the top marks
  // that nothing is left to show.
  EXPECT_GT(clips[0]->ClipVector.y, clips[0]->ClipVector.w);
  const Vec4 hidden_before = clips[1]->ClipVector;
  EXPECT_LT(hidden_before.y, hidden_before.w);  // not refreshed while disabled
  clips[1]->GetNode().SetActive(true);
  // There is no Step before this, so switching the row on has to refresh its vector at once;
  // otherwise it would be drawn with the old one.
  EXPECT_GT(clips[1]->ClipVector.y, clips[1]->ClipVector.w);
}

TEST_F(MaskClips, ASoftRowFadesAtTheEdgesOfItsMask) {
  view->GetNode().Add<ClipMask>();
  const Ref<UiRect> row = UiRect::Create("Soft", view->GetNode().Find("Content"));
  row->SetSize({380, 120});
  row->SetAnchors({0.5f, 1}, {0.5f, 1});
  row->SetPivot({0.5f, 1});
  // The row spans 140 to 260 below the top, so the edge of the mask at 200 cuts it in the middle.
  row->SetAnchoredPosition({0, -140});
  row->GetNode().Add<Image>()->LoadSprite("Skin/row");
  const Ref<UISoftMaterial> soft = row->GetNode().Add<UISoftMaterial>();
  Step();
  const Shared<Material>& material = row->GetNode().Get<Image>()->GetMaterial();
  ASSERT_TRUE(material);
  const Box2 mask = view->ScreenBox();
  EXPECT_EQ(material->GetVector("_CusClipRect"), Vec4(mask.min, mask.max));
  EXPECT_EQ(material->GetFloat("_ClipSoftX"), 30);
  Screenshot("soft_row_at_mask_edge");
}

TEST_F(MaskClips, ASoftListKeepsItsEdgeInTheMasksSpaceAndTakesANewWidth) {
  view->GetNode().Add<ClipMask>();
  const Ref<Node> content = view->GetNode().Find("Content");
  const Ref<Image> hidden = UiRect::Create("Hidden", content)->GetNode().Add<Image>();
  // The hierarchy component must reach inactive images too, since they may be switched on later.
  hidden->GetNode().SetActive(false);
  const Ref<Image> shown = UiRect::Create("Shown", content)->GetNode().Add<Image>();
  const Ref<UISoftMaterialHierarchy> soft = content->Add<UISoftMaterialHierarchy>();
  Step();
  // Made after the component has done its work, so this image has to keep the material that it has
  // here.
  const Ref<Image> later = UiRect::Create("Later", content)->GetNode().Add<Image>();
  const Shared<Material> own = later->GetMaterial();

  const std::array<Vec3, 4> corners = view->WorldCorners();
  // The edge is expected in the space of the view's parent, so it is converted from world corners:
  // 0 is the lower left one and 2 the upper right.
  const Node& space = *view->GetNode().Parent();
  const Vec4 edge(Vec2(space.PointToLocal(corners[0])), Vec2(space.PointToLocal(corners[2])));
  for (const Ref<Image>& image : {hidden, shown}) {
    ASSERT_TRUE(image->GetMaterial());
    EXPECT_TRUE(image->GetMaterial()->HasProperty("_ClipSpace"));
    EXPECT_EQ(image->GetMaterial()->GetVector("_CusClipRect"), edge);
  }
  // Each image has a material of its own, so a new width has to be passed to every one of them.
  EXPECT_NE(hidden->GetMaterial(), shown->GetMaterial());

  soft->ClipX = 12;
  Step();
  EXPECT_EQ(shown->GetMaterial()->GetFloat("_ClipSoftX"), 12);
  EXPECT_EQ(hidden->GetMaterial()->GetFloat("_ClipSoftX"), 12);
  EXPECT_EQ(later->GetMaterial(), own);
}

}  // namespace
}  // namespace test
