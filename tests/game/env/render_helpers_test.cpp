/*
 * Checks small helpers that change state belonging to something else: the materials of a figure, a
 * camera's settings or the values that shaders share. A test adds the helper to a node, sets its
 * fields, runs Step and reads that state back. Fields such as the alpha or the range of the fog
 * take effect in the next Step, while ending a fade or disabling the fog works at once. Several
 * tests also check that the helper puts back what it found.
 */
#include "engine/render/camera/camera.h"
#include "engine/render/properties.h"
#include "engine/render/texture.h"
#include "game/avatar/avatar_fixture.h"
#include "game/env/render/cam_depth_manager.h"
#include "game/env/render/camera_extend.h"
#include "game/env/render/height_fog_control.h"
#include "game/env/render/shader_alpha_controller.h"

namespace test {
namespace {

using namespace game;

class RenderHelpers : public AvatarTest {
 protected:
  // Builds another camera with the same tag on each call, so a test that calls it twice has two of
  // them.
  Ref<Camera> MainCamera() { return Build(R"(<Camera tag="MainCamera" position="0 1 -5"/>)")->GetInTree<Camera>(); }
};

TEST_F(RenderHelpers, AFigureFadesAndComesBackAsItWas) {
  const Ref<AvatarScene> person = Person();
  Wear(*person, {kKnightCoat});
  const Ref<SkinnedMeshRenderer> body = Merged(*person);
  // Set away from the usual value before the fade, so that restoring a fixed default instead of
  // the renderer's own setting would be noticed.
  body->receive_shadows = false;
  const Renderer::Materials before = body->OwnMaterials();
  ASSERT_FALSE(before.empty());
  const Ref<ShaderAlphaController> fade = person->GetNode().Add<ShaderAlphaController>();

  fade->OpenAlpha(true);
  fade->OpenShadow(false);
  Step();
  for (const Shared<Material>& material : body->OwnMaterials()) {
    EXPECT_TRUE(material->IsKeywordEnabled("TRANSPARENCY_ON"));
    EXPECT_EQ(material->GetFloat("_Transparency"), 1) << "the first alpha is pushed, even at 1";
  }
  EXPECT_FALSE(body->cast_shadows);
  fade->alpha = 0.25f;
  Step();
  for (const Shared<Material>& material : body->OwnMaterials()) EXPECT_EQ(material->GetFloat("_Transparency"), 0.25f);

  fade->OpenAlpha(false);
  fade->OpenShadow(true);
  // Compared without a Step in between: closing has to put the original materials back by itself,
  // not in the next frame.
  EXPECT_EQ(body->OwnMaterials(), before);
  for (const Shared<Material>& material : body->OwnMaterials())
    EXPECT_FALSE(material->IsKeywordEnabled("TRANSPARENCY_ON"));
  EXPECT_TRUE(body->cast_shadows);
  EXPECT_FALSE(body->receive_shadows) << "each renderer gets its own settings back";
}

TEST_F(RenderHelpers, AMaterialThatCannotFadeIsSwappedForTheFadingOneInItsColours) {
  const Ref<Node> figure = Build(R"(<SkinnedMeshRenderer mesh="Cube" materials="Materials/Unlit"/>)");
  const Ref<SkinnedMeshRenderer> renderer = figure->GetInTree<SkinnedMeshRenderer>();
  renderer->OwnMaterial()->SetMainColor(colors::kRed);
  const Shared<Material> own = renderer->OwnMaterial();
  const Ref<ShaderAlphaController> fade = figure->Add<ShaderAlphaController>();

  // The unlit material has no _Transparency to set, so a stand-by material that has one takes its
  // place and copies its main colour. The original is kept aside and returns when the fade is
  // closed.
  fade->OpenAlpha(true);
  const Shared<Material> fading = renderer->OwnMaterial();
  EXPECT_NE(fading, own);
  EXPECT_TRUE(fading->HasProperty("_Transparency"));
  EXPECT_EQ(fading->MainColor(), colors::kRed);
  fade->OpenAlpha(false);
  EXPECT_EQ(renderer->OwnMaterial(), own);

  // A node without renderers must get through the same calls without harm.
  const Ref<ShaderAlphaController> nothing_to_fade = Build("<Node/>")->Add<ShaderAlphaController>();
  nothing_to_fade->OpenAlpha(true);
  nothing_to_fade->OpenShadow(false);
  nothing_to_fade->alpha = 0;
  Step();
}

TEST_F(RenderHelpers, HeightFogReachesTheShadersWhileItIsOn) {
  struct Case {
    float start, range;
    bool near;
    Vec4 info, info2;
  };
  const Ref<Node> holder = Build("<Node/>");
  // The first number of FogInfo is the start and the third is one over the range: 1 / 5000 =
  // 0.0002. Both start and range are held to at least 0.0001, so a range of zero or below gives
  // 10000 and not a division by zero or a negative slope. The last number of FogInfo2 is
  // ShowFogInStartDistance as 1 or 0.
  for (const Case& each : {Case{30, 5000, true, {30, 0.01f, 0.0002f, 0.85f}, {1, 5, 1, 1}},
                           Case{0, 0, false, {0.0001f, 0.01f, 10000, 0.85f}, {1, 5, 1, 0}},
                           Case{-3, -0.00001f, true, {0.0001f, 0.01f, 10000, 0.85f}, {1, 5, 1, 1}}}) {
    const Ref<HeightFogControl> fog = holder->Add<HeightFogControl>();
    fog->FogStart = each.start;
    fog->FogHeightRange = each.range;
    fog->ShowFogInStartDistance = each.near;
    Step();
    EXPECT_TRUE(ShaderGlobals().IsKeywordEnabled("HEIGHT_FOG_ON"));
    for (int i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(ShaderGlobals().GetVector("FogInfo")[i], each.info[i]) << each.start << " " << i;
      EXPECT_FLOAT_EQ(ShaderGlobals().GetVector("FogInfo2")[i], each.info2[i]) << each.start << " " << i;
    }
    EXPECT_EQ(ShaderGlobals().GetVector("FogColor3"), fog->FogColor3.ToVec4());
    fog->SetEnabled(false);
    EXPECT_FALSE(ShaderGlobals().IsKeywordEnabled("HEIGHT_FOG_ON"));
    fog->DestroyNow();
  }
}

TEST_F(RenderHelpers, CullingMasksCloseAndOpenLayersByNumber) {
  const Ref<Camera> camera = MainCamera();
  const LayerMask all = camera->culling_mask;
  // Layer numbers count modulo 32, the number of layers in a mask, so 32 + kUiLayer closes
  // kUiLayer.
  CameraExtend::CloseCullingMask(camera.get(), std::vector{kAvatarLayer, 32 + kUiLayer});
  EXPECT_FALSE(camera->culling_mask.Has(kAvatarLayer));
  EXPECT_FALSE(camera->culling_mask.Has(kUiLayer)) << "a layer past the last wraps round";
  EXPECT_TRUE(camera->culling_mask.Has(kDefaultLayer));
  // An empty list closes nothing, and a missing camera is passed over.
  CameraExtend::CloseCullingMask(camera.get(), {});
  CameraExtend::OpenCullingMask(nullptr, std::vector{1});
  CameraExtend::OpenCullingMask(camera.get(), std::vector{kAvatarLayer, kUiLayer});
  EXPECT_EQ(camera->culling_mask, all);
  CameraExtend::ColseAllCullingMask(camera.get());
  EXPECT_EQ(camera->culling_mask, LayerMask{0});
}

TEST_F(RenderHelpers, LayerDistancesNeedOneForEachLayerAndLeaveTheFirstEightUncut) {
  // One short of the 32 layers and one too many. Either is reported once, and the camera's own
  // list stays empty instead of being filled in part.
  for (const size_t count : {31, 33}) {
    const Ref<Camera> camera = MainCamera();
    camera->GetNode().Add<CameraLayerDistanceSetting>()->layoutDistance.assign(count, 50.f);
    Step();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("must be 32")));
    EXPECT_TRUE(camera->layer_cull_distances.empty());
  }
  const Ref<Camera> camera = MainCamera();
  camera->GetNode().Add<CameraLayerDistanceSetting>()->layoutDistance.assign(32, 50.f);
  Step();
  ASSERT_EQ(camera->layer_cull_distances.size(), 32);
  // Layers 0 to 7 get 0, which sets no limit, although 50 was given for them; layer 8 is the first
  // to keep its distance.
  EXPECT_EQ(camera->layer_cull_distances[7], 0);
  EXPECT_EQ(camera->layer_cull_distances[8], 50);
}

