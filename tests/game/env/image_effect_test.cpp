/*
 * Drives the camera's image effects by sending named events that carry a kind and a setting, then
 * reads back the effect components and the pixels of captured pictures. Send posts to the one
 * shared EventSystem, a live ImageEffectControl answers for the kind it is given, and the matching
 * effect on its node goes on or off. The early tests use a flat stage of black and white, where
 * the expected brightness can be worked out by hand. The later ones load village scenes and
 * compare pictures taken with and without an effect.
 */
#include "engine/assets/assets.h"
#include "engine/base/records/xml.h"
#include "engine/render/camera/camera.h"
#include "engine/render/properties.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/env/render/image_effect/image_effect_control.h"
#include "game/env/render/screen_ripple.h"
#include "support/engine/stage.h"
#include "support/engine/stroller.h"

namespace test {
namespace {

using namespace game;
using namespace game::image_effect;

REGISTER_COMPONENT(Stroller);  // for the villagers of the village

float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }

// A white square on black before the flat camera, with an effect control on the camera.
class ImageEffects : public StageTest {
 protected:
  // The square is moved between x -5 and x 5, places far enough apart that it does not cover both,
  // so what still shows at the old place comes from an earlier picture.
  ImageEffects() {
    stage = Build(fmt::format(R"({}<MeshRenderer name="Mover" mesh="Quad" materials="Materials/Unlit" scale="4"
        position="-5 0 0"/>)",
                              kFlatCamera));
    eye = stage->Find("Eye");
    control = eye->Add<ImageEffectControl>();
    mover = stage->Find("Mover");
  }

  // Posts to the shared EventSystem, so the event reaches the other live controls as well as the
  // one of this fixture. Closing needs the kind alone, which is why the setting may be left out.
  static void Send(std::string_view name, GFXType kind, Shared<EffectSetting> config = {}) {
    EventSystem::Instance().Send(std::string(name), {.gfxType = kind, .config = std::move(config)});
  }

  Ref<Node> stage, eye, mover;
  Ref<ImageEffectControl> control;
};

TEST_F(ImageEffects, OpenEffectWithMotionBlurLeavesATrailAndCloseEffectEndsIt) {
  EXPECT_FALSE(control->motionBlur->IsEnabled());
  EXPECT_EQ(Brightness(Seen(Capture(), -5, 0)), 1);

  Send("OpenEffect", GFXType::MOTIONBLUR, MakeShared<MotionBlurSetting>());
  EXPECT_TRUE(control->motionBlur->IsEnabled());
  // Fills the accumulated picture with the square at its old place. After that a picture keeps 0.8
  // of the accumulated one and takes 0.2 of the new one, so the old place goes from 1 to 0.8 and
  // then to 0.8 * 0.8 = 0.64.
  Capture();
  mover->SetPosition({5, 0, 0});
  Picture moved = Capture();
  EXPECT_NEAR(Seen(moved, -5, 0).r, 0.8f, 0.03f);  // where it was, fading
  EXPECT_NEAR(Seen(moved, 5, 0).r, 0.2f, 0.03f);   // where it is, coming up
  moved = Capture();
  EXPECT_NEAR(Seen(moved, -5, 0).r, 0.64f, 0.03f);

  // A second effect is opened first, to show that closing one kind leaves the other running.
  Send("OpenEffect", GFXType::BLUR, MakeShared<BlurSetting>());
  Send("CloseEffect", GFXType::MOTIONBLUR);
  EXPECT_FALSE(control->motionBlur->IsEnabled());
  EXPECT_TRUE(control->blur->IsEnabled());
  Send("CloseEffect", GFXType::BLUR);
  const Picture still = Capture();
  EXPECT_EQ(Seen(still, -5, 0).r, 0);
  EXPECT_EQ(Seen(still, 5, 0).r, 1);
}

TEST_F(ImageEffects, MotionBlurHoldsItsAmountBelowTheTopAndRestartsWithTheScreensSize) {
  const auto setting = MakeShared<MotionBlurSetting>();
  // An amount of 1 would give the current picture no weight, and the screen would stay on the old
  // one. The lowered amount is written back into the setting, so the setting itself is read below.
  setting->blurAmount = 1;
  control->motionBlurSetting = setting;
  Send("OpenEffect", GFXType::MOTIONBLUR, MakeShared<BloomSetting>());  // another kind: the control's own
  Capture();
  EXPECT_EQ(setting->blurAmount, MotionBlurCommon::kMostBlur);
  EXPECT_NEAR(control->motionBlur->material->GetFloat("_AccumOrig"), 0.08f, 1e-6);

  mover->SetPosition({5, 0, 0});
  // The accumulated picture has the size of the screen, so a new size needs a new one, and what
  // was gathered in the old one is dropped.
  Screen::SetSize({100, 100});
  const Picture restarted = Capture();
  EXPECT_EQ(control->motionBlur->accumTexture->Size(), Int2(100, 100));
  // The pixel lies inside the square at its new place. A share of the old accumulated picture,
  // which was black there, would bring it below 1.
  EXPECT_EQ(restarted.At(Vec2(75, 50)).r, 1);  // from the current picture alone
}

