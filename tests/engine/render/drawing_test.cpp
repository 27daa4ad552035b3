#include <cstring>
#include <functional>
#include <set>

#include "engine/base/global.h"
#include "engine/platform/device.h"
#include "engine/render/camera/camera.h"
#include "engine/render/camera/screen_effect.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/texture.h"
#include "support/engine/matchers.h"
#include "support/engine/stage.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::colors;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Drawing = StageTest;

// Land of flat triangles, each of its own colour and with three vertices of its own, as the art makes it: 16 units
// wide, in hills.
Shared<Mesh> FlatLand() {
  constexpr int kCells = 8;
  MeshData data;
  const auto corner = [](int i, int j) { return Vec3(i * 2.f - 8, 0.4f * ((i * 7 + j * 3) % 5), j * 2.f - 8); };
  const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
    const float n = static_cast<float>(data.positions.size());
    const Color color{0.3f + 0.6f * glm::fract(n * 0.37f), 0.3f + 0.6f * glm::fract(n * 0.61f), 0.5f};
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    for (const Vec3 place : {a, b, c}) {
      data.indices.push_back(static_cast<uint32_t>(data.positions.size()));
      data.positions.push_back(place);
      data.normals.push_back(normal);
      data.colors.push_back(color);
    }
  };
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells; ++j) {
      add(corner(i, j), corner(i, j + 1), corner(i + 1, j + 1));
      add(corner(i, j), corner(i + 1, j + 1), corner(i + 1, j));
    }
  }
  return MakeShared<Mesh>(std::move(data));
}

// The largest difference of one channel between two pictures, in 255ths.
int LargestDifference(const Picture& a, const Picture& b) {
  int largest = 0;
  for (size_t at = 0; at < std::min(a.bytes.size(), b.bytes.size()); ++at) {
    largest = std::max(largest, std::abs(a.bytes[at] - b.bytes[at]));
  }
  return largest;
}

TEST_F(Drawing, CameraPointsAndRaysAgreeWithWhatIsDrawn) {
  const Ref<Node> stage = Build(R"(<Camera position="3 8 -9" rotation="35 -20 0" tag="MainCamera" background="#000000"/>
      <MeshRenderer mesh="Sphere" position="2 1 1" materials="Materials/Unlit" tint="#FF0000"/>)");
  Screen::SetSize({300, 200});
  const Ref<Camera> camera = Camera::Main();
  const Vec3 ball(2, 1, 1);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 point = camera->WorldToScreen(ball);
    EXPECT_THAT(Capture().At(Vec2(point)), LooksLike(kRed));
    EXPECT_THAT(camera->ScreenToWorld(point), IsWithin(1e-3f, ball));
    const Ray ray = camera->ScreenRay(point);
    EXPECT_THAT(ray.At(glm::distance(ray.origin, ball)), IsWithin(1e-3f, ball));
  }
}

// The square's edges lie a quarter of a pixel from the centres of the pixels beside them, so that it covers the same
// pixels only while it lies where the camera says, on a screen of even or odd size. The wall behind reaches far past
// the screen's edges, and is drawn up to them.
TEST_F(Drawing, WhatIsDrawnLiesOnItsPixelsOnScreensOfEverySize) {
  const Ref<Camera> camera = Build(kFlatCamera)->GetInTree<Camera>();
  for (const Int2 size : {Int2(200, 200), Int2(201, 201), Int2(201, 200), Int2(200, 201)}) {
    SCOPED_TRACE(testing::PrintToString(size));
    Screen::SetSize(size);
    const Vec3 low = camera->ScreenToWorld({101.25f, 101.25f, 20}),
               high = camera->ScreenToWorld({110.75f, 110.75f, 20});
    const Vec3 middle = (low + high) / 2.f, side = high - low;
    const Ref<Node> stage = Build(fmt::format(
        R"(<MeshRenderer mesh="Quad" position="{} {} 0" scale="{} {} 1" materials="Materials/Unlit" tint="#FF0000"/>
        <MeshRenderer mesh="Quad" position="0 0 5" scale="100000 100000 1" materials="Materials/Unlit" tint="#0000FF"/>)",
        middle.x, middle.y, side.x, side.y));
    const Picture picture = Capture();
    for (const Int2 inside : {Int2(101, 101), Int2(110, 110), Int2(101, 110), Int2(110, 101)}) {
      EXPECT_THAT(picture.At(inside), LooksLike(kRed)) << testing::PrintToString(inside);
    }
    for (const Int2 outside : {Int2(100, 105), Int2(111, 105), Int2(105, 100), Int2(105, 111), Int2(0, 0), size - 1,
                               Int2(0, size.y - 1), Int2(size.x - 1, 0)}) {
      EXPECT_THAT(picture.At(outside), LooksLike(kBlue)) << testing::PrintToString(outside);
    }
    stage->DestroyNow();
  }
}

