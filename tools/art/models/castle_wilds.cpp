// The land that is not the player's yet, the signs that stand on it, and the mountains.
#include "art/parts/architecture.h"
#include "art/parts/nature.h"

namespace art {
namespace {

constexpr Color kWildGrass = Color::Hex(0x74B15A);
// In a block's middle, for its signs and its camp.
constexpr float kClearing = 3;
// No tree hides those from the usual camera.
constexpr Vec2 kBeforeSigns{-3, -2};
constexpr float kSignsView = 4.5f;

void Stump(Model& m) {
  m.Lathe({{0.5, 0}, {0.34, 0.2}, {0.32, 0.5}}, kBark, 5);
  m.Disc(0.27f, kSand, 5).At(0, 0.51f, 0);
}

FaceSet Log(Model& m) { return m.Limb({-0.9, 0.25, 0}, {0.9, 0.25, 0}, 0.26f, 0.24f, kBark, 5); }

void WildThing(Model& m, Vec2 place, bool may_be_tall) {
  const Color leaves[] = {kLeaf, kLightLeaf, kAutumn, kLeaf, kBlossom};
  const float growth = Noise(place / 6.f) + m.Between(-0.45f, 0.45f);
  if (growth > 0.2f && may_be_tall) {
    (m.Between(0, 1) < 0.45f ? Pine(m) : Oak(m, leaves[m.random.Range(0, int(std::size(leaves)))])).Scale(0.8f);
  } else if (growth > -0.05f) {
    Bush(m, m.Between(0, 1) < 0.5f ? kLeaf : kLightLeaf).Scale(1.4f);
  } else if (growth > -0.25f) {
    Rock(m, m.Between(0.5f, 1.1f));
  } else if (growth > -0.4f) {
    Stump(m);
  } else if (growth > -0.5f) {
    Log(m);
  }
}

// Stakes and a rope along X.
FaceSet Cordon(Model& m, float length) {
  const int stakes = int(length / 3) + 1;
  return m.Group([&] {
    m.Lathe({{0.1, 0}, {0.08, 0.85}}, kTimber, 4).Row(stakes, {length / (stakes - 1), 0, 0});
    m.Box({length, 0.05f, 0.05f}, kSand).At(0, 0.62f, 0);
  });
}

void Wilds(Model& m, Vec2 size) {
  constexpr float kSpacing = 3, kSquare = 16;
  const Vec2 half = size / 2.f;
  m.Node("Ground");
  const auto grass = [](Vec3 p, Vec3) { return engine::Lerp(kWildGrass, kGrass, 0.2f + Noise(Vec2(p.x, p.z) / 5.f)); };
  m.Terrain(
       {-half, half}, kSpacing, [](Vec2) { return 0.03f; }, grass)
      .Bend([&](Vec3 p) { return glm::clamp(p, Vec3(-half.x, 0, -half.y), Vec3(half.x, 1, half.y)); })
      .Mottle(0.025f)
      .In("Ground");
  Cordon(m, size.x - 0.5f).At(0, 0, half.y - 0.25f).Around(2);
  Cordon(m, size.y - 0.5f).At(0, 0, half.x - 0.25f).Yaw(90).Around(2);
  for (float x = 1.8f - half.x; x < half.x - 1; x += kSpacing) {
    for (float z = 1.8f - half.y; z < half.y - 1; z += kSpacing) {
      const Vec2 place(x + m.Between(-0.8f, 0.8f), z + m.Between(-0.8f, 0.8f));
      if (glm::length(place) < kClearing) continue;
      const std::string square = m.Patch(place + half, kSquare);
      m.Group([&] { WildThing(m, place + size, glm::distance(place, kBeforeSigns) > kSignsView); })
          .Yaw(m.Between(0, 360))
          .At(place.x, 0, place.y)
          .In(square);
      if (m.Between(0, 1) < 0.5f) Tuft(m).Scale(1.8f).At(x + 1, 0, z - 1).In(square);
    }
  }
}

// Tied to the origin by a string of that length, with a sign hanging from it that `emblem` paints.
void Balloon(Model& m, Color color, const std::function<void()>& emblem, float string = 3.2f) {
  const float sign = string - 1.3f;
  m.Bone("Knot", {});
  m.Group([&] {
     m.Cylinder(0.025f, string + 0.1f, kSand, 3);
     const std::vector<Vec2> profile{{0.12, 0}, {0.6, 0.5}, {0.95, 1.15}, {0.85, 1.75}, {0.45, 2.1}, {0, 2.2}};
     m.Lathe(profile, color, 8).At(0, string, 0);
     m.Lathe({{0.9, 1.0}, {0.98, 1.15}, {0.95, 1.35}}, kCream, 8).At(0, string, 0);
     m.Rounded({1.15f, 1.05f, 0.14f}, 0.05f, kCream).At(0, sign, 0);
     m.Group(emblem).At(0, sign + 0.52f, 0);
   }).Bone("Knot");
  m.Loop("Sway", 3.2f).Turn("Knot", {{0, -10, -4}, {0, 10, 4}});
}

void Star(Model& m) {
  m.Prism({{-0.16, 0}, {0.16, 0}, {0, 0.44}}, 0.2f, kGold).Turn(90, 0, 0).Around(5).Turn(-90, 0, 0);
}

// A rough cone whose colour goes by its height.
FaceSet Peak(Model& m, float radius, float height, const std::vector<Color>& bands) {
  return m
      .Group([&] {
        const auto ring = [&](size_t i) {
          const float share = float(i) / bands.size();
          return Vec2(radius * (1 - share) * (1 + 0.25f * share), height * share - 0.3f);
        };
        for (size_t i = 0; i < bands.size(); ++i) m.Lathe({ring(i), ring(i + 1)}, bands[i], 9);
      })
      .Rough(radius * 0.09f)
      .Mottle(0.05f);
}

// Faces +Z.
FaceSet MineMouth(Model& m) {
  return m.Group([&] {
    m.Taper({3.4f, 2.5f, 3}, {2.4f, 2}, kRock).Rough(0.12f).At(0, 0, -1.3f).Mottle();
    m.Box({1.5f, 1.7f, 0.8f}, kInk).At(0, 0, -0.05f);
    m.Box({0.25f, 1.8f, 0.9f}, kWood).At(0.85f, 0, 0).Mirror();
    m.Box({2.3f, 0.28f, 1}, kTimber).At(0, 1.75f, 0);
    Crate(m).At(1.7f, 0, 0.8f);
  });
}

}  // namespace

FAMILY {
  // In cells, as in content/Grids/Castle.grid.
  const std::pair<int, Vec2> blocks[] = {{2, {10, 20}}, {3, {26, 8}}, {4, {10, 21}}, {5, {10, 8}}};
  for (const auto& [id, cells] : blocks) {
    AddModel(fmt::format("Models/Castle/Wilds{}", id), [size = cells * 1.5f](Model& m) { Wilds(m, size); });
  }
}

MODEL("Models/Castle/KeyBalloon") {
  Balloon(m, kRed, [&] {
    m.Cylinder(0.2f, 0.2f, kGold, 8).At(0, -0.1f, 0).Turn(90, 0, 0).At(-0.24f, 0, 0);
    m.Box({0.55f, 0.11f, 0.2f}, kGold).At(0.17f, -0.05f, 0);
    m.Box({0.09f, 0.2f, 0.2f}, kGold).Row(2, {0.17f, 0, 0}).At(0.3f, -0.22f, 0);
  });
}

MODEL("Models/Castle/StarBalloon") {
  Balloon(m, kGreen, [&] { Star(m); });
}

// Over a building whose work is done: small, and on a short string, so that it floats just above the roof.
MODEL("Models/Castle/ReadyBalloon") {
  Balloon(m, kGreen, [&] { Star(m); }, 1.5f);
  m.Scale(0.55f);
}

MODEL("Models/Castle/Camp") {
  m.Prism({{-1.2, 0}, {1.2, 0}, {0, 1.7}}, 2.2f, kCream).At(-0.9f, 0, -0.9f);
  m.Prism({{-0.5, 0}, {0.5, 0}, {0, 1.1}}, 2.24f, kTimber).At(-0.9f, 0, -0.9f);
  Log(m).Row(2, {0, 0, 0.52f}).At(1.5f, 0, 0.6f);
  Log(m).At(1.5f, 0.42f, 0.6f);
  Crate(m).At(-1.8f, 0, 1.2f);
  Flag(m, 2.6f, kGold).At(0.8f, 0, -1.2f);
}

MODEL("Models/Castle/Greenhill") {
  Peak(m, 5.2f, 5.6f, {kGrass, kLeaf, kRock, kLightLeaf});
  Peak(m, 3.2f, 3.2f, {kGrass, kLightLeaf, kMeadow}).At(3, 0, -1.8f);
  MineMouth(m).At(0, 0, 4.8f);
  Pine(m).Scale(0.7f).At(0, 0.7f, 4).Yaw(55).Mirror();
  Scatter(m, 4, 2.5f, 2.9f, [&] { Pine(m).Scale(0.55f); }).At(0, 2.1f, 0);
  Oak(m).Scale(0.75f).At(-4.6f, 0, -1.5f);
  Log(m).Row(2, {0, 0, 0.52f}).Yaw(30).At(-2.8f, 0, 5);
}

MODEL("Models/Castle/Ironpeak") {
  Peak(m, 5, 9, {Shade(kRock, 0.8f), Shade(kRock, 0.9f), kRock, kSnow, kSnow});
  Peak(m, 3.2f, 5.4f, {Shade(kRock, 0.8f), kRock, kSnow}).At(3.2f, 0, -1).Mirror();
  MineMouth(m).At(0, 0, 4.8f);
  Scatter(m, 5, 0.2f, 0.6f,
          [&] { m.Lathe({{0.15, 0}, {0.25, 0.8}, {0, 1.2}}, kPurple, 5).Turn(18, 0, 0).Mottle(0.1f); })
      .At(3.1f, 0, 4)
      .Mirror();
}

// The flag that a battle commission's team gathers under, with the sparkle of its planting.
MODEL("Models/WeiTuo/WeiTuo_QiZhi") {
  m.Node("SceneEffect_ChaQi");
  Flag(m, 2.2f, kRed);
  m.Disc(0.8f, kGold, 12).At(0, 0.03f, 0).In("SceneEffect_ChaQi");
}

// A level point: a standing stone with a banner, its marker ring glowing while the point has a level to offer.
MODEL("Models/LevelPoint/guanqia") {
  m.Node("effect");
  m.Box({0.7f, 1.6f, 0.5f}, kRock).At(0, 0.8f, 0);
  Flag(m, 2.4f, kBlue).At(0.5f, 0, 0);
  m.Disc(1.3f, kGold, 16).At(0, 0.03f, 0).In("effect");
}

// The field of a level battle: a round meadow with a worn track from the team's line to the monsters' side, ringed
// by trees and rocks so that the level's camera sees no edge.
MODEL("Models/LevelScene/Field") {
  m.Disc(16, kMeadow, 24);
  m.Box({3, 0.04f, 14}, kPath).At(0, 0.02f, 0);
  for (int i = 0; i < 14; ++i) {
    const float angle = float(i) * 2 * 3.14159265f / 14;
    const Vec2 place{std::sin(angle) * 13, std::cos(angle) * 13};
    if (i % 3 == 0) {
      Rock(m, m.Between(0.8f, 1.4f)).At(place.x, 0, place.y);
    } else {
      (i % 2 == 0 ? Pine(m) : Oak(m, kLeaf)).At(place.x, 0, place.y);
    }
  }
}

}  // namespace art
