// Weapons and tools. Each is held at the origin and points up, with its edge or belly towards +Z.
#include "art/cast/cast.h"

namespace art {
namespace {

FaceSet Shaft(Model& m, float below, float above) {
  // The cylinder grows up from its base, so lowering it by below puts the grip at zero: 0.12 and
  // 0.1 make a shaft 0.22 long from -0.12 to 0.1.
  return m.Cylinder(0.032f, below + above, kWood, 4).At(0, -below, 0);
}

// An outline of {forward, up} points.
FaceSet Blade(Model& m, std::vector<Vec2> outline, float thickness, Color color) {
  // Turns the outline's x to +Z, so a point at {0.32, 0.42} ends up 0.32 in front of the grip.
  return m.Prism(std::move(outline), thickness, color).Yaw(-90);
}

}  // namespace

FAMILY {
  AddHungPart("Weapon/Sword", [](Model& m) {
    Shaft(m, 0.12f, 0.1f);
    m.Ball(0.06f, kGold, 0).At(0, -0.14f, 0);
    m.Box({0.32f, 0.06f, 0.08f}, kGold).At(0, 0.1f, 0);
    // The four-sided blade is turned by 45 before it is flattened; the other way round, its flat
    // side would face askew. It starts at 0.16, where the guard ends.
    m.Lathe({{0.085, 0.16}, {0.1, 0.72}, {0, 0.9}}, Shade(kSteel, 1.15f), 4).Yaw(45).Scale(1, 1, 0.45f);
  });
  // Longer and wider than the squire's sword, with a blued blade and a broad guard, so it is told apart at a glance.
  AddHungPart("Weapon/Broadsword", [](Model& m) {
    Shaft(m, 0.14f, 0.1f);
    m.Ball(0.07f, kRed, 0).At(0, -0.16f, 0);
    m.Box({0.42f, 0.07f, 0.1f}, kGold).At(0, 0.1f, 0);
    m.Lathe({{0.13, 0.16}, {0.14, 0.86}, {0, 1.08}}, Color::Hex(0x9CC8F0), 4).Yaw(45).Scale(1, 1, 0.4f);
  });
  AddHungPart("Weapon/Bow", [](Model& m) {
    // Mirror swaps left and right, so the upper and lower limbs are made by the sign of y. The
    // outer piece starts at 0.31, inside the inner one that ends at 0.32, to hide the joint.
    for (const float side : {-1.f, 1.f}) {
      m.Beam({0, 0, 0.03f}, {0, side * 0.32f, -0.03f}, 0.06f, kTimber);
      m.Beam({0, side * 0.31f, -0.03f}, {0, side * 0.58f, -0.2f}, 0.05f, kWood);
    }
    m.Beam({0, -0.57f, -0.2f}, {0, 0.57f, -0.2f}, 0.014f, kCream);
  });
  AddHungPart("Weapon/Staff", [](Model& m) {
    Shaft(m, 0.45f, 0.72f);
    m.Lathe({{0.03, 0.66}, {0.1, 0.76}}, kGold, 5);
    m.Lathe({{0, 0.72}, {0.12, 0.88}, {0, 1.1}}, Color::Hex(0x6FE0F2), 5).Mottle(0.12f);
  });
  AddHungPart("Weapon/Wand", [](Model& m) {
    Shaft(m, 0.4f, 0.62f);
    m.Ball(0.11f, kLamplight, 0).At(0, 0.72f, 0);
    m.Prism({{0.06, 0.64}, {0.26, 0.84}, {0.2, 0.66}}, 0.03f, kWhite).Mirror();
  });
  AddHungPart("Weapon/Hoe", [](Model& m) {
    Shaft(m, 0.25f, 0.68f);
    // Turning by 100 degrees lays the blade forwards and slightly down: its 0.24 reaches about
    // 0.236 out and 0.04 below.
    m.Taper({0.1f, 0.24f, 0.05f}, {0.22f, 0.02f}, kSteel).Turn(100, 0, 0).At(0, 0.65f, 0);
  });
  AddHungPart("Weapon/Hammer", [](Model& m) {
    Shaft(m, 0.14f, 0.4f);
    m.Box({0.18f, 0.18f, 0.34f}, Shade(kSteel, 0.75f)).At(0, 0.36f, 0);
  });
  AddHungPart("Weapon/Pan", [](Model& m) {
    Shaft(m, 0.1f, 0.26f);
    // The pan opens towards -Z with its rim at 0.03 - 0.06 = -0.03. The egg white at -0.035 and
    // the yolk at -0.04 each lie a little further out, so they never share a plane.
    m.Lathe({{0.17, 0}, {0.21, 0.06}}, kIron).Turn(-90, 0, 0).At(0, 0.43f, 0.03f);
    m.Disc(0.12f, kWhite, 7).Turn(-90, 0, 0).At(0, 0.43f, -0.035f);
    m.Disc(0.055f, kGold, 6).Turn(-90, 0, 0).At(0, 0.44f, -0.04f);
  });
  AddHungPart("Weapon/Pick", [](Model& m) {
    Shaft(m, 0.18f, 0.56f);
    Blade(m, {{-0.32, 0.42}, {-0.12, 0.58}, {0.12, 0.58}, {0.32, 0.42}, {0, 0.49}}, 0.07f, kSteel);
  });
  AddHungPart("Weapon/Purse", [](Model& m) {
    // Has no shaft: it hangs below the grip from 0 to -0.36, and the red band hides the narrow
    // neck.
    m.Lathe({{0.09, -0.36}, {0.16, -0.26}, {0.05, -0.08}, {0.09, 0}}, kStraw, 6).Mottle();
    m.Cylinder(0.065f, 0.04f, kRed, 6).At(0, -0.11f, 0);
  });
}

}  // namespace art