TEST_F(Drawing, ACaptureIsOpaqueWithItsColoursInPlace) {
  Build(R"(<Camera position="0 0 -20" background="#FF804000" antialias="false"/>)");
  const Picture picture = Capture();
  EXPECT_THAT(std::span(picture.bytes).first(Picture::kPixelBytes), ElementsAre(0xFF, 0x80, 0x40, 0xFF));
  EXPECT_THAT(std::span(picture.bytes).last(Picture::kPixelBytes), ElementsAre(0xFF, 0x80, 0x40, 0xFF));
}

TEST_F(Drawing, OpaqueHidesAndTransparentBlendsFromFarToNear) {
  Build(kFlatCamera);
  Build(R"(<MeshRenderer mesh="Quad" scale="4" position="0 0 1" materials="Materials/Sprite" tint="#0000FF80"/>
      <MeshRenderer mesh="Quad" scale="4" position="0 0 2" materials="Materials/Sprite" tint="#00FF0080"/>
      <MeshRenderer mesh="Quad" scale="18 2 1" position="0 0 3" materials="Materials/Unlit" tint="#FF0000"/>
      <MeshRenderer mesh="Quad" scale="2" position="6 0 4" materials="Materials/Sprite"/>
      <MeshRenderer mesh="Quad" scale="2" position="0 6 4" materials="Materials/Sprite" sortingOrder="1" tint="#00FF00"/>
      <MeshRenderer mesh="Quad" scale="2" position="0 6 0" materials="Materials/Sprite"/>
      <MeshRenderer mesh="Quad" scale="2" position="-6 6 0" rotation="0 180 0" materials="Materials/Unlit"/>
      <MeshRenderer mesh="Quad" scale="-2 2 2" position="6 6 0" materials="Materials/Unlit"/>
      <MeshRenderer mesh="Quad" scale="2 2 0" position="6 -6 0" materials="Materials/Unlit"/>)");
  const Picture picture = Capture();
  EXPECT_THAT(Seen(picture, 0, 0), LooksLike(Color{0.25f, 0.25f, 0.5f}));
  EXPECT_THAT(Seen(picture, 6, 0), LooksLike(kRed));
  EXPECT_THAT(Seen(picture, 0, 6), LooksLike(kGreen)) << "the sorting order goes before distance";
  EXPECT_THAT(Seen(picture, -6, 6), LooksLike(kBlack)) << "seen from behind";
  EXPECT_THAT(Seen(picture, 6, 6), LooksLike(kWhite)) << "mirrored";
  EXPECT_THAT(Seen(picture, 6, -6), LooksLike(kBlack)) << "zero scale";
}

TEST_F(Drawing, CopiesShareADrawCallAndTheUnseenCostNone) {
  const Ref<Camera> camera = Build(kFlatCamera)->GetInTree<Camera>();
  camera->culling_mask = ~LayerMask::Only(kAvatarLayer);
  camera->layer_cull_distances.resize(kLayerCount);
  camera->layer_cull_distances[kDynamicLayer] = 10;
  const Ref<Node> stage = Build(R"(<MeshRenderer name="First" mesh="Cube" materials="Materials/Unlit"/>
      <MeshRenderer mesh="Cube" position="3 0 0" materials="Materials/Unlit" tint="#00FF00"/>
      <MeshRenderer mesh="Cube" position="6 0 0" materials="Materials/Unlit"/>
      <MeshRenderer mesh="Sphere" position="30 0 0"/> <MeshRenderer mesh="Sphere" layer="Avatar"/>
      <MeshRenderer mesh="Sphere" layer="Dynamic"/> <MeshRenderer mesh="Sphere" active="false"/>)");
  EXPECT_THAT(Seen(Capture(), 3, 0), LooksLike(kGreen));
  EXPECT_EQ(Global<Graphics>().stats.draw_calls, 1);
  EXPECT_EQ(Global<Graphics>().stats.triangles, 36);

  const Ref<Renderer> first = stage->Find("First")->Get<Renderer>();
  first->OwnMaterial()->SetMainColor(kRed);
  first->OwnMaterial()->shader = Shader::Find("UnlitTransparent");
  const Picture picture = Capture();
  EXPECT_THAT(Seen(picture, 0, 0), LooksLike(kRed));
  EXPECT_THAT(Seen(picture, 6, 0), LooksLike(kWhite));
}

// Copies of one material, each of a renderer of its own, share a draw call while their values are alike, as the
// figures of a crowd that each tint their own do; one whose values or keywords differ is drawn apart, and shows them.
TEST_F(Drawing, AlikeMaterialsShareADrawCallAndDifferentOnesDoNot) {
  Build(kFlatCamera);
  const Ref<Node> stage = Build(R"(<MeshRenderer name="A" mesh="Cube" position="-3 0 0" materials="Materials/Unlit"/>
      <MeshRenderer name="B" mesh="Cube" materials="Materials/Unlit"/>
      <MeshRenderer name="C" mesh="Cube" position="3 0 0" materials="Materials/Unlit"/>)");
  const auto own = [&](const char* name) { return stage->Find(name)->Get<Renderer>()->OwnMaterial(); };
  for (const char* name : {"A", "B", "C"}) own(name)->SetMainColor(kGreen);
  const Picture alike = Capture();
  EXPECT_EQ(Global<Graphics>().stats.draw_calls, 1);
  for (const int x : {-3, 0, 3}) EXPECT_THAT(Seen(alike, x, 0), LooksLike(kGreen)) << x;

  own("B")->SetMainColor(kRed);
  own("C")->EnableKeyword("TWO_SIDED");
  const Picture apart = Capture();
  EXPECT_EQ(Global<Graphics>().stats.draw_calls, 3);
  EXPECT_THAT(Seen(apart, -3, 0), LooksLike(kGreen));
  EXPECT_THAT(Seen(apart, 0, 0), LooksLike(kRed));
  EXPECT_THAT(Seen(apart, 3, 0), LooksLike(kGreen));

  own("B")->SetMainColor(kGreen);
  own("C")->DisableKeyword("TWO_SIDED");
  Capture();
  EXPECT_EQ(Global<Graphics>().stats.draw_calls, 1) << "alike again";
}

// Whether two sets of values are alike is kept between changes, and each change, of a value or a keyword, tells anew.
TEST(Properties, WhetherTwoAreAlikeFollowsEveryChange) {
  Properties a, b;
  const auto alike = [&] { return a.HasSameAs(b) && b.HasSameAs(a); };
  EXPECT_TRUE(alike());
  EXPECT_TRUE(a.HasSameAs(a));
  const std::vector<std::pair<std::function<void()>, bool>> steps = {
      {[&] { a.SetFloat("_Glow", 1); }, false},
      {[&] { b.SetFloat("_Glow", 1); }, true},
      {[&] { b.EnableKeyword("TWO_SIDED"); }, false},
      {[&] { b.EnableKeyword("TWO_SIDED"); }, false},
      {[&] { a.EnableKeyword("TWO_SIDED"); }, true},
      {[&] { a.DisableKeyword("TWO_SIDED"); }, false},
      {[&] { b = a; }, true},
      {[&] { b.SetColor("_Color", colors::kRed); }, false},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].first();
    EXPECT_EQ(alike(), steps[i].second) << "after step " << i;
  }
}

// One set compared in turn with several others, as a figure's material with those of its neighbours and pictures, is
// told of each what holds for that one, however often the turns go round.
TEST(Properties, OneComparedWithManyIsToldOfEach) {
  Properties one, alike, other, also_alike;
  one.SetFloat("_Glow", 1);
  alike.SetFloat("_Glow", 1);
  other.SetFloat("_Glow", 2);
  also_alike.SetFloat("_Glow", 1);
  for (int round = 0; round < 3; ++round) {
    for (const auto& [against, same] :
         {std::pair<const Properties*, bool>{&alike, true}, {&other, false}, {&also_alike, true}, {&other, false}}) {
      EXPECT_EQ(one.HasSameAs(*against), same) << "round " << round;
      EXPECT_EQ(against->HasSameAs(one), same) << "round " << round;
    }
  }
  other.SetFloat("_Glow", 1);
  EXPECT_TRUE(one.HasSameAs(other));
  EXPECT_TRUE(other.HasSameAs(one));
}

