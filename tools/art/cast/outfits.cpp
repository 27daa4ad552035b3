// What people wear: the plain clothes of every body, and a coat and a hat for each trade.
#include "art/cast/cast.h"

namespace art {
namespace {

// A body is not as deep as it is wide.
constexpr float kDepth = 0.8f;
constexpr int kHatSides = 10;
constexpr Color kForest = Color::Hex(0x3F8F4F), kViolet = Color::Hex(0x6C4FC4), kTeal = Color::Hex(0x2FA39A);
constexpr Color kOchre = Color::Hex(0xE29A35), kLinen = Color::Hex(0xEADBB8), kWine = Color::Hex(0xA8365A);

FaceSet Hoop(Model& m, const std::vector<Vec2>& profile, Color color) {
  // Flattens the round shape from front to back, so a radius of 0.28 reaches only 0.224 forwards.
  // Whatever is laid on the chest takes its z from that.
  return m.Lathe(profile, color).Scale(1, 1, kDepth);
}
FaceSet Crown(Model& m, const std::vector<Vec2>& profile, Color color) { return m.Lathe(profile, color, kHatSides); }

// A flat mark on the chest.
FaceSet Badge(Model& m, Vec2 size, float height, Color color) {
  // A box grows upwards from its base, so taking off half its size makes height the middle of the
  // badge: 0.25 tall at 0.76 covers 0.635 to 0.885.
  return m.Box({size.x, size.y, 0.03f}, color).At(0, height - size.y / 2, 0.215f).Bone("Spine");
}

FaceSet Scarf(Model& m, Color color) {
  return m.Prism({{-0.19, 0.97}, {0.19, 0.97}, {0, 0.76}}, 0.05f, color).At(0, 0, 0.22f).Bone("Spine");
}

FaceSet Pack(Model& m, Color color) {
  return m.Rounded({0.42f, 0.4f, 0.24f}, 0.06f, color).At(0, 0.56f, -0.3f).Bone("Spine");
}

FaceSet Feather(Model& m, Color color) {
  // The turn pivots on the quill's foot, so the feather leans back and outwards from the point
  // where At then plants it.
  return m.Lathe({{0, 0}, {0.09, 0.26}, {0, 0.5}}, color, 4)
      .Scale(1, 1, 0.5f)
      .Turn(-20, 0, -28)
      .At(0.36f, 0.12f, 0.08f);
}

void AddHat(const std::string& trade, const Description& describe) {
  // Hats are described around their own brim at height zero, and Wear sets them on the head. The
  // outer lambda copies both arguments, as it may run after this call has returned.
  AddWornPart("Hat/" + trade, [=](Model& m) { Wear(m.Group([&] { describe(m); })); });
}

}  // namespace

FaceSet Coat(Model& m, Color cloth, Color sleeves, Color trim) {
  return m.Group([&] {
    // Blending from Spine to Hips lets the cloth bend at the waist when the upper body turns.
    Hoop(m, {{0.31, 0.42}, {0.26, 0.6}, {0.28, 0.88}, {0.2, 0.97}}, cloth).Mottle(0.03f).Bones("Spine", "Hips", 0.3f);
    Hoop(m, {{0.25, 0.93}, {0.2, 1.03}}, trim).Bone("Spine");
    Hoop(m, {{0.285, 0.56}, {0.28, 0.63}}, kLeather).Bone("Spine");
    // The belt's front lies at 0.285 * 0.8 = 0.228, so 0.232 puts the buckle just ahead of it.
    m.Panel({0.1f, 0.09f}, kGold).At(0, 0.55f, 0.232f).Bone("Spine");
    m.Group([&] {
       // Both halves of the sleeve end at the elbow with radius 0.088 and share the same blend of
       // bones, so the joint stays closed when the arm bends.
       m.Limb(kShoulder + Vec3(0.04f, 0.04f, 0), kElbow, 0.1f, 0.088f, sleeves, 5).Bones("Arm_L", "Forearm_L", 0.1f);
       m.Limb(kElbow, kWrist, 0.088f, 0.095f, sleeves, 5).Bones("Arm_L", "Forearm_L", 0.1f);
       m.Ball(0.1f, kSkinDye, 0).At(kWrist + Vec3(-0.01f, -0.05f, 0)).Bone("Hand_L");
     }).Mirror();
  });
}

FaceSet CoatTails(Model& m, Color cloth, Color trim, float hem) {
  // The longer the tails, the wider they fall: a hem at 0.34 gives 0.372 and one at 0.14 gives
  // 0.432. The hem must stay below 0.52, or the trim would reach past the waist at 0.58.
  const float flare = 0.3f + (0.58f - hem) * 0.3f;
  FaceSet tails = m.Group([&] {
    // Cloth and trim share the ring at hem + 0.06, so they meet without a gap.
    Hoop(m, {{flare - 0.015f, hem + 0.06f}, {0.28, 0.58}}, cloth).Mottle(0.04f);
    Hoop(m, {{flare, hem}, {flare - 0.015f, hem + 0.06f}}, trim);
  });
  return tails.Bone("Hips");
}

FaceSet Apron(Model& m, Color cloth) {
  return m.Group([&] {
    Badge(m, {0.26f, 0.25f}, 0.76f, cloth);
    // The tilt leans the top back by about 0.085, from 0.32 to 0.235, which meets the belt near
    // height 0.56. The bib follows the spine and this lower half the hips, so the apron folds at
    // the waist.
    m.Taper({0.38f, 0.29f, 0.03f}, {0.3f, 0.03f}, cloth).Turn(-17, 0, 0).At(0, 0.28f, 0.32f).Bone("Hips");
  });
}

FaceSet Cape(Model& m, Color cloth) {
  // Leans forwards so that its narrow top comes to about 0.97 high and 0.21 behind the middle, at
  // the collar, while the wide hem hangs clear of the legs.
  return m.Taper({0.74f, 0.72f, 0.04f}, {0.46f, 0.06f}, cloth).Turn(14, 0, 0).At(0, 0.27f, -0.38f).Bone("Spine");
}

FaceSet Pauldrons(Model& m, Color metal) {
  // Bound to the arm and not the spine, so the plate lifts with the shoulder.
  return m.Dome(0.16f, metal, 6).Turn(0, 0, 28).At(kShoulder + Vec3(-0.03f, -0.05f, 0)).Bone("Arm_L").Mirror();
}

FaceSet Breeches(Model& m, Color cloth) {
  // The outline is turned around x = 0 and only then moved to the hip; moved first, it would sweep
  // a wide ring around the body.
  FaceSet leg = m.Lathe({{0.085, 0.14}, {0.1, kKnee.y}, {0.115, kHip.y}}, cloth, 6);
  return leg.At(kHip.x, 0, 0).Bones("Leg_L", "Shin_L", 0.12f).Mirror();
}

FaceSet Boots(Model& m, Color leather, Color cuff) {
  FaceSet boot = m.Group([&] {
    m.Taper({0.21f, 0.14f, 0.32f}, {0.18f, 0.22f}, leather).At(0, 0, 0.04f);
    // The cuff spans 0.13 to 0.2 and so covers the lower end of the breeches at 0.14.
    m.Cylinder(0.115f, 0.07f, cuff, 6).At(0, 0.13f, 0);
  });
  return boot.At(kHip.x, 0, 0).Bone("Shin_L").Mirror();
}

// The order matters: the hat is enlarged and tipped back around its brim while still at the
// origin, and then lifted onto the head. Tipping it afterwards would swing it around the feet.
FaceSet Wear(FaceSet hat) { return hat.Scale(1.04f).Turn(-11, 0, 0).At(0, 1.55f, -0.05f).Bone("Head"); }

FAMILY {
  AddWornPart("Coat/Tunic", [](Model& m) { Coat(m, kLinen, kLinen, kWood); });
  AddWornPart("Coat/Dress", [](Model& m) {
    Coat(m, kLinen, kWhite, kBlossom);
    CoatTails(m, kLinen, kBlossom, 0.28f);
  });
  AddWornPart("Legs/Breeches", [](Model& m) { Breeches(m, Color::Hex(0x6E5B4B)); });
  AddWornPart("Legs/Greaves", [](Model& m) { Breeches(m, Shade(kSteel, 0.8f)); });
  AddWornPart("Feet/Shoes", [](Model& m) { Boots(m, kLeather, kWood); });
  AddWornPart("Feet/Boots", [](Model& m) { Boots(m, kIron, kGold); });
}

// FAMILY names its function after the line it stands on, so a file can hold several blocks.
FAMILY {
  AddWornPart("Coat/Knight", [](Model& m) {
    Coat(m, kBlue, kSteel, kSteel);
    Pauldrons(m, kSteel);
    Cape(m, kRed);
    m.Prism({{0, 0.9}, {0.09, 0.78}, {0, 0.66}, {-0.09, 0.78}}, 0.04f, kGold).At(0, 0, 0.22f).Bone("Spine");
  });
  AddHat("Knight", [](Model& m) {
    Crown(m, {{0.47, 0.06}, {0.42, 0.22}, {0.24, 0.35}, {0, 0.39}}, kSteel).Mottle(0.04f);
    Crown(m, {{0.49, -0.03}, {0.48, 0.07}}, kGold);
    m.Box({0.07f, 0.28f, 0.3f}, kSteel).At(-0.44f, -0.28f, -0.06f).Mirror();
    // The crest is drawn in profile and Yaw(90) turns its +x to the back, so the long point at
    // 0.46 hangs behind the helmet.
    m.Prism({{-0.16, 0}, {-0.2, 0.2}, {0.02, 0.3}, {0.3, 0.2}, {0.46, -0.12}, {0.2, -0.04}}, 0.11f, kRed)
        .Yaw(90)
        .At(0, 0.33f, 0);
  });

  AddWornPart("Coat/Ranger", [](Model& m) {
    Coat(m, kForest, kLinen, kLightLeaf);
    CoatTails(m, kForest, kLightLeaf, 0.34f);
    m.Beam({-0.2f, 0.92f, 0.21f}, {0.2f, 0.62f, 0.21f}, 0.055f, kLeather).Bone("Spine");
    m.Limb({0.1f, 0.5f, -0.27f}, {-0.3f, 0.95f, -0.3f}, 0.08f, 0.09f, kLeather, 5).Bone("Spine");
  });
  AddHat("Ranger", [](Model& m) {
    // Sweeps the tip back by the square of its height: 0.48 up gives about 0.3, while the brim at
    // zero stays where it is.
    Crown(m, {{0.46, 0}, {0.4, 0.2}, {0.18, 0.36}, {0, 0.48}}, kForest).Mottle().Bend([](Vec3 p) {
      return p - Vec3(0, 0, p.y * p.y * 1.3f);
    });
    Crown(m, {{0.47, -0.02}, {0.53, 0.1}, {0.42, 0.08}}, kLightLeaf);
    Feather(m, kRed);
  });

  AddWornPart("Coat/Mage", [](Model& m) {
    Coat(m, kViolet, kViolet, kGold);
    CoatTails(m, kViolet, kGold, 0.14f);
    Badge(m, {0.06f, 0.28f}, 0.78f, kGold);
  });
  AddHat("Mage", [](Model& m) {
    // The cube of the height leaves the lower hat nearly straight and bends the tip over: at 0.84
    // it moves about 0.33 sideways, which is where the golden ball is placed. A new height or bend
    // needs the ball moved too.
    Crown(m, {{0.68, 0}, {0.45, 0.07}, {0.36, 0.26}, {0.19, 0.5}, {0.09, 0.7}, {0, 0.84}}, kViolet)
        .Mottle()
        .Bend([](Vec3 p) { return p + Vec3(std::pow(p.y, 3.f) * 0.55f, 0, 0); });
    Crown(m, {{0.465, 0.07}, {0.42, 0.17}}, kGold);
    m.Ball(0.07f, kGold, 0).At(0.34f, 0.85f, 0);
  });

  AddWornPart("Coat/Healer", [](Model& m) {
    Coat(m, kWhite, kWhite, kTeal);
    CoatTails(m, kWhite, kTeal, 0.14f);
    Badge(m, {0.06f, 0.2f}, 0.78f, kTeal);
    Badge(m, {0.19f, 0.06f}, 0.79f, kTeal);
  });
  AddHat("Healer", [](Model& m) {
    // Six leaves start at 30 degrees. The two sets of three flowers start at 0 and 60, so the
    // colours alternate and each leaf lies between two flowers.
    m.Ball(0.1f, kLeaf, 0).Scale(1.5f, 0.7f, 0.8f).At(0, 0.1f, 0.39f).Yaw(30).Around(6);
    m.Ball(0.095f, kBlossom, 0).At(0, 0.12f, 0.41f).Around(3);
    m.Ball(0.095f, kWhite, 0).At(0, 0.12f, 0.41f).Yaw(60).Around(3);
  });

  AddWornPart("Coat/Farmer", [](Model& m) {
    Coat(m, Color::Hex(0x5B95D6), kCream, kRed);
    Scarf(m, kRed);
  });
  AddHat("Farmer", [](Model& m) {
    Crown(m, {{0.7, -0.02}, {0.45, 0.08}, {0.36, 0.29}, {0, 0.35}}, kStraw).Mottle();
    Crown(m, {{0.465, 0.07}, {0.425, 0.16}}, kRed);
  });

  AddWornPart("Coat/Smith", [](Model& m) {
    Coat(m, kIron, kSkinDye, kRed);
    Apron(m, kWood);
  });
  AddHat("Smith", [](Model& m) {
    Crown(m, {{0.46, -0.02}, {0.43, 0.14}, {0.28, 0.25}, {0, 0.28}}, kRed).Mottle();
    m.Cylinder(0.11f, 0.08f, kGold, 6).Turn(75, 0, 0).At(-0.13f, 0.09f, 0.4f).Mirror();
    // Lifted by 0.085 before the turn, the glass lies 0.005 beyond the end of the 0.08 long rim,
    // and from there both take the same turn and place.
    m.Disc(0.075f, kPane, 6).At(0, 0.085f, 0).Turn(75, 0, 0).At(-0.13f, 0.09f, 0.4f).Mirror();
    m.Cone(0.08f, 0.26f, kRed, 4).Turn(-120, 30, 0).At(0, 0.04f, -0.42f).Mirror();
  });

  AddWornPart("Coat/Cook", [](Model& m) {
    Coat(m, Color::Hex(0xEE8A7A), kWhite, kWhite);
    CoatTails(m, Color::Hex(0xEE8A7A), kWhite, 0.3f);
    Apron(m, kWhite);
  });
  AddHat("Cook", [](Model& m) {
    Crown(m, {{0.45, 0.02}, {0.41, 0.22}}, kCream);
    Crown(m, {{0.4, 0.22}, {0.53, 0.36}, {0.46, 0.52}, {0, 0.6}}, kWhite).Rough(0.025f);
  });

  AddWornPart("Coat/Miner", [](Model& m) {
    Coat(m, kOchre, kIron, kIron);
    m.Box({0.055f, 0.33f, 0.04f}, kLeather).At(-0.11f, 0.62f, 0.2f).Bone("Spine").Mirror();
    Pack(m, kTimber);
  });
  AddHat("Miner", [](Model& m) {
    Crown(m, {{0.55, -0.01}, {0.46, 0.05}, {0.41, 0.22}, {0.22, 0.33}, {0, 0.36}}, kGold).Mottle(0.03f);
    m.Cylinder(0.11f, 0.12f, kIron, 6).Turn(90, 0, 0).At(0, 0.16f, 0.38f);
    // The lamp's housing ends at 0.38 + 0.12 = 0.5, so the glass at 0.505 stays just in front.
    m.Disc(0.085f, kWhite, 6).Turn(90, 0, 0).At(0, 0.16f, 0.505f);
  });

  AddWornPart("Coat/Merchant", [](Model& m) {
    Coat(m, kWine, kWine, kCream);
    CoatTails(m, kWine, kGold, 0.26f);
    Scarf(m, kCream);
    Pack(m, kWood);
  });
  AddHat("Merchant", [](Model& m) {
    Crown(m, {{0.44, 0.08}, {0.58, 0.19}, {0.4, 0.32}, {0, 0.35}}, kWine).Mottle().Turn(0, 0, 8);
    Crown(m, {{0.46, 0}, {0.46, 0.11}}, kGold);
    // This At adds to the one inside Feather, so the foot ends up at 0.42, 0.17, 0.18, out by the
    // wider brim.
    Feather(m, kWhite).At(0.06f, 0.05f, 0.1f);
  });
}

}  // namespace art
