#pragma once

#include "engine/render/renderers/picture_renderer.h"
#include "game/avatar/figure/avatar_character.h"

namespace game {

// A figure in the world: three levels of detail and a picture of itself from afar, lit by the time of day.
class AvatarScene : public AvatarCharacter {
 public:
  // `GetBoneByName` without the error.
  bool TryToGetBoneByName(std::string_view name, Ref<Node>& bone);

  // For A_SKIN_COLOR and A_HAIR_COLOR.
  void SetColor(AvatarParts part, Color color);
  void SetFaceFeature(const Shared<Texture>& texture, float offset_x, float offset_y, float scale) {
    SetFaceTattoo(texture, offset_x, offset_y, scale);
  }
  using AvatarCharacter::SetFaceMorpher;
  void SetFaceMorpher(std::span<const MorpherData> values);
  // -1 without a face.
  float GetFaceMorpher(std::string_view key) const;

  void SetRoleLight();
  // From now on the light follows the time of day.
  void InitRoleLight();

 protected:
  void InitAvatar() override;
  AniSoundType SoundType() const override { return AniSoundType::SoundScene; }
  void SetRender(AvatarParts part, Material& material) override;
  void UpdateMesh() override;

 private:
  void SetAvatarLOD();

  Ref<DetailGroup> detail_group_;
  Ref<PictureRenderer> picture_;
  bool follows_time_of_day_ = false;
};

}  // namespace game
