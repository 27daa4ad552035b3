/*
 * Emits particles and draws them as quads or as copies of a mesh. Once a frame ParticleSystem
 * advances the running emitters that are playing; Advance() moves the emitter's clock, and
 * EmitBetween() and Spawn() record births for the time that has passed. A birth is not changed
 * after it is stored: StateOf() computes a particle's place, speed and colour from its age when
 * ReadParticles() asks. Births and velocities are kept in the simulation space, and
 * BuildGeometry() turns them into world-space vertices. Dead births can stay in the list for a
 * while, so readers have to filter by time.
 */
#include "engine/render/renderers/particle_emitter.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/base/global.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/frame.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Keeps the loop length above zero, as EmitBetween() divides by it and steps through bursts with
// it.
constexpr float kShortestLoop = 0.01f;

struct ParticleSystem : Object {
  ParticleSystem() {
    OnPhase(Phase::kEffects).Connect(*this, [this] {
      const float scaled = Time::Delta(), unscaled = Time::UnscaledDelta();
      emitters.ForEachRunning([&](ParticleEmitter& emitter) {
        if (emitter.IsPlaying()) emitter.Advance(emitter.unscaled_time ? unscaled : scaled);
      });
    });
  }

  Roster<ParticleEmitter> emitters;
  // Apart from the game's random numbers, which must not depend on what is shown.
  Random seeds;
};

// Steps lie at equal distances from birth to death. With {1, 3, 2} and a share of 0.75 the place
// is 1.5, halfway between 3 and 2, which gives 2.5. At a share of 1 the next step is clamped to
// the last one.
template <class T>
T OverLife(const std::vector<T>& steps, float share, T otherwise) {
  if (steps.empty()) return otherwise;
  const float place = Clamp01(share) * static_cast<float>(steps.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(steps[before], steps[std::min(before + 1, steps.size() - 1)], place - static_cast<float>(before));
}

// Takes the length of the matrix's X axis for the whole scale, so it is exact only for a uniform
// one.
float ScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[0])); }

}  // namespace

REGISTER_COMPONENT(ParticleEmitter);

ParticleEmitter::ParticleEmitter() : random_(Global<ParticleSystem>().seeds.Next()) {
  cast_shadows = receive_shadows = false;
}

void ParticleEmitter::OnCreated() {
  Renderer::OnCreated();
  Global<ParticleSystem>().emitters.Add(*this);
}

void ParticleEmitter::OnEnabled() {
  if (play_on_enable) Start();
}

// Setting last_death_ to the present makes IsPlaying() false at once. The clock itself is not
// reset, as times are only compared with each other.
void ParticleEmitter::OnDisabled() {
  births_.clear();
  last_death_ = now_;
  is_emitting_ = false;
}

void ParticleEmitter::Play() {
  for (const Ref<ParticleEmitter>& each : GetNode().GetAllInTree<ParticleEmitter>()) {
    // The pause has to be lifted before IsPlaying() is asked, which is false for a paused emitter.
    // One that was paused with particles still alive just goes on; one that is already emitting is
    // not restarted.
    const bool was_paused = std::exchange(each->is_paused_, false);
    const bool resumes = was_paused && each->IsPlaying();
    if (!resumes && !each->is_emitting_) each->Start();
  }
}

void ParticleEmitter::Stop() {
  for (const Ref<ParticleEmitter>& each : GetNode().GetAllInTree<ParticleEmitter>()) {
    // Lifting the pause as well lets the live particles run out.
    each->is_emitting_ = each->is_paused_ = false;
  }
}

void ParticleEmitter::Pause() {
  for (const Ref<ParticleEmitter>& each : GetNode().GetAllInTree<ParticleEmitter>()) each->is_paused_ = true;
}

void ParticleEmitter::Clear() {
  for (const Ref<ParticleEmitter>& each : GetNode().GetAllInTree<ParticleEmitter>()) {
    each->births_.clear();
    // Emission goes on; only the memory of when the last particle dies is dropped.
    each->last_death_ = each->now_;
  }
}

void ParticleEmitter::Start() {
  is_emitting_ = true;
  owed_particles_ = 0;
  start_time_ = now_ + delay;
  // Running through the delay and the longest lifetime fills the emitter as if it were in full
  // flow. start_time_ must be set first, since Advance() emits from it.
  if (prewarm && looping) Advance(delay + lifetime.y);
}

