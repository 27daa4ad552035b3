/*
 * Loads the WidgetGallery scene for each test, finds widgets in it by path and compares what they
 * built or did: mesh corners, positions, shown pages, logged errors and, for the cut-out image,
 * pixels of a screenshot. Most tests step first, so that the scene's components have had a frame
 * before they are measured. Particles inside the canvas are split over nodes: the emitter moves
 * under a node named with _proxy, and a graphic on a node named with _ui draws it. MeshParticles
 * adds an emitter of its own, so that sizes can be checked exactly.
 */
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "engine/render/renderers/particle_emitter.h"
#include "engine/scene/scenes.h"
#include "game/devtools/test_particle_text_resizer.h"
#include "game/ui/tips/uui_vidoz_tips.h"
#include "game/ui/widgets/graphics/image_effects.h"
#include "game/ui/widgets/graphics/shaped_images.h"
#include "game/ui/widgets/motion/small_animations.h"
#include "game/ui/widgets/motion/ui_flow_light.h"
#include "game/ui/widgets/motion/ui_mesh_particle.h"
#include "game/ui/widgets/motion/ui_particles.h"
#include "game/ui/widgets/tabs.h"
#include "ui_fixture.h"

namespace test {
namespace {

using tabs::Page;
using tabs::Tab;
using tabs::TabGroup;

class WidgetGallery : public UiTest {
 protected:
  // A failed assertion in SetUp keeps the test body from running, so no test looks for widgets in
  // a scene that did not load.
  void SetUp() override { ASSERT_TRUE(Scenes::LoadNow("WidgetGallery")); }

