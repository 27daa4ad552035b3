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
  p_system_ = particles.Get<ParticleEmitter>();
  const Ref<Node> parent = particles.Parent();
  go_proxy_ = Node::Create(particles.Name() + "_proxy");
  const Ref<UiRect> room = go_proxy_->Add<UiRect>();
  if (const Ref<UiRect> own = particles.Get<UiRect>()) {
    room->SetAnchors(own->AnchorMin(), own->AnchorMax());
    room->SetPivot(own->Pivot());
    room->SetSizeDelta(own->SizeDelta());
    room->SetGrow(own->Grow());
  }
  go_proxy_->SetParent(parent, Keep::kWorld);
  go_proxy_->SetSiblingIndex(particles.SiblingIndex());
  go_proxy_->SetLocalTransform(particles.LocalPosition(), Quat(), Vec3(1));
  particles.SetLocalPosition(Vec3(0));
  particles.SetParent(go_proxy_, Keep::kLocal);

  go_ui_particle_system_ = Node::Create(particles.Name() + "_ui");
  go_ui_particle_system_->Add<UiRect>();
  go_ui_particle_system_->SetParent(go_proxy_, Keep::kWorld);
  go_ui_particle_system_->Add<UIMeshParticle_Internal>()->SetParticleSystem(p_system_);
  if (p_system_ && p_system_->space == SimulationSpace::kCustom) {
    particles.SetLocalScale(Vec3(1));
    particles.SetLocalRotation(Quat());
  }
}

// The proxy keeps a world scale of 1 where the emitter would otherwise take its parents' scale twice, and the
// graphic keeps the emitter's place.
void UIMeshParticle::OnLateUpdate() {
  if (p_system_ && go_proxy_ &&
      (p_system_->scaling == ParticleScaling::kLocal || p_system_->space == SimulationSpace::kCustom)) {
    if (const Ref<Node> parent = go_proxy_->Parent()) {
      const Vec3 scale = parent->WorldScale();
      Vec3 inverse(1);
      for (int axis = 0; axis < 3; ++axis) inverse[axis] = scale[axis] != 0 ? 1 / scale[axis] : 1;
      go_proxy_->SetLocalScale(inverse);
    }
  }
  if (go_ui_particle_system_) {
    const Node& particles = GetNode();
    go_ui_particle_system_->SetLocalTransform(particles.LocalPosition(), particles.LocalRotation(),
                                              particles.LocalScale());
  }
}

void UIMeshParticle_Internal::SetParticleSystem(Ref<ParticleEmitter> emitter) {
  UIParticleGraphic::SetParticleSystem(std::move(emitter));
  mesh_ = p_system_ ? p_system_->mesh : nullptr;
}

// Billboards and meshes; particles drawn along their way or lying flat are not shown inside a canvas.
Shared<Texture> UIMeshParticle_Internal::FillMesh(MeshData& mesh) {
  if (!p_system_ || !GetNode().IsActive()) return cur_texture_;
  ReadParticles();
  const CustomSpace custom = CustomSpaceOf();
  switch (p_system_->Look()) {
    case ParticleLook::kMesh:
      if (mesh_) AddMeshes(mesh, custom);
      break;
    case ParticleLook::kBillboard:
      AddBillboards(mesh, custom);
      break;
    case ParticleLook::kStretched:
    case ParticleLook::kFlat:
      break;
  }
  return cur_texture_;
}

UIMeshParticle_Internal::CustomSpace UIMeshParticle_Internal::CustomSpaceOf() const {
  if (p_system_->space != SimulationSpace::kCustom || !p_system_->custom_space) return {};
  const Node& space = *p_system_->custom_space;
  return {space.Rotation() * glm::inverse(p_system_->GetNode().Rotation()), space.WorldScale()};
}

// A copy of the mesh for each particle, its triangles numbered after the copies before it.
void UIMeshParticle_Internal::AddMeshes(MeshData& mesh, const CustomSpace& custom) {
  const MeshData& shape = mesh_->Data();
  const bool has_uv = shape.uv.size() == shape.positions.size();
  for (const Particle& particle : particles_) {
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
  if (p_system_->space == SimulationSpace::kWorld) space_turn = glm::inverse(GetNode().Rotation());
  for (const Particle& particle : particles_) {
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