// The shape of a set, which a shader's variant is chosen by, changes with which names have values of which types and
// which textures are none, and with the keywords; not with the values themselves.
TEST(Properties, TheShapeFollowsWhatTheVariantsAreChosenBy) {
  Properties set;
  const std::vector<std::pair<std::function<void()>, bool>> steps = {
      {[&] { set.SetFloat("_Glow", 1); }, true},
      {[&] { set.SetFloat("_Glow", 2); }, false},
      {[&] { set.SetVector("_Glow", Vec4(1)); }, true},
      {[&] { set.SetTexture("_Detail", nullptr); }, true},
      {[&] { set.SetTexture("_Detail", Texture::White()); }, true},
      {[&] { set.SetTexture("_Detail", Texture::White()); }, false},
      {[&] { set.SetTexture("_Detail", nullptr); }, true},
      {[&] { set.EnableKeyword("TWO_SIDED"); }, true},
      {[&] { set.EnableKeyword("TWO_SIDED"); }, false},
      {[&] { set.DisableKeyword("TWO_SIDED"); }, true},
      {[&] { set = Properties(set); }, true},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const uint64_t before = set.ShapeStamp();
    steps[i].first();
    EXPECT_EQ(set.ShapeStamp() != before, steps[i].second) << "after step " << i;
  }
  EXPECT_NE(Properties(set).ShapeStamp(), set.ShapeStamp());
}

// Which variant of its shader a draw takes is kept, and follows each change of what the variant is chosen by: a
// texture given or taken away, on the material or for all, and a keyword turned on or off.
TEST_F(Drawing, TheVariantFollowsTheTexturesAndKeywordsThatThereAre) {
  WriteAsset("Shaders/Probe.shader", R"(<Shader base="Unlit"><Texture name="_Detail"/><Keyword name="BLUE"/>
      <Fragment>void main() { oColor = vec4(1, 0, 0, 1);
        #ifdef HAS_Detail
        oColor.g = 1.0;
        #endif
        #ifdef BLUE
        oColor.b = 1.0;
        #endif
      }</Fragment></Shader>)");
  Build(kFlatCamera);
  const auto material = MakeShared<Material>("Probe");
  Build(R"(<MeshRenderer mesh="Quad" scale="4"/>)")->GetInTree<Renderer>()->SetSharedMaterial(material);
  EXPECT_THAT(Seen(Capture(), 0, 0), LooksLike(kRed));
  const std::vector<std::pair<std::function<void()>, Color>> steps = {
      {[&] { material->SetTexture("_Detail", Texture::White()); }, Color{1, 1, 0}},
      {[&] { material->SetFloat("_Unread", 1); }, Color{1, 1, 0}},
      {[&] { material->SetTexture("_Detail", nullptr); }, kRed},
      {[&] { ShaderGlobals().SetTexture("_Detail", Texture::White()); }, Color{1, 1, 0}},
      {[&] { material->EnableKeyword("BLUE"); }, kWhite},
      {[&] { ShaderGlobals().SetTexture("_Detail", nullptr); }, Color{1, 0, 1}},
      {[&] { material->DisableKeyword("BLUE"); }, kRed},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].first();
    EXPECT_THAT(Seen(Capture(), 0, 0), LooksLike(steps[i].second)) << "after step " << i;
  }
}

// A shader is given its values again only where they may have changed since it drew last: things of one material in
// draw calls of their own cost no more values than one of them does, and a colour set on the material between frames
// shows.
TEST_F(Drawing, ShadersAreGivenOnlyTheValuesThatChanged) {
  Build(kFlatCamera);
  const auto material = MakeShared<Material>("Unlit");
  const Ref<Node> stage = Build(R"(<MeshRenderer name="Box" mesh="Cube"/>)");
  stage->Find("Box")->Get<Renderer>()->SetSharedMaterial(material);
  Capture();
  Capture();
  const int with_one = Global<Graphics>().stats.uniforms_sent;
  EXPECT_GT(with_one, 0);

  const Ref<Node> more = Build(R"(<MeshRenderer name="Ball" mesh="Sphere" position="3 0 0"/>
      <MeshRenderer name="Square" mesh="Quad" position="-3 0 0"/>)");
  for (const char* name : {"Ball", "Square"}) more->Find(name)->Get<Renderer>()->SetSharedMaterial(material);
  const Picture white = Capture();
  EXPECT_EQ(Global<Graphics>().stats.draw_calls, 3);
  EXPECT_EQ(Global<Graphics>().stats.uniforms_sent, with_one);
  for (const int x : {-3, 0, 3}) EXPECT_THAT(Seen(white, x, 0), LooksLike(kWhite)) << x;

  material->SetMainColor(kBlue);
  const Picture blue = Capture();
  for (const int x : {-3, 0, 3}) EXPECT_THAT(Seen(blue, x, 0), LooksLike(kBlue)) << x;
  material->SetMainColor(kRed);
  EXPECT_THAT(Seen(Capture(), 3, 0), LooksLike(kRed));
}

// A program finds where each of a set's values lies once for each shape of the set, and the sets of two draws take
// turns with it: one that comes to have a value, or is given another's values, shows them at once, and the other keeps
// its own.
TEST_F(Drawing, EachMaterialShowsTheValuesItHasNowWhileOthersTakeTurnsWithIt) {
  WriteAsset("Shaders/Probe.shader", R"(<Shader base="Unlit"><Float name="_Red" value="1"/>
      <Fragment>void main() { oColor = vec4(_Red, 0, 0, 1); }</Fragment></Shader>)");
  Build(kFlatCamera);
  const auto left = MakeShared<Material>("Probe"), right = MakeShared<Material>("Probe");
  const Ref<Node> stage = Build(R"(<MeshRenderer name="Left" mesh="Quad" position="-3 0 0"/>
      <MeshRenderer name="Right" mesh="Quad" position="3 0 0"/>)");
  stage->Find("Left")->Get<Renderer>()->SetSharedMaterial(left);
  stage->Find("Right")->Get<Renderer>()->SetSharedMaterial(right);
  const auto expect = [&](float on_the_left, float on_the_right) {
    const Picture picture = Capture();
    EXPECT_THAT(Seen(picture, -3, 0), LooksLike(Color{on_the_left, 0, 0}));
    EXPECT_THAT(Seen(picture, 3, 0), LooksLike(Color{on_the_right, 0, 0}));
  };
  expect(1, 1);
  left->SetFloat("_Red", 0.5f);
  expect(0.5f, 1);
  right->SetFloat("_Red", 0);
  expect(0.5f, 0);
  left->SetFloat("_Red", 0.25f);
  expect(0.25f, 0);
  static_cast<Properties&>(*left) = *right;
  expect(0, 0);
  right->SetFloat("_Red", 0.75f);
  expect(0, 0.75f);
}