void ParticleEmitter::Emit(int count) {
  // The clamp spares a huge count its useless turns; Spawn() itself holds the limit on live
  // particles.
  for (int i = 0; i < std::min(count, max_particles); ++i) Spawn(now_);
}

void ParticleEmitter::Advance(float seconds) {
  // Written this way round so that NaN is turned away too.
  if (!(seconds > 0)) return;
  const double before = now_;
  now_ += seconds;
  if (!is_emitting_) return;
  // An emitter that does not loop may end within a step. With a start at 0, a duration of 1 and a
  // step from 0.9 to 1.1, it emits up to 1.0, and as that is not now_, emission stops.
  const double end = looping ? now_ : std::min(now_, start_time_ + std::max(duration, kShortestLoop));
  // What began more than a lifetime ago is over anyway.
  EmitBetween(std::max({before, start_time_, now_ - std::max(lifetime.x, lifetime.y)}), end);
  is_emitting_ = end == now_;
}

void ParticleEmitter::EmitBetween(double from, double to) {
  if (from >= to) return;
  const double loop = std::max(duration, kShortestLoop);
  // Bursts fall on the starts of loops within [from, to), so one exactly at the end is left to the
  // next call and none comes twice. With a start at 0, loops of 2 seconds and a step from 3 to
  // 4.5, the first turn is ceil(1.5) = 2, a burst at 4.
  for (double turn = std::ceil((from - start_time_) / loop); burst > 0 && start_time_ + turn * loop < to; ++turn) {
    for (int i = 0; i < std::min(burst, max_particles); ++i) Spawn(start_time_ + turn * loop);
  }
  if (!(rate > 0)) return;
  // The fraction of a particle left over is carried to the next step, so the rate holds at any
  // frame rate. With 10 a second over 0.25 seconds, 2.5 are owed: two are born 0.15 and 0.05
  // seconds before the end, and 0.5 stays owed. The cap keeps a long step from owing more than
  // could live.
  owed_particles_ = std::min<double>(owed_particles_ + rate * (to - from), max_particles);
  while (owed_particles_ >= 1) Spawn(to - --owed_particles_ / rate);
}

void ParticleEmitter::Spawn(double time) {
  // Dead births are swept out only when the list is full or at its limit. Room for twice the
  // survivors is then reserved, so that sweeps stay rare. If the limit is still reached, the new
  // particle is dropped.
  if (births_.size() == births_.capacity() || std::ssize(births_) >= max_particles) {
    std::erase_if(births_, [&](const Birth& birth) { return birth.time + birth.lifetime <= now_; });
    if (std::ssize(births_) >= max_particles) return;
    births_.reserve(births_.size() * 2);
  }
  Birth birth{.time = time, .lifetime = Draw(lifetime), .size = Draw(size), .angle = Draw(angle), .spin = Draw(spin)};
  // Drawn only where asked for, so that the other emitters' particles stay as they were.
  if (tilt != Vec2(0)) birth.tilt = {Draw(tilt), Draw(tilt)};
  if (tumble != Vec2(0)) birth.tumble = {Draw(tumble), Draw(tumble)};
  PlaceOnShape(birth);
  if (space != SimulationSpace::kLocal) {
    const Mat4 to_world = SpaceToWorld();
    // A space squashed flat has no inverse, so nothing can be placed in it.
    if (glm::determinant(to_world) == 0) return;
    const Mat4 to_space = glm::inverse(to_world) * EmitterToWorld();
    birth.position = to_space * Vec4(birth.position, 1);
    birth.velocity = to_space * Vec4(birth.velocity, 0);
    // Drawing multiplies the size by the space's scale again. For an emitter of scale 3 in world
    // space, 0.2 is stored as 0.6 and then drawn with a factor of 1.
    if (scaling != ParticleScaling::kShape) birth.size *= ScaleOf(to_space);
  }
  last_death_ = std::max(last_death_, time + birth.lifetime);
  births_.push_back(birth);
}

