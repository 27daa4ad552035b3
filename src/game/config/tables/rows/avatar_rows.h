// How characters look.
#pragma once

#include "game/config/tables/json_config_base.h"

namespace game::row {

// The look of a character: an assembled avatar or a fixed model.
struct LooksGroup : JSONConfigBase {
  int32_t Name{}, Race{}, Sex{};
  int32_t Type{};                              // 1 assembled from `Param`, otherwise `ModelRes`
  int32_t Size{}, High{}, Scale{}, UIScale{};  // hundredths
  std::string ModelRes, IconRes;
  IntList Param;  // AvatarGroup, EquipGroup
  COLUMNS(Type, ModelRes, Name, IconRes, Race, Sex, Size, High, Scale, UIScale, Param)
};

// Body parts of an assembled look.
struct AvatarGroup : JSONConfigBase {
  IntList Avatar;
  COLUMNS(Avatar)
};

// One body-part choice of an assembled avatar (face, hair, eyes, colours and the like).
struct Avatar : JSONConfigBase {
  int32_t Name{}, Race{}, Sex{}, AvatarFashionID{};
  int32_t Type{};  // AvatarParts
  std::string IconRes;
  IntList AvatarModelID;
  COLUMNS(Type, Name, IconRes, Race, Sex, AvatarFashionID, AvatarModelID)
};

// One model part of an avatar.
struct AvatarModel : JSONConfigBase {
  int32_t AvatarType{}, RenderWeight{};
  std::string RootTran, SkeletonChange;
  IntList RenderType;
  TextList ModelRes;
  COLUMNS(AvatarType, RootTran, SkeletonChange, RenderWeight, ModelRes, RenderType)
};

// The skeleton and bare parts of a body. Rows are taken by position: race * 2 + sex.
struct AvatarDefault : JSONConfigBase {
  int32_t BodyUP{}, BodyDown{}, Foot{}, Head{};
  std::string BodyBone;
  COLUMNS(BodyBone, BodyUP, BodyDown, Foot, Head)
};

// Fashion items of avatars.
struct AvatarFashion : JSONConfigBase {
  int32_t Default{}, PlayerOnly{}, PriceType{}, Price{}, ValidTime{};
  COLUMNS(Default, PlayerOnly, PriceType, Price, ValidTime)
};

// Choices offered at character creation, per race, sex and kind.
struct CharacterCreate : JSONConfigBase {
  int32_t Race{}, Sex{}, Type{}, AvatarType{};
  IntList Info;
  COLUMNS(Race, Sex, Type, AvatarType, Info)
};

// Looks drawn for new adventurers.
struct LooksRiskerCreate : JSONConfigBase {
  int32_t Type{}, Param{};
  IntList Quality;
  COLUMNS(Type, Param, Quality)
};

// Colour choices of skin and hair.
struct RoleColor : JSONConfigBase {
  int32_t Position{};
  std::string SkinColor, BestColor, HairOColor, IconColor;
  COLUMNS(Position, SkinColor, BestColor, HairOColor, IconColor)
};

// Blend-shape sliders of the fine face editor.
struct MorpherGroup : JSONConfigBase {
  int32_t Organ{}, MergeMorph{}, RangeMin{}, RangeMax{}, MeshID{};
  std::string MergeMorphName, DisplayName;
  FloatList Coefficient;
  TextList Param;
  COLUMNS(Organ, MergeMorph, MergeMorphName, DisplayName, RangeMin, RangeMax, MeshID, Param, Coefficient)
};

// Blend-shape names saved with a face.
struct MorpherKey : JSONConfigBase {
  TextList Param;
  COLUMNS(Param)
};

// Sounds played by avatars on animation triggers.
struct AnimationSound : JSONConfigBase {
  int32_t AvatarType{};  // 0 in windows, 1 in the scene, 2 both
  std::string AnimatorName, SoundName, AniTrigger;
  COLUMNS(AnimatorName, SoundName, AniTrigger, AvatarType)
};

// Random names offered at character creation.
struct PlayerName : JSONConfigBase {
  std::string Male, Female;
  COLUMNS(Male, Female)
};

// Identity card entries.
struct IdentityCard : JSONConfigBase {
  int32_t Type{}, Content{};
  COLUMNS(Type, Content)
};

}  // namespace game::row
