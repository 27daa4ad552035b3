/*
 * Declares the view through which the simulation plays a skill's particles, sounds, ranges and
 * camera shakes. SetCharacters supplies the two characters, and Release and Target hand them back,
 * so it belongs before the first effect is asked for.
 */
#pragma once

#include "game/castle/views/character_view.h"

namespace game {

// Shows a skill.
class ReleaserView : public VisableElementView, public virtual sim::IMagicReleaserView {
 public:
  Ref<sim::IParticlePlayer> CreateParticle(const sim::ParticleLayout& layout) override;
  Ref<sim::ICharacterView> Release() const override;
  Ref<sim::ICharacterView> Target() const override;
  void PlaySound(const sim::PlaySoundLayout& sound) override;
  void ShowRange(sim::EffectType type, UVector3 position, UQuaternion forward, float radius, float angle,
                 int32_t targets_num) override;
  void ShakeCamera(float time, float offset, float effect_area) override;
  void SetCharacters(Ref<CharacterView> releaser, Ref<CharacterView> target);
};

}  // namespace game
