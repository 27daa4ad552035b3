#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/renderers/renderer.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(EmitterShape, kCone, kSphere, kBox, kRing)
// What the particles move along with once they are out.
BOOST_DEFINE_ENUM_CLASS(SimulationSpace, kLocal, kWorld, kCustom)
// What of the node's scale reaches the particles: all of it, only the node's own, or only the places they are born at.
BOOST_DEFINE_ENUM_CLASS(ParticleScaling, kHierarchy, kLocal, kShape)
// How particles are drawn: turned to the camera, drawn along their way, lying flat, or each as a copy of a mesh.
BOOST_DEFINE_ENUM_CLASS(ParticleLook, kBillboard, kStretched, kFlat, kMesh)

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
  ParticleScaling scaling = ParticleScaling::kHierarchy;

  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec2 size{0.2f};
  // A particle's proportions along its own X, Y and Z; its size scales all three.
  Vec3 size_axes{1};
  // About the view axis, or a mesh's Z, in degrees: at birth and a second.
  Vec2 angle{0};
  Vec2 spin{0};
  // About a mesh particle's own X and Y, each drawn apart: at birth and a second.
  Vec2 tilt{0};
  Vec2 tumble{0};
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
  // Draws each particle as this mesh, turned and sized as the particle is, instead of as a quad.
  Shared<Mesh> mesh;
  // Off for an emitter whose particles something else draws.
  bool visible = true;

  FIELDS(play_on_enable, looping, prewarm, unscaled_time, delay, duration, rate, burst, max_particles, shape, radius,
         spread, box, space, custom_space, scaling, lifetime, speed, size, size_axes, angle, spin, tilt, tumble, force,
         drag, colors, growth, stretch, flat, mesh, visible)
};

// A live particle, in the simulation space.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float size = 0;
  // The size along the particle's own X, Y and Z.
  Vec3 extent{0};
  float angle = 0;
  // Euler angles in degrees about its own axes; z is `angle`.
  Vec3 rotation{0};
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

  bool IsPaused() const { return is_paused_; }
  // Emitting, or with live particles.
  bool IsPlaying() const { return !is_paused_ && (is_emitting_ || now_ < last_death_); }

  void Emit(int count);
  // Also while it is paused.
  void Advance(float seconds);
  // Replaces the content of `particles`, the oldest first.
  void ReadParticles(std::vector<Particle>& particles) const;
  Mat4 SpaceToWorld() const;
  ParticleLook Look() const;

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
    Vec2 tilt{0}, tumble{0};
  };

  void Start();
  // Where the particles are born from: the node, with as much of its scale as `scaling` lets through.
  Mat4 EmitterToWorld() const;
  void EmitBetween(double from, double to);
  void Spawn(double time);
  void PlaceOnShape(Birth& birth);
  Particle StateOf(const Birth& birth) const;
  void AddQuads(const std::vector<Particle>& particles, const Camera& camera, const Mat4& to_world, MeshData& data);
  void AddMeshes(const std::vector<Particle>& particles, const Mat4& to_world, MeshData& data);
  // What of the space's scale the particles' sizes take.
  float SizeScale(const Mat4& to_world) const;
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
