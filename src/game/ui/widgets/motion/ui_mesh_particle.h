#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderers/particle_emitter.h"
#include "engine/scene/component.h"
#include "game/core/prelude.h"
#include "game/ui/widgets/motion/ui_particles.h"

namespace game {

// The graphic that draws an emitter's particles inside the canvas, so that masks clip them and windows sort them:
// billboards as quads, and mesh particles as a copy of the emitter's mesh each, turned and sized in three axes.
class UIMeshParticle_Internal : public UIParticleGraphic {
 public:
  UIMeshParticle_Internal() { SetTakesHits(false); }

  void SetParticleSystem(Ref<ParticleEmitter> emitter) override;

 protected:
  Shared<Texture> FillMesh(MeshData& mesh) override;

 private:
  // How the custom space turns and scales the particles, seen from the emitter.
  struct CustomSpace {
    Quat turn{1, 0, 0, 0};
    Vec3 scale{1};
  };

  CustomSpace CustomSpaceOf() const;
  void AddMeshes(MeshData& mesh, const CustomSpace& custom);
  void AddBillboards(MeshData& mesh, const CustomSpace& custom);

  Shared<Mesh> mesh_;
};

// Added to an emitter's node, it has the emitter drawn by a graphic beside it: both go under a proxy that takes the
// emitter's place, so that their spaces are one.
class UIMeshParticle : public Component {
 public:
  void OnCreated() override;
  void OnLateUpdate() override;

 private:
  Ref<Node> go_proxy_;
  Ref<Node> go_ui_particle_system_;
  Ref<ParticleEmitter> p_system_;
};

}  // namespace game
