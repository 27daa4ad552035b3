#include "game/ui/widgets/motion/ui_mesh_particle.h"

#include "engine/canvas/ui_rect.h"
#include "engine/scene/component_type.h"

namespace game {
namespace {

const std::array<std::pair<Vec3, Vec2>, 4> kCorners{{{Vec3(-0.5f, -0.5f, 0), Vec2(0, 0)},
                                                     {Vec3(-0.5f, 0.5f, 0), Vec2(0, 1)},
                                                     {Vec3(0.5f, 0.5f, 0), Vec2(1, 1)},
                                                     {Vec3(0.5f, -0.5f, 0), Vec2(1, 0)}}};

// Turns and scales a direction, without moving it.
Mat4 Shaping(Quat turn, Vec3 scale) { return ComposeMatrix(Vec3(0), turn, scale); }

}  // namespace

REGISTER_COMPONENT(UIMeshParticle_Internal);
REGISTER_COMPONENT(UIMeshParticle);

// The proxy takes the emitter's place among its siblings, and its rectangle, so that a layout above keeps the room
// where it was.
void UIMeshParticle::OnCreated() {
  Node& particles = GetNode();
  _pSystem = particles.Get<ParticleEmitter>();
  const Ref<Node> parent = particles.Parent();
  _goProxy = Node::Create(particles.Name() + "_proxy");
  const Ref<UiRect> room = _goProxy->Add<UiRect>();
  if (const Ref<UiRect> own = particles.Get<UiRect>()) {
    room->SetAnchors(own->AnchorMin(), own->AnchorMax());
    room->SetPivot(own->Pivot());
    room->SetSizeDelta(own->SizeDelta());
    room->SetGrow(own->Grow());
  }
  _goProxy->SetParent(parent, Keep::kWorld);
  _goProxy->SetSiblingIndex(particles.SiblingIndex());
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

// The proxy keeps a world scale of 1 where the emitter would otherwise take its parents' scale twice, and the
// graphic keeps the emitter's place.
void UIMeshParticle::OnLateUpdate() {
  if (_pSystem && _goProxy &&
      (_pSystem->scaling == ParticleScaling::kLocal || _pSystem->space == SimulationSpace::kCustom)) {
    if (const Ref<Node> parent = _goProxy->Parent()) {
      const Vec3 scale = parent->WorldScale();
      Vec3 inverse(1);
      for (int axis = 0; axis < 3; ++axis) inverse[axis] = scale[axis] != 0 ? 1 / scale[axis] : 1;
      _goProxy->SetLocalScale(inverse);
    }
  }
  if (_goUIParticleSystem) {
    const Node& particles = GetNode();
    _goUIParticleSystem->SetLocalTransform(particles.LocalPosition(), particles.LocalRotation(),
                                           particles.LocalScale());
  }
}

void UIMeshParticle_Internal::SetParticleSystem(Ref<ParticleEmitter> emitter) {
  UIParticleGraphic::SetParticleSystem(std::move(emitter));
  _mesh = _pSystem ? _pSystem->mesh : nullptr;
}

// Billboards and meshes; particles drawn along their way or lying flat are not shown inside a canvas.
Shared<Texture> UIMeshParticle_Internal::FillMesh(MeshData& mesh) {
  if (!_pSystem || !GetNode().IsActive()) return _curTexture;
  ReadParticles();
  const CustomSpace custom = CustomSpaceOf();
  switch (_pSystem->Look()) {
    case ParticleLook::kMesh:
      if (_mesh) AddMeshes(mesh, custom);
      break;
    case ParticleLook::kBillboard:
      AddBillboards(mesh, custom);
      break;
    case ParticleLook::kStretched:
    case ParticleLook::kFlat:
      break;
  }
  return _curTexture;
}

UIMeshParticle_Internal::CustomSpace UIMeshParticle_Internal::CustomSpaceOf() const {
  if (_pSystem->space != SimulationSpace::kCustom || !_pSystem->custom_space) return {};
  const Node& space = *_pSystem->custom_space;
  return {space.Rotation() * glm::inverse(_pSystem->GetNode().Rotation()), space.WorldScale()};
}

// A copy of the mesh for each particle, its triangles numbered after the copies before it.
void UIMeshParticle_Internal::AddMeshes(MeshData& mesh, const CustomSpace& custom) {
  const MeshData& shape = _mesh->Data();
  const bool has_uv = shape.uv.size() == shape.positions.size();
  for (const Particle& particle : _particles) {
    const Mat4 shaping = Shaping(custom.turn * FromEuler(particle.rotation), particle.extent * custom.scale);
    const Vec3 place = PlaceOf(particle);
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (size_t i = 0; i < shape.positions.size(); ++i) {
      mesh.positions.push_back(place + Vec3(shaping * Vec4(shape.positions[i], 0)));
      mesh.uv.push_back(has_uv ? shape.uv[i] : Vec2(0));
      mesh.colors.push_back(particle.color * GetColor());
    }
    for (const uint32_t index : shape.indices) mesh.indices.push_back(first + index);
  }
}

// A square for each particle, turned as it is. In world space the graphic's own turn is cancelled, so that the
// squares face the screen.
void UIMeshParticle_Internal::AddBillboards(MeshData& mesh, const CustomSpace& custom) {
  Quat space_turn = custom.turn;
  if (_pSystem->space == SimulationSpace::kWorld) space_turn = glm::inverse(GetNode().Rotation());
  for (const Particle& particle : _particles) {
    const Mat4 shaping = Shaping(space_turn * FromEuler(particle.rotation), Vec3(particle.size) * custom.scale);
    const Vec3 place = PlaceOf(particle);
    for (const auto& [corner, uv] : kCorners) {
      mesh.positions.push_back(place + Vec3(shaping * Vec4(corner, 0)));
      mesh.colors.push_back(particle.color * GetColor());
      mesh.uv.push_back(uv);
    }
    mesh.CloseQuad();
  }
}

}  // namespace game
