/*
 * Builds one shared skeleton of body, head and four legs, the clips that move it, and the beasts
 * that are hung on it. Each beast takes the same bones, material and animator, then binds its
 * shapes to those bones by name, and the Motions model turns and moves the same names. A bone that
 * is renamed or shifted here therefore affects the clips and the beasts together. The goblin
 * stands apart: it is put together from the human head and clothes and added as a whole person.
 */
#include "art/cast/cast.h"

namespace art {
namespace {

// Shared by all that play Animators/Beast.
void BeastSkeleton(Model& m) {
  m.Bone("Body", {0, 0, 0});
  m.Bone("Head", {0, 0.45f, 0.25f}, "Body");
  // A pair is addressed elsewhere as Foreleg_L and Foreleg_R, the left one at negative x. The
  // joints are 0.28 up, as high as the boar's legs are tall, so its legs swing from their tops.
  m.BonePair("Foreleg", {-0.2f, 0.28f, 0.22f}, "Body");
  m.BonePair("Hindleg", {-0.2f, 0.28f, -0.28f}, "Body");
}

void StartBeast(Model& m) {
  BeastSkeleton(m);
  m.materials = {{"Figure"}};
  m.animator = "Animators/Beast";
}

// The left one, facing +Z.
FaceSet BeadyEye(Model& m, float radius) {
  return m.Group([&] {
    m.Ball(radius, kInk, 0).Scale(1, 1.35f, 0.6f);
    // The ball is only 0.6 of its radius deep, so 0.62 keeps the glint just in front of it: with a
    // radius of 0.065 the ball ends at 0.039 and the disc lies at 0.0403.
    m.Disc(radius * 0.35f, kWhite, 5).Turn(90, 0, 0).At(radius * 0.2f, radius * 0.45f, radius * 0.62f);
  });
}

void Goblin(Model& m) {
  CastHead(m, {.pointed_ears = true}).Bone("Head");
  m.Beam({-0.22f, 1.44f, 0.32f}, {-0.05f, 1.36f, 0.32f}, 0.045f, kHairDye).Bone("Head").Mirror();
  m.Cone(0.03f, 0.08f, kWhite, 4).At(-0.07f, 1.12f, 0.32f).Bone("Head").Mirror();
  m.Cone(0.13f, 0.3f, kHairDye, 4).Turn(-15, 0, 0).Row(3, {0, 0, 0.18f}).At(0, 1.58f, 0).Bone("Head");
  Coat(m, kTimber, kSkinDye, kCream);
  Breeches(m, kSkinDye);
  Boots(m, kSkinDye, kLeather);
  // The outline runs from -0.1 to 0.68 with the grip at zero, so the turn pivots in the fist
  // before the club is moved to the hand.
  m.Lathe({{0.035, -0.1}, {0.05, 0.25}, {0.13, 0.55}, {0.06, 0.68}}, kWood, 5)
      .Mottle()
      .Turn(68, 14, 0)
      .At(0.37f, 0.53f, 0)
      .Bone("Hand_R");
}

}  // namespace

MODEL("Models/Monsters/Motions") {
  // Scale poses are factors, so their rest is kWhole; kStill would shrink the body to nothing. The
  // squashed pose widens as it flattens, and 1.14 * 0.82 * 1.1 is about 1.03, so the bulk seems
  // unchanged.
  constexpr Vec3 kStill{0, 0, 0}, kWhole{1, 1, 1}, kSquashed{1.14f, 0.82f, 1.1f}, kStretched{0.93f, 1.12f, 0.95f};
  BeastSkeleton(m);
  m.Loop("Idle", 1.4f).Scale("Body", {{1.03, 0.96, 1.02}, {0.98, 1.03, 0.99}}).Turn("Head", {{-3, -6, 0}, {4, 6, 0}});
  // Fore and hind legs start with opposite signs and TurnInStep sets right against left, so
  // diagonal legs move together: the left foreleg and right hindleg are both at -35 when the other
  // two are at 35.
  m.Loop("Walk", 0.5f)
      .Move("Body", {kStill, {0, 0.12, 0}})
      .Scale("Body", {{1.06, 0.9, 1.04}, {0.96, 1.06, 0.98}})
      .TurnInStep("Foreleg", {{-35, 0, 0}, {35, 0, 0}})
      .TurnInStep("Hindleg", {{35, 0, 0}, {-35, 0, 0}});
  // The three tracks have five poses each, so the crouch, the leap and the landing line up. Adding
  // a pose to one track alone would pull them apart.
  m.Once("Attack", 0.7f)
      .Move("Body", {kStill, {0, 0, -0.14}, {0, 0.22, 0.4}, {0, 0, 0.25}, kStill})
      .Scale("Body", {kWhole, kSquashed, kStretched, kSquashed, kWhole})
      .Turn("Head", {kStill, {24, 0, 0}, {-28, 0, 0}, {-8, 0, 0}, kStill});
  m.Once("Hurt", 0.35f).Move("Body", {kStill, {0, 0, -0.14}, kStill}).Scale("Body", {kWhole, kSquashed, kWhole});
  // Ends on its side instead of at rest. The roll turns the body's width upright, so the boar's
  // half width of 0.31, scaled by 0.65, reaches about 0.2 down, and the lift of 0.24 keeps it
  // above the ground.
  m.Once("Dead", 0.7f)
      .Move("Body", {kStill, {0.1, 0.4, 0}, {0.3, 0.24, 0}, {0.3, 0.24, 0}})
      .Turn("Body", {kStill, {0, 0, 45}, {0, 0, 94}, {0, 0, 90}})
      .Scale("Body", {kWhole, kStretched, {0.6, 1.1, 1.1}, {0.65, 1.1, 1.1}});
}

MODEL("Models/Monsters/Slime") {
  constexpr Color kJelly = Color::Hex(0xB478E0);
  StartBeast(m);
  m.Group([&] {
     m.Lathe({{0.34, 0}, {0.46, 0.13}, {0.44, 0.33}, {0.3, 0.53}, {0, 0.63}}, kJelly, 10).Mottle(0.04f);
     // Yaw comes after At, so it carries the eye round the jelly instead of spinning it in place:
     // 20 degrees at 0.425 puts it about 0.145 to the left.
     BeadyEye(m, 0.065f).Turn(-14, 0, 0).At(0, 0.33f, 0.425f).Yaw(-20).Mirror();
     m.Prism({{-0.07, 0.23}, {0.07, 0.23}, {0, 0.16}}, 0.06f, Shade(kRed, 0.7f)).At(0, 0, 0.435f);
     m.Ball(0.055f, kWhite, 0).At(0.2f, 0.5f, 0.21f);
     m.Lathe({{0.01, 0}, {0.09, 0.18}, {0, 0.32}}, kLightLeaf, 4).Turn(0, 0, 42).At(0, 0.6f, 0).Mirror();
   }).Bone("Body");
}

MODEL("Models/Monsters/Boar") {
  constexpr Color kBristle = Color::Hex(0x9A6642), kMane = Color::Hex(0x573624);
  StartBeast(m);
  m.Group([&] {
     m.Rounded({0.62f, 0.54f, 0.84f}, 0.14f, kBristle).Mottle().At(0, 0.17f, -0.08f);
     m.Cone(0.11f, 0.2f, kMane, 4).Turn(-25, 0, 0).Row(4, {0, 0, 0.16f}).At(0, 0.68f, -0.04f);
     m.Limb({0, 0.55f, -0.48f}, {0, 0.68f, -0.62f}, 0.03f, 0.045f, kMane, 4);
   }).Bone("Body");
  m.Group([&] {
     m.Rounded({0.54f, 0.48f, 0.36f}, 0.1f, Shade(kBristle, 1.12f)).At(0, 0.2f, 0.4f);
     m.Cylinder(0.12f, 0.12f, Color::Hex(0xEBA294), 6).Turn(90, 0, 0).At(0, 0.35f, 0.57f);
     m.Panel({0.035f, 0.06f}, kMane).At(-0.04f, 0.32f, 0.693f).Mirror();
     m.Cone(0.045f, 0.22f, kCream, 4).Turn(25, 0, 22).At(-0.15f, 0.27f, 0.58f).Mirror();
     m.Cone(0.1f, 0.2f, kMane, 4).Turn(10, 0, 32).At(-0.18f, 0.62f, 0.38f).Mirror();
     BeadyEye(m, 0.045f).At(-0.12f, 0.52f, 0.58f).Mirror();
   }).Bone("Head");
  m.Taper({0.12f, 0.28f, 0.13f}, {0.17f, 0.18f}, kMane).At(-0.2f, 0, 0.22f).Bone("Foreleg_L").Mirror();
  m.Taper({0.12f, 0.28f, 0.13f}, {0.17f, 0.18f}, kMane).At(-0.2f, 0, -0.28f).Bone("Hindleg_L").Mirror();
}

MODEL("Models/Monsters/Wolf") {
  constexpr Color kFur = Color::Hex(0x8A8D93), kDark = Color::Hex(0x55575D), kPale = Color::Hex(0xD9D6CF);
  StartBeast(m);
  m.Group([&] {
     m.Rounded({0.44f, 0.42f, 0.86f}, 0.13f, kFur).Mottle().At(0, 0.22f, -0.08f);
     m.Rounded({0.34f, 0.16f, 0.5f}, 0.06f, kPale).At(0, 0.16f, 0);
     m.Cone(0.08f, 0.16f, kDark, 4).Turn(-30, 0, 0).Row(3, {0, 0, 0.16f}).At(0, 0.62f, -0.3f);
     m.Limb({0, 0.5f, -0.48f}, {0, 0.36f, -0.86f}, 0.1f, 0.04f, kDark, 5);
   }).Bone("Body");
  m.Group([&] {
     m.Rounded({0.4f, 0.36f, 0.34f}, 0.1f, Shade(kFur, 1.08f)).At(0, 0.42f, 0.42f);
     m.Rounded({0.2f, 0.16f, 0.26f}, 0.05f, kPale).At(0, 0.36f, 0.64f);
     m.Ball(0.04f, kInk, 0).At(0, 0.41f, 0.78f);
     m.Cone(0.07f, 0.18f, kDark, 4).Turn(-8, 0, 12).At(-0.12f, 0.62f, 0.4f).Mirror();
     BeadyEye(m, 0.04f).At(-0.1f, 0.5f, 0.58f).Mirror();
   }).Bone("Head");
  // These legs stand further in than their joints, at 0.14 against 0.2. The walk turns them about
  // x alone, where a sideways offset makes no difference.
  m.Taper({0.1f, 0.3f, 0.11f}, {0.14f, 0.15f}, kDark).At(-0.14f, 0, 0.22f).Bone("Foreleg_L").Mirror();
  m.Taper({0.1f, 0.3f, 0.11f}, {0.14f, 0.15f}, kDark).At(-0.14f, 0, -0.28f).Bone("Hindleg_L").Mirror();
}

FAMILY { AddWholePerson("Models/Monsters/Goblin", Color::Hex(0x9CCB52), Color::Hex(0xB5452E), Goblin); }

}  // namespace art