// The long box lies off the view's far right corner: it reaches in past the right side where it is too far, and in
// nearer than the far end where it is too far right, and so it lies wholly outside neither.
TEST_F(Drawing, WhatLiesPastACornerOfTheViewCostsNothing) {
  const Ref<Camera> camera = Build(kFlatCamera)->GetInTree<Camera>();
  camera->orthographic = false;
  camera->far_clip = 100;  // the far end reaches 57.7 to each side of the eye at z 80
  Build(R"(<MeshRenderer mesh="Cube" materials="Materials/Unlit"/>
      <MeshRenderer mesh="Cube" position="65 0 87.5" scale="10 1 25" materials="Materials/Unlit"/>)");
  Capture();
  EXPECT_EQ(Global<Graphics>().stats.draw_calls, 1);
  EXPECT_EQ(Global<Graphics>().stats.triangles, 12);
}

// Solid draw calls go from near to far, each as far as the far side of its nearest thing, so that the depth test spares
// the shading of what nearer ones hide. Drawn without it, the last one shows: the long box, whose middle is nearer than
// the first sphere's.
TEST_F(Drawing, SolidDrawCallsGoFromNearToFar) {
  WriteAsset("Shaders/Over.shader", R"(<Shader base="Unlit" depthTest="false"/>)");
  Build(kFlatCamera);
  const Ref<Node> stage = Build(R"(<MeshRenderer name="Long" mesh="Cube" scale="14 6 30" tint="#FF0000"/>
      <MeshRenderer name="Short" mesh="Sphere" scale="2" position="0 0 5" tint="#00FF00"/>
      <MeshRenderer name="Beside" mesh="Sphere" scale="2" position="5 0 10" tint="#0000FF"/>)");
  const Shared<Material> over = MakeShared<Material>("Over");
  for (const std::string_view name : {"Long", "Short", "Beside"})
    stage->Find(name)->Get<MeshRenderer>()->SetSharedMaterial(over);
  const Picture picture = Capture();
  EXPECT_THAT(Seen(picture, 0, 0), LooksLike(kRed));
  EXPECT_THAT(Seen(picture, 5, 0), LooksLike(kRed)) << "after both spheres, which share a draw call";
  EXPECT_EQ(Global<Graphics>().stats.draw_calls, 2);
}

// The parts of one model lie equally far, so they keep their own order: what is worn over a body covers it, whichever
// of their materials came first.
TEST_F(Drawing, TheLaterPartOfAModelCoversAnEarlierOneInThePlaceOfIt) {
  Build(kFlatCamera);
  const Ref<MeshRenderer> model = Build(R"(<MeshRenderer mesh="Cube" scale="4"/>)")->GetInTree<MeshRenderer>();
  MeshData twice = model->mesh->Data();
  const uint32_t count = twice.indices.size();
  twice.indices.insert(twice.indices.end(), twice.indices.begin(), twice.indices.end());
  twice.sub_meshes = {{0, count}, {count, count}};
  model->mesh = MakeShared<Mesh>(std::move(twice));
  const std::array materials = {MakeShared<Material>("Unlit"), MakeShared<Material>("Unlit")};
  for (const int over : {0, 1}) {
    materials[over]->SetMainColor(kGreen);
    materials[1 - over]->SetMainColor(kRed);
    model->SetSharedMaterials({materials[1 - over], materials[over]});
    EXPECT_THAT(Seen(Capture(), 0, 0), LooksLike(kGreen)) << over;
  }
}

TEST_F(Drawing, TheSunCastsShadowsAndFogSwallowsTheDistance) {
  const Ref<Node> stage = Build(R"(
      <Camera position="0 20 0" rotation="90 0 0" orthographic="true" orthographicSize="10" antialias="false"/>
      <Light rotation="45 90 0" color="#FFFFFF" intensity="0.7071"/>
      <Environment skyAmbient="0.25 0.25 0.25" fogColor="#0000FF" fogStart="10" fogEnd="30"/>
      <MeshRenderer mesh="Plane" scale="40"/> <MeshRenderer name="Box" mesh="Cube" scale="2" position="0 5 0"/>)");
  const Color sunny{0.75f, 0.75f, 0.75f}, shady{0.25f, 0.25f, 0.25f};
  const Picture picture = Capture();
  EXPECT_THAT(Seen(picture, 5, 0), LooksLike(shady));
  EXPECT_THAT(Seen(picture, -5, 0), LooksLike(sunny));
  EXPECT_THAT(Seen(picture, 0, 0), LooksLike(sunny));

  stage->Find("Box")->SetPosition({-14, 12, 0});
  EXPECT_THAT(Seen(Capture(), -2, 0), LooksLike(shady)) << "from a caster that is out of view";
  Build(R"(<MeshRenderer mesh="Cube" scale="1 6 1" position="-5 3 5"/>)");  // so that the map reaches higher
  stage->Find("Box")->SetPosition({11.5f, 3, 0});
  Capture();
  const int triangles = Global<Graphics>().stats.triangles;
  stage->Find("Box")->Get<Renderer>()->cast_shadows = false;
  Capture();
  EXPECT_EQ(Global<Graphics>().stats.triangles, triangles) << "a caster whose shadow falls out of view is not drawn";
  Environment::Current().fog = true;
  EXPECT_THAT(Seen(Capture(), -2, 0), LooksLike(Lerp(sunny, kBlue, 0.5f)));
}

