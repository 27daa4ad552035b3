/*
 * Steps WeatherSystem tick by tick and watches what a change of weather does to shader globals,
 * keywords, particles and sound. A target weather is only asked for; the ticks that follow end the
 * old one, begin the new one and ramp its power, so the assertions depend on exact tick counts.
 * The system is a singleton shared by the tests, and the fixture gives it an agent and calls Init
 * before each one.
 */
#include "engine/audio/audio.h"
#include "engine/render/material.h"
#include "engine/render/renderers/particle_emitter.h"
#include "game/env/audio/sound_id.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/env/weather/weather_system.h"
#include "support/engine/stage.h"

namespace test {
namespace {

using namespace game;

class WeatherTest : public StageTest {
 protected:
  WeatherTest() {
    Build(R"(<Camera tag="MainCamera"/>)");
    weather.SetWeatherAgent(MakeShared<CastleWeatherAgent>());
    weather.Init();
    // Records each weather as it begins, in order, so that a test can check the whole sequence at
    // its end.
    weather.AddWeatherCallback(listener, [this](WeatherSystem::WeatherType type) { begun.push_back(type); });
  }

  // Ticks are called directly rather than through frames, which makes the position on a ramp a
  // matter of counting.
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) weather.Tick();
  }

  static float Global(std::string_view name) { return ShaderGlobals().GetFloat(name); }

  WeatherSystem& weather = WeatherSystem::Instance();
  Object listener;
  std::vector<WeatherSystem::WeatherType> begun;
};

TEST_F(WeatherTest, RainRampsUpAndDownInAHundredStepsWhileItsSoundAndKeywordFollow) {
  weather.SetTargetWeather(WeatherSystem::RAIN);
  Ticks(1);
  EXPECT_EQ(weather.CurWeatherType(), WeatherSystem::RAIN) << "sunshine that never began need not end";
  EXPECT_TRUE(ShaderGlobals().IsKeywordEnabled("RAIN_ENABLE"));
  EXPECT_TRUE(weather.CurWeather()->FallParticle()->IsPlaying());
  EXPECT_EQ(Audio::PlayingCount(SoundID::S_Huanjing_Weather), 1);
  // One tick to begin and a hundred to ramp: power is now exactly 1.
  Ticks(100);
  EXPECT_EQ(weather.CurWeather()->CurrebtState(), Weather::RUN);
  EXPECT_EQ(Global("_NormalNoisePower"), 1);

  weather.ResumeDefaultWeather();
  // Halfway down the ramp, so power is near 0.5. The rain is still the current weather, but its
  // emitter stops when the fade starts, not when it ends.
  Ticks(50);
  EXPECT_EQ(weather.CurWeatherType(), WeatherSystem::RAIN);
  EXPECT_NEAR(Global("_NormalNoisePower"), 0.5f, 0.02f);
  EXPECT_FALSE(weather.CurWeather()->FallParticle()->IsPlaying());
  // 50 + 53 = 103 ticks cover the hundred steps down and leave three for the changes of state.
  Ticks(53);
  EXPECT_EQ(weather.CurWeatherType(), WeatherSystem::SUN);
  EXPECT_FALSE(ShaderGlobals().IsKeywordEnabled("RAIN_ENABLE"));
  EXPECT_EQ(begun, (std::vector{WeatherSystem::RAIN, WeatherSystem::SUN}));
}

TEST_F(WeatherTest, AWeatherAskedForAgainWhileItFadesComesBack) {
  weather.SetTargetWeather(WeatherSystem::RAIN);
  Ticks(101);
  weather.SetTargetWeather(WeatherSystem::SUN);
  // Far enough to be fading, too short to finish: the rain has about 0.7 of its power left when it
  // is asked for again.
  Ticks(30);
  weather.SetTargetWeather(WeatherSystem::RAIN);
  Ticks(2);
  EXPECT_EQ(weather.CurWeather()->CurrebtState(), Weather::BEGIN);
  // Compared with a later reading, since the direction of the ramp matters here and not its value.
  const float fading = weather.CurWeather()->WeatherPower();
  Ticks(10);
  EXPECT_GT(weather.CurWeather()->WeatherPower(), fading);
  EXPECT_TRUE(weather.CurWeather()->FallParticle()->IsPlaying());
  StepSeconds(1.5);
  EXPECT_EQ(Audio::PlayingCount(SoundID::S_Huanjing_Weather), 1) << "the old one has faded, and the new one plays";
}

TEST_F(WeatherTest, SnowTintsSlowlyAndItsFlakesThickenUntilHalfPower) {
  weather.SetTargetWeather(WeatherSystem::SNOW);
  Ticks(1);
  // The tint starts below zero and ends at 1.22, a span of 1.4. The test allows 1 + 830 + 900 =
  // 1731 ticks for it, where rain needs 101.
  EXPECT_NEAR(Global("_TintWeatherPower"), -0.18f, 0.01f);
  EXPECT_EQ(ShaderGlobals().GetColor("_TintWeatherColor"), TODManager::SnowColor);
  const Ref<ParticleEmitter> flakes = weather.CurWeather()->FallParticle();
  ASSERT_TRUE(flakes);
  Ticks(830);
  EXPECT_NEAR(flakes->rate, 400, 5);
  Ticks(900);
  EXPECT_EQ(weather.CurWeather()->CurrebtState(), Weather::RUN);
  EXPECT_NEAR(Global("_TintWeatherPower"), 1.22f, 0.01f);
  EXPECT_LT(flakes->rate, 400) << "it keeps the last rate below full";
}

TEST_F(WeatherTest, InitClearsWhatTheLastSceneLeftOnAndNoAgentKeepsNothing) {
  // Set by hand to stand for the leftovers of a scene; the constructor's Init has already run, so
  // the second Init must clear them.
  ShaderGlobals().EnableKeyword("TINT_ENABLE");
  ShaderGlobals().SetFloat("_NormalNoisePower", 0.7f);
  weather.Init();
  EXPECT_FALSE(ShaderGlobals().IsKeywordEnabled("TINT_ENABLE"));
  EXPECT_EQ(Global("_NormalNoisePower"), 0);

  const auto material = MakeShared<Material>("Lit");
  // The shader's name is registered before the material that uses it is offered.
  weather.AddChangeMatShaderName("Lit");
  weather.AddWeatherMat(material);
  EXPECT_EQ(weather.GetMatList(), std::vector{material});
  // Taking the agent away must empty the list and turn the next two calls into no-ops, not
  // crashes.
  weather.SetWeatherAgent(nullptr);
  weather.AddChangeMatShaderName("Lit");
  weather.AddWeatherMat(material);
  EXPECT_TRUE(weather.GetMatList().empty());
}

}  // namespace
}  // namespace test
