#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/render/renderers/particle_emitter.h"
#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"

namespace game {

// An emitter that `UIParticleCtrl` fits, with what it was when the list was made.
struct ParticleData {
  Ref<ParticleEmitter> ps;
  float originWidth = 0, originHeight = 0;
  Vec3 originBox{0};
  float originRatioOverTimeMultipler = 0;
  float originAlpha = 1;
  float originMaxParticle = 0;
  float scale = 1;
};

// Fits the box emitters below it to a width and a height and to the screen, fades them, feeds their shader the
// reveal place "_MoveX", and draws them just above the canvas.
class UIParticleCtrl : public Component {
 public:
  static constexpr std::string_view MOVEX = "_MoveX", PROPERTY_COLOR = "_TintColor";

  void SetWidth(float width);
  void SetHeight(float height);
  void SetBlendX(float screen_x);
  void ResetMat();
  void FadeIn(float seconds);
  void FadeOut(float seconds);

  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;

  float particleWidth = 0;
  FIELDS(particleWidth)

 private:
  std::vector<ParticleData>& Particles();
  static Coroutine Fade(Ref<UIParticleCtrl> ctrl, float seconds, bool in);

  std::optional<std::vector<ParticleData>> particle_list_;
};

// Draws the emitter on its node as one quad for each live particle, turned as the particle is, inside the canvas so
// that masks clip it. It runs on real time.
class UIParticlesSystem : public Graphic {
 public:
  void OnCreated() override;
  void OnUpdate() override;

  Shared<Texture> particleTexture;
  Shared<Sprite> particleSprite;
  FIELDS_AFTER(Graphic, particleTexture, particleSprite)

 protected:
  Shared<Texture> FillMesh(MeshData& mesh) override;

 private:
  Ref<ParticleEmitter> particle_system_;
  std::vector<Particle> particles_;
  Vec4 uv_{0, 0, 1, 1};
};

// A graphic for an emitter handed to it, which it drives by real time. The emitter no longer draws itself: the graphic
// takes over its material and texture, and is drawn, masked and sorted inside the canvas. This base draws its
// rectangle; those derived from it draw the particles.
class UIParticleGraphic : public Graphic {
 public:
  virtual void SetParticleSystem(Ref<ParticleEmitter> emitter);
  void OnCreated() override;
  void OnUpdate() override;

 protected:
  Shared<Texture> FillMesh(MeshData& mesh) override;
  // Copies the live particles into the buffer, at most as many as it was made for.
  void ReadParticles();
  // Where a particle is in this graphic's space.
  Vec3 PlaceOf(const Particle& particle) const;

  Ref<Canvas> canvas_;
  Ref<ParticleEmitter> p_system_;
  std::vector<Particle> particles_;
  Shared<Texture> cur_texture_;

 private:
  size_t buffer_size_ = 0;
};

// Draws each particle of its emitter as a box's front that does not turn.
class UIBillboardParticle : public UIParticleGraphic {
 protected:
  Shared<Texture> FillMesh(MeshData& mesh) override;
};

// Shrinks the emitters below it on screens narrower than 1.775 : 1.
class UIParticleScale : public Component {
 public:
  static constexpr float kWidestAspect = 1.775f;

  struct ScaleData {
    Ref<Node> node;
    Vec3 beginScale{1};
  };

  void OnCreated() override;
  void OnStart() override;

  std::vector<ScaleData> scaleDatas;
};

// Gives every renderer below it one sorting order.
class ParticleDepth : public Component {
 public:
  void OnStart() override;

  int order = -1;
  FIELDS(order)
};

// Holds the emitter on its node still, and runs it by real time from a start offset.
class ParticleSystemTimeCtrl : public Component {
 public:
  void OnCreated() override;
  void OnUpdate() override;
  void Init(float start_time);

 private:
  Ref<ParticleEmitter> ps_;
  float start_time_ = 0;
};

}  // namespace game
