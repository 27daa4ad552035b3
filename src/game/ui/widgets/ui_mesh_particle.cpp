/*
 * Draws an emitter's particles as textured squares in the canvas. On creation UIMeshParticle puts
 * the emitter and a new graphic under one proxy node and hands the emitter to the graphic; each
 * late update then copies the emitter's local transform to the graphic. The graphic marks its mesh
 * stale on each update, and FillMesh rebuilds it from the particles of that moment.
 */
#include "game/ui/widgets/ui_mesh_particle.h"

#include "engine/canvas/ui_rect.h"
#include "engine/scene/component_type.h"

namespace game {
namespace {

// A unit square about the origin, its corners in order round the edge; a particle of size 20
// reaches 10 to each side of its centre.
const std::array<std::pair<Vec3, Vec2>, 4> kCorners{{{Vec3(-0.5f, -0.5f, 0), Vec2(0, 0)},
                                                     {Vec3(-0.5f, 0.5f, 0), Vec2(0, 1)},
                                                     {Vec3(0.5f, 0.5f, 0), Vec2(1, 1)},
                                                     {Vec3(0.5f, -0.5f, 0), Vec2(1, 0)}}};

}  // namespace

REGISTER_COMPONENT(UIMeshParticle_Internal);
REGISTER_COMPONENT(UIMeshParticle);

void UIMeshParticle::OnCreated() {
  Node& particles = GetNode();
  _pSystem = particles.Get<ParticleEmitter>();
  const Ref<Node> parent = particles.Parent();
  _goProxy = Node::Create(particles.Name() + "_proxy");
  _goProxy->Add<UiRect>();
  _goProxy->SetParent(parent, Keep::kWorld);
  // The proxy takes the emitter's place before the emitter moves to the origin beneath it, so the
  // emitter stays put and keeps its own turn and scale.
  _goProxy->SetLocalTransform(particles.LocalPosition(), Quat(), Vec3(1));
  particles.SetLocalPosition(Vec3(0));
  particles.SetParent(_goProxy, Keep::kLocal);

  _goUIParticleSystem = Node::Create(particles.Name() + "_ui");
  _goUIParticleSystem->Add<UiRect>();
  _goUIParticleSystem->SetParent(_goProxy, Keep::kWorld);
  _goUIParticleSystem->Add<UIMeshParticle_Internal>()->SetParticleSystem(_pSystem);
  if (_pSystem && _pSystem->space == SimulationSpace::kCustom) {
    particles.SetLocalScale(Vec3(1));
    particles.SetLocalRotation(Quat());
  }
}

// The proxy keeps a world scale of 1, and the graphic the emitter's place.
void UIMeshParticle::OnLateUpdate() {
  if (_pSystem && _goProxy && _pSystem->space == SimulationSpace::kCustom) {
    const Ref<Node> parent = _goProxy->Parent();
    // Under a parent of world scale 2 the proxy gets 0.5, which makes 1 in the world; the lower
    // bound avoids a division by zero.
    if (parent) _goProxy->SetLocalScale(Vec3(1) / glm::max(parent->WorldScale(), Vec3(1e-6f)));
  }
  if (_goUIParticleSystem) {
    const Node& particles = GetNode();
    _goUIParticleSystem->SetLocalTransform(particles.LocalPosition(), particles.LocalRotation(),
                                           particles.LocalScale());
  }
}

void UIMeshParticle_Internal::SetParticleSystem(Ref<ParticleEmitter> emitter) {
  _pSystem = std::move(emitter);
  if (!_pSystem) return;
  // The graphic draws the particles instead, so the emitter must not draw them as well.
  _pSystem->visible = false;
  _pSystem->unscaled_time = true;
  const Shared<Material> material = _pSystem->OwnMaterial();
  SetMaterial(material);
  _curTexture = material->MainTexture();
  _particles.reserve(static_cast<size_t>(std::max(_pSystem->max_particles, 0)));
}

void UIMeshParticle_Internal::OnUpdate() {
  if (_pSystem) MarkMeshStale();
}

// A square for each particle, turned as it is. World-space particles are brought into the graphic's space, which also
// cancels the graphic's own turn.
Shared<Texture> UIMeshParticle_Internal::FillMesh(MeshData& mesh) {
  if (!_pSystem || !GetNode().IsActive()) return _curTexture;
  _pSystem->ReadParticles(_particles);
  const Mat4 to_graphic = glm::inverse(GetNode().WorldMatrix()) * _pSystem->SpaceToWorld();
  float scale = 1;
  if (_pSystem->space == SimulationSpace::kCustom && _pSystem->custom_space) {
    scale = _pSystem->custom_space->WorldScale().x;
  }
  for (const Particle& particle : _particles) {
    // Local positions need no matrix, since the graphic has the emitter's local transform under
    // the same proxy.
    const Vec3 centre =
        _pSystem->space == SimulationSpace::kLocal ? particle.position : Vec3(to_graphic * Vec4(particle.position, 1));
    const Quat turn = AngleAxis(particle.angle, Vec3(0, 0, 1));
    const float size = particle.size * scale;
    for (const auto& [corner, uv] : kCorners) {
      mesh.positions.push_back(centre + turn * (corner * size));
      mesh.colors.push_back(particle.color * GetColor());
      mesh.uv.push_back(uv);
    }
    mesh.CloseQuad();
  }
  return _curTexture;
}

}  // namespace game
