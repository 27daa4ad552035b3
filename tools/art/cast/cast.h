// The game's people. They are described at the size of art/parts/figure.h, on its skeleton, and shrunk at the end.
#pragma once

#include "art/parts/figure.h"

namespace art {

inline constexpr float kCastScale = 0.7f;

// A colour's alpha tells the shader "Game/Avatar" which of the wearer's colours to multiply it by.
inline constexpr Color kSkinDye{1, 1, 1, 0};
inline constexpr Color kHairDye{1, 1, 1, 0.25f};
inline constexpr Color kStreakDye{1, 1, 1, 0.5f};
inline constexpr Color kIrisDye{1, 1, 1, 0.75f};

using Description = std::function<void(Model&)>;

// The human skeleton with the sockets for weapons.
void CastSkeleton(Model& m);
// Each of these adds "Models/Avatar/<name>", its far level of detail, "<name>_Far", and its least, "<name>_Least", for
// a crowd seen from afar. The first is merged into the figure; the second hangs on a bone, which is at its origin.
void AddWornPart(const std::string& name, const Description& describe);
void AddHungPart(const std::string& name, const Description& describe);
// A person in one piece and one material, with the dyes fixed.
void AddWholePerson(const std::string& path, Color skin, Color hair, const Description& describe);

struct FaceStyle {
  bool lashes = false;
  bool pointed_ears = false;
};
// On the neck. The brows have a material of their own.
FaceSet CastHead(Model& m, FaceStyle style);

// These follow their bones.
FaceSet CroppedHair(Model& m);
FaceSet BobbedHair(Model& m);
FaceSet BunchedHair(Model& m);
// With a belt and bare hands.
FaceSet Coat(Model& m, Color cloth, Color sleeves, Color trim);
// From the belt down to the height `hem`.
FaceSet CoatTails(Model& m, Color cloth, Color trim, float hem);
FaceSet Apron(Model& m, Color cloth);
FaceSet Cape(Model& m, Color cloth);
FaceSet Pauldrons(Model& m, Color metal);
FaceSet Breeches(Model& m, Color cloth);
FaceSet Boots(Model& m, Color leather, Color cuff);
// Puts a hat that stands on the origin on the head, tipped back to show the face from above.
FaceSet Wear(FaceSet hat);

}  // namespace art
