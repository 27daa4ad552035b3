#pragma once

#include "game/avatar/figure/avatar_character.h"

namespace game {

// A portrait in a window: one level of detail, clipped to a rectangle, with its weapons hidden at first.
class AvatarUI : public AvatarCharacter {
 public:
  static constexpr Vec4 kWholeScreen{0, 0, 10000, 10000};
  static constexpr std::string_view kBodyShader = "Game/UIAvatar";

  void GrayAvatar(bool gray);

  // Left, bottom, right and top in pixels, for the parts that are set afterwards.
  Vec4 RectClip = kWholeScreen;

 protected:
  void InitAvatar() override;
  AniSoundType SoundType() const override { return AniSoundType::SoundUI; }
  void SetRender(AvatarParts part, Material& material) override;

 private:
  bool is_gray_ = false;
};

}  // namespace game