TEST_F(ImageEffects, TheDepthOfFieldsCurvesCountOutsideTheSimpleModeAndItsExtrudeBeforeTheFocus) {
  auto setting = MakeShared<DOFSetting>();
  setting->focalZStartCurve = 2;
  setting->focalZEndCurve = 3;
  setting->foregroundBlurExtrude = 1.5f;
  // A fresh setting is in the simple mode and does not blur the foreground, so the 2, 3 and 1.5
  // given above all come out as 1. Once both choices are changed below, the same numbers get
  // through.
  control->settingDOF(setting);
  EXPECT_EQ(control->dof->near_curve, 1);
  EXPECT_EQ(control->dof->far_curve, 1) << "the simple mode grows the blur evenly";
  EXPECT_EQ(control->dof->foreground_extrude, 1) << "nothing before the focus is blurred";

  setting->simpleTweakMode = false;
  setting->quality = Dof34QualitySetting::BackgroundAndForeground;
  control->settingDOF(setting);
  EXPECT_EQ(control->dof->near_curve, 2);
  EXPECT_EQ(control->dof->far_curve, 3);
  EXPECT_TRUE(control->dof->foreground);
  EXPECT_EQ(control->dof->foreground_extrude, 1.5f);
}

TEST_F(ImageEffects, EveryControlHearsTheEventsUntilItIsDestroyed) {
  // Stands on a stage of its own, so the two controls have nothing in common but the event system.
  const Ref<ImageEffectControl> second = Build(kFlatCamera)->Find("Eye")->Add<ImageEffectControl>();
  Send("OpenEffect", GFXType::BLOOM, MakeShared<BloomSetting>());
  EXPECT_TRUE(control->bloom->IsEnabled() && second->bloom->IsEnabled());
  // The motion blur test also sends a setting of the wrong kind, but there the control was first
  // given one of its own to use instead.
  Send("OpenEffect", GFXType::DOF, MakeShared<BlurSetting>());  // of another kind: nothing
  EXPECT_FALSE(control->dof->IsEnabled());

  // Destroying the node has to take the callbacks of its control out of the event system, or the
  // next event would call into a dead object. The one CloseEffect callback left belongs to the
  // first control.
  second->GetNode().DestroyNow();
  Send("CloseEffect", GFXType::BLOOM);
  EXPECT_FALSE(control->bloom->IsEnabled());
  EXPECT_EQ(EventSystem::Instance().notifacation.at("CloseEffect").size(), 1u);

  // Removes the control together with the effects on its node, though the node itself stays. With
  // the last callback gone, the event's name disappears from the map too.
  control->DestroyMy();
  EXPECT_FALSE(control);
  EXPECT_FALSE(eye->Get<MotionBlurCommon>() || eye->Get<LightningFlash>() || eye->Get<engine::BloomEffect>());
  EXPECT_FALSE(EventSystem::Instance().notifacation.contains("OpenEffect"));
}

TEST_F(ImageEffects, AControlTakesTheEffectsAnotherStartsWithButNotItsChoices) {
  Send("OpenEffect", GFXType::BLUR, MakeShared<BlurSetting>());
  // Belongs to no node and serves as a bundle of choices and settings for RuntimeConfig to read.
  ImageEffectControl other;
  other.StartUseBloom = other.StartUseMotionBlur = true;
  other.bloomSettings = MakeShared<BloomSetting>();
  other.bloomSettings->threshold = 0.4f;
  other.motionBlurSetting = MakeShared<MotionBlurSetting>();
  // The blur opened above ends here, because the other control does not start with it. The
  // settings are shared and not copied, so a later change to one of them is seen by both controls.
  control->RuntimeConfig(other);
  EXPECT_TRUE(control->bloom->IsEnabled() && control->motionBlur->IsEnabled());
  EXPECT_EQ(control->bloomSettings, other.bloomSettings);
  EXPECT_EQ(control->bloom->threshold, 0.4f);
  EXPECT_EQ(control->motionBlur->setting, other.motionBlurSetting);
  EXPECT_FALSE(control->blur->IsEnabled() || control->dof->IsEnabled() || control->flash->IsEnabled());
  EXPECT_FALSE(control->StartUseBloom);
}