// A mesh of flat faces is drawn with the corners that its triangles share as one vertex each, and looks just as it
// does drawn with three vertices to each triangle, lit, shaded and fogged.
TEST_F(Drawing, FlatFacesLookTheSameWithTheirCornersShared) {
  WriteAsset("Shaders/OwnCorners.shader", R"(<Shader base="Lit" flatFaces="false"/>)");
  const Ref<Node> stage = Build(R"(
      <Camera position="0 20 0" rotation="70 20 0" antialias="false" background="#000000"/>
      <Light rotation="50 60 0" color="#FFFFFF"/>
      <Environment skyAmbient="0.3 0.3 0.3" fog="true" fogColor="#0000FF" fogStart="15" fogEnd="40"/>
      <MeshRenderer name="Land"/> <MeshRenderer mesh="Cube" scale="2 4 2" position="1 4 2"/>)");
  const Ref<MeshRenderer> land = stage->Find("Land")->Get<MeshRenderer>();
  land->mesh = FlatLand();
  ASSERT_TRUE(land->mesh->CanShareCorners());
  land->SetSharedMaterial(MakeShared<Material>("Lit"));
  const Picture shared = Capture();
  land->SetSharedMaterial(MakeShared<Material>("OwnCorners"));
  const Picture own = Capture();

  EXPECT_LE(LargestDifference(shared, own), 1);
  std::set<uint32_t> colors;
  for (size_t at = 0; at < own.bytes.size(); at += Picture::kPixelBytes) {
    uint32_t pixel = 0;
    std::memcpy(&pixel, &own.bytes[at], 3);
    colors.insert(pixel);
  }
  EXPECT_GT(colors.size(), 100) << "the land is seen, in many colours";
}

TEST_F(Drawing, OnlyMeshesOfFlatFacesThatKeepStillShareCorners) {
  EXPECT_FALSE(Mesh::Primitive("Sphere")->CanShareCorners()) << "its faces are smooth";
  const Shared<Mesh> land = FlatLand();
  land->Edit().positions[0].y += 1;
  EXPECT_TRUE(land->CanShareCorners()) << "a change before it is first drawn";
  land->Edit().positions[0].y += 1;
  EXPECT_FALSE(land->CanShareCorners()) << "it changes while it is drawn";
  land->Edit();
  EXPECT_FALSE(land->CanShareCorners());
}

