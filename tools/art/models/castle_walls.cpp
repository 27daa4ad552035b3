// What was built round the player's castle before the player came: its wall, a bridge, a jetty and a boat.
#include "art/parts/architecture.h"

namespace art {
namespace {

constexpr float kWallHeight = 2.5f, kWallThickness = 1.2f, kTowerRadius = 1.45f, kGateReach = 3.3f;

// Along +X from the origin.
void Curtain(Model& m, float from, float to) {
  const float length = to - from;
  m.Group([&] {
     m.Taper({length, 0.6f, kWallThickness + 0.4f}, {length, kWallThickness}, kDarkStone);
     m.Box({length, kWallHeight, kWallThickness}, kStone);
     m.Box({length, 0.2f, kWallThickness + 0.3f}, Shade(kStone, 0.9f)).At(0, kWallHeight - 0.15f, 0);
     m.Group([&] {
        const int merlons = int(length / 1.5f);
        m.Box({0.85f, 0.55f, 0.35f}, kStone).Row(merlons, {length / merlons, 0, 0}).At(0, kWallHeight, 0).Mottle(0.03f);
        for (float x = 1 - length / 2; x < length / 2 - 1; x += m.Between(0.5f, 1.3f)) {
          m.Panel({0.65f, 0.28f}, Shade(kStone, 0.9f)).At(x, 0.75f + 0.38f * m.random.Range(0, 4), 0.02f).Mottle(0.05f);
        }
        Banner(m, kRed).At(0, kWallHeight - 0.2f, 0.06f);
      })
         .At(0, 0, kWallThickness / 2)
         .Around(2);
   }).At((from + to) / 2, 0, 0);
}

FaceSet RoofedTower(Model& m, float radius, float height, Color tiles) {
  return m.Group([&] {
    Tower(m, radius, height);
    Spire(m, radius * 1.4f, radius * 1.7f, tiles).At(0, height, 0);
  });
}

// Its way leads along Z.
FaceSet Gatehouse(Model& m) {
  constexpr float kHeight = 4.3f, kHalfWay = 1.6f, kSpring = 1.7f, kDepth = 2;
  std::vector<Vec2> arch{
      {kGateReach, 0}, {kGateReach, kHeight}, {-kGateReach, kHeight}, {-kGateReach, 0}, {-kHalfWay, 0}};
  for (float degrees = 180; degrees >= 0; degrees -= 30) {
    arch.emplace_back(kHalfWay * std::cos(glm::radians(degrees)), kSpring + kHalfWay * std::sin(glm::radians(degrees)));
  }
  arch.emplace_back(kHalfWay, 0);
  return m.Group([&] {
    m.Prism(arch, kDepth, kStone);
    Battlements(m, 4).At(0, kHeight, kDepth / 2 - 0.15f).Around(2);
    m.Box({0.09f, 1, 0.09f}, kIron).Row(6, {0.45f, 0, 0}).At(0, 2.4f, 0);
    m.Box({0.12f, 2.2f, 1.5f}, kWood).At(kHalfWay - 0.1f, 0, 0).Mirror();
    m.Prism({{0, 0}, {0.4, 0.35}, {0.4, 0.8}, {-0.4, 0.8}, {-0.4, 0.35}}, 0.1f, kGold)
        .At(0, 3.4f, kDepth / 2)
        .Around(2);
    RoofedTower(m, kTowerRadius, 4.8f, kBlueRoof).At(kGateReach, 0, 0).Mirror();
    Flag(m, 1.9f, kRed).At(0, kHeight, 0);
  });
}

// With a tower after each stretch.
void WallWithTowers(Model& m, const std::vector<float>& towers) {
  for (size_t i = 1; i < towers.size(); ++i) {
    Curtain(m, std::min(towers[i - 1], towers[i]), std::max(towers[i - 1], towers[i]));
    const bool is_last = i + 1 == towers.size();
    RoofedTower(m, is_last ? 1.8f : kTowerRadius, is_last ? 4.4f : 3.7f, kRedRoof).At(towers[i], 0, 0);
  }
}

}  // namespace

// The north or the south wall. The gate is at the origin.
MODEL("Models/Castle/GateWall") {
  Gatehouse(m);
  WallWithTowers(m, {-kGateReach, -21.25f});
  WallWithTowers(m, {kGateReach, 20.25f, 37.25f});
}

// From the south wall's corner tower, at the origin, to the north wall's. Each stretch is a node of its own, so that
// those out of sight are not drawn.
MODEL("Models/Castle/WestWall") {
  constexpr int kStretches = 3;
  constexpr float kStretch = 78.5f / kStretches;
  for (int i = 0; i < kStretches; ++i) {
    const std::string stretch = fmt::format("Stretch {}", i);
    m.Node(stretch);
    m.Group([&] {
       Curtain(m, i * kStretch, (i + 1) * kStretch);
       if (i > 0) RoofedTower(m, kTowerRadius, 3.7f, kRedRoof).At(i * kStretch, 0, 0);
     }).In(stretch);
  }
}

// It leads along Z.
MODEL("Models/Castle/Bridge") {
  constexpr float kLength = 12;
  m.Group([&] {
     m.Box({3.2f, 0.14f, 0.55f}, kWood).Row(20, {0, 0, kLength / 20}).Mottle(0.08f);
     m.Box({0.2f, 2.4f, 0.2f}, kTimber).Row(7, {0, 0, 1.9f}).At(1.5f, -1.4f, 0).Mirror();
     m.Box({0.12f, 0.12f, 1.9f}, kWood).Row(6, {0, 0, 1.9f}).At(1.5f, 0.75f, 0).Mirror();
   }).Bend([](Vec3 p) { return p + engine::kUp * (0.8f * std::cos(p.z / kLength * glm::pi<float>()) - 0.05f); });
}

MODEL("Models/Castle/Boat") {
  m.Bone("Hull", {});
  m.Group([&] {
     m.Lathe({{0.55, -0.2}, {1, 0.5}}, kTimber, 6).Scale(0.85f, 1, 2.1f);
     m.Disc(0.88f, kWood, 6).Scale(0.85f, 1, 2.1f).At(0, 0.51f, 0);
     m.Cylinder(0.06f, 3.9f, kTimber, 4).At(0, 0, 0.3f);
     m.Prism({{0, 0}, {1.9, 0}, {0, 2.8}}, 0.04f, kWhite).Yaw(100).At(0, 1, 0.25f);
     m.Prism({{0, 0}, {1.4, 0}, {0, 2.4}}, 0.04f, kRed).Yaw(-85).At(0, 0.9f, 0.4f);
   }).Bone("Hull");
  m.Loop("Rock", 4).Turn("Hull", {{1.5, 0, -4}, {-1.5, 0, 4}});
}

// A signpost at the jetty whose arrow points out to sea, along +X, under a blue pennant.
MODEL("Models/Castle/DoorTip") {
  m.Cylinder(0.09f, 2.6f, kTimber, 6).Mottle(0.05f);
  m.Prism({{-0.7, -0.22}, {0.45, -0.22}, {0.45, -0.36}, {0.85, 0}, {0.45, 0.36}, {0.45, 0.22}, {-0.7, 0.22}}, 0.1f,
          kCream)
      .At(0.2f, 2, 0.12f)
      .Mottle(0.06f);
  m.Prism({{-0.55, -0.16}, {0.3, -0.16}, {0.3, -0.26}, {0.6, 0}, {0.3, 0.26}, {0.3, 0.16}, {-0.55, 0.16}}, 0.08f,
          Shade(kWood, 0.9f))
      .Yaw(-25)
      .At(0.1f, 1.45f, 0.12f);
  Flag(m, 0.7f, kBlue).At(0, 2.6f, 0);
  m.Ball(0.11f, kGold).At(0, 3.32f, 0);
  m.Disc(0.5f, kPath, 8).At(0, 0.02f, 0);
}

}  // namespace art