TEST_F(ImageEffects, ACallbackAddedDuringASendIsCalledInIt) {
  EventSystem events;
  std::vector<std::string> heard;
  // The owner and the operation number together name a callback, and RemoveEvent below needs the
  // same pair. The address of the vector merely serves as an owner.
  events.AddEvent("Go", {.owner = &heard, .operation = 1, .call = [&](const EventData&) {
                           heard.push_back("first");
                           if (heard.size() == 1) {
                             // The list grows while Send is still going through it, so Send must
                             // not rely on the length it had at the start. The check on the size
                             // keeps a second call from adding the callback again.
                             events.AddEvent("Go", {&heard, 2, [&](const EventData&) { heard.push_back("late"); }});
                           }
                         }});
  events.Send("Go", {});
  EXPECT_THAT(heard, testing::ElementsAre("first", "late"));
  events.RemoveEvent("Go", &heard, 1);
  events.RemoveEvent("Go", &heard, 2);
  EXPECT_TRUE(events.notifacation.empty());
}

TEST_F(ImageEffects, AProxySendsItsSettingsByKindAndReportsAnIndexItLacks) {
  const Ref<EventProxy> proxy = eye->Add<EventProxy>();
  EXPECT_FALSE(proxy->IsEnabled());
  proxy->configs = {MakeShared<DOFSetting>(), MakeShared<MotionBlurSetting>()};
  // The message brings its argument as text, and the index picks a setting from configs. The kind
  // of the event follows from that setting, so the caller does not name it. All this works
  // although the proxy is disabled.
  proxy->OnMessage("SendOpenEvent", "1");
  EXPECT_TRUE(control->motionBlur->IsEnabled());
  proxy->SendOpenEvent(0);
  EXPECT_TRUE(control->dof->IsEnabled());
  proxy->SendCloseEvent(1);
  EXPECT_FALSE(control->motionBlur->IsEnabled());
  // With two settings the valid indices are 0 and 1. Both calls here fall outside and leave one
  // error each.
  proxy->SendOpenEvent(2);
  proxy->SendCloseEvent(-1);
  EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(ImageEffects, TheLightningFlashFiresAPulseForEachKeyOfItsCurveInTurn) {
  const auto setting = MakeShared<LigthFlashSetting>();
  // The times of the keys are fractions of the flash's five seconds: 0.1 gives a pulse at 0.5
  // seconds and 0.5 gives one at 2.5. The key at 0 starts none, so three keys make two pulses.
  setting->effectRate = {{0, 1}, {0.1f, 1}, {0.5f, 1}};
  setting->colorGradient = {{0, Color{1, 1, 1, 0}}, {0.5f, Color{0.8f, 0.9f, 1, 1}}, {1, Color{1, 1, 1, 0}}};
  Send("OpenEffect", GFXType::LIGHTFLASH, setting);
  LightningFlash& flash = *control->flash;
  flash.Trigger();
  std::vector<float> pulses;  // the seconds into the flash at which each pulse starts, and how long it runs
  bool was_on = false;
  float started = 0, longest = 0;
  // 155 frames at 30 a second are about 5.17 seconds, just past the end of the flash.
  for (int frame = 1; frame <= 155; ++frame) {
    flash.Step(1.f / 30);
    const float now = frame / 30.f;
    // A pulse is counted where the flag changes from off to on, so the frames during which it
    // stays on add nothing.
    if (flash.GradientON && !was_on) {
      pulses.push_back(now);
      started = now;
    }
    if (!flash.GradientON && was_on) longest = std::max(longest, now - started);
    was_on = flash.GradientON;
  }
  ASSERT_EQ(pulses.size(), 2u);
  EXPECT_NEAR(pulses[0], 0.5f, 0.05f);
  EXPECT_NEAR(pulses[1], 2.5f, 0.05f);
  EXPECT_NEAR(longest, 0.25f, 0.05f);
  EXPECT_FALSE(flash.EffectEnable);  // over after five seconds

  flash.Trigger();
  // 18 frames are 0.6 seconds, which is 0.1 seconds into a pulse that starts at 0.5 and runs for
  // 0.25.
  for (int frame = 0; frame < 18; ++frame) flash.Step(1.f / 30);  // halfway up the first pulse
  const Picture flashed = Capture();
  EXPECT_GT(Seen(flashed, 5, 5).b, 0.2f);  // the black around the square lights up
  // Switching the effect off in the middle of a pulse has to clear its light from the very next
  // picture.
  flash.SetEnabled(false);
  EXPECT_EQ(Seen(Capture(), 5, 5).b, 0);
}

TEST_F(ImageEffects, TheFieldShadowCameraDrawsTheFogForTheGroundAndTheMainCameraLeavesItOut) {
  const Ref<Node> main = Build(R"(<Camera name="Main" tag="MainCamera" depth="3"/>)")->Find("Main");
  const Ref<Node> shadow = Build(R"(<Camera name="Shadow" position="0 20 0" rotation="90 0 0" orthographic="true">
      <With.FieldShadow4Cam planeShadowValue="0.7"/></Camera>)")
                               ->Find("Shadow");
  const int fog = *LayerNamed("FieldFog");
  Step(2);
  EXPECT_FALSE(main->Get<Camera>()->culling_mask.Has(fog));
  const Ref<Camera> camera = shadow->Get<Camera>();
  EXPECT_EQ(camera->culling_mask, LayerMask::Only(fog));
  // One below the main camera's depth of 3, although the markup of the shadow camera gives no
  // depth.
  EXPECT_EQ(camera->depth, 2);
  ASSERT_TRUE(camera->target);
  EXPECT_EQ(camera->target->Size(), Int2(256));
  EXPECT_EQ(ShaderGlobals().GetTexture("_ShadowCamRT"), camera->target);
  EXPECT_EQ(ShaderGlobals().GetFloat("_PlaneShadowValue"), 0.7f);
  // Takes a world position into the clip space of the shadow camera. The view matrix stands on the
  // right because it is applied first.
  const Mat4 published = std::get<Mat4>(*ShaderGlobals().FindOwn("_ShadowCamW2PMatrix"));
  EXPECT_EQ(published, camera->ProjectionMatrix() * camera->ViewMatrix());

  // The main camera does not get the fog layer back when the shadow camera goes off.
  shadow->SetActive(false);
  Step();
  EXPECT_FALSE(main->Get<Camera>()->culling_mask.Has(fog));
}

TEST_F(ImageEffects, AFieldShadowCameraWithoutAMainCameraLeavesTheCullingAlone) {
  const Ref<Node> shadow = Build(R"(<Camera name="Shadow"><With.FieldShadow4Cam/></Camera>)")->Find("Shadow");
  Step(2);
  // The shadow camera still sets up its own target; a missing main camera is no error.
  EXPECT_TRUE(shadow->Get<Camera>()->target);
  EXPECT_TRUE(log.TakeErrors().empty());
}

// Loads the village and lets it run for a second before the test begins. This is done in SetUp
// because the fatal assertions of GoogleTest cannot be used in a constructor, and a failure here
// keeps the test body from running.
class InTheVillage : public StageTest {
 protected:
  void SetUp() override {
    Screen::SetSize({480, 320});
    ASSERT_TRUE(Scenes::LoadNow("Village"));
    StepSeconds(1);
  }
};

TEST_F(StageTest, ASceneSetsTheEffectsOfItsCameraFromSettingsFiles) {
  Screen::SetSize({480, 320});
  ASSERT_TRUE(Scenes::LoadNow("VillageEffects"));
  Step();
  const Ref<ImageEffectControl> control = Camera::Main()->GetNode().Get<ImageEffectControl>();
  ASSERT_TRUE(control);
  ASSERT_TRUE(control->bloom->IsEnabled() && control->dof->IsEnabled());
  EXPECT_EQ(control->bloom->threshold, 0.6f);
  EXPECT_TRUE(control->bloom->high_resolution);
  EXPECT_EQ(control->dof->blur.downsample, 2);  // medium
  EXPECT_EQ(control->dof->blur.iterations, 4);  // very high
  EXPECT_TRUE(control->dof->foreground);
  ASSERT_TRUE(control->dof->bokeh);
  EXPECT_EQ(control->dof->bokeh->scale, 3);
  EXPECT_EQ(control->dof->bokeh->shader, "Game/ImageEffect/Dof/Bokeh34");
  EXPECT_FALSE(control->flash->IsEnabled() || control->motionBlur->IsEnabled());
  const LigthFlashSetting& storm = *control->flashSetting;
  ASSERT_EQ(storm.effectRate.size(), 3u);
  EXPECT_EQ(storm.effectRate[1].value, 1.4f);
  EXPECT_EQ(storm.effectLength, 4);
  EXPECT_THAT(Evaluate(storm.colorGradient, 0.5f), LooksLike(Color(0.8f, 0.9f, 1, 1)));
  Screenshot("effects_scene");
  control->dofSetting->bokehSupport = false;  // a device without it blurs alone
  control->settingDOF(control->dofSetting);
  EXPECT_FALSE(control->dof->bokeh);

  // The camera's animation opens the settings of the same files.
  const Ref<EventProxy> proxy = Camera::Main()->GetNode().Get<EventProxy>();
  proxy->OnMessage("SendOpenEvent", "1");
  EXPECT_TRUE(control->motionBlur->IsEnabled());
  EXPECT_EQ(control->motionBlur->setting, control->motionBlurSetting);
  EXPECT_TRUE(control->motionBlur->setting->extraBlur);
  proxy->OnMessage("SendOpenEvent", "0");
  EXPECT_EQ(control->flash->ligthFlashSetting, control->flashSetting);

  // A file of another kind than the field, and one of no kind, are faults of the content.
  EXPECT_THROW(Assets::Require<MotionBlurSetting>("Village/Effects/Glow"), engine::ContentError);
  // The first file holds a setting that is no image effect. The second has the right kind, but a
  // word where a number belongs.
  WriteAsset("Village/Effects/Odd.effect", R"(<FogSetting density="1"/>)");
  WriteAsset("Village/Effects/Bad.effect", R"(<BloomSetting threshold="bright"/>)");
  EXPECT_THROW(Assets::Require<EffectSetting>("Village/Effects/Odd"), engine::ContentError);
  EXPECT_THROW(Assets::Require<BloomSetting>("Village/Effects/Bad"), engine::ContentError);
}

TEST_F(InTheVillage, MotionBlurTrailsTheCastleAsTheCameraPans) {
  const Ref<Node> eye = Ref(Camera::Main()->GetNode());
  const Ref<ImageEffectControl> control = eye->Add<ImageEffectControl>();
  const auto pan = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      eye->SetPosition(eye->Position() + Vec3(0.4f, 0, 0));
      Capture();
    }
  };
  EventSystem::Instance().Send("OpenEffect",
                               {.gfxType = GFXType::MOTIONBLUR, .config = MakeShared<MotionBlurSetting>()});
  // Eight captures, 0.4 units apart, feed the accumulated picture with the castle at different
  // places.
  pan(8);
  const Vec3 stop = eye->Position();
  const Picture blurred = Screenshot("effects_motion_blur");
  EventSystem::Instance().Send("CloseEffect", {.gfxType = GFXType::MOTIONBLUR});
  // Both pictures are taken from the same spot, so the camera's place adds nothing to the
  // difference.
  eye->SetPosition(stop);
  const Picture sharp = Capture();
  // The screen has 480 * 320 = 153600 pixels, so about 13 percent of them must change.
  EXPECT_GT(DifferingPixels(blurred, sharp), 20000);
}

