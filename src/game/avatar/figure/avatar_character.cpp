/*
 * Dresses a person's figure from table rows and drives its animators, weapons and animation
 * sounds. Looks and equipment both pass through SetPart to ApplyModelRow, where the row's type
 * decides whether a face style, a colour, a model or a texture changes. On an assembled body
 * SetDefaultPart comes first, since it makes the mesh holders and stores the defaults that removed
 * clothes fall back to. AvatarIds and EquipIds record the chosen rows, apart from the models that
 * the base class holds. Here only ReplaceEquip and the put-on overload of SetEquip call
 * ApplyChange; after other changes that is up to the caller.
 */
#include "game/avatar/figure/avatar_character.h"

#include "engine/animation/animator.h"
#include "engine/base/records/parse.h"
#include "game/avatar/face/avatar_data.h"
#include "game/avatar/face/face_maker_morpher.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/env/audio/audio_mgr.h"
#include "game/ui/ext/colors.h"

namespace game {
namespace {

constexpr std::string_view kAttackTrigger = "Ani_Attack";

// The channels arrive in thousandths, alpha included, so a red of 250 becomes 0.25.
Color FromThousandths(const proto::TColor& color) {
  constexpr float kColorFactor = 0.001f;
  return Color{float(color.r()), float(color.g()), float(color.b()), float(color.a())} * kColorFactor;
}

// Whether that changed anything.
bool RecordWorn(std::map<AvatarParts, int32_t>& worn, AvatarParts part, int32_t id) {
  // Removing a part that has no entry erases nothing and so counts as no change.
  if (id == AvatarCharacter::kNoId) return worn.erase(part) > 0;
  // emplace leaves an existing entry alone, and exchange then stores the new id and hands back the
  // old one. With 7 recorded, an id of 9 compares 7 with 9 and reports a change; a second 9
  // compares 9 with 9 and reports none.
  const auto [entry, is_new] = worn.emplace(part, id);
  return is_new || std::exchange(entry->second, id) != id;
}

Ptr<const row::AvatarModel> FindBodyModel(int32_t id) {
  const auto model = FindRow<row::AvatarModel>(id);
  if (!model) Debuger::LogErrorFormat("Avatar: there is no AvatarModel {0} for a default part", id);
  return model;
}

}  // namespace

// InitAvatar has to run before any part goes on, because it makes the nodes for the merged meshes.
// The chain at the end stops at the first missing row, so a false result can leave the body partly
// dressed.
bool AvatarCharacter::SetDefaultPart() {
  InitAvatar();
  defaults_ = AvatarManager::S().DefaultsOf(Race, Sex);
  if (!defaults_) return false;
  const auto face = FindBodyModel(defaults_->Head);
  if (!face) return false;
  SetFace(*face);
  return PutOnDefault(proto::A_CLOTHES) && PutOnDefault(proto::A_TROUSERS) && PutOnDefault(proto::A_SHOES);
}

// Parts other than these three have no default and give false with nothing changed. The same
// happens on a figure that never ran SetDefaultPart, whose defaults_ is null.
bool AvatarCharacter::PutOnDefault(AvatarParts part) {
  if (!defaults_ || (part != proto::A_CLOTHES && part != proto::A_TROUSERS && part != proto::A_SHOES)) return false;
  const auto model = FindBodyModel(part == proto::A_CLOTHES    ? defaults_->BodyUP
                                   : part == proto::A_TROUSERS ? defaults_->BodyDown
                                                               : defaults_->Foot);
  if (model) SetPartObj(*model, part);
  return bool(model);
}

// A null row is ignored, so callers can pass the result of a lookup straight in.
void AvatarCharacter::SetAvatar(Ptr<const row::Avatar> look) {
  if (!look) return;
  UpdateAvatarIds(AvatarParts(look->Type), look->ID);
  SetPart(AvatarParts(look->Type), look->AvatarModelID);
}

// Ids without a row are skipped without a log entry, and the rest are applied in the order of the
// list.
void AvatarCharacter::SetPart(AvatarParts part, std::span<const int32_t> model_ids) {
  for (const int32_t id : model_ids) {
    if (const auto model = FindRow<row::AvatarModel>(id)) ApplyModelRow(part, *model);
  }
}

// What the first ModelRes entry means depends on the type: a style name, the number of a RoleColor
// row, a feature name or the path of an eye texture. A type outside the enum matches no case and
// changes nothing.
void AvatarCharacter::ApplyModelRow(AvatarParts part, const row::AvatarModel& model) {
  const std::string name = model.ModelRes.Or(0);
  const Ref<AvatarData> face_data = AvatarManager::S().AData();
  switch (AvatarResType(model.AvatarType)) {
    case AvatarResType::eMorpher:
      // Without loaded face data, styles are skipped and the face keeps its shape.
      if (face_data) FaceMorpher(face_data->GetMorpherData(proto::NameOf(part), name));
      return;
    case AvatarResType::eColor:
      return ApplyColorRow(part, name);
    case AvatarResType::ePendant:
    case AvatarResType::eModel:
      RemovePartObj(part);
      // A new face goes through SetFace because the morpher works on the face's nodes and must be
      // made again for the new ones.
      return part == proto::A_FACEBASE ? SetFace(model) : SetPartObj(model, part);
    case AvatarResType::eTexture:
      // An empty name takes the tattoo off, while a name that the face data does not know leaves
      // the present one in place.
      if (name.empty()) return ClearFaceTattoo();
      if (const auto feature = face_data ? face_data->GetFaceFeature(name) : nullptr) SetFaceTattoo(*feature);
      return;
    case AvatarResType::eEye:
      return SetEyeTex(name);
  }
}

void AvatarCharacter::ApplyColorRow(AvatarParts part, std::string_view color_id) {
  // Text that is not a number is looked up as kNoId, so it takes the same path as an unknown id.
  const auto colors = FindRow<row::RoleColor>(ParseNumber<int32_t>(color_id).value_or(kNoId));
  if (!colors) return Debuger::LogErrorFormat("Avatar: ColorLibary can not find {0}", color_id);
  if (part == proto::A_SKIN_COLOR) SetSkinColor(GetColor(colors->SkinColor));
  if (part != proto::A_HAIR_COLOR) return;
  // MHairColor is stored first because SetHairColor applies both colours together.
  MHairColor = GetColor(colors->HairOColor);
  SetHairColor(GetColor(colors->BestColor));
}

// The player's own colours go on first and their parts are marked with kCustomLookId. The listed
// rows follow, so a row for one of those parts replaces the mark with its own id.
void AvatarCharacter::SetCustomData(const proto::AvatarMorpher& look) {
  for (const proto::MorpherItem& item : look.morpher_data()) SetFaceMorpher(item.key(), float(item.value()));
  SetSkinColor(FromThousandths(look.skin_color()));
  MHairColor = FromThousandths(look.hair_color_a());
  SetHairColor(FromThousandths(look.hair_color()));
  for (const AvatarParts part : {proto::A_SKIN_COLOR, proto::A_HAIR, proto::A_HAIR_COLOR}) {
    UpdateAvatarIds(part, kCustomLookId);
  }
  for (const int32_t id : look.avatar_cfg_ids()) {
    const auto choice = FindRow<row::Avatar>(id);
    // The error is only logged: SetAvatar ignores the null row and the loop goes on to the next
    // id.
    if (!choice) Debuger::LogErrorFormat("excel.config.Avatar No ID, Lose ID:{0}", id);
    SetAvatar(choice);
  }
}

void AvatarCharacter::SetFaceMorpher(std::string_view key, float value) {
  if (face_maker_) face_maker_->SetBlendShapeWeight(key, value);
}

void AvatarCharacter::UpdateAvatarIds(AvatarParts part, int32_t id) { RecordWorn(AvatarIds, part, id); }
bool AvatarCharacter::UpdataEquipIds(AvatarParts part, int32_t id) { return RecordWorn(EquipIds, part, id); }

void AvatarCharacter::SetEquip(Ptr<const row::Equip> equip) {
  // The order of the tests matters. Equipment that is already recorded stops here, so its models
  // are not set again, and OnlyBody is tested last so that a fixed model still records what it
  // wears.
  if (!equip || !UpdataEquipIds(AvatarParts(equip->Type), equip->ID) || OnlyBody) return;
  SetPart(AvatarParts(equip->Type), Sex == proto::ST_Male ? equip->MaleAvatar : equip->FemaleAvatar);
}

void AvatarCharacter::SetEquip(std::span<const Shared<EquipData>> equipment) {
  // The list must hold no null entries, but an entry's Config may be null.
  for (const Shared<EquipData>& equip : equipment) SetEquip(equip->Config);
}

void AvatarCharacter::SetEquip(bool put_on, const EquipData& equip, bool refresh_now) {
  if (OnlyBody || !equip.Config) return;
  if (put_on) {
    SetEquip(equip.Config);
  } else {
    RemoveEquip(AvatarParts(equip.Config->Type));
  }
  ApplyChange(refresh_now);
}

// The record is cleared first, so that putting the same equipment on again counts as a change.
// PutOnDefault comes after the removal to fill the emptied part, and its false result for parts
// without a default is of no interest here.
void AvatarCharacter::RemoveEquip(AvatarParts part) {
  UpdataEquipIds(part, kNoId);
  RemovePartObj(part);
  PutOnDefault(part);
}

void AvatarCharacter::ReplaceEquip(const RiskerInfoData& risker, int32_t equip_group_id) {
  // The parts to clear come from the risker's equipment, not from EquipIds.
  for (const Shared<EquipData>& worn : risker.Equip()) {
    if (worn->Config) RemoveEquip(AvatarParts(worn->Config->Type));
  }
  const auto group = FindRow<row::EquipGroup>(equip_group_id);
  if (!group) return;
  for (const int32_t id : group->Equip) SetEquip(FindRow<row::Equip>(id));
  ApplyChange(false);
}

Ref<Animator> AvatarCharacter::BodyAnimator() const { return GetNode().Get<Animator>(); }

// FaceObjects keeps the order of the levels of detail, so this is the animator of the nearest face
// that has one.
Ref<Animator> AvatarCharacter::FaceAnimator() const {
  const std::vector<Ref<Animator>> animators = FaceAnimators();
  return animators.empty() ? nullptr : animators[0];
}

std::vector<Ref<Animator>> AvatarCharacter::FaceAnimators() const {
  std::vector<Ref<Animator>> animators;
  for (const Ref<Node>& face : FaceObjects()) {
    if (const auto animator = face->Get<Animator>()) animators.push_back(animator);
  }
  return animators;
}

// The body's animator comes first and the faces follow. Without a body animator the list is empty
// even if the faces have theirs, so SetTrigger, SetFloat and SetBool then reach nothing.
std::vector<Ref<Animator>> AvatarCharacter::CharacterAnimator() const {
  if (!BodyAnimator()) return {};
  std::vector<Ref<Animator>> animators = FaceAnimators();
  animators.insert(animators.begin(), BodyAnimator());
  return animators;
}

// The attack trigger moves the weapons to the attack bone, and any other trigger brings them back.
// SetBodyTrigger and SetFaceTrigger go past this, moving no weapon and playing no sound.
void AvatarCharacter::SetTrigger(std::string_view name) {
  if (name == kAttackTrigger) {
    ChangeWeaponPos();
  } else {
    WeaponeReset();
  }
  for (const Ref<Animator>& animator : CharacterAnimator()) animator->SetTrigger(name);
  if (AvatarManager::S().AniSoundsEnable) PlayAniSound(name);
}

void AvatarCharacter::ResetTrigger(std::string_view name) {
  for (const Ref<Animator>& animator : CharacterAnimator()) animator->ResetTrigger(name);
}

void AvatarCharacter::SetFloat(std::string_view name, float value) {
  for (const Ref<Animator>& animator : CharacterAnimator()) animator->SetFloat(name, value);
}

void AvatarCharacter::SetBool(std::string_view name, bool value) {
  for (const Ref<Animator>& animator : CharacterAnimator()) animator->SetBool(name, value);
}

bool AvatarCharacter::GetBool(std::string_view name) const { return BodyAnimator() && BodyAnimator()->GetBool(name); }

void AvatarCharacter::SetBodyTrigger(std::string_view name) {
  if (const auto animator = BodyAnimator()) animator->SetTrigger(name);
}

void AvatarCharacter::SetFaceTrigger(std::string_view name) {
  for (const Ref<Animator>& animator : FaceAnimators()) animator->SetTrigger(name);
}

void AvatarCharacter::PlayAniSound(std::string_view trigger) {
  for (const auto& sound : AvatarManager::S().AniSounds()) {
    // Rows are matched by the node's name as well as the trigger, so renaming the node changes
    // which sounds it plays. The loop does not stop at a match: every fitting row is played.
    if (sound->AniTrigger != trigger || sound->AnimatorName != GetNode().Name()) continue;
    const auto type = AniSoundType(sound->AvatarType);
    if (type == SoundType() || type == AniSoundType::All) {
      AudioMgr::S().PlaySound(sound->SoundName, GetNode().Position());
    }
  }
}

// A hidden weapon counts too, since only the list of parts is looked at.
bool AvatarCharacter::HasWeapon() const { return std::ranges::count(model_parts_, proto::A_ARM, &ModelPart::PartType); }

void AvatarCharacter::WeaponVisible(bool show) {
  part_shown_[proto::A_ARM] = show;
  // GetPart returns copies of the parts, but their Refs point to the same nodes, so the switch
  // reaches the models in use.
  for (const ModelPart& weapon : GetPart(proto::A_ARM)) {
    for (const Ref<Node>& object : weapon.GOs) {
      if (object) object->SetActive(show);
    }
  }
}

void AvatarCharacter::ChangeWeaponPos() { MoveWeapons(true); }

void AvatarCharacter::WeaponeReset() {
  // Without this test each ordinary trigger would hang the weapons on their carrying bone again.
  if (is_attacking_) MoveWeapons(false);
}

void AvatarCharacter::MoveWeapons(bool to_attack) {
  is_attacking_ = to_attack;
  for (const ModelPart& weapon : GetPart(proto::A_ARM)) {
    const auto model = FindRow<row::AvatarModel>(weapon.ID);
    // A merged weapon has no node of its own to move, and one without a SkeletonChange bone stays
    // where it is carried in both directions.
    if (!model || weapon.NeedCombine || model->SkeletonChange.empty()) continue;
    for (const Ref<Node>& object : weapon.GOs) {
      if (object) AttachToBone(*object, to_attack ? model->SkeletonChange : model->RootTran);
    }
  }
}

}  // namespace game