// The map keeps what stands still from one frame to the next, so each case first lets the scene settle, then changes
// one thing and looks at the very next frame.
TEST_F(Drawing, AKeptShadowMapFollowsEveryChangeAtOnce) {
  WriteAsset("Shaders/Shifted.shader", R"(<Shader base="Lit"><Float name="_Shift" value="0"/>
      <Vertex>void main() { Vertex vertex = WorldVertex(); vertex.position.x += _Shift; Shade(vertex); }</Vertex>
      </Shader>)");
  const Color shady{0.25f, 0.25f, 0.25f};
  // The ambient light and the sun's, on ground that faces up.
  const auto sunny_under = [](Node& stage) {
    const float light = 0.25f + 0.7071f * -stage.Find("Sun")->Forward().y;
    return Color{light, light, light};
  };
  struct Case {
    std::string_view change;
    std::function<void(Node& stage, MeshRenderer& box)> make;
    std::vector<Vec2> shade;  // where shadows fall afterwards; the rest of the places is in the sun
  };
  const std::vector<Case> cases = {
      {"nothing", [](Node&, MeshRenderer&) {}, {{5, 0}}},
      {"it moved", [](Node&, MeshRenderer& box) { box.GetNode().SetPosition({-5, 5, 0}); }, {{0, 0}}},
      {"its mesh was edited",
       [](Node&, MeshRenderer& box) {
         for (Vec3& corner : box.mesh->Edit().positions) corner.x -= 2.5f;
       },
       {{0, 0}}},
      {"a value of its shader moved it",
       [](Node&, MeshRenderer& box) { box.SharedMaterial()->SetFloat("_Shift", -5); },
       {{0, 0}}},
      {"the sun rose", [](Node& stage, MeshRenderer&) { stage.Find("Sun")->SetEuler({60, 90, 0}); }, {{2.5f, 0}}},
      {"it casts none", [](Node&, MeshRenderer& box) { box.cast_shadows = false; }, {}},
      {"the map is finer", [](Node&, MeshRenderer&) { Global<Graphics>().quality.shadow_map_size = 1024; }, {{5, 0}}},
      {"another one came",
       [this](Node& stage, MeshRenderer&) {
         Build(R"(<MeshRenderer mesh="Cube" scale="2" position="-10 5 0"/>)")->SetParent(stage);
       },
       {{5, 0}, {-5, 0}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.change);
    const Ref<Node> stage = Build(R"(
        <Camera position="0 20 0" rotation="90 0 0" orthographic="true" orthographicSize="10" antialias="false"/>
        <Light name="Sun" rotation="45 90 0" color="#FFFFFF" intensity="0.7071"/>
        <Environment skyAmbient="0.25 0.25 0.25"/>
        <MeshRenderer mesh="Plane" scale="40"/> <MeshRenderer name="Box" mesh="Cube" scale="2" position="0 5 0"/>)");
    const Ref<MeshRenderer> box = stage->Find("Box")->Get<MeshRenderer>();
    box->mesh = MakeShared<Mesh>(MeshData(box->mesh->Data()));
    box->SetSharedMaterial(MakeShared<Material>("Shifted"));
    Global<Graphics>().quality.shadow_map_size = 1536;
    for (int frame = 0; frame < 20; ++frame) Capture();
    const int triangles = Global<Graphics>().stats.triangles;
    Global<Graphics>().quality.shadows = false;
    Capture();
    EXPECT_EQ(Global<Graphics>().stats.triangles, triangles) << "a kept map costs no drawing";
    Global<Graphics>().quality.shadows = true;
    for (int frame = 0; frame < 3; ++frame) Capture();

    each.make(*stage, *box);
    const Picture picture = Capture();
    for (const Vec2 place : {Vec2(5, 0), Vec2(0, 0), Vec2(-5, 0), Vec2(2.5f, 0)}) {
      const bool is_shaded = std::ranges::find(each.shade, place) != each.shade.end();
      EXPECT_THAT(Seen(picture, place.x, place.y), LooksLike(is_shaded ? shady : sunny_under(*stage))) << place.x;
    }
    stage->DestroyNow();
  }
}

// Each frame the moving casters are drawn over a copy of the still ones, which are drawn again only once their set
// changes; one that stops moving joins them a while later.
TEST_F(Drawing, MovingShadowsGoOverKeptOnes) {
  const Ref<Node> stage = Build(R"(
      <Camera position="0 20 0" rotation="90 0 0" orthographic="true" orthographicSize="10" antialias="false"/>
      <Light rotation="45 90 0" color="#FFFFFF" intensity="0.7071"/>
      <Environment skyAmbient="0.25 0.25 0.25"/>
      <MeshRenderer mesh="Plane" scale="40"/> <MeshRenderer mesh="Cube" scale="2" position="0 5 -5"/>
      <MeshRenderer name="Cart" mesh="Cube" scale="2" position="-9 5 5"/>)");
  const Color sunny{0.75f, 0.75f, 0.75f}, shady{0.25f, 0.25f, 0.25f};
  const auto unshadowed_triangles = [&] {
    Global<Graphics>().quality.shadows = false;
    Capture();
    Global<Graphics>().quality.shadows = true;
    return Global<Graphics>().stats.triangles;
  };
  for (int frame = 0; frame < 20; ++frame) Capture();
  const int unshadowed = unshadowed_triangles();
  constexpr int kCubeTriangles = 12;
  for (float x = -6; x <= 3; x += 3) {
    SCOPED_TRACE(x);
    stage->Find("Cart")->SetPosition({x, 5, 5});
    const Picture picture = Capture();
    EXPECT_THAT(Seen(picture, 5, -5), LooksLike(shady));
    EXPECT_THAT(Seen(picture, x + 5, 5), LooksLike(shady));
    EXPECT_THAT(Seen(picture, x + 1.5f, 5), LooksLike(sunny)) << "where it was";
    // The first frame draws the new set of still ones, and those after it only the cart.
    if (x > -6) EXPECT_EQ(Global<Graphics>().stats.triangles, unshadowed + kCubeTriangles);
  }
  for (int frame = 0; frame < 100; ++frame) Capture();
  const int triangles = Global<Graphics>().stats.triangles;
  EXPECT_EQ(triangles, unshadowed_triangles()) << "it is kept with the others";
  EXPECT_THAT(Seen(Capture(), 8, 5), LooksLike(shady));

  // One that comes while the others are kept, as a figure that walks into view, is drawn over them from the first.
  const Ref<Node> walker =
      Build(R"(<MeshRenderer name="Walker" mesh="Cube" scale="2" position="-9 5 0"/>)")->Find("Walker");
  const int walked = unshadowed_triangles();
  for (float x = -9; x <= 0; x += 3) {
    SCOPED_TRACE(x);
    walker->SetPosition({x, 5, 0});
    const Picture picture = Capture();
    EXPECT_THAT(Seen(picture, x + 5, 0), LooksLike(shady));
    EXPECT_THAT(Seen(picture, 8, 5), LooksLike(shady));
    EXPECT_EQ(Global<Graphics>().stats.triangles, walked + kCubeTriangles);
  }
}

TEST_F(Drawing, MaterialsGoBeforeGlobalsAndThoseBeforeDefaults) {
  WriteAsset("Shaders/Probe.shader", R"(<Shader base="Unlit"><Float name="_Red" value="1"/><Keyword name="BLUE"/>
      <Fragment>void main() { oColor = vec4(_Red, 0, 0, 1);
        #ifdef BLUE
        oColor.b = 1.0;
        #endif
      }</Fragment></Shader>)");
  Build(kFlatCamera);
  const auto material = MakeShared<Material>("Probe");
  Build(R"(<MeshRenderer mesh="Quad" scale="4"/>)")->GetInTree<Renderer>()->SetSharedMaterial(material);
  EXPECT_TRUE(material->HasProperty("_Red") && material->HasProperty("_Color") && !material->HasProperty("_Other"));
  EXPECT_THAT(Seen(Capture(), 0, 0), LooksLike(kRed));
  ShaderGlobals().SetFloat("_Red", 0);
  ShaderGlobals().EnableKeyword("BLUE");
  EXPECT_THAT(Seen(Capture(), 0, 0), LooksLike(kBlue));
  material->SetFloat("_Red", 0.5f);
  EXPECT_THAT(Seen(Capture(), 0, 0), LooksLike(Color{0.5f, 0, 1}));
}

TEST_F(Drawing, ScreenEffectsChainAndCamerasDrawIntoTextures) {
  WriteAsset("Shaders/Turn.shader", R"(<Shader base="Screen/Copy">
      <Fragment>void main() { oColor = texture(_MainTex, vUv).brga; }</Fragment></Shader>)");
  WriteAsset("Twice.profile", R"(<Profile><Pass shader="Turn"/><Pass shader="Turn"/></Profile>)");
  const Ref<Camera> camera = Build(kFlatCamera)->GetInTree<Camera>();
  Build(R"(<MeshRenderer mesh="Quad" scale="4" position="0 5 0" materials="Materials/Unlit" tint="#FF0000"/>)");
  const Ref<PostProcessing> effects = camera->GetNode().Add<PostProcessing>();
  effects->profile = Assets::Load<PostProfile>("Twice");
  EXPECT_THAT(Seen(camera->Capture({kSide, kSide}), 0, 5), LooksLike(kBlue));

  effects->SetEnabled(false);
  camera->target = MakeShared<RenderTexture>(Int2(kSide));
  camera->Render();
  const RenderTexture copy({kSide, kSide});
  const Material turn("Turn");
  Blit(camera->target.get(), copy, &turn);
  const std::optional<Picture> saved = DecodePicture(copy.Pixels().ToPng());
  ASSERT_TRUE(saved);
  EXPECT_THAT(Seen(*saved, 0, 5), LooksLike(kGreen));
  EXPECT_THAT(Seen(*saved, 0, -5), LooksLike(kBlack));
}

// A camera that draws depth alone into its target, as the water's does, draws again only when what it sees or where
// it looks from changed; until then its target keeps what it holds, which is the depth of now.
TEST_F(Drawing, ADepthTargetIsDrawnAgainOnlyWhenItsViewChanged) {
  const Ref<Node> stage = Build(R"(<Camera name="Eye" position="0 0 -20" orthographic="true" orthographicSize="10"
      farClip="40" clear="color" shadows="false" antialias="false"/>
      <MeshRenderer name="Wall" mesh="Quad" scale="20" materials="Materials/Unlit"/>)");
  const Ref<Camera> eye = stage->Find("Eye")->Get<Camera>();
  eye->target = MakeShared<RenderTexture>(Int2(kSide), TargetFormat::kDepth);
  const RenderTexture shown({kSide, kSide});
  // The draw calls of a frame, and the depth that the target then holds in its middle.
  const auto draw = [&] {
    Capture();
    const int calls = Global<Graphics>().stats.draw_calls;
    Blit(eye->target.get(), shown);
    return std::pair(calls, shown.Pixels().At(Vec2(kSide / 2)).r);
  };
  const auto [first_calls, first_depth] = draw();
  EXPECT_EQ(first_calls, 1);
  EXPECT_EQ(draw(), std::pair(0, first_depth)) << "nothing changed";

  const Ref<Node> wall = stage->Find("Wall");
  const std::pair<std::string_view, std::function<void()>> changes[] = {
      {"the wall came nearer", [&] { wall->SetPosition({0, 0, -5}); }},
      {"the eye went back", [&] { eye->GetNode().SetPosition({0, 0, -24}); }},
      {"another target", [&] { eye->target = MakeShared<RenderTexture>(Int2(kSide), TargetFormat::kDepth); }},
      {"the wall went", [&] { wall->SetActive(false); }},
  };
  float depth = first_depth;
  for (const auto& [change, make] : changes) {
    make();
    const auto [calls, now] = draw();
    EXPECT_EQ(calls, wall->IsActive()) << change;
    if (change != "another target") EXPECT_NE(now, depth) << change;
    EXPECT_EQ(draw(), std::pair(0, now)) << "then kept, " << change;
    depth = now;
  }
}

TEST_F(Drawing, ChangesToMeshesAndTexturesShow) {
  Build(kFlatCamera);
  const Ref<MeshRenderer> renderer =
      Build(R"(<MeshRenderer scale="8" materials="Materials/Unlit"/>)")->GetInTree<MeshRenderer>();
  renderer->mesh = MakeShared<Mesh>(Mesh::Primitive("Quad")->Data());
  const auto texture = MakeShared<Texture>(Picture::Filled({2, 2}, kRed), Sampling{.smooth = false});
  renderer->OwnMaterial()->SetMainTexture(texture);
  EXPECT_THAT(Seen(Capture(), 2, 2), LooksLike(kRed));

  texture->SetPixels(Picture::Filled({1, 1}, kGreen), {1, 1});
  for (Vec3& position : renderer->mesh->Edit().positions) position.x += 0.5f;
  const Picture picture = Capture();
  EXPECT_THAT(Seen(picture, 6, 2), LooksLike(kGreen));
  EXPECT_THAT(Seen(picture, 6, -2), LooksLike(kRed));
  EXPECT_THAT(Seen(picture, -2, 0), LooksLike(kBlack));
}

TEST_F(Drawing, LinesKeepTheirWidthRoundCorners) {
  Build(kFlatCamera);
  Build(R"(<LineRenderer points="-5 -5 0; 5 -5 0; 5 5 0" width="2" loop="true"/>)");
  const Picture picture = Capture();
  EXPECT_THAT(Seen(picture, 5.8f, -5.8f), LooksLike(kWhite));
  EXPECT_THAT(Seen(picture, 0, 0), LooksLike(kWhite));
  EXPECT_THAT(Seen(picture, 2.5f, -2.5f), LooksLike(kBlack));
  EXPECT_THAT(Seen(picture, 6.3f, -5), LooksLike(kBlack));
}

TEST_F(Drawing, ASpriteHasItsOwnSizeAndIsUpright) {
  WriteAsset("Flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40">
      <rect width="80" height="20" fill="#FF0000"/><rect y="20" width="40" height="20" fill="#00FF00"/></svg>)");
  Build(kFlatCamera);
  Build(R"(<SpriteRenderer sprite="Flag" pixelsPerUnit="10"/>)");
  const Picture picture = Capture();
  EXPECT_THAT(Seen(picture, 3.5f, 1), LooksLike(kRed));
  EXPECT_THAT(Seen(picture, -2, -1), LooksLike(kGreen));
  EXPECT_THAT(Seen(picture, 2, -1), LooksLike(kBlack));
  EXPECT_THAT(Seen(picture, 4.5f, 1), LooksLike(kBlack));
}

TEST_F(Drawing, DetailFollowsTheHeightOnScreen) {
  const Ref<Camera> camera = Build(kFlatCamera)->GetInTree<Camera>();
  Build(R"(<DetailGroup high="High" low="Low" switchHeight="0.15" cullHeight="0.05">
      <MeshRenderer name="High" mesh="Cube" scale="4" materials="Materials/Unlit" tint="#00FF00"/>
      <MeshRenderer name="Low" mesh="Cube" scale="5" materials="Materials/Unlit" tint="#FF0000"/></DetailGroup>)");
  for (const auto& [size, color] : {std::pair(10.f, kGreen), {20.f, kRed}, {50.f, kBlack}}) {
    camera->orthographic_size = size;
    EXPECT_THAT(Seen(Capture(), 0, 0), LooksLike(color)) << size;
  }
}

// A group is measured once for each camera in a frame, and again where the group or the camera has moved since.
TEST_F(Drawing, DetailMeasuredTwiceInAFrameFollowsWhatMovedBetween) {
  const Ref<Camera> camera = Build(R"(<Camera position="0 0 -20" fieldOfView="60"/>)")->GetInTree<Camera>();
  const Ref<Node> stage = Build(R"(<DetailGroup name="Levels" high="High" low="Low" switchHeight="0.15">
      <MeshRenderer name="High" mesh="Cube" scale="4"/><MeshRenderer name="Low" mesh="Cube" scale="4"/></DetailGroup>)");
  const Ref<Node> group = stage->Find("Levels");
  const auto hidden = [&] {
    DetailGroup::Choice choice;
    group->Get<DetailGroup>()->Choose(*camera, choice);
    return choice.hidden.size() == 1 ? choice.hidden[0]->GetNode().Name() : "";
  };
  // The cube is 0.17 of the view high at 20 away, 0.087 at 40 and 0.23 at 15.
  EXPECT_EQ(hidden(), "Low");
  group->SetPosition({0, 0, 20});
  EXPECT_EQ(hidden(), "High");
  camera->GetNode().SetPosition({0, 0, 5});
  EXPECT_EQ(hidden(), "Low");
  camera->field_of_view = 120;
  EXPECT_EQ(hidden(), "High");
}

// A crowd seen from afar is drawn at its least level of detail; at the far level, the least level casts the shadow,
// and the far one none.
TEST_F(Drawing, TheLeastDetailIsDrawnFromAfarAndCastsTheShadowsOfTheFarLevel) {
  const Ref<Node> stage = Build(R"(
      <Camera position="0 20 0" rotation="90 0 0" orthographic="true" orthographicSize="10" antialias="false"/>
      <Light rotation="45 90 0" color="#FFFFFF" intensity="0.7071"/>
      <Environment skyAmbient="0.25 0.25 0.25"/>
      <MeshRenderer mesh="Plane" scale="40"/>
      <DetailGroup name="Levels" high="High" low="Low" least="Least">
        <MeshRenderer name="High" mesh="Cube" scale="2" position="0 5 0" tint="#00FF00"/>
        <MeshRenderer name="Low" mesh="Cube" scale="2" position="0 5 0" tint="#FF0000"/>
        <MeshRenderer name="Least" mesh="Cube" scale="2" position="-9 5 0" tint="#0000FF"/></DetailGroup>)");
  const Ref<DetailGroup> levels = stage->Find("Levels")->Get<DetailGroup>();
  const Color sunny{0.75f, 0.75f, 0.75f}, shady{0.25f, 0.25f, 0.25f};
  // The cube is a tenth of the view high; the shadows of the high and low cubes fall at x 5, the least one's at -4.
  struct Case {
    const char* level;
    float switch_height, least_height;
    Color top, shadow_of_high, shadow_of_least;
  };
  for (const Case& each : {Case{"high", 0.05f, 0.01f, kGreen, shady, sunny},
                           {"low", 0.2f, 0.05f, kRed, sunny, shady},
                           {"least", 0.2f, 0.15f, kBlack, sunny, shady}}) {
    SCOPED_TRACE(each.level);
    levels->switch_height = each.switch_height;
    levels->least_height = each.least_height;
    const Picture picture = Capture();
    EXPECT_THAT(Seen(picture, 5, 0), LooksLike(each.shadow_of_high));
    EXPECT_THAT(Seen(picture, -4, 0), LooksLike(each.shadow_of_least));
    const Color top = Seen(picture, 0, 0);
    if (each.top == kBlack) {
      EXPECT_THAT(top, LooksLike(sunny)) << "nothing stands there";
      EXPECT_GT(Seen(picture, -9, 0).b, 2 * Seen(picture, -9, 0).r) << "the least one is drawn";
    } else {
      EXPECT_GT(each.top == kGreen ? top.g : top.r, 2 * top.b);
      EXPECT_LT(Seen(picture, -9, 0).b, 2 * Seen(picture, -9, 0).r) << "the least one is not drawn";
    }
  }
}

TEST_F(Drawing, EachFaultIsOneErrorAndTheRestIsDrawn) {
  WriteAsset("Shaders/Typo.shader",
             "<Shader base=\"Unlit\">\n<Fragment>\nvoid main() { oColor = nonsense; }</Fragment></Shader>");
  WriteAsset("Materials/Lost.material", R"(<Material shader="Nowhere"/>)");
  EXPECT_FALSE(Assets::Load<Material>("Materials/Lost"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));

  Build(kFlatCamera);
  const auto renderers = Build(R"(<MeshRenderer mesh="Cube"/> <MeshRenderer mesh="Cube"/> <MeshRenderer/>
      <MeshRenderer mesh="Quad" position="5 0 0" materials="Materials/Unlit"/>)")
                             ->GetAllInTree<MeshRenderer>();
  renderers[0]->SetSharedMaterial(MakeShared<Material>("Missing"));
  renderers[1]->SetSharedMaterial(MakeShared<Material>("Typo"));
  renderers[2]->mesh = MakeShared<Mesh>(MeshData{.positions = {kUp, kRight}, .indices = {0, 1, 2}});
  Capture();
  EXPECT_THAT(Seen(Capture(), 5, 0), LooksLike(kWhite));
  EXPECT_THAT(log.TakeErrors(),
              testing::UnorderedElementsAre(HasSubstr("Missing"), AllOf(HasSubstr("Typo"), HasSubstr(":3(")),
                                            HasSubstr("names no vertex")));
}

// The pixels of a picture that are neither black nor white, as only smoothing leaves them round a white shape on black.
int BlendedPixels(const Picture& picture) {
  int count = 0;
  for (size_t at = 0; at < picture.bytes.size(); at += Picture::kPixelBytes)
    count += std::clamp<int>(picture.bytes[at], 24, 231) == picture.bytes[at];
  return count;
}

// A renderer that draws on the processor, as its name says, draws the cheaper forms of the passes that the level
// allows: the shadow map of their size, and the quick filter, which smooths a slanted edge about as much as the full
// one and leaves the flat parts as they are.
TEST_F(Drawing, ASoftwareRendererDrawsTheCheaperPassesThatTheLevelAllows) {
  Capture();  // the display names the renderer when it opens
  for (const auto& [name, is_software] : {std::pair{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                                          {"SwiftShader Device (Subzero)", true},
                                          {"softpipe", true},
                                          {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                                          {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false}}) {
    Global<Device>().graphics = name;
    EXPECT_EQ(Global<Device>().IsSoftwareRenderer(), is_software) << name;
  }
  Graphics& graphics = Global<Graphics>();
  graphics.quality.on_software = CheaperPasses{.shadow_map_size = 512, .quick_antialias = true};
  EXPECT_EQ(graphics.DrawnQuality().shadow_map_size, 1536) << "on a graphics card";
  Global<Device>().graphics = "llvmpipe (LLVM 15.0.6, 256 bits)";
  EXPECT_EQ(graphics.DrawnQuality().shadow_map_size, 512);
  EXPECT_TRUE(graphics.DrawnQuality().quick_antialias);

  const Ref<Camera> camera = Build(R"(<Camera position="0 0 -20" orthographic="true" orthographicSize="10"
      clear="color" background="#000000"/>)")
                                 ->GetInTree<Camera>();
  Build(R"(<MeshRenderer mesh="Quad" scale="10" rotation="0 0 20" materials="Materials/Unlit"/>)");
  const Picture quick = Capture();
  graphics.quality.on_software.reset();
  const Picture full = Capture();
  camera->antialias = false;
  const Picture sharp = Capture();

  EXPECT_EQ(BlendedPixels(sharp), 0);
  EXPECT_GT(BlendedPixels(full), 40);
  EXPECT_GT(BlendedPixels(quick), BlendedPixels(full) / 2);
  for (const Vec2 flat : {Vec2(0, 0), Vec2(2, -2), Vec2(-9, 9), Vec2(9, -9)}) {
    EXPECT_THAT(Seen(quick, flat.x, flat.y), LooksLike(Seen(sharp, flat.x, flat.y))) << flat.x << " " << flat.y;
  }
}

TEST_F(Drawing, EveryShaderOfTheContentCompiles) {
  Build(kFlatCamera);
  Build(R"(<Light/>)");
  for (const std::string& path : Assets::List("Shaders", ".shader")) {
    Build(R"(<MeshRenderer mesh="Cube"/>)")
        ->GetInTree<Renderer>()
        ->SetSharedMaterial(MakeShared<Material>(Assets::Load<Shader>(path)));
  }
  Capture();
  EXPECT_GT(Global<Graphics>().stats.draw_calls, 10);
}

}  // namespace
}  // namespace test