  template <class T>
  T& Part(std::string_view path) {
    return ui.Get<T>(path);
  }
  const MeshData& MeshOf(std::string_view path) { return Part<Graphic>(path).BuiltMesh(); }
};

TEST_F(WidgetGallery, TabsShowTheirPagesAndTheGroupKnowsTheCurrentOne) {
  Step();
  TabGroup& group = Part<TabGroup>("TabBar");
  ASSERT_EQ(group.Tabs().size(), 3u);
  int clicks = 0;
  group.AddTabsClickEvent(group, [&](Tab&, PointerEvent&) { ++clicks; });

  ui.Tap("TabFish");
  EXPECT_TRUE(ui.IsShown("PageFish"));
  EXPECT_FALSE(ui.IsShown("PageBread"));
  EXPECT_EQ(group.CurTab(), Ref<Tab>(Part<Tab>("TabFish")));
  ui.Tap("TabFish");  // stays on, and is told again
  EXPECT_TRUE(Part<Tab>("TabFish").IsOn());
  EXPECT_EQ(clicks, 2);

  Ref<Tab> turned;
  group.TurnTabOn("ore", [&](Ref<Tab> tab) { turned = tab; });
  EXPECT_EQ(turned, Ref<Tab>(Part<Tab>("TabOre")));
  EXPECT_TRUE(ui.IsShown("PageOre"));
  EXPECT_FALSE(ui.IsShown("PageFish"));
  bool called = false;
  // An unknown name still runs the callback, with a null tab. The flag stays false if the callback
  // is skipped or is given a tab, so one check covers both.
  group.TurnTabOn("nothing", [&](Ref<Tab> tab) { called = !tab; });
  EXPECT_TRUE(called);
  // The failed search clears the group's current tab but turns none off: TabOre stays lit while
  // CurTab is empty. Code that reads CurTab has to allow for null even when a tab looks chosen.
  EXPECT_FALSE(group.CurTab());
  EXPECT_TRUE(Part<Tab>("TabOre").IsOn());

  // Away and back, a tab is registered once and still shows its page.
  Node& fish = ui.Find("TabFish");
  fish.SetActive(false);
  // Switching a tab's node off takes it out of the group, and switching it on puts it back, so the
  // count goes from 3 to 2 and to 3 again.
  EXPECT_EQ(group.Tabs().size(), 2u);
  fish.SetActive(true);
  EXPECT_EQ(group.Tabs().size(), 3u);
  ui.Tap("TabFish");
  EXPECT_TRUE(ui.IsShown("PageFish"));
}

TEST_F(WidgetGallery, MirrorsReflectWhatTheyDrawIntoTheRest) {
  Step();
  const Box2 box = Part<Image>("MirrorWide").Rect().LocalBox();
  const MeshData& wide = MeshOf("MirrorWide");
  ASSERT_EQ(wide.positions.size(), 12u);  // two triangles, and their reflection
  // The first six corners are the picture itself, squeezed into the left half, and the next six
  // are its reflection in the right half. Corners on the centre line belong to both, hence the
  // small tolerance.
  for (size_t i = 0; i < 6; ++i) EXPECT_LE(wide.positions[i].x, box.Center().x + 1e-3f) << i;
  for (size_t i = 6; i < 12; ++i) EXPECT_GE(wide.positions[i].x, box.Center().x - 1e-3f) << i;
  // Mirrored both ways, the six corners of one quarter are drawn four times.
  EXPECT_EQ(MeshOf("MirrorQuarter").positions.size(), 24u);
  const Box2 tall = Part<Image>("MirrorTall").Rect().LocalBox();
  for (size_t i = 0; i < 6; ++i) EXPECT_LE(MeshOf("MirrorTall").positions[i].y, tall.Center().y + 1e-3f) << i;

  Mirror& mirror = Part<Mirror>("MirrorTall");
  const uint32_t version = Part<Image>("MirrorTall").MeshVersion();
  mirror.SetMirrorType(MirrorType::Vertical);
  // Asking for the mesh gives a pending rebuild its chance to happen, so the version is compared
  // after it and not before.
  MeshOf("MirrorTall");
  EXPECT_EQ(Part<Image>("MirrorTall").MeshVersion(), version);  // the same type changes nothing
  EXPECT_GT(MeshOf("MirrorSliced").positions.size(), 0u);
}

TEST_F(WidgetGallery, AnInclineImageLeansAndAReversedOneSwapsItsPicture) {
  Step();
  const MeshData& lean = MeshOf("Incline");
  // Five corners and 12 indices make four triangles, where the plain picture has four corners.
  ASSERT_EQ(lean.positions.size(), 5u);
  EXPECT_EQ(lean.indices.size(), 12u);
  const Box2 box = Part<Image>("Incline").Rect().LocalBox();
  EXPECT_NEAR(lean.positions[1].x, box.min.x + 20, 1e-3f);  // the top left leans right
  EXPECT_NEAR(lean.positions[0].x, box.min.x, 1e-3f);

  const MeshData& plain = MeshOf("Plain");
  const MeshData& reversed = MeshOf("Reversed");
  ASSERT_EQ(plain.uv.size(), 4u);
  // The corners run bottom left, top left, top right, bottom right. Taking 3 for 0 and 2 for 1
  // swaps left and right, and taking 1 for 0 swaps top and bottom. The positions stay equal, since
  // the picture is turned through its texture coordinates alone.
  EXPECT_EQ(reversed.uv[0], plain.uv[3]);
  EXPECT_EQ(reversed.uv[1], plain.uv[2]);
  EXPECT_EQ(MeshOf("Upside").uv[0], plain.uv[1]);
  EXPECT_EQ(reversed.positions, plain.positions);
}

TEST_F(WidgetGallery, InkGrowsFromTheLeftmostToTheRightmostTouch) {
  Step();
  ImageInk& ink = Part<ImageInk>("Ink");
  const Box2 screen = ink.GetNode().Get<UiRect>()->ScreenBox();
  // Start and end are fractions of the image's width, so a tap in the middle puts both near 0.5.
  TapAt(Vec2(Lerp(screen.min.x, screen.max.x, 0.5f), screen.Center().y));
  EXPECT_NEAR(ink._startPoint.x, 0.5f, 0.02f);
  EXPECT_NEAR(ink._endPoint.x, 0.5001f, 0.02f);
  // The drag runs from 0.2 to 0.9 and widens the range the tap left at 0.5 in both directions: the
  // start drops to the leftmost touch and the end rises to the rightmost.
  Drag(Vec2(Lerp(screen.min.x, screen.max.x, 0.2f), screen.Center().y),
       Vec2(Lerp(screen.min.x, screen.max.x, 0.9f), screen.Center().y));
  EXPECT_NEAR(ink._endPoint.x, 0.9f, 0.03f);
  EXPECT_NEAR(ink._startPoint.x, 0.2f, 0.03f);
  const float start = ink._startPoint.x;
  TapAt(Vec2(screen.max.x + 40, screen.Center().y));  // beside it
  EXPECT_EQ(ink._startPoint.x, start);
}

TEST_F(WidgetGallery, AGlintSweepsAcrossItsButton) {
  Step();
  UiRect& button = ui.Find("Shiny").Get<UiRect>().operator*();
  const Ref<UIFlowLight> glint = button.GetNode().Add<UIFlowLight>();
  glint->Init(button.Height(), 200, button, 0, 1);
  ASSERT_TRUE(glint->light);
  // The light starts at the left end of a path that runs from -100 towards 100 around the button's
  // centre.
  EXPECT_NEAR(glint->light->GetNode().LocalPosition().x, -100, 1e-3f);
  // Halfway through, the light is at the centre and nearly opaque. The second wait ends at 0.95
  // seconds, before the sweep is over, when the light is past 90 and already fading.
  StepSeconds(0.5);
  EXPECT_NEAR(glint->light->GetNode().LocalPosition().x, 0, 8);
  EXPECT_GT(glint->light->GetColor().a, 0.9f);
  StepSeconds(0.45);
  EXPECT_GT(glint->light->GetNode().LocalPosition().x, 90);
  EXPECT_LT(glint->light->GetColor().a, 0.5f);
}

TEST_F(WidgetGallery, ParticlesInAScrollingListAreDrawnByTheCanvasAndFollowTheirWidth) {
  StepSeconds(1);
  EXPECT_GT(MeshOf("Sparks").positions.size(), 0u);
  // Four corners for each particle, so the total depends on how many are alive but must divide by
  // four.
  EXPECT_EQ(MeshOf("Sparks").positions.size() % 4, 0u);
  // The emitter's own drawing is off, otherwise the sparks would appear a second time outside the
  // canvas.
  EXPECT_FALSE(Part<ParticleEmitter>("Sparks").visible);
  const Ref<UIMeshParticle_Internal> bubbles = ui.Find("Bubbles_ui").Get<UIMeshParticle_Internal>();
  ASSERT_TRUE(bubbles);
  EXPECT_GT(bubbles->BuiltMesh().positions.size(), 0u);
  EXPECT_TRUE(ui.IsShown("Bubbles_proxy/Bubbles"));

  TestParticleTextResizer& resizer = Part<TestParticleTextResizer>("Reveal");
  ParticleEmitter& reveal = Part<ParticleEmitter>("RevealFx");
  const float box = reveal.box.x;
  resizer.width = 100;
  // The new width reaches the emitter's box in the next frame, not at the assignment.
  Step();
  EXPECT_NEAR(reveal.box.x, box / 2, 1e-3f);

  Screenshot("widget_gallery");
  ui.ScrollTo("Row4");
  StepSeconds(0.5);
  Screenshot("widget_gallery_scrolled");
  EXPECT_THAT(ui.TextFaults(), testing::IsEmpty());
}

TEST_F(WidgetGallery, SmallComponentsPickAndSweep) {
  Step();
  EXPECT_TRUE(ui.IsShown("Language/En"));
  EXPECT_FALSE(ui.IsShown("Language/Zh"));

  const Ref<JobTreeEffectMove> marker = ui.Find("Plain").Add<JobTreeEffectMove>();
  Step();
  // A width of 100 makes the marker run between -50 and 50, at 3 a step: one step gives -47, and
  // 32 more add 96 and give 49. The next would reach 52, and the 2 beyond the end are turned back,
  // which gives 48.
  marker->SetData(100, 0);
  Step();
  EXPECT_NEAR(marker->GetNode().LocalPosition().x, -47, 1e-3f);
  Step(32);
  EXPECT_NEAR(marker->GetNode().LocalPosition().x, 49, 1e-3f);
  Step();
  EXPECT_NEAR(marker->GetNode().LocalPosition().x, 48, 1e-3f);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(WidgetGallery, TreasureTipsFitTheirTextsAndListTheirRewards) {
  Step();
  Node& screen = ui.Find("WidgetGallery");
  const Ref<UUIVidozInfoTips> info = UUIVidozInfoTips::Builder().SetParent(screen).SetPosition(Vec3(0)).Build();
  ASSERT_TRUE(info);
  info->SetTitle("Cave");
  info->SetDesc("Dark");
  // The width follows the text through the layout, so it is read after two frames.
  Step(2);
  EXPECT_EQ(info->trRoot->Width(), 128);  // short texts keep the least width
  info->SetDesc("A long way under the hills, where the old kings kept what they would not spend on anything at all");
  Step(2);
  // The long text is wrapped at this width instead of widening the tip further.
  EXPECT_EQ(info->trRoot->Width(), 240);
  EXPECT_EQ(UUIVidozInfoTips::Builder().SetParent(screen).Build(info), info);  // the same tip again
  ui.Tap("TabOre");                                                            // a press beside it
  EXPECT_FALSE(info->GetNode().IsActive());

  UiRect& parent = ui.Find("Sparkles").Get<UiRect>().operator*();
  const Ref<UUIVidozItemListTips> box = UUIVidozItemListTips::Show({}, parent);
  ASSERT_TRUE(box);
  const std::map<int32_t, int32_t> five{{1, 10}, {2, 0}, {101, 3}, {102, 4}, {103, 5}};
  box->SetItems(&five);
  // The second list replaces the first, so two of the five rows must go. Item 2 has an amount of 0
  // and 999999 is unknown, yet both keep a row; the unknown one also logs an error.
  const std::map<int32_t, int32_t> three{{1, 20}, {2, 0}, {999999, 1}};
  box->SetItems(&three);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("error item id 999999")));
  Step(2);
  EXPECT_EQ(box->TrItemList->ChildCount(), 4);  // the hidden template and three rows
  bool taken = false;
  box->SetBtnSure("Take", [&] { taken = true; }, true);
  box->SetPosition(ui.Find("Row1"));
  Screenshot("treasure_tips");
  // One tap both runs the callback and hides the box.
  ui.Tap("Vidoz_BoxTips/BtnSure");
  EXPECT_TRUE(taken);
  EXPECT_FALSE(box->GetNode().IsActive());
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The plate is red where the mask is not, and the mask's circle shows what lies below.
TEST_F(WidgetGallery, AHoleImageIsCutWhereItsMaskCovers) {
  Step();
  const Ref<Graphic> hole = ui.Find("Hole").Get<Graphic>();
  ASSERT_TRUE(hole->GetMaterial() && hole->GetMaterial()->IsKeywordEnabled(HoleImage::kOutsideMasks));
  // Switched off before the picture is taken, so that its pixels cannot colour the points sampled
  // below.
  ui.Find("Sparkles").SetActive(false);
  const Box2 mask = ui.Find("HoleMask").Get<UiRect>()->ScreenBox();
  const Box2 plate = ui.Find("Hole").Get<UiRect>()->ScreenBox();
  const Picture frame = Screenshot("widget_gallery_hole");
  // Holds the plate's red, against which both samples are measured.
  const Color walnut = Color::Hex(0xD9534F);
  const auto distance = [](Color a, Color b) { return glm::distance(a.ToVec4(), b.ToVec4()); };
  EXPECT_GT(distance(frame.At(Int2(mask.Center())), walnut), 0.2f);
  // A point just inside the right edge, away from the mask, must keep the plate's colour. The
  // bounds of 0.2 and 0.1 leave a gap, so slight blending does not decide the result.
  EXPECT_LT(distance(frame.At(Int2(plate.max.x - 12, plate.Center().y)), walnut), 0.1f);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// A probe emitter in the list's last row, with two particles that stand still, drawn by the canvas.
class MeshParticles : public WidgetGallery {
 protected:
  void SetUp() override {
    WidgetGallery::SetUp();
    MeshData square;
    square.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    square.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    square.indices = {0, 1, 2, 0, 2, 3};
    // An extra level above the emitter, which a test can scale without touching the row.
    holder = Node::Create("Holder");
    holder->Add<UiRect>();
    holder->SetParent(ui.Find("Row6"), Keep::kLocal);
    const Ref<Node> probe = Node::Create("Probe");
    probe->Add<UiRect>();
    probe->SetParent(holder, Keep::kLocal);
    emitter = probe->Add<ParticleEmitter>();
    // With no rate, no speed and a life of 60 seconds, the particles emitted below are the whole
    // set: they stay in place and outlive the test's steps.
    emitter->rate = 0;
    emitter->speed = Vec2(0);
    emitter->lifetime = Vec2(60);
    emitter->size = Vec2(10);
    // Multiplies the size of 10 along each axis, giving 20 wide, 10 high and 30 deep. The three
    // differ so that a mix-up of axes shows.
    emitter->size_axes = {2, 1, 3};
    emitter->mesh = MakeShared<Mesh>(square);
    probe->Add<UIMeshParticle>();
    emitter->Emit(2);
    Step();
  }

  // Inside this class the name Graphic means this method and hides the type that MeshOf uses.
  UIMeshParticle_Internal& Graphic() { return Part<UIMeshParticle_Internal>("Probe_ui"); }
  // The tests change the emitter's fields directly, so the mesh is marked stale first; otherwise
  // one built before the change could come back.
  const MeshData& Drawn() {
    Graphic().MarkMeshStale();
    return Graphic().BuiltMesh();
  }

  Ref<Node> holder;
  Ref<ParticleEmitter> emitter;
};

TEST_F(MeshParticles, EachParticleIsACopyOfTheMeshWithItsTrianglesAfterTheCopiesBefore) {
  EXPECT_FALSE(emitter->visible);  // the canvas draws it now
  EXPECT_EQ(emitter->GetNode().Parent(), Ref<Node>(ui.Find("Probe_proxy")));
  const MeshData& mesh = Drawn();
  ASSERT_EQ(mesh.positions.size(), 8u);
  ASSERT_EQ(mesh.indices.size(), 12u);
  // The second copy's indices are moved up by the four corners of the first, so they lie in 4 to
  // 7. Unmoved, they would draw the first particle twice.
  for (size_t i = 6; i < 12; ++i) EXPECT_THAT(mesh.indices[i], testing::AllOf(testing::Ge(4u), testing::Le(7u)));
  std::vector<Particle> live;
  emitter->ReadParticles(live);
  // Sized along the particle's own axes: 20 wide and 10 high.
  const Vec3 centre = live[0].position;
  EXPECT_NEAR(mesh.positions[0].x, centre.x - 10, 1e-3f);
  EXPECT_NEAR(mesh.positions[1].y, centre.y + 5, 1e-3f);

  emitter->mesh = nullptr;
  emitter->stretch = 0.5f;  // drawn along its way: not inside a canvas
  EXPECT_TRUE(Drawn().positions.empty());
  emitter->stretch = 0;  // billboards: a square each, of the particle's size
  ASSERT_EQ(Drawn().positions.size(), 8u);
  // Corners 0 and 2 are opposite, so their distance in x is the full width. It is 10 and not 20: a
  // billboard drawn here takes the size without size_axes.
  EXPECT_NEAR(Drawn().positions[2].x - Drawn().positions[0].x, 10, 1e-3f);
  UIMeshParticle_Internal& graphic = Graphic();
  graphic.GetNode().SetActive(false);
  graphic.MarkMeshStale();
  EXPECT_TRUE(graphic.BuiltMesh().positions.empty());
}

TEST_F(MeshParticles, TheProxyCancelsWhatIsAboveForLocalScalingAndCustomSpacesScaleTheParticles) {
  holder->SetLocalScale(Vec3(2));
  Step();
  // Read while the holder is already scaled by 2, so the halving below comes from the change of
  // scaling mode alone.
  const Vec3 kept = ui.Find("Probe_proxy").LocalScale();
  emitter->scaling = ParticleScaling::kLocal;
  Step();
  EXPECT_NEAR(ui.Find("Probe_proxy").LocalScale().x, kept.x / 2, 1e-4f);
  EXPECT_NEAR(ui.Find("Probe_proxy").LocalScale().y, kept.y / 2, 1e-4f);

  const Ref<Node> space = Node::Create("Space");
  space->SetLocalScale(Vec3(2));
  emitter->mesh = nullptr;
  emitter->space = SimulationSpace::kCustom;
  emitter->custom_space = space;
  ASSERT_EQ(Drawn().positions.size(), 8u);
  // The billboard's size of 10 times the space node's scale of 2.
  EXPECT_NEAR(Drawn().positions[2].x - Drawn().positions[0].x, 20, 1e-3f);
}

// A billboard graphic draws the front of each particle's box, turned or not, as wide and high as its own axes.
TEST_F(MeshParticles, ABillboardGraphicDrawsUnturnedBoxFronts) {
  const Ref<Node> flat = Node::Create("Flat");
  flat->Add<UiRect>();
  flat->SetParent(holder, Keep::kLocal);
  const Ref<UIBillboardParticle> billboards = flat->Add<UIBillboardParticle>();
  billboards->SetParticleSystem(emitter);
  emitter->angle = Vec2(45);
  // The two particles from SetUp are cleared, so the one measured is emitted with the angle of 45
  // set.
  emitter->Clear();
  emitter->Emit(1);
  billboards->MarkMeshStale();
  const MeshData& mesh = billboards->BuiltMesh();
  ASSERT_EQ(mesh.positions.size(), 4u);
  EXPECT_NEAR(mesh.positions[2].x - mesh.positions[0].x, 20, 1e-3f);
  EXPECT_NEAR(mesh.positions[2].y - mesh.positions[0].y, 10, 1e-3f);
  EXPECT_EQ(mesh.positions[1].x, mesh.positions[0].x) << "not turned";
  EXPECT_EQ(mesh.positions[1].z, 0);
  // The depth is 10 times 3, and half of that lies in front of the centre.
  EXPECT_NEAR(mesh.positions[0].z, -15, 1e-3f) << "the box's near side";
}

TEST_F(WidgetGallery, MeshParticlesTumbleInsideTheScrollingList) {
  StepSeconds(1);
  for (const std::string_view row : {"Leaves", "Gems"}) {
    const Ref<UIMeshParticle_Internal> graphic = ui.Find(fmt::format("{}_ui", row)).Get<UIMeshParticle_Internal>();
    ASSERT_TRUE(graphic) << row;
    EXPECT_GT(graphic->BuiltMesh().indices.size(), 0u) << row;
  }
  // The proxy takes over the emitter's index and size in the row, so the row's layout does not
  // shift when the emitter moves beneath it.
  Node& proxy = ui.Find("Leaves_proxy");
  EXPECT_EQ(proxy.SiblingIndex(), 2) << "where the emitter stood in its row";
  EXPECT_EQ(proxy.Get<UiRect>()->Size(), Vec2(160, 48)) << "and as large";
  ui.ScrollTo("Row6");
  StepSeconds(0.5);
  Screenshot("widget_gallery_mesh_particles");
}

}  // namespace
}  // namespace test
