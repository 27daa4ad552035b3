#pragma once

#include "game/castle/views/characters/character_view.h"

namespace game {

// Shows a skill or a buff: the particles and sounds of its time lines at the bones of the two characters, and the
// camera's shaking.
class ReleaserView : public VisableElementView, public virtual sim::IMagicReleaserView {
 public:
  Ref<sim::IParticlePlayer> CreateParticle(const sim::ParticleLayout& layout) override;
  Ref<sim::ICharacterView> Release() const override { return Relaser; }
  Ref<sim::ICharacterView> Target() const override { return target_; }
  void PlaySound(const sim::PlaySoundLayout& sound) override;
  // Ranges are not drawn in the castle.
  void ShowRange(sim::EffectType, UVector3, UQuaternion, float, float, int32_t) override {}
  void ShakeCamera(float time, float offset, float effect_area) override;
  void SetCharacters(Ref<CharacterView> releaser, Ref<CharacterView> target);

  Ref<CharacterView> Relaser;
  std::string magicName;

 protected:
  void OnJoinState() override;

 private:
  Ref<CharacterView> Of(bool target) const { return target ? target_ : Relaser; }

  Ref<CharacterView> target_;
  int32_t temp_ = 0;
};

}  // namespace game
