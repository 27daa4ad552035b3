/*
 * Builds emitters from markup, lets them run by frames or by hand, and checks either the particles
 * read back from them or the colours they leave in a captured picture. The picture tests look
 * through a flat camera at places chosen to lie inside or outside a particle's expected outline.
 * Where several emitters take turns before that camera, each is cleared or destroyed before the
 * next, as its particles would show where black is expected.
 */
#include "engine/render/renderers/particle_emitter.h"
#include "support/engine/matchers.h"
#include "support/engine/stage.h"

namespace test {
namespace {

using namespace engine;

class Particles : public StageTest {
 protected:
  // The emitter comes with a node named Cart beside it, which markup can name as its customSpace.
  Ref<ParticleEmitter> Emitter(std::string_view attributes) {
    return Build(fmt::format(R"(<Node name="Cart"/><ParticleEmitter {}/>)", attributes))->GetInTree<ParticleEmitter>();
  }

  static std::vector<Particle> Live(const ParticleEmitter& emitter) {
    std::vector<Particle> particles;
    emitter.ReadParticles(particles);
    return particles;
  }
};

TEST_F(Particles, RateLifetimeAndLimitGiveTheCount) {
  const std::pair<const char*, size_t> kCases[] = {
      {R"(rate="10" lifetime="9")", 20},
      {R"(rate="10" lifetime="0.52")", 5},
      {R"(rate="10" lifetime="9" maxParticles="7")", 7},
      {R"(rate="10" lifetime="9" delay="1")", 10},
      {R"(rate="10" lifetime="9" looping="false" duration="0.55")", 5},
      {R"(rate="10" lifetime="3" prewarm="true")", 30},
      {R"(rate="0" burst="4" lifetime="9" duration="0.9")", 12},
      {R"(rate="0" burst="4" lifetime="9" duration="0.9" looping="false")", 4},
      {R"(playOnEnable="false")", 0},
  };
  for (const auto& [attributes, count] : kCases) {
    const Ref<ParticleEmitter> emitter = Emitter(attributes);
    // At a thirtieth of a second each, 61 frames come to just over two seconds, so a particle due
    // at exactly two is already out. Ten a second then make 20, or 10 after a delay of one second;
    // bursts of 4 at 0, 0.9 and 1.8 seconds make 12.
    Step(61);
    EXPECT_EQ(Live(*emitter).size(), count) << attributes;
  }
}

TEST_F(Particles, StoppedTheyRunOutAndPausedTheyMoveOnlyByHand) {
  const Ref<ParticleEmitter> emitter = Emitter(R"(rate="0" burst="1" speed="2" spread="0" force="0 -2 0" duration="9"
      size="1" growth="1; 3" colors="#FF0000; #0000FF")");
  emitter->Pause();
  emitter->Advance(0.5f);
  // These frames must add nothing while the emitter is paused: the values below are those of half
  // a second.
  Step(10);
  const Particle particle = Live(*emitter).at(0);
  // Speed 2 for half a second gives 1, and the force takes off half of 2 times 0.25, which leaves
  // 0.75. Size and colour are midway between their two keys.
  EXPECT_THAT(particle.position, IsWithin(1e-4f, Vec3(0, 0.75f, 0)));
  EXPECT_FLOAT_EQ(particle.size, 2);
  EXPECT_THAT(particle.color, LooksLike(Color{0.5f, 0, 0.5f}));

  // Stopping ends the emission but lets the living particle age on, so the emitter still counts as
  // playing five frames later and is done only once that particle has run out.
  emitter->Play();
  emitter->Stop();
  Step(5);
  EXPECT_TRUE(emitter->IsPlaying());
  StepSeconds(0.5);
  EXPECT_FALSE(emitter->IsPlaying());
  EXPECT_TRUE(Live(*emitter).empty());
}

TEST_F(Particles, EachSpaceTakesThemAlongOrNot) {
  Build(kFlatCamera);
  // The particle starts at x 2, then the emitter moves to 6 and the Cart from 0 to -5. In local
  // space it goes along to 6, in world space it stays at 2, and in the Cart's space it shifts by
  // -5 to -3.
  for (const auto& [space, x] : {std::pair("local", 6.f), {"world", 2.f}, {"custom", -3.f}}) {
    const Ref<ParticleEmitter> emitter =
        Emitter(fmt::format(R"(position="2 0 0" rate="0" speed="0" size="2" space="{}" customSpace="Cart")", space));
    emitter->Emit(1);
    emitter->GetNode().SetPosition({6, 0, 0});
    emitter->custom_space->SetPosition({-5, 0, 0});
    const Picture picture = Capture();
    for (const float place : {6.f, 2.f, -3.f}) {
      EXPECT_THAT(Seen(picture, place, 0), LooksLike(place == x ? colors::kWhite : colors::kBlack)) << space;
    }
    emitter->Clear();
  }
}

TEST_F(Particles, AxesTiltAndTumbleShapeEachParticle) {
  const Ref<ParticleEmitter> emitter =
      Emitter(R"(rate="0" speed="0" size="2" sizeAxes="1 2 3" angle="10" spin="4" tilt="30" tumble="10")");
  emitter->Emit(1);
  emitter->Advance(0.5f);
  const Particle particle = Live(*emitter).at(0);
  EXPECT_THAT(particle.extent, IsWithin(1e-4f, Vec3(2, 4, 6)));
  // Half a second of tumble at 10 adds 5 to the tilt of 30 about both x and y; spin at 4 adds 2 to
  // the angle of 10, which is the turn about z.
  EXPECT_THAT(particle.rotation, IsWithin(1e-3f, Vec3(35, 35, 12)));
  EXPECT_FLOAT_EQ(particle.angle, 12);
  EXPECT_EQ(emitter->Look(), ParticleLook::kBillboard);
}

// A mesh particle is a turned copy of its mesh: a quad tilted on edge shows nothing, where a billboard still faces
// the camera; the particle's own axes stretch it.
TEST_F(Particles, MeshParticlesAreCopiesOfTheirMeshTurnedAndSizedInThreeAxes) {
  Build(kFlatCamera);
  for (const auto& [look, tilt, shown] :
       {std::tuple("mesh=\"Quad\"", 0, true), {"mesh=\"Quad\"", 90, false}, {"", 90, true}}) {
    const Ref<ParticleEmitter> emitter =
        Emitter(fmt::format(R"(rate="0" speed="0" size="1" sizeAxes="4 1 1" tilt="{}" {})", tilt, look));
    emitter->Emit(1);
    const Picture picture = Capture();
    const std::string label = fmt::format("{} tilted {}", look, tilt);
    EXPECT_THAT(Seen(picture, 0, 0), LooksLike(shown ? colors::kWhite : colors::kBlack)) << label;
    // Four wide and one high, the quad reaches 2 to the side and 0.5 up, so it covers x 1 but not
    // y 1.
    EXPECT_THAT(Seen(picture, 1, 0), LooksLike(shown ? colors::kWhite : colors::kBlack)) << label;
    EXPECT_THAT(Seen(picture, 0, 1), LooksLike(colors::kBlack)) << label;
    emitter->GetNode().Destroy();
    Step();
  }
}

TEST_F(Particles, ShapeScalingMovesThemButKeepsTheirSize) {
  Build(kFlatCamera);
  for (const auto& [scaling, size_seen] : {std::pair("hierarchy", true), {"shape", false}}) {
    const Ref<ParticleEmitter> emitter =
        Emitter(fmt::format(R"(scale="3" rate="0" speed="0" size="1" scaling="{}")", scaling));
    emitter->Emit(1);
    const Picture picture = Capture();
    EXPECT_THAT(Seen(picture, 0, 0), LooksLike(colors::kWhite)) << scaling;
    // Scaled by 3, a particle of size 1 reaches 1.5 from its centre and covers 0.8; at its own
    // size it reaches only 0.5.
    EXPECT_THAT(Seen(picture, 0.8f, 0), LooksLike(size_seen ? colors::kWhite : colors::kBlack)) << scaling;
    emitter->GetNode().Destroy();
    Step();
  }
}

}  // namespace
}  // namespace test