TEST_F(RenderHelpers, AFollowingCameraKeepsItsOffsetRigidlyOrGlidesAfterItsTarget) {
  const Ref<Node> target = Build("");
  target->SetPosition({1, 0, 0});
  for (const float damping : {0.f, 5.f}) {
    const Ref<Node> eye = Build(R"(<Camera position="1 2 -4" rotation="0 30 0"/>)")->GetInTree<Camera>()->GetNode();
    const Quat turned = eye->Rotation();
    const Ref<FollowCamera> follow = eye->Add<FollowCamera>();
    follow->target = target;
    follow->damping = damping;
    // The offset is settled here, from where the two stand: 1, 2, -4 less 1, 0, 0 is 0, 2, -4.
    // With the target at 3, 0, 0 the rigid camera must then be at 3, 2, -4.
    Step();
    target->SetPosition({3, 0, 0});
    Step();
    if (damping == 0) {
      EXPECT_EQ(eye->Position(), Vec3(3, 2, -4));
      EXPECT_EQ(eye->Rotation(), turned);
    } else {
      // After one step the camera has to be under way between 1 and 3, neither still at its start
      // nor already there.
      EXPECT_GT(eye->Position().x, 1.1f);
      EXPECT_LT(eye->Position().x, 2.9f);
      StepSeconds(3);
      EXPECT_NEAR(eye->Position().x, 3, 0.01f);
    }
    // Puts the target back, so the second round takes the same offset as the first.
    target->SetPosition({1, 0, 0});
    follow->DestroyNow();
  }
}