void ParticleEmitter::PlaceOnShape(Birth& birth) {
  const float turn = random_.Value() * glm::two_pi<float>();
  const Vec3 outwards(std::cos(turn), 0, std::sin(turn));
  const float lowest = shape == EmitterShape::kSphere ? -1 : std::cos(glm::radians(spread));
  // Even steps in height cover a sphere, or a cap of it, evenly. A spread of 20 degrees gives
  // heights from 0.94 to 1; a ring sends its particles straight outwards.
  const float rise = shape == EmitterShape::kRing ? 0 : random_.Range(lowest, 1.f);
  const Vec3 direction = outwards * std::sqrt(1 - rise * rise) + kUp * rise;
  birth.velocity = direction * Draw(speed);
  switch (shape) {
    case EmitterShape::kCone:
      // The square root spreads particles evenly over the disc, where a plain random radius would
      // crowd the middle; the cube root does the same for the ball below.
      birth.position = outwards * (radius * std::sqrt(random_.Value()));
      break;
    case EmitterShape::kSphere:
      birth.position = direction * (radius * std::cbrt(random_.Value()));
      break;
    case EmitterShape::kBox:
      birth.position = box * (Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f);
      break;
    case EmitterShape::kRing:
      birth.position = outwards * radius;
      break;
  }
}

Particle ParticleEmitter::StateOf(const Birth& birth) const {
  const auto age = static_cast<float>(now_ - birth.time);
  // Solves motion under constant force and linear drag exactly, so the result does not depend on
  // the frame rate. `coasted` is the time that the starting speed is worth and `pushed` the same
  // for the force. With a drag of 2 at age 0.5, they are about 0.316 and 0.092. Without drag the
  // limits are used, as the formulas would divide by zero.
  const float kept = std::exp(-drag * age);
  const float coasted = drag > 0 ? (1 - kept) / drag : age;
  const float pushed = drag > 0 ? (age - coasted) / drag : age * age / 2;
  const float size = birth.size * OverLife(growth, age / birth.lifetime, 1.f);
  const float turn = birth.angle + birth.spin * age;
  return {.position = birth.position + birth.velocity * coasted + force * pushed,
          .velocity = birth.velocity * kept + force * coasted,
          .size = size,
          .extent = size_axes * size,
          .angle = turn,
          .rotation = Vec3(birth.tilt + birth.tumble * age, turn),
          .color = OverLife(colors, age / birth.lifetime, colors::kWhite),
          .age = age,
          .lifetime = birth.lifetime};
}

void ParticleEmitter::ReadParticles(std::vector<Particle>& particles) const {
  particles.clear();
  for (const Birth& birth : births_) {
    if (now_ < birth.time + birth.lifetime) particles.push_back(StateOf(birth));
  }
}

Mat4 ParticleEmitter::SpaceToWorld() const {
  if (space == SimulationSpace::kLocal) return EmitterToWorld();
  // A custom space without a node counts as the world.
  return space == SimulationSpace::kCustom && custom_space ? custom_space->WorldMatrix() : Mat4(1);
}

Mat4 ParticleEmitter::EmitterToWorld() const {
  const Node& node = GetNode();
  if (scaling != ParticleScaling::kLocal) return node.WorldMatrix();
  // Takes the node's own scale in place of the one in its world matrix.
  return ComposeMatrix(node.Position(), node.Rotation(), node.LocalScale());
}

ParticleLook ParticleEmitter::Look() const {
  // A mesh wins over stretching, and stretching over lying flat.
  if (mesh) return ParticleLook::kMesh;
  if (stretch > 0) return ParticleLook::kStretched;
  return flat ? ParticleLook::kFlat : ParticleLook::kBillboard;
}

float ParticleEmitter::SizeScale(const Mat4& to_world) const {
  // With kShape the space's scale moves particles apart but does not enlarge them.
  return scaling == ParticleScaling::kShape ? 1 : ScaleOf(to_world);
}

Box3 ParticleEmitter::Bounds() const {
  std::vector<Particle> particles;
  ReadParticles(particles);
  if (particles.empty()) return {GetNode().Position(), GetNode().Position()};
  // How far a mesh reaches from its origin, for a particle of size 1.
  float body = 1;
  // The distance to the farthest corner holds however the particle is turned.
  if (mesh) body = glm::length(glm::max(glm::abs(mesh->Bounds().min), glm::abs(mesh->Bounds().max)));
  Box3 bounds{particles[0].position, particles[0].position};
  for (const Particle& particle : particles) {
    const float widest = std::max({particle.extent.x, particle.extent.y, particle.extent.z});
    const Vec3 reach = glm::abs(particle.velocity) * stretch + widest * body;
    bounds = bounds.Including(Box3{particle.position - reach, particle.position + reach});
  }
  return bounds.Transformed(SpaceToWorld());
}

