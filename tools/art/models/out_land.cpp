// The dream beach, a map outside the castle: a sandy isle in a warm sea with palms and rocks, and the markers that the
// explore mode puts on a map. The isle's middle is the origin, and the beach is at height 0.
#include <algorithm>

#include "art/parts/nature.h"

namespace art {
namespace {

using engine::Box2;
using engine::Clamp01;
using engine::Lerp;

constexpr Box2 kIsle{{-60, -60}, {60, 60}};
constexpr float kIsleRadius = 34, kWaterLevel = -0.4f, kSeaBed = -2, kBeachWidth = 6, kSeaRadius = 240;
constexpr Color kPalmLeaf = Color::Hex(0x4E9A3E), kPalmTrunk = Color::Hex(0xA7835A);

// How far inland that is; negative out at sea.
float Inland(Vec2 place) {
  const float wobble = 3 * Noise(place / 9.f) + 2 * Noise(place / 4.f + 20.f);
  return kIsleRadius + wobble - glm::length(place * Vec2(1, 1.25f));
}

// The beach climbs out of the water to the flat middle at height 0, where the map's walkers stand.
float IsleHeight(Vec2 place) {
  const float inland = Inland(place);
  if (inland < 0) return Lerp(kWaterLevel - 0.2f, kSeaBed, Clamp01(-inland / 8));
  return Lerp(kWaterLevel + 0.15f, 0.f, Clamp01(inland / kBeachWidth));
}

Color IsleColor(Vec3 middle, Vec3) {
  const float inland = Inland({middle.x, middle.z});
  if (inland < 14) return Lerp(kSand, Color::Hex(0xF3E3B8), 0.5f + 0.5f * Noise(Vec2(middle.x, middle.z) / 5.f));
  return Lerp(kSand, kGrass, Clamp01((inland - 14) / 5));
}

FaceSet Palm(Model& m) {
  return m.Group([&] {
    const Vec3 top(0.8f, 4.6f, 0);
    m.Limb({0, 0, 0}, top, 0.22f, 0.14f, kPalmTrunk, 6).Mottle();
    for (int leaf = 0; leaf < 6; ++leaf) {
      m.Taper({2.6f, 0.08f, 0.7f}, {0.2f, 0.1f}, kPalmLeaf).At(1.3f, 0, 0).Turn(0, 0, -20).Yaw(leaf * 60.f).At(top);
    }
  });
}

}  // namespace

MODEL("Models/OutLand/DreamBeach") { m.Terrain(kIsle, 2.5f, IsleHeight, IsleColor).Mottle(0.014f); }

// Level water round the isle, out past where the fog hides it.
MODEL("Models/OutLand/Sea") {
  m.Material({"Water"});
  m.Disc(kSeaRadius, Shade(kWater, 1.04f), 32).At(0, kWaterLevel, 0).Material("Water");
}

MODEL("Models/OutLand/Palms") {
  for (int i = 0; i < 260; ++i) {
    const Vec2 place(m.Between(-45, 45), m.Between(-40, 40));
    const float inland = Inland(place);
    if (inland < 1 || (std::abs(place.x) < 12 && std::abs(place.y) < 12)) continue;
    const float y = IsleHeight(place);
    if (inland > 6 && i % 4 == 0) {
      Palm(m).Scale(m.Between(0.8f, 1.2f)).Yaw(m.Between(0, 360)).At(place.x, y, place.y);
    } else if (i % 5 == 1) {
      Rock(m, m.Between(0.4f, 1.2f)).At(place.x, y, place.y);
    } else if (inland > 10 && i % 3 == 2) {
      Bush(m).At(place.x, y, place.y);
    }
  }
}

// The fog over the far end of the isle, which the game fades away once that part is opened: soft puffs that rest on
// the ground, piled high enough to hide the palms below them.
MODEL("Models/OutLand/Mist") {
  constexpr float kFlattening = 0.65f;
  m.Material({.name = "MistBank", .smooth = true});
  for (int i = 0; i < 18; ++i) {
    const Vec2 place(m.Between(-16, 16), m.Between(-8, 8));
    const float radius = m.Between(3.5f, 6), height = radius * kFlattening + m.Between(0.05f, 1.2f);
    m.Ball(radius, kWhite, 1).Scale(1, kFlattening, 1).At(place.x, height, place.y).Material("MistBank");
  }
}

// A flag while the point waits, swords while its commission runs, a chest when its reward waits, and rings of colour
// when it is chosen. The buttons below tell a boss point from an ordinary one.
MODEL("Models/ExploreModeItem/tansuodian") {
  m.Node("root");
  m.Node("qizi", {}, "root");
  m.Node("changjian", {}, "root");
  m.Node("changjian2", {}, "root");
  m.Node("baoxiang", {}, "root");
  m.Node("red", {}, "root");
  m.Node("blue", {}, "root");
  m.Node("yellow", {}, "root");
  m.Node("anniu_putong", {}, "root");
  m.Node("anniu_boss", {}, "root");
  m.Cylinder(0.06f, 2.4f, kWood, 6).In("qizi");
  m.Prism({{0, 0}, {1.1f, 0.3f}, {0, 0.6f}}, 0.04f, kRed).At(0.06f, 1.7f, 0).In("qizi");
  m.Box({0.1f, 1.6f, 0.04f}, kRock).At(0, 0.8f, 0).Turn(0, 0, 20).In("changjian");
  m.Box({0.1f, 1.6f, 0.04f}, kRock).At(0, 0.8f, 0).Turn(0, 0, -20).In("changjian");
  m.Box({0.14f, 2.2f, 0.05f}, kDarkStone).At(0, 1.1f, 0).Turn(0, 0, 25).In("changjian2");
  m.Box({0.14f, 2.2f, 0.05f}, kDarkStone).At(0, 1.1f, 0).Turn(0, 0, -25).In("changjian2");
  m.Box({0.9f, 0.6f, 0.6f}, kWood).At(0, 0.3f, 0).In("baoxiang");
  m.Disc(1.1f, kRed, 16).At(0, 0.03f, 0).In("red");
  m.Disc(1.1f, kBlue, 16).At(0, 0.03f, 0).In("blue");
  m.Disc(1.1f, kGold, 16).At(0, 0.03f, 0).In("yellow");
  m.Disc(0.7f, kCream, 10).At(0, 0.02f, 0).In("anniu_putong");
  m.Disc(0.9f, kRedRoof, 10).At(0, 0.02f, 0).In("anniu_boss");
}

MODEL("Models/ExploreModeItem/tansuo_baoxiang") {
  m.Rounded({1.1f, 0.6f, 0.75f}, 0.05f, kWood).At(0, 0.3f, 0);
  m.Rounded({1.1f, 0.3f, 0.75f}, 0.1f, Shade(kWood, 0.85f)).At(0, 0.75f, 0);
  m.Box({1.14f, 0.08f, 0.1f}, kGold).At(0, 0.6f, 0.33f);
  m.Box({0.16f, 0.2f, 0.06f}, kGold).At(0, 0.55f, 0.38f);
}

}  // namespace art
