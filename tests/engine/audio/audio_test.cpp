/*
 * Plays a generated one-second sound and measures what the mixer puts out. With the dummy device
 * the peak of each side is read back as a gain; without a device the tests follow the handles
 * alone. The mixer does not run in step with the frames, so a measurement first steps them and
 * then waits for fresh blocks.
 */
#include "engine/audio/audio.h"

#include <cstdlib>
#include <thread>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/engine/engine_harness.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Sounds : public EngineTest {
 protected:
  // One second of samples that are all at half of full scale, so that the output's peak tells the gain.
  Sounds() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain literal would end.
    std::string wav = "RIFF\xAC\x58\1\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\x88\x58\1\0"s;
    for (int i = 0; i < 44100; ++i) wav += "\0\x40"s;
    WriteAsset("Sounds/Hum.wav", wav);
    WriteAsset("Sounds/Cut.wav", wav.substr(0, 20));
    WriteAsset("Sounds/TestEvents.xml", R"(<Sounds>
      <Event path="event:/Hum" clip="Sounds/Hum" loop="true" fadeOut="1"/>
      <Event path="event:/Near" clip="Sounds/Hum" loop="true" range="10"/>
      <Event path="event:/Day" loop="true">
        <Layer clip="Sounds/Hum" parameter="hour" to="18"/>
        <Layer clip="Sounds/Hum" parameter="hour" from="19" volume="0.2"/>
      </Event>
      <Event path="event:/Odd" clip="Sounds/Hum" volume="loud"/>
    </Sounds>)");
  }

  static bool OpenDevice(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    return Audio::OpenDevice();
  }

  // The gain of left and right in a block that is mixed wholly after these frames.
  Vec2 Heard(int frames = 1) {
    Step(frames);
    // The block in the making may have begun before the last frame, so it takes the second one
    // from here to be sure.
    for (const uint64_t last = Audio::Output().blocks + 2; Audio::Output().blocks < last;) std::this_thread::yield();
    return Audio::Output().peak * 2.f;
  }
};

TEST_F(Sounds, PlayPauseAndFadeOnTheMixersOutput) {
  ASSERT_TRUE(OpenDevice("dummy"));
  SoundHandle hum = Audio::Play("event:/Hum");
  hum.SetVolume(0.8f);
  EXPECT_NEAR(Heard().x, 0.8, 0.02);
  hum.SetPaused(true);
  EXPECT_EQ(Heard().x, 0);
  hum.SetPaused(false);
  EXPECT_NEAR(Heard().x, 0.8, 0.02);
  hum.Stop();
  // Fifteen frames are half of the one-second fade, so half of 0.8 is left; the handle stays valid
  // until the fade is over.
  EXPECT_NEAR(Heard(15).x, 0.4, 0.02);
  EXPECT_TRUE(hum.IsValid());
  EXPECT_EQ(Heard(16).x, 0);
  EXPECT_FALSE(hum.IsValid());
}

TEST_F(Sounds, ParametersChooseLayersAndPlacesAreHeardFromTheListener) {
  ASSERT_TRUE(OpenDevice("dummy"));
  SoundHandle day = Audio::Play("event:/Day");
  day.SetParameter("hour", 22);
  EXPECT_NEAR(Heard().x, 0.2, 0.02);
  day.SetParameter("hour", 8);
  EXPECT_NEAR(Heard(60).x, 1, 0.02);
  day.Stop(StopMode::kAtOnce);

  const Ref<Node> ear = Node::Create("ear");
  ear->Add<SoundListener>();
  ear->SetEuler({0, 90, 0});
  // Turned by 90 degrees, the listener has this sound on its left, and at 5 of a range of 10 it is
  // half as loud.
  Audio::Play("event:/Near").SetPosition({0, 0, 5});
  const Vec2 heard = Heard();
  EXPECT_NEAR(heard.x, 0.5, 0.02);
  EXPECT_LT(heard.y, 0.2);
}

TEST_F(Sounds, WithoutADeviceTheyStillBeginAndEndOnTime) {
  EXPECT_FALSE(OpenDevice("no such driver"));
  Time::SetScale(0);
  SoundHandle once = Audio::Play("Sounds/Hum"), waiting = Audio::Play("Sounds/Hum");
  waiting.SetPaused(true);
  EXPECT_TRUE(once.IsOneShot());
  // The clip lasts about 30 frames and runs on though game time stands still; the paused sound
  // outlives it.
  Step(29);
  EXPECT_EQ(Audio::PlayingCount("Sounds/Hum"), 2);
  Step(4);
  EXPECT_FALSE(once.IsValid());
  EXPECT_TRUE(waiting.IsValid());
  once.SetPaused(true);
  EXPECT_FALSE(once.IsPaused());
}

TEST_F(Sounds, AnUnknownOrBrokenEventIsReportedOnce) {
  for (const char* path : {"event:/None", "Sounds/Cut", "event:/Odd", "event:/None", "event:/Odd"}) {
    EXPECT_FALSE(Audio::Play(path).IsValid()) << path;
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("event:/None"), HasSubstr("Cut.wav"), HasSubstr("Events.xml:8")));
}

}  // namespace
}  // namespace test
