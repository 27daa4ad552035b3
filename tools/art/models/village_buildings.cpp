/*
 * Builds the village's models from the bottom up: walls first, then roofs, doors and windows set
 * against the faces that those walls leave. The calls on a piece apply in the order written, so a
 * Yaw before At turns it on the spot while one after At swings it round the origin. Positions are
 * plain numbers worked out from the wall sizes, so a wall that changes size needs its roof, door
 * and windows moved with it.
 */
#include "art/parts/architecture.h"
#include "art/parts/nature.h"

namespace art {

MODEL("Models/Village/House") {
  StoneWalls(m, {3.5f, 0.4f, 3.7f}, kDarkStone);
  TimberWalls(m, {3.3f, 1.8f, 3.5f}).At(0, 0.4f, 0);
  Roof(m, {3.3f, 1.7f, 3.5f}, kRedRoof).At(0, 2.2f, 0);
  Chimney(m, 1.5f).At(0.9f, 2.7f, -0.7f);
  Door(m).At(-0.7f, 0, 1.82f);
  Window(m, kGreen).At(0.75f, 1, 1.75f);
  FlowerBox(m, kRed).At(0.75f, 1, 1.75f);
  Window(m, kGreen).Scale(0.8f).At(0, 2.5f, 1.75f).Around(2);
  // The row runs along X, so the Yaw lays it along the side wall, and the z of 1.65, half the
  // wall's width of 3.3, becomes its distance from the middle.
  Window(m, kGreen).Row(2, {1.5f, 0, 0}).At(0, 0.95f, 1.65f).Yaw(90).Mirror();
  Barrel(m).At(2.05f, 0, 1.3f);
}

MODEL("Models/Village/Cottage") {
  StoneWalls(m, {4, 1.9f, 3});
  Roof(m, {3, 1.5f, 4}, kBlueRoof).Yaw(90).At(0, 1.9f, 0);
  TimberWalls(m, {1.7f, 1.9f, 1}).At(0.8f, 0, 1.5f);
  // The back of this roof, at z 0.2 before its overhang, is buried: the main roof is 3.2 high
  // there and this ridge only 2.8.
  Roof(m, {1.7f, 0.9f, 1.8f}, kBlueRoof).At(0.8f, 1.9f, 1.1f);
  Door(m).At(0.8f, 0, 2);
  Window(m, kRed).At(-1.05f, 0.8f, 1.5f).Around(2);
  FlowerBox(m, kGold).At(-1.05f, 0.8f, 1.5f);
  Window(m, kRed).At(0, 0.8f, 2).Yaw(90).Mirror();
  Chimney(m, 1.3f).At(-1.2f, 2.5f, -0.4f);
}

MODEL("Models/Village/Inn") {
  StoneWalls(m, {5, 2, 3.6f});
  // The upper floor juts out 0.2 on every side, which is why its front windows are at z 2 and
  // those below at 1.8.
  TimberWalls(m, {5.4f, 1.7f, 4}).At(0, 2, 0);
  Roof(m, {4, 2, 5.4f}, kRedRoof).Yaw(90).At(0, 3.7f, 0);
  Roof(m, {2, 1.2f, 2}, kRedRoof).At(0, 3.8f, 1.15f);
  Chimney(m, 1.6f).At(1.8f, 4.6f, -0.5f);
  Door(m, 1.2f, 1.6f).At(0, 0, 1.8f);
  Window(m, kBlue).At(1.6f, 0.8f, 1.8f).Mirror();
  Window(m, kBlue).Row(3, {1.6f, 0, 0}).At(0, 2.5f, 2).Around(2);
  FlowerBox(m, kBlossom).Row(3, {1.6f, 0, 0}).At(0, 2.5f, 2);
  Window(m, kBlue).Row(2, {1.7f, 0, 0}).At(0, 2.5f, 2.7f).Yaw(90).Mirror();
  Barrel(m).Row(2, {0, 0, 0.7f}).At(-2.9f, 0, 1);
  Crate(m).Yaw(20).At(2.95f, 0, 1.3f);
}

MODEL("Models/Village/Windmill") {
  m.Lathe({{1.9, 0}, {1.75, 1}}, kDarkStone).Mottle();
  m.Lathe({{1.7, 1}, {1.2, 4.6}}, kCream).Mottle(0.02f);
  m.Cylinder(1.55f, 0.16f, kTimber).At(0, 2.7f, 0);
  Spire(m, 1.65f, 2, kRedRoof).At(0, 4.6f, 0);
  Door(m).At(0, 0, 1.72f);
  Slit(m).At(0, 3.2f, 1.27f).Around(4);
  m.Node("Sails", {0, 4.5f, 1.8f});
  m.Limb({0, 4.5f, 0.8f}, {0, 4.5f, 2}, 0.22f, 0.18f, kTimber).In("Sails");
  FaceSet sail = m.Group([&] {
    m.Box({0.12f, 0.12f, 3}, kTimber).At(0, 0, 1.5f);
    m.Box({0.8f, 0.04f, 2.2f}, kWhite).At(0.42f, 0, 1.85f);
    m.Box({0.86f, 0.08f, 0.05f}, kWood).Row(4, {0, 0, 0.72f}).At(0.42f, 0, 1.85f);
  });
  // The four sails are laid out flat round Y and then stood up to face +Z, before they move to the
  // hub. That point must match the "Sails" node, or they would wobble as they spin.
  sail.Around(4).Yaw(30).Turn(90, 0, 0).At(0, 4.5f, 1.8f).In("Sails");
  m.Loop("Turn", 9).Spin("Sails", {0, 0, 360});
}

MODEL("Models/Village/Keep") {
  StoneWalls(m, {9, 3.6f, 6});
  Battlements(m, 7).At(0, 3.6f, 2.85f).Around(2);
  Battlements(m, 4).At(0, 3.6f, 4.35f).Yaw(90).Mirror();
  StoneWalls(m, {4.6f, 2.6f, 3.6f}, kCream).At(0, 3.6f, -0.4f);
  Roof(m, {4.6f, 2.2f, 3.6f}, kBlueRoof).At(0, 6.2f, -0.4f);
  Window(m, kRed).Row(3, {1.4f, 0, 0}).At(0, 4.9f, 1.4f);
  Slit(m).At(0, 6.6f, 1.4f);
  Door(m, 2, 2.7f).At(0, 0, 3.05f);
  Banner(m, kRed).At(2.2f, 3.1f, 3.05f).Mirror();
  // Each y is both the tower's height and the level at which its spire starts. The flag's second
  // At adds the spire's 2.6, so it flies from the tip.
  for (const Vec3& top : {Vec3(-4.5f, 5, 3), Vec3(4.5f, 5, 3), Vec3(-4.5f, 6.5f, -3), Vec3(4.5f, 6.5f, -3)}) {
    Tower(m, 1.15f, top.y).At(top.x, 0, top.z);
    Spire(m, 1.7f, 2.6f, kBlueRoof).At(top);
    Flag(m, 1, kRed).At(top).At(0, 2.6f, 0);
  }
}

MODEL("Models/Village/Well") {
  m.Lathe({{0.95, 0}, {0.9, 0.7}, {0.65, 0.7}, {0.65, 0.4}}, kStone, 10).Mottle(0.08f);
  // A hair wider than the shaft's 0.65, so that no gap shows round the water.
  m.Disc(0.66f, kWater, 10).At(0, 0.5f, 0);
  m.Box({0.14f, 1.4f, 0.14f}, kTimber).At(0.76f, 0.6f, 0).Mirror();
  m.Limb({-0.9f, 1.45f, 0}, {0.9f, 1.45f, 0}, 0.07f, 0.07f, kWood);
  Barrel(m).Scale(0.45f).At(0, 0.95f, 0);
  Roof(m, {1, 0.45f, 1.4f}, kRedRoof, kWood).Yaw(90).At(0, 2, 0);
}

FAMILY {
  for (const auto& [name, cloth, fruit] : {std::tuple("Red", kRed, kAutumn), std::tuple("Blue", kBlue, kRed)}) {
    // The colours are captured by value, so the builder still has them if it runs after the loop
    // has ended.
    AddModel(fmt::format("Models/Village/{}Stall", name), [=](Model& m) {
      m.Box({1.9f, 0.7f, 0.8f}, kWood).At(0, 0, 0.3f).Mottle();
      m.Box({0.1f, 1.9f, 0.1f}, kTimber).Row(2, {2, 0, 0}).Row(2, {0, 0, 1.2f});
      Awning(m, {2.4f, 0.85f}, cloth).At(0, 2.2f, 0).Around(2);
      m.Ball(0.14f, fruit, 0).Row(3, {0.27f, 0, 0}).Row(2, {0, 0, 0.27f}).At(-0.45f, 0.8f, 0.42f).Mottle();
      m.Ball(0.2f, kLightLeaf, 0).Row(2, {0.38f, 0, 0}).At(0.5f, 0.85f, 0.45f);
      Crate(m).Yaw(15).At(1.5f, 0, 0.2f);
    });
  }
}

MODEL("Models/Village/LampPost") { LampPost(m); }

MODEL("Models/Village/Field") {
  m.Taper({6, 0.12f, 4.4f}, {5.7f, 4.1f}, kSoil);
  FaceSet wheat = m.Lathe({{0.03, 0}, {0.13, 0.6}, {0, 0.95}}, kStraw, 3).Row(17, {0.32f, 0, 0}).Row(4, {0, 0, 0.4f});
  wheat.At(0, 0.1f, -1.1f).Rough(0.04f).Mottle();
  m.Ball(0.26f, kLightLeaf, 0).Row(7, {0.76f, 0, 0}).At(0, 0.26f, 0.4f).Rough(0.04f);
  m.Ball(0.27f, kAutumn, 0).Scale(1, 0.8f, 1).Row(6, {0.9f, 0, 0}).At(0, 0.26f, 1.35f).Rough(0.03f);
  // The two lengths are also twice the other pair's offsets, 6.6 for 3.3 and 5 for 2.5, so the
  // fences meet at the corners.
  Fence(m, 6.6f).At(0, 0, 2.5f).Around(2);
  Fence(m, 5).At(0, 0, 3.3f).Yaw(90).Mirror();
}

}  // namespace art
