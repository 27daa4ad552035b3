/*
 * Drives the castle's day, weather and figures through the game's own managers and checks what the
 * player would see and hear. Each test enters the castle as the same player, asks a manager for a
 * change, steps the game's time so that the change can play out, then reads the result from shader
 * globals, lights, sounds, particles or materials. Screenshots record the looks that no
 * expectation measures. The managers are reached as shared instances, so the order of calls within
 * a test matters: a later request meets the state that an earlier one left.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/properties.h"
#include "engine/render/renderers/particle_emitter.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/env/numbers/gpu_billboard_buffer.h"
#include "game/env/render/shader_alpha_controller.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/env/weather/weather_system.h"
#include "game/sim/skills/effect_base_logic.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
using Sky = Journey;

TEST_F(Sky, TheDayGoesRoundAndCutscenesGiveItBack) {
  player.EnterCastle("ada");
  TODManager& day = TODManager::S();
  const Ref<Node> lamp = Instantiate("Effects/LampGlow");
  // Starting from night makes the first switch land on 05:00, so the four switches below run in
  // the order of the clocks listed and end at 20:00.
  day.SetTODDaySub(proto::DST_NIGHT);
  for (const std::string clock : {"05:00", "08:00", "17:00", "20:00"}) {
    const proto::DaySubType part = day.SwitchTODDaySub();
    EXPECT_EQ(day.TimeOfDay(), clock);
    EXPECT_EQ(player.Text("UIPlayerInfo/TextTime"), clock) << "the main screen's clock turns with the day";
    EXPECT_EQ(lamp->IsActive(), part == proto::DST_NIGHT);
    EXPECT_EQ(AudioMgr::S().BGM().Parameter(AudioMgr::mainBGMParam), part == proto::DST_NIGHT ? 6 : 0);
    player.Screenshot("sky_" + proto::DaySubType_Name(part));
  }

  // Read before any cutscene touches the sun, as the colour that must come back.
  const Color moonlight = Light::Sun()->color;
  day.SetCutsceneTOD(1);
  // A second cutscene starts before the first is reverted, so the single revert has to bring back
  // the light from before both, not the light of cutscene 1.
  day.SetCutsceneTOD(2);
  EXPECT_NE(Light::Sun()->color, moonlight);
  day.RevertMainLightData();
  day.SetTODDaySub(proto::DST_MAX);
  EXPECT_EQ(Light::Sun()->color, moonlight);
}

TEST_F(Sky, HazeLiesOverTheFarWoodsAndTheLakeFoamsAlongItsShore) {
  player.EnterCastle("ada");
  const Properties& globals = ShaderGlobals();
  EXPECT_TRUE(globals.IsKeywordEnabled("HEIGHT_FOG_ON"));
  EXPECT_GT(globals.GetVector("FogInfo").x, 1) << "the castle's own start, past which the haze thickens";
  EXPECT_EQ(globals.GetVector("FogInfo2").w, 0) << "no haze between the eye and the town";
  // Turns the view to the far shore for the picture; the two seconds after it give the camera time
  // to get there.
  CastleCameraControllor::CurrentControllor()->SetLookAt({66, -1.3f, 150}).SetDistance(30);
  StepSeconds(2);
  EXPECT_TRUE(globals.GetTexture("_CameraDepthTexture"));
  player.Screenshot("sky_haze_and_shore");
}

TEST_F(Sky, RainComesBackWhenAskedForWhileItFades) {
  player.EnterCastle("ada");
  TODManager& day = TODManager::S();
  day.WeatherBegin(WeatherSystem::RAIN);
  StepSeconds(3);
  day.WeatherStop();
  StepSeconds(1);
  // Proves that the fade is under way, so that the next request for rain really arrives in the
  // middle of it.
  EXPECT_LT(ShaderGlobals().GetFloat("_NormalNoisePower"), 0.6f);
  day.WeatherBegin(WeatherSystem::RAIN);
  StepSeconds(2);
  // Full strength again, exactly: a fade left running beside the new rain would hold the value
  // below 1. The count of one sound likewise rules out both silence and a second copy.
  EXPECT_EQ(ShaderGlobals().GetFloat("_NormalNoisePower"), 1);
  EXPECT_EQ(Audio::PlayingCount(SoundID::S_Huanjing_Weather), 1);

  GPUBillboardBuffer::Instance().DisplayNumberRandom(
      "-1234567890MISS", Vec2(0.2f), CastleCameraControllor::CurrentControllor()->TargetLookAtPos + kUp * 8.f,
      colors::kWhite, true, {.NormalTime = 1});
  StepSeconds(0.5f);
  player.Screenshot("sky_rain");

  // Snow is asked for with no stop in between, so the change of weather itself has to switch the
  // rain's keyword off.
  day.WeatherBegin(WeatherSystem::SNOW);
  StepSeconds(25);
  EXPECT_FALSE(ShaderGlobals().IsKeywordEnabled("RAIN_ENABLE"));
  EXPECT_GT(ShaderGlobals().GetFloat("_TintWeatherPower"), 0.5f);
  player.Screenshot("sky_snow");
}

// The largest snowflake in sight, in pixels across: a flake that falls too close to the lens reads as a white blob.
float LargestFlakeInSight() {
  const Ref<ParticleEmitter> snow = WeatherSystem::Instance().CurWeather()->FallParticle();
  const Ref<Camera> camera = Camera::Main();
  // With no flakes or no camera the answer is 0, which fails the caller's lower bound instead of
  // passing as "small enough".
  if (!snow || !camera) return 0;
  std::vector<Particle> flakes;
  snow->ReadParticles(flakes);
  const Mat4 to_world = snow->SpaceToWorld();
  // How many pixels one unit covers at a distance of one unit. With a view 640 pixels high and a
  // field of view of 60 degrees it is 640 / (2 * tan 30°), about 554; a flake of 0.02 units at
  // depth 2 is then about 5.5 pixels across.
  const float pixels_a_unit_at_one = camera->PixelSize().y / (2 * std::tan(glm::radians(camera->field_of_view) / 2));
  float largest = 0;
  for (const Particle& flake : flakes) {
    const Vec3 seen = camera->WorldToViewport(Vec3(to_world * Vec4(flake.position, 1)));
    // A margin around the viewport's 0 to 1, so that a flake whose centre is just outside but
    // whose edge shows still counts: size 0.05 at depth 0.5 gives 0.1, and centres from -0.1 to
    // 1.1 are kept. The floor of 0.01 keeps the division sound for flakes at or behind the eye.
    const float reach = flake.size / std::max(seen.z, 0.01f);
    if (seen.z + flake.size < camera->near_clip || glm::any(glm::lessThan(Vec2(seen), Vec2(-reach))) ||
        glm::any(glm::greaterThan(Vec2(seen), Vec2(1 + reach))))
      continue;
    // Depth is held to the near plane at least, since nothing nearer is drawn; a flake that
    // straddles the plane would otherwise get a huge or negative size.
    largest = std::max(largest, flake.size * pixels_a_unit_at_one / std::max(seen.z, camera->near_clip));
  }
  return largest;
}

TEST_F(Sky, SnowflakesNearTheCameraStaySmall) {
  player.EnterCastle("ada");
  TODManager::S().WeatherBegin(WeatherSystem::SNOW);
  StepSeconds(25);
  // Stops here if another weather is on, because the sizes below would then be measured on its
  // particles.
  ASSERT_EQ(WeatherSystem::Instance().CurWeatherType(), WeatherSystem::SNOW);
  const float largest = LargestFlakeInSight();
  EXPECT_GT(largest, 6) << "snow is falling";
  EXPECT_LT(largest, 24);
}

TEST_F(Sky, ThePushedRainBringsDropsFogAndItsSoundWithinSeconds) {
  player.EnterCastle("ada");
  // The server has a wet spell of five minutes in each hour, and two of three are rain.
  constexpr int64_t kSpell = 5 * 60 * 1000;
  // Counts five-minute spells from the clock's zero, twelve to the hour, starting with the next
  // one so that the clock only moves forward. The loop stops at the eleventh spell of an hour
  // whose number is not a multiple of three: from 100 it goes to 106, which is hour 8 (8 % 3 = 2),
  // at 08:50.
  int64_t spell = server.Now() / kSpell + 1;
  while (spell % 12 != 10 || spell / 12 % 3 == 0) ++spell;
  // Milliseconds become seconds, and the extra second lands just inside the spell rather than on
  // its edge.
  server.AdvanceClock(static_cast<double>(spell * kSpell - server.Now()) / 1000 + 1);
  const double asked = Time::SinceSceneLoad();
  player.WaitUntil("rain", [] { return TODManager::S().GetWeatherType() == WeatherSystem::RAIN; });
  StepSeconds(2);
  // The two seconds stepped above are part of the five, so the rain itself has to arrive in under
  // three.
  EXPECT_LT(Time::SinceSceneLoad() - asked, 5);
  EXPECT_TRUE(Environment::Current().fog);
  EXPECT_EQ(Audio::PlayingCount(SoundID::S_Huanjing_Weather), 1);
  EXPECT_TRUE(WeatherSystem::Instance().CurWeather()->FallParticle()->IsPlaying());
  player.Screenshot("sky_pushed_rain");
}

TEST_F(Sky, NumbersRiseOverTheHitAndFade) {
  player.EnterCastle("ada");
  const auto people = CastlePerceptionView::S().Find<CastleRiskerView>([](const CastleRiskerView&) { return true; });
  ASSERT_FALSE(people.empty());
  int count = 0;
  const double spawned = Time::SinceSceneLoad();
  for (const Ref<CastleRiskerView>& person : people) {
    if (person->IsInBuilding()) continue;
    // The fields are set in order, so the value uses the count already raised: 25, 50, then a
    // miss, then 100. Three people outdoors are therefore needed to show a miss, which the
    // assertion below ensures.
    CastlePerceptionView::S().ShowDamageResult({.Missed = ++count % 3 == 0, .Value = 25 * count}, nullptr, person);
  }
  ASSERT_GE(count, 3);
  // Taken at once, as a window's screenshot waits for openings.
  for (const double age : {0.1, 0.5, 1.0, 1.3, 1.6}) {
    // Steps only what is left until the given age since the numbers appeared: at 0.5, with 0.1
    // already gone, it steps 0.4. Rounding to whole frames thus does not add up from shot to shot.
    StepSeconds(age - Time::SinceSceneLoad() + spawned);
    EngineHarness::Screenshot(fmt::format("numbers_{:.1f}s", age));
  }
}

TEST_F(Sky, ADyingMonsterFadesAway) {
  player.EnterCastle("ada");
  CastleCameraControllor& camera = *CastleCameraControllor::CurrentControllor();
  camera.SetLookAt(camera.TargetLookAtPos + Vec3(-5, 0, -6)).SetDistance(7);
  StepSeconds(2);
  float height = 0;
  const Ref<Node> boar = AvatarManager::S().GModelByLooksGroup(112, {}, height, "Avatar");
  ASSERT_TRUE(boar);
  // Placed by the look-at point after the camera has moved, so that the boar stands in the middle
  // of the view.
  boar->SetPosition(camera.TargetLookAtPos + Vec3(0, 0.1f, 0));
  boar->SetLocalEuler({0, 150, 0});
  boar->Get<Animator>()->SetTrigger("Ani_Dead");
  const Ref<ShaderAlphaController> fade = boar->GetOrAdd<ShaderAlphaController>();
  fade->OpenAlpha(true);
  fade->OpenShadow(false);
  // As the monster's view fades it, over a second of fixed steps.
  for (const float alpha : {1.f, 0.6f, 0.3f, 0.f}) {
    fade->alpha = alpha;
    StepSeconds(0.25);
    EngineHarness::Screenshot(fmt::format("monster_fade_{:.1f}", alpha));
  }
}

TEST_F(Sky, AHouseThatHidesTheFollowedFigureTurnsSeeThrough) {
  player.EnterCastle("ada");
  CastleCameraControllor& camera = *CastleCameraControllor::CurrentControllor();
  const Ref<Node> eye = CastleCameraControllor::MainCamera()->GetNode();
  const auto houses = CastlePerceptionView::S().Find<CastleBuildingView>([&](const CastleBuildingView& house) {
    // Only a house with a collider in its tree will do, and one close enough to the look-at point
    // to be in view.
    return glm::distance(house.WorldCenter(), camera.TargetLookAtPos) < 12 && house.GetNode().GetInTree<Collider>();
  });
  ASSERT_FALSE(houses.empty());
  const Ref<CastleBuildingView> house = houses.front();
  // Straight behind the middle of the house's walls, as the camera looks, so that the walls hide the figure's feet.
  const Vec3 middle = house->WorldCenter() + kUp * 1.f;
  const Vec3 forward = eye->Forward();
  const float ground = camera.TargetLookAtPos.y;
  // Follows the camera's line through the middle of the house down to the ground. With the middle
  // 2 above the ground and a forward.y of -0.5, the figure stands 4 units farther on. This needs a
  // camera that looks downwards: a level one would divide by zero.
  const Vec3 behind = middle + forward * ((ground - middle.y) / forward.y);
  const Ref<AvatarScene> figure =
      AvatarManager::S().GAvatarScene(proto::RT_Human, proto::ST_Female, {}, behind, Quat(), Vec3(1.3f), "Avatar");
  ASSERT_TRUE(figure);
  camera.SetTarget(figure->GetNode());
  StepSeconds(3);
  // Looks at the materials afresh on each call, so the same count serves both while the figure is
  // followed and after it is let go.
  const auto see_through = [&] {
    return std::ranges::count_if(house->GetNode().GetAllInTree<Renderer>(), [](const Ref<Renderer>& renderer) {
      return renderer->SharedMaterial() && renderer->SharedMaterial()->shader->Name() == "Game/XRayLight";
    });
  };
  EXPECT_GT(see_through(), 0);
  player.Screenshot("xray_followed");
  camera.SetTarget(nullptr);
  // Two frames, not seconds: the walls must turn solid again almost at once when nobody is
  // followed.
  Step(2);
  EXPECT_EQ(see_through(), 0);
  player.Screenshot("xray_let_go");
}

}  // namespace
}  // namespace test