TEST_F(InTheVillage, TheRippleSpreadsARingFromTheMiddleOfTheScreen) {
  const Picture plain = Capture();
  const Ref<WaterWaveEffect> ripple = Camera::Main()->GetNode().Add<WaterWaveEffect>();
  ripple->totalFactor = 3;
  ripple->DoWave();
  StepSeconds(0.5);
  const Picture rippled = Screenshot("effects_ripple");
  // The ring has a radius of 0.15 of the height, and reaches as far again: the corners are still.
  const auto differs = [&](Vec2 place) {
    return glm::distance(plain.At(place).ToVec4(), rippled.At(place).ToVec4()) > 0.02f;
  };
  EXPECT_FALSE(differs({20, 20}));
  int moved = 0;
  // Tries 36 places on the ring and asks for more than 8, since moving a patch of even colour
  // leaves it looking the same.
  for (int angle = 0; angle < 360; angle += 10) {
    const float radians = glm::radians(float(angle));
    // 48 pixels are 0.15 of the 320 rows, measured from the middle at 240, 160. The corner tried
    // above is about 261 pixels away, well outside the ring's reach of 96.
    moved += differs(Vec2(240, 160) + Vec2(std::cos(radians), std::sin(radians)) * 48.f);
  }
  EXPECT_GT(moved, 8);

  // The first wave is half a second old by now, so a start time equal to the present shows that it
  // was begun anew.
  ripple->DoWave();  // from radius 0 again
  EXPECT_EQ(ripple->waveStartTime, Time::Now());
}

}  // namespace
}  // namespace test
