/*
 * Plays the castle's time of day and its weather, and checks them in the sun's colour, the shader
 * globals and the sounds that play. Both tests work on the one shared TODManager, so the order of
 * calls matters: what one call sets, the next starts from.
 */
#include "engine/render/lighting.h"
#include "engine/render/properties.h"
#include "engine/scene/template.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/env/audio/sound_id.h"
#include "game/env/numbers/gpu_billboard_buffer.h"
#include "game/env/time_of_day/tod_manager.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
using Sky = Journey;

TEST_F(Sky, TheDayGoesRoundAndCutscenesGiveItBack) {
  player.EnterCastle("ada");
  TODManager& day = TODManager::S();
  const Ref<Node> lamp = Instantiate("Effects/LampGlow");
  day.SetTODDaySub(proto::DST_NIGHT);
  // Four switches from night go once round the day, so the light read after the loop is that of
  // 20:00.
  for (const std::string clock : {"05:00", "08:00", "17:00", "20:00"}) {
    const proto::DaySubType part = day.SwitchTODDaySub();
    EXPECT_EQ(day.TimeOfDay(), clock);
    EXPECT_EQ(lamp->IsActive(), part == proto::DST_NIGHT);
    player.Screenshot("sky_" + proto::DaySubType_Name(part));
  }

  const Color moonlight = Light::Sun()->color;
  day.SetCutsceneTOD(1);
  // The second cutscene starts before the first is reverted; one revert must still bring back the
  // light from before both.
  day.SetCutsceneTOD(2);
  EXPECT_NE(Light::Sun()->color, moonlight);
  day.RevertMainLightData();
  day.SetTODDaySub(proto::DST_MAX);
  EXPECT_EQ(Light::Sun()->color, moonlight);
}

TEST_F(Sky, RainComesBackWhenAskedForWhileItFades) {
  player.EnterCastle("ada");
  TODManager& day = TODManager::S();
  day.WeatherBegin(WeatherSystem::RAIN);
  StepSeconds(3);
  day.WeatherStop();
  StepSeconds(1);
  EXPECT_LT(ShaderGlobals().GetFloat("_NormalNoisePower"), 0.6f);
  // The fade is one second old and not over; asking again must raise the power to 1 without a
  // second weather sound.
  day.WeatherBegin(WeatherSystem::RAIN);
  StepSeconds(2);
  EXPECT_EQ(ShaderGlobals().GetFloat("_NormalNoisePower"), 1);
  EXPECT_EQ(Audio::PlayingCount(SoundID::S_Huanjing_Weather), 1);

  GPUBillboardBuffer::Instance().DisplayNumberRandom(
      "-1234567890MISS", Vec2(0.2f), CastleCameraControllor::CurrentControllor()->TargetLookAtPos + kUp * 8.f,
      colors::kWhite, true, {.NormalTime = 1});
  StepSeconds(0.5f);
  player.Screenshot("sky_rain");

  day.WeatherBegin(WeatherSystem::SNOW);
  StepSeconds(25);
  EXPECT_FALSE(ShaderGlobals().IsKeywordEnabled("RAIN_ENABLE"));
  EXPECT_GT(ShaderGlobals().GetFloat("_TintWeatherPower"), 0.5f);
  player.Screenshot("sky_snow");
}

}  // namespace
}  // namespace test
