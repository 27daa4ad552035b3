/*
 * Dresses the townspeople, each by a function that adds a head, hair, clothes and whatever the
 * hand holds to one model. They share the coats, boots and hat placing of the outfits, and add
 * shapes of their own where those fall short. Shapes are placed in whole-body coordinates and
 * bound to a bone, except for hats, which are made around the origin for Wear to lift.
 */
#include "art/cast/cast.h"

namespace art {
namespace {

void AddMoustache(Model& m) {
  m.Prism({{0, 1.21}, {0.1, 1.2}, {0.2, 1.13}, {0.02, 1.16}}, 0.05f, kHairDye).At(0, 0, 0.33f).Bone("Head").Mirror();
}

void Mayor(Model& m) {
  constexpr Color kNavy = Color::Hex(0x34467E);
  CastHead(m, {}).Bone("Head");
  CroppedHair(m);
  AddMoustache(m);
  // Grouped so that crown and band are scaled, tipped and lifted as one.
  Wear(m.Group([&] {
    m.Lathe({{0.58, 0.02}, {0.41, 0.08}, {0.44, 0.56}}, kNavy, 10);
    m.Cylinder(0.435f, 0.11f, kRed, 10).At(0, 0.08f, 0);
  }));
  Coat(m, kNavy, kNavy, kWhite);
  CoatTails(m, kNavy, kGold, 0.28f);
  m.Beam({-0.2f, 0.92f, 0.2f}, {0.2f, 0.62f, 0.2f}, 0.09f, kRed).Bone("Spine");
  // The sash crosses the middle of the chest at height 0.77, so the medal sits on it there.
  m.Ball(0.07f, kGold, 0).At(0, 0.76f, 0.25f).Bone("Spine");
  Breeches(m, kWhite);
  Boots(m, kInk, kInk);
}

void Innkeeper(Model& m) {
  CastHead(m, {.lashes = true}).Bone("Head");
  BobbedHair(m);
  m.Ball(0.19f, kHairDye, 0).At(0, 1.8f, -0.14f).Bone("Head");
  m.Box({0.5f, 0.1f, 0.06f}, kWhite).At(0, 1.68f, 0.2f).Bone("Head");
  Coat(m, kGreen, kCream, kCream);
  CoatTails(m, kGreen, kCream, 0.2f);
  Apron(m, kWhite);
  Breeches(m, kCream);
  Boots(m, kLeather, kLeather);
  m.Cylinder(0.09f, 0.2f, kWood, 6).At(0.38f, 0.44f, 0.14f).Bone("Hand_R");
  // The mug ends at 0.64, so the foam starts slightly inside it and shows no gap.
  m.Dome(0.1f, kWhite, 6).At(0.38f, 0.63f, 0.14f).Bone("Hand_R");
}

void Guard(Model& m) {
  CastHead(m, {}).Bone("Head");
  CroppedHair(m);
  AddMoustache(m);
  Wear(m.Lathe({{0.62, -0.02}, {0.46, 0.06}, {0.39, 0.24}, {0.06, 0.38}, {0, 0.54}}, kSteel, 10).Mottle(0.04f));
  Coat(m, kRed, kIron, kGold);
  Pauldrons(m, kSteel);
  Breeches(m, kIron);
  Boots(m, kLeather, kSteel);
  // Shaft and head are joined first, overlapping by 0.05, so that the tilt pivots the whole spear
  // on its foot.
  m.Group([&] {
     m.Cylinder(0.03f, 1.6f, kWood, 4);
     m.Lathe({{0, 1.55}, {0.09, 1.66}, {0, 1.95}}, kSteel, 4);
   })
      .Turn(16, 0, -8)
      .At(0.35f, 0.1f, -0.06f)
      .Bone("Hand_R");
}

// Walks the dream beach in a straw hat and a sailor's shirt, with a shell in his hand.
void Beachcomber(Model& m) {
  // This kStraw hides the shared colour of the same name within the function, so changing one
  // leaves the other alone.
  constexpr Color kStraw = Color::Hex(0xE8C872), kSea = Color::Hex(0x3F7FB5), kShell = Color::Hex(0xF3B8A8);
  CastHead(m, {}).Bone("Head");
  CroppedHair(m);
  Wear(m.Group([&] {
    m.Lathe({{0.74, 0.0}, {0.44, 0.05}, {0.4, 0.28}, {0, 0.33}}, kStraw, 12).Mottle(0.05f);
    m.Cylinder(0.41f, 0.07f, kSea, 12).At(0, 0.06f, 0);
  }));
  Coat(m, kSea, kWhite, kWhite);
  Breeches(m, kCream);
  Boots(m, kLeather, kCream);
  m.Dome(0.09f, kShell, 6).At(0.38f, 0.5f, 0.14f).Bone("Hand_R");
}

}  // namespace

// The two colours are those of skin and hair. The functions name only the dyes, so a person is
// recoloured here.
FAMILY {
  AddWholePerson("Models/Townspeople/Mayor", kSkin, Color::Hex(0xDDDDE2), Mayor);
  AddWholePerson("Models/Townspeople/Innkeeper", kSkin, Color::Hex(0xC8622F), Innkeeper);
  AddWholePerson("Models/Townspeople/Guard", kTanSkin, Color::Hex(0x3A2B26), Guard);
  AddWholePerson("Models/Townspeople/Beachcomber", kTanSkin, Color::Hex(0x8A6A4A), Beachcomber);
}

}  // namespace art
