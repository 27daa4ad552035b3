#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(EmitterShape, kCone, kSphere, kBox, kRing)
// What the particles move along with once they are out.
BOOST_DEFINE_ENUM_CLASS(SimulationSpace, kLocal, kWorld, kCustom)

// A Vec2 here is a range from which each particle draws its value.
struct ParticleSettings {
  bool play_on_enable = true;
  bool looping = true;
  // Starts as if it had been running for a while.
  bool prewarm = false;
  bool unscaled_time = false;
  float delay = 0;
  float duration = 1;
  float rate = 10;  // a second
  int burst = 0;    // at the start of each loop
  int max_particles = 1000;

  EmitterShape shape = EmitterShape::kCone;
  float radius = 0;
  // How far from +Y a cone or a box sends particles, in degrees.
  float spread = 20;
  Vec3 box{1};
  SimulationSpace space = SimulationSpace::kLocal;
  Ref<Node> custom_space;

  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec2 size{0.2f};
  Vec2 angle{0};
  Vec2 spin{0};
  // An acceleration, in the simulation space.
  Vec3 force{0};
  // How fast speed is lost: by a factor of e every 1 / drag seconds.
  float drag = 0;
  // These two are spread evenly over a particle's life.
  std::vector<Color> colors;
  std::vector<float> growth;

  // Draws each particle along its way, longer by what it covers in this many seconds.
  float stretch = 0;
  // Lays particles in the simulation space's XZ plane instead of turning them to the camera.
  bool flat = false;
  // Off for an emitter whose particles something else draws.
  bool visible = true;

  FIELDS(play_on_enable, looping, prewarm, unscaled_time, delay, duration, rate, burst, max_particles, shape, radius,
         spread, box, space, custom_space, lifetime, speed, size, angle, spin, force, drag, colors, growth, stretch,
         flat, visible)
};

// A live particle, in the simulation space.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float size = 0;
  float angle = 0;
  Color color;
  float age = 0;
  float lifetime = 0;
};

// A particle's way follows from how it began, so nothing is worked out for it until it is drawn or read.
class ParticleEmitter : public Renderer, public ParticleSettings {
 public:
  ParticleEmitter();

  // These four also apply to the emitters below this one.
  void Play();
  // Live particles go on to their end.
  void Stop();
  void Pause();
  void Clear();

  bool IsEmitting() const { return is_emitting_; }
  bool IsPaused() const { return is_paused_; }
  // Emitting, or with live particles.
  bool IsPlaying() const { return !is_paused_ && (is_emitting_ || now_ < last_death_); }

  void Emit(int count);
  // Also while it is paused.
  void Advance(float seconds);
  // Replaces the content of `particles`, the oldest first.
  void ReadParticles(std::vector<Particle>& particles) const;
  Mat4 SpaceToWorld() const;

  Box3 Bounds() const override;
  Geometry BuildGeometry(const Camera& camera) override;
  Shared<Material> DefaultMaterial() const override;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  template <class Visitor>
  void VisitFields(Visitor&& visitor) {
    Renderer::VisitFields(visitor);
    ParticleSettings::VisitFields(visitor);
  }
  using HasFieldList = void;

 private:
  struct Birth {
    double time;
    float lifetime;
    Vec3 position, velocity;
    float size, angle, spin;
  };

  void Start();
  void EmitBetween(double from, double to);
  void Spawn(double time);
  void PlaceOnShape(Birth& birth);
  Particle StateOf(const Birth& birth) const;
  float Draw(Vec2 range) { return random_.Range(range.x, range.y); }

  std::vector<Birth> births_;
  Random random_;
  double now_ = 0;
  double start_time_ = 0;
  double last_death_ = 0;
  double owed_particles_ = 0;
  bool is_emitting_ = false;
  bool is_paused_ = false;
  Mesh quads_;
};

}  // namespace engine
