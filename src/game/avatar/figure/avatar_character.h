#pragma once

#include "game/avatar/figure/avatar.h"

namespace engine {
class Animator;
}

namespace game {

struct EquipData;
class RiskerInfoData;

// The `AvatarType` column of an `AnimationSound` row.
enum class AniSoundType { SoundUI, SoundScene, All };

// An avatar that is a person: with a race and a sex, looks, equipment and animations. Follow a change of what it wears
// with `ApplyChange`.
class AvatarCharacter : public Avatar {
 public:
  static constexpr int32_t kNoId = -1;
  // In `AvatarIds`, for what a player composed.
  static constexpr int32_t kCustomLookId = -100000;

  // Once, after `Race` and `Sex` are set. False, with an error logged, if the tables lack that body.
  bool SetDefaultPart();
  void SetAvatar(Ptr<const row::Avatar> look);
  void SetPart(AvatarParts part, std::span<const int32_t> model_ids);
  void SetCustomData(const proto::AvatarMorpher& look);
  // Not clamped.
  void SetFaceMorpher(std::string_view key, float value);

  void SetEquip(Ptr<const row::Equip> equip);
  void SetEquip(std::span<const Shared<EquipData>> equipment);
  // These two ask for the rebuild themselves.
  void SetEquip(bool put_on, const EquipData& equip, bool refresh_now);
  void ReplaceEquip(const RiskerInfoData& risker, int32_t equip_group_id);
  // Clothes, trousers and shoes give way to the body's own.
  void RemoveEquip(AvatarParts part);

  // `kNoId` removes the entry. The second tells whether anything changed.
  void UpdateAvatarIds(AvatarParts part, int32_t id);
  bool UpdataEquipIds(AvatarParts part, int32_t id);

  // These go to the body's animator and the face's.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetBodyTrigger(std::string_view name);
  void SetFaceTrigger(std::string_view name);
  Ref<Animator> BodyAnimator() const;
  Ref<Animator> FaceAnimator() const;
  std::vector<Ref<Animator>> CharacterAnimator() const;

  bool HasWeapon() const;
  void WeaponVisible(bool show);
  // To the attack bone, and back to where it is carried.
  void ChangeWeaponPos();
  void WeaponeReset();

  proto::SexType Sex = proto::ST_Male;
  proto::RaceType Race = proto::RT_Human;
  // By part: the `Avatar` row and the `Equip` row that it wears.
  std::map<AvatarParts, int32_t> AvatarIds, EquipIds;

 protected:
  // Makes the holders of the merged meshes.
  virtual void InitAvatar() = 0;
  // Which sounds it plays, beside those for all.
  virtual AniSoundType SoundType() const = 0;

 private:
  void ApplyModelRow(AvatarParts part, const row::AvatarModel& model);
  void ApplyColorRow(AvatarParts part, std::string_view color_id);
  bool PutOnDefault(AvatarParts part);
  void MoveWeapons(bool to_attack);
  void PlayAniSound(std::string_view trigger);
  std::vector<Ref<Animator>> FaceAnimators() const;

  Ptr<const row::AvatarDefault> defaults_;
  bool is_attacking_ = false;
};

}  // namespace game
