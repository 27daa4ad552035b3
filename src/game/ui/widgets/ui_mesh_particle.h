#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"

namespace game {

// The graphic that draws an emitter's particles inside the canvas, so that masks clip them and windows sort them.
class UIMeshParticle_Internal : public Graphic {
 public:
  UIMeshParticle_Internal() { SetTakesHits(false); }

  void SetParticleSystem(Ref<ParticleEmitter> emitter);
  void OnUpdate() override;

 protected:
  Shared<Texture> FillMesh(MeshData& mesh) override;

 private:
  Ref<ParticleEmitter> _pSystem;
  std::vector<Particle> _particles;
  Shared<Texture> _curTexture;
};

// Added to an emitter's node, it has the emitter drawn by a graphic beside it: both go under a proxy that takes the
// emitter's place, so that their spaces are one.
class UIMeshParticle : public Component {
 public:
  void OnCreated() override;
  void OnLateUpdate() override;

 private:
  Ref<Node> _goProxy;
  Ref<Node> _goUIParticleSystem;
  Ref<ParticleEmitter> _pSystem;
};

}  // namespace game