Shared<Material> ParticleEmitter::DefaultMaterial() const { return Assets::Load<Material>("Materials/Particle"); }

Renderer::Geometry ParticleEmitter::BuildGeometry(const Camera& camera) {
  if (!visible) return {};
  std::vector<Particle> particles;
  ReadParticles(particles);
  const Mat4 to_world = SpaceToWorld();
  MeshData& data = quads_.Edit();
  data.Clear();
  if (Look() == ParticleLook::kMesh) {
    AddMeshes(particles, to_world, data);
  } else {
    AddQuads(particles, camera, to_world, data);
  }
  // The vertices are in world space already, hence the identity matrix.
  return {&quads_, Instance(Mat4(1), tint)};
}

void ParticleEmitter::AddQuads(const std::vector<Particle>& particles, const Camera& camera, const Mat4& to_world,
                               MeshData& data) {
  const float scale = SizeScale(to_world);
  // The two axes of the plane that quads lie in: the space's X and Z when flat, even for stretched
  // particles, and the camera's otherwise.
  const Vec3 right = flat ? Normalized(Vec3(to_world[0])) : camera.GetNode().Right();
  const Vec3 up = flat ? Normalized(Vec3(to_world[2])) : camera.GetNode().Up();
  for (const Particle& particle : particles) {
    const Vec3 way = to_world * Vec4(particle.velocity * stretch, 0);
    // Only the part of the way within that plane counts, so a particle flying straight at the
    // camera is not lengthened. Measured from `up` towards `right`, the angle turns the quad's
    // height along the way: a way of (1, 0) gives 90 degrees and a height along `right`.
    const Vec2 seen_way(glm::dot(way, right), glm::dot(way, up));
    const float turn = stretch > 0 ? std::atan2(seen_way.x, seen_way.y) : glm::radians(particle.angle);
    const Vec3 width = (right * std::cos(turn) - up * std::sin(turn)) * (particle.extent.x * scale);
    const Vec3 height =
        (right * std::sin(turn) + up * std::cos(turn)) * (particle.extent.y * scale + glm::length(seen_way));
    const Vec3 center = to_world * Vec4(particle.position, 1);
    for (const Vec2& corner : kQuadCorners) {
      data.positions.push_back(center + width * (corner.x - 0.5f) + height * (corner.y - 0.5f));
      data.uv.push_back(corner);
      data.colors.push_back(particle.color);
    }
    data.CloseQuad();
  }
}

// A copy of the mesh for each particle, in the particle's place, turn and size, and in its colour.
void ParticleEmitter::AddMeshes(const std::vector<Particle>& particles, const Mat4& to_world, MeshData& data) {
  const MeshData& shape = mesh->Data();
  const float space_scale = ScaleOf(to_world);
  // Cancels the scale that to_world brings in, so that particles keep their own size.
  const float unscale = scaling == ParticleScaling::kShape && space_scale > 0 ? 1 / space_scale : 1;
  for (const Particle& particle : particles) {
    const Mat4 place =
        to_world * ComposeMatrix(particle.position, FromEuler(particle.rotation), particle.extent * unscale);
    const glm::mat3 turn(place);
    // A particle of size 0 has nothing to show, and its matrix has no inverse for the normals.
    if (glm::determinant(turn) == 0) continue;
    // Keeps normals at right angles to the surface when the extents differ by axis.
    const glm::mat3 normal_turn = glm::inverseTranspose(turn);
    const auto first = static_cast<uint32_t>(data.positions.size());
    for (size_t i = 0; i < shape.positions.size(); ++i) {
      data.positions.push_back(Vec3(place * Vec4(shape.positions[i], 1)));
      if (shape.normals.size() == shape.positions.size())
        data.normals.push_back(Normalized(normal_turn * shape.normals[i]));
      data.uv.push_back(shape.uv.size() == shape.positions.size() ? shape.uv[i] : Vec2(0));
      data.colors.push_back(shape.colors.size() == shape.positions.size() ? shape.colors[i] * particle.color
                                                                          : particle.color);
    }
    // Indices count from this copy's first vertex: for a mesh of 24 vertices, index 0 of the
    // second copy becomes 24.
    for (const uint32_t index : shape.indices) data.indices.push_back(first + index);
  }
}

}  // namespace engine