TEST_F(RenderHelpers, ThePictureComesUpOutOfTheDarkInAboutASecond) {
  const Ref<Camera> camera = MainCamera();
  const Ref<CameraInOutEffect> effect = camera->GetNode().Add<CameraInOutEffect>();
  int frames = 0;
  // The limit of 100 turns an effect that does not end into a failed check instead of an endless
  // loop.
  while (effect->IsEnabled() && frames < 100) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 34, 2);
  // Enabling does not start the effect over: its progress is kept, so it ends again within one
  // step.
  effect->SetEnabled(true);
  Step();
  EXPECT_FALSE(effect->IsEnabled());
}

TEST_F(RenderHelpers, TheWaterSeesTheDepthOfOneCameraBelowTheMainOne) {
  CamDepthManager& manager = CamDepthManager::S();
  manager.Init(nullptr, /*reset_agent=*/false);
  // With neither a water agent nor a main camera there is nothing to publish, and the tick must
  // cope with that.
  manager.Tick();
  EXPECT_FALSE(ShaderGlobals().GetTexture("_CameraDepthTexture"));

  const Ref<Camera> main = MainCamera();
  const auto water = MakeShared<CamDepthWaterAgent>();
  manager.Init(water, /*reset_agent=*/true);
  manager.Init(water, /*reset_agent=*/true);
  Step();
  // The list holds the main camera first and then the depth camera, its child. Had the second Init
  // left the earlier one in place, there would be three.
  const std::vector<Ref<Camera>> depth_cameras = main->GetNode().GetAllInTree<Camera>();
  ASSERT_EQ(depth_cameras.size(), 2) << "a second start replaces the depth camera";
  const Ref<Camera> depth = depth_cameras[1];
  EXPECT_EQ(depth->GetNode().Name(), "DepthCam");
  EXPECT_EQ(depth->GetNode().Position(), main->GetNode().Position());
  EXPECT_EQ(depth->culling_mask, LayerMask::Of({"RenderDepth"}));
  ASSERT_TRUE(depth->target);
  EXPECT_EQ(depth->target->Format(), TargetFormat::kDepth);
  // Hands the depth camera's target to the shaders under the name that the water reads.
  manager.Tick();
  EXPECT_EQ(ShaderGlobals().GetTexture("_CameraDepthTexture"), depth->target);

  const Ref<Camera> other = MainCamera();
  water->SetCamera(other);
  EXPECT_EQ(depth->GetNode().Parent().get(), &main->GetNode()) << "a new camera is only remembered";
}

}  // namespace
}  // namespace test
