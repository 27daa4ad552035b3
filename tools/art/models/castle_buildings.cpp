// The buildings of the city. Each is centred on its cells, with its door in the middle of the front.
#include "art/parts/architecture.h"
#include "art/parts/nature.h"

namespace art {
namespace {

// The height of each floor above the ground floor.
constexpr float kStorey = 1.6f;
constexpr Color kBrick = Color::Hex(0xC4724F);

// A stone ground floor under timbered storeys, with windows all round. Gives the height of the eaves.
float Storeys(Model& m, Vec2 size, int count, Color shutters, Color stone = kStone) {
  constexpr float kGroundFloor = 1.9f;
  StoneWalls(m, {size.x, kGroundFloor, size.y}, stone);
  Door(m).At(0, 0, size.y / 2);
  Window(m, shutters).Scale(0.8f).At(size.x / 2 - 0.5f, 0.85f, size.y / 2).Mirror();
  // Placed in front at half the width and then turned a quarter, which brings it onto the side
  // wall. The calls apply in the order written, so swapping At and Yaw would move it elsewhere.
  Window(m, shutters).At(0, 0.8f, size.x / 2).Yaw(90).Mirror();
  for (int floor = 1; floor < count; ++floor) {
    // The first timbered floor starts at 1.9 and the second at 3.5. With a count of 1 the loop
    // does not run.
    const float y = kGroundFloor + (floor - 1) * kStorey;
    // Whole windows that fit at 1.4 apart: a front 5.2 wide gets 3 and one 3.1 wide gets 2.
    const int across = int(size.x / 1.4f);
    // The upper floors jut out by 0.1 on every side, hence the 0.1 added to the window positions
    // below.
    TimberWalls(m, {size.x + 0.2f, kStorey, size.y + 0.2f}).At(0, y, 0);
    Window(m, shutters).Row(across, {1.4f, 0, 0}).At(0, y + 0.5f, size.y / 2 + 0.1f).Around(2);
    FlowerBox(m, kBlossom).Row(across, {1.4f, 0, 0}).At(0, y + 0.5f, size.y / 2 + 0.1f);
    Window(m, shutters).Row(2, {1.3f, 0, 0}).At(0, y + 0.5f, size.x / 2 + 0.1f).Yaw(90).Mirror();
  }
  // 1.9, 3.5 or 5.1 for one, two or three floors. Callers set their roofs on this height.
  return kGroundFloor + (count - 1) * kStorey;
}

// `top` is where the wall ends and the spire begins. The flag stands on the spire's tip, so both
// use radius * 2.3.
void Turret(Model& m, Vec3 top, float radius, Color tiles) {
  Tower(m, radius, top.y).At(top.x, 0, top.z);
  Spire(m, radius * 1.45f, radius * 2.3f, tiles).At(top);
  Flag(m, 0.9f, kRed).At(top).At(0, radius * 2.3f, 0);
}

// Ranks 4 and 5 are the halls of a town and of a castle.
void TownHall(Model& m, int rank) {
  m.Box({7.2f, 0.08f, 7.2f}, kDarkStone);
  // Ranks 1 to 3 have two floors and the others three. The belfry rises with rank, from 5.95 at
  // rank 1 to 8 at rank 4.
  const float eaves = Storeys(m, {5.2f, 4.6f}, rank < 4 ? 2 : 3, kRed), belfry = eaves + 2.3f + 0.15f * rank;
  // The quarter turn swaps width and depth, so the roof covers 5.4 by 4.8, the size of the jutting
  // upper floors.
  Roof(m, {4.8f, 1.9f, 5.4f}, kBlueRoof).Yaw(90).At(0, eaves, 0);
  Roof(m, {2.2f, 1.3f, 2.4f}, kBlueRoof).At(0, eaves, 1.35f);
  StoneWalls(m, {1.4f, belfry - eaves, 1.4f}).At(0, eaves, 0);
  // A clock face made flat at the origin with its hands at three o'clock, then moved just outside
  // the tower's half width of 0.7 and repeated on its four sides.
  m.Group([&] {
     m.Cylinder(0.42f, 0.05f, kGold, 10).Turn(90, 0, 0);
     // The hands lie at 0.07, in front of the face, which is 0.05 thick.
     m.Panel({0.07f, 0.32f}, kInk).At(0, 0, 0.07f);
     m.Panel({0.24f, 0.07f}, kInk).At(0.1f, 0, 0.07f);
   })
      .At(0, belfry - 0.5f, 0.71f)
      .Around(4);
  Spire(m, 1.25f, 1.6f, rank == 5 ? kGold : kBlueRoof).At(0, belfry, 0);
  Flag(m, 0.9f, kRed).At(0, belfry + 1.6f, 0);
  Banner(m, kRed).Scale(0.85f).At(1.15f, 1.8f, 2.4f).Mirror();
  for (const float x : {-2.7f, 2.7f}) {
    // The rear turrets come at rank 2 and the front ones at rank 3, where they take the place of
    // the bushes.
    if (rank >= 2) Turret(m, {x, eaves + 1.4f, -2.5f}, 0.8f, kBlueRoof);
    if (rank >= 3) Turret(m, {x, eaves + 0.3f, 2.5f}, 0.7f, kBlueRoof);
    if (rank < 3) Bush(m).Scale(0.8f).At(x, 0, 3);
  }
  if (rank < 5) return;
  // Only the castle goes on to here, with a low wall on either side and battlements at the wall's
  // height of 2.
  StoneWalls(m, {0.4f, 2, 4}).At(3.3f, 0, 0).Mirror();
  Battlements(m, 3.6f).At(0, 2, 3.3f).Yaw(90).Mirror();
}

void House(Model& m, int level) {
  // Level 1 is a single cream floor, level 2 has a timbered floor over stone, and level 3 adds the
  // turret below.
  const float eaves = Storeys(m, {3.1f, 3.1f}, level == 1 ? 1 : 2, kGreen, level == 1 ? kCream : kStone);
  Roof(m, {3.3f, 1.7f, 3.3f}, kRedRoof).At(0, eaves, 0);
  // Sits in the gable: 1.65 is half the roof's depth of 3.3.
  Window(m, kGreen).Scale(0.8f).At(0, eaves + 0.3f, 1.65f).Around(2);
  Chimney(m, 1.4f).At(-0.9f, eaves + 0.5f, -0.7f);
  Barrel(m).At(1.9f, 0, 1.2f);
  Flowers(m, kRed).At(1.1f, 0, 1.95f).Mirror();
  if (level == 3) Turret(m, {1.45f, 4.6f, -1.4f}, 0.65f, kRedRoof);
}

void Bakery(Model& m, int level) {
  m.Group([&] {
     // The level is the number of floors here, so the eaves lie at 1.9, 3.5 and 5.1, and the
     // chimney and its cap follow them.
     const float eaves = Storeys(m, {2.9f, 2.9f}, level, kAutumn, kCream);
     Roof(m, {3.1f, 1.4f, 3.1f}, kAutumn).Yaw(90).At(0, eaves, 0);
     Awning(m, {2.8f, 0.7f}, kAutumn).At(0, 1.95f, 1.5f);
     m.Taper({0.9f, eaves + 2, 0.9f}, {0.55f, 0.55f}, kBrick).At(1.6f, 0, -0.7f).Mottle();
     m.Box({0.75f, 0.2f, 0.75f}, kDarkStone).At(1.6f, eaves + 2, -0.7f);
   }).At(-0.2f, 0, 0);
  // The oven stands outside the group above, so the group's shift of -0.2 does not apply to it.
  m.Dome(0.9f, kBrick).Scale(1, 1.4f, 1).At(1.35f, 0, 0.3f).Mottle();
  // Turned about the origin first and moved to the dome's centre afterwards, so that the mouth
  // looks out to the side. It spans 0.6 to 0.9 from that centre, and so ends at the dome's foot.
  m.Arch({0.5f, 0.6f, 0.3f}, kLamplight).At(0, 0.1f, 0.75f).Yaw(90).At(1.35f, 0, 0.3f);
  m.Box({0.9f, 0.55f, 0.45f}, kWood).At(-1.3f, 0, 1.85f);
  // Loaves: flattened to a half height of 0.096, they sink slightly into the counter, whose top is
  // at 0.55.
  m.Ball(0.12f, kStraw, 0).Scale(1, 0.8f, 1.7f).Row(3, {0.28f, 0, 0}).At(-1.3f, 0.63f, 1.85f);
}

void Shop(Model& m, int level) {
  m.Group([&] {
     const float eaves = Storeys(m, {3.4f, 2.5f}, level, kPurple);
     m.Taper({4.1f, 1.5f, 3.2f}, {1.4f, 0.1f}, kPurple).At(0, eaves, 0).Mottle();
     // A gold disc stood on edge and turned by 45 degrees, above the roof's ridge at eaves + 1.5.
     m.Cylinder(0.45f, 0.12f, kGold, 10).Turn(90, 0, 0).Yaw(45).At(0, eaves + 1.9f, 0);
     Awning(m, {3.9f, 1.3f}, kRed).At(0, 2.1f, 1.3f);
   }).At(0, 0, -0.5f);
  m.Box({0.1f, 1.65f, 0.1f}, kTimber).At(1.85f, 0, 2).Mirror();
  m.Box({1.1f, 0.65f, 0.7f}, kWood).At(1.25f, 0, 1.75f).Mirror();
  // The same x as the two counters above, so each fruit lies on its own counter.
  for (const auto& [x, fruit] : {std::pair(-1.25f, kRed), std::pair(1.25f, kLightLeaf)}) {
    m.Ball(0.15f, fruit, 0).Row(3, {0.3f, 0, 0}).Row(2, {0, 0, 0.3f}).At(x, 0.75f, 1.75f).Mottle();
  }
}

void Logs(Model& m, Vec3 at) {
  // Three logs, then two, then one. The layers rise by 0.29, less than a log's thickness of 0.34,
  // so they interlock.
  for (int layer = 0; layer < 3; ++layer) {
    m.Limb({0, 0, -0.7f}, {0, 0, 0.7f}, 0.17f, 0.17f, kWood)
        .Row(3 - layer, {0.35f, 0, 0})
        .At(at + Vec3(0, 0.17f + 0.29f * layer, 0))
        .Mottle();
  }
}

void Workshop(Model& m, int level) {
  m.Group([&] {
     // Levels 2 and 3 have the same walls; level 3 differs in its three chimneys.
     const float eaves = Storeys(m, {3.4f, 3.2f}, level == 1 ? 1 : 2, kBlue, kDarkStone);
     Roof(m, {3.6f, 1.5f, 3.4f}, kNeedle).At(0, eaves, 0);
     Chimney(m, 1.5f).Scale(1.3f).Row(level == 3 ? 3 : 1, {0, 0, 1}).At(-1, eaves + 0.3f, 0);
   }).At(-0.7f, 0, 0);
  m.Box({2, 0.12f, 3.3f}, kNeedle).Turn(0, 0, -14).At(1.9f, 1.85f, 0);
  m.Box({0.14f, 1.7f, 0.14f}, kTimber).Row(2, {0, 0, 2.9f}).At(2.7f, 0, 0);
  Logs(m, {2.1f, 0, -0.6f});
  m.Cylinder(0.3f, 0.45f, kBark).At(1.9f, 0, 1.6f);
  // Wider at the top than at the foot, and standing on the block of height 0.45 above.
  m.Taper({0.3f, 0.28f, 0.2f}, {0.75f, 0.28f}, kIron).At(1.9f, 0.45f, 1.6f);
}

void Warehouse(Model& m, int level) {
  // 2.3, 2.9 and 3.5 by level. The timber walls fill what the 0.6 of stone footing leaves.
  const float eaves = 1.7f + 0.6f * level;
  StoneWalls(m, {4.8f, 0.6f, 3.3f}, kDarkStone);
  TimberWalls(m, {4.6f, eaves - 0.6f, 3.1f}).At(0, 0.6f, 0);
  Roof(m, {3.1f, 1.5f, 4.6f}, kWood).Yaw(90).At(0, eaves, 0);
  Roof(m, {1.8f, 1.1f, 1.8f}, kWood).Row(level == 3 ? 2 : 1, {2.4f, 0, 0}).At(0, eaves, 0.8f);
  Door(m, 1.8f, 2).At(0, 0, 1.62f);
  // A hoist reaching out past the wall. The rope is 1.2 long from eaves - 0.5, so its upper end
  // meets the beam at eaves + 0.7.
  m.Beam({2.2f, eaves + 0.7f, 0}, {2.95f, eaves + 0.7f, 0}, 0.15f, kTimber);
  m.Cylinder(0.025f, 1.2f, kStraw, 4).At(2.8f, eaves - 0.5f, 0);
  Crate(m).Scale(0.8f).At(2.75f, eaves - 0.95f, 0);
  // One crate per level, each 0.6 higher than the last and turned 12 degrees further.
  for (int i = 0; i < level; ++i) Crate(m).Yaw(12.f * i).At(1.7f, 0.6f * i, 1.95f);
  Barrel(m).Row(2, {0.66f, 0, 0}).At(-1.8f, 0, 1.95f);
}

void Farm(Model& m, int level) {
  m.Taper({7.1f, 0.1f, 5.6f}, {6.9f, 5.4f}, kSoil);
  m.Box({0.9f, 0.12f, 5.6f}, kPath);
  // Seventy-seven stalks, so they have just three sides each to keep the face count low.
  FaceSet wheat = m.Lathe({{0.04, 0}, {0.16, 0.55}, {0, 0.9}}, kStraw, 3).Row(7, {0.38f, 0, 0}).Row(11, {0, 0, 0.45f});
  wheat.At(2, 0.1f, 0).Rough(0.04f).Mottle();
  // One row more than the level. Rows go back from z = 2.3 in steps of 0.58, so the fourth lies at
  // 0.56, still in front of the barn.
  for (int row = 0; row <= level; ++row) {
    m.Ball(0.25f, row % 2 ? kAutumn : kLightLeaf, 0).Row(4, {0.65f, 0, 0}).At(-2, 0.25f, 2.3f - 0.58f * row);
  }
  Fence(m, 2.9f).At(2.1f, 0, 2.85f).Mirror();
  Fence(m, 5.7f).At(0, 0, 3.55f).Yaw(90).Mirror();
  m.Group([&] {
     const float eaves = 1.1f + 0.5f * level;
     TimberWalls(m, {2.4f, eaves, 2.2f});
     Roof(m, {2.4f, 1.3f, 2.2f}, kStraw, kRedRoof).At(0, eaves, 0);
     Door(m, 1.1f, 1.3f).At(0, 0, 1.1f);
   }).At(-2, 0, -1.5f);
  // The silo comes with level 2, 2.8 high, and grows to 4.2 at level 3, with its roof starting at
  // the same height.
  if (level == 1) return;
  m.Cylinder(0.7f, 1.4f * level, kBrick).At(0, 0, -2.1f).Mottle();
  Spire(m, 0.95f, 1.1f, kStraw).At(0, 1.4f * level, -2.1f);
}

void Mine(Model& m, int level) {
  m.Lathe({{2.3, 0}, {2, 1.5}, {1.2, 2.7}, {0.2, 3.3}}, kRock, 7).Rough(0.2f).Mottle(0.1f).At(0, 0, -0.5f);
  Rock(m, 0.8f).At(1.9f, 0, 0.7f).Mirror();
  // A solid dark box that reads as a tunnel, so the hill needs no hole. The timbers around it
  // stand out further to frame it.
  m.Box({1.4f, 1.7f, 1.2f}, kInk).At(0, 0, 1.2f);
  m.Box({0.24f, 1.8f, 1.3f}, kWood).At(0.8f, 0, 1.25f).Mirror();
  m.Box({2.1f, 0.26f, 1.45f}, kTimber).At(0, 1.72f, 1.25f);
  m.Box({0.9f, 0.05f, 0.14f}, kTimber).Row(3, {0, 0, 0.38f}).At(0, 0, 2.4f);
  m.Box({0.06f, 0.1f, 1.2f}, kIron).At(0.28f, 0, 2.35f).Mirror();
  m.Taper({0.6f, 0.5f, 0.8f}, {0.8f, 1}, kIron).At(1.7f, 0.1f, 2.2f);
  m.Ball(0.24f, kGold, 0).Row(2, {0, 0, 0.36f}).At(1.7f, 0.65f, 2.2f);
  Logs(m, {-1.8f, 0, 2.1f});
  if (level == 1) return;
  // The winding tower's height: 4.4 at level 2 and 5.1 at level 3.
  const float top = 3 + 0.7f * level;
  // Around comes before At, so that the four legs lean in towards one axis, which is then moved to
  // the hill's centre at z = -0.5.
  m.Beam({1, 2, 1}, {0.35f, top, 0.35f}, 0.17f, kTimber).Around(4).At(0, 0, -0.5f);
  m.Cylinder(0.55f, 0.14f, kIron, 10).Turn(90, 0, 0).At(0, top - 0.4f, 0);
  Roof(m, {1.1f, 0.6f, 1.1f}, kRedRoof, kWood).At(0, top, -0.5f);
  if (level == 3) m.Cone(0.28f, 1.2f, kPane, 5).Turn(25, 0, 0).Around(3).At(1.7f, 1, 0.4f).Mirror();
}

// A blossom that is a few pixels wide from the castle's camera: a bead of ten faces, as big to the eye as a ball of
// twenty.
FaceSet Blossom(Model& m, float radius, Color color) {
  // Both end rings have radius 0, so the profile makes two five-sided cones base to base.
  return m.Lathe({{0, -1}, {1.15f, 0.1f}, {0, 1.1f}}, color, 5).Scale(radius);
}

}  // namespace

// A stone forge under a dark roof, its hearth glowing under an open lean-to with the anvil before it. It gains a
// storey and then a second chimney as it grows.
void Smithy(Model& m, int level) {
  m.Group([&] {
     // Level 2 adds the second chimney and the barrel, and level 3 the second floor, which lifts
     // the eaves from 1.9 to 3.5.
     const float eaves = Storeys(m, {2.6f, 3.0f}, level == 3 ? 2 : 1, kRed, kDarkStone);
     Roof(m, {2.8f, 1.3f + 0.2f * level, 3.2f}, kIron).At(0, eaves, 0);
     Chimney(m, 1.6f + 0.3f * level).Scale(1.4f).Row(level == 1 ? 1 : 2, {0, 0, -1.2f}).At(-0.7f, eaves + 0.2f, 0.6f);
   }).At(-0.8f, 0, 0);
  m.Box({1.5f, 0.1f, 2.8f}, kIron).Turn(0, 0, -12).At(1.3f, 2.0f, 0);
  m.Box({0.14f, 1.9f, 0.14f}, kTimber).Row(2, {0, 0, 2.5f}).At(1.95f, 0, -1.25f);
  m.Box({0.9f, 0.8f, 1.0f}, kDarkStone).At(0.95f, 0, -0.5f).Mottle();
  // The glowing bed lies on top of the forge block, which is 0.8 high.
  m.Box({0.6f, 0.12f, 0.7f}, kLamplight).At(0.95f, 0.8f, -0.5f);
  m.Box({0.3f, 0.45f, 0.3f}, kBark).At(1.2f, 0, 1.0f);
  m.Taper({0.55f, 0.22f, 0.26f}, {0.2f, 0.14f}, kIron).At(1.2f, 0.45f, 1.0f);
  if (level >= 2) Barrel(m).At(1.7f, 0, 1.35f);
}

FAMILY {
  using Describe = void (*)(Model&, int);
  const std::pair<const char*, Describe> kinds[] = {
      {"TownHall", TownHall},   {"House", House}, {"Bakery", Bakery}, {"Shop", Shop},    {"Workshop", Workshop},
      {"Warehouse", Warehouse}, {"Farm", Farm},   {"Mine", Mine},     {"Smithy", Smithy}};
  for (const auto& [name, describe] : kinds) {
    // Nine kinds at three levels make 27 models, named like "Models/Buildings/Farm_2".
    for (int level = 1; level <= 3; ++level) {
      // Captures by value, so the description does not depend on the loop variables.
      AddModel(fmt::format("Models/Buildings/{}_{}", name, level), [=](Model& m) { describe(m, level); });
    }
  }
}

// Ranks 4 and 5 lie beyond the three levels of the family above, so they are registered under
// names of their own.
MODEL("Models/Buildings/TownHall_Town") { TownHall(m, 4); }
MODEL("Models/Buildings/TownHall_Castle") { TownHall(m, 5); }
// A linden: a broad crown of fresh green leaves.
MODEL("Models/Buildings/Tree") { Oak(m, kLightLeaf).Scale(0.85f, 0.75f, 0.85f); }
MODEL("Models/Buildings/Lantern") { LampPost(m); }

MODEL("Models/Buildings/FlowerBed") {
  m.Lathe({{0.7, 0}, {0.68, 0.2}}, kStone).Mottle();
  // Flattened to 0.232 high, so the leaves top out at about 0.43 and the blossoms sit partly in
  // them.
  m.Dome(0.58f, kLeaf).Scale(1, 0.4f, 1).At(0, 0.2f, 0);
  Blossom(m, 0.12f, kRed).At(0.38f, 0.42f, 0).Around(5);
  Blossom(m, 0.11f, kGold).At(0, 0.52f, 0.15f).Around(3);
}

MODEL("Models/Buildings/Fountain") {
  // Runs up the outside, over the rim and down inside, so the last ring closes the basin's floor
  // at 0.25. The water lies above that at 0.38.
  m.Lathe({{1.4, 0}, {1.35, 0.5}, {1.15, 0.5}, {1.15, 0.25}}, kStone, 12).Mottle();
  m.Disc(1.17f, kWater).At(0, 0.38f, 0);
  m.Lathe({{0.3, 0.3}, {0.16, 1}, {0.65, 1.3}}, kStone);
  m.Lathe({{0.58, 1.3}, {0.08, 1.36}, {0.16, 1.85}, {0, 2}}, kWater);
  // A jet runs from the rim of the bowl down to the water's height of 0.38.
  m.Limb({0.62f, 1.3f, 0}, {0.85f, 0.38f, 0}, 0.04f, 0.06f, kPane, 4).Around(6);
}

// Round a plot one unit wide and deep, which the template stretches to the building's.
MODEL("Models/Buildings/Scaffolding") {
  // Describes one side with one corner post, and four turns of it give all the sides and corners.
  m.Group([&] {
     m.Box({0.025f, 3.2f, 0.025f}, kWood).Row(2, {0.31f, 0, 0}).At(0, 0, 0.47f);
     m.Box({0.03f, 3.4f, 0.03f}, kTimber).At(0.47f, 0, 0.47f);
     m.Box({0.98f, 0.08f, 0.09f}, Shade(kWood, 1.2f)).Row(2, {0, 1.1f, 0}).At(0, 2.35f, 0.45f);
   }).Around(4);
}

MODEL("Models/Buildings/Ribbons") {
  // The posts and the bands share the distance 0.48, so the ribbon meets the posts at the corners.
  m.Box({0.025f, 1.2f, 0.025f}, kGold).At(0.48f, 0, 0.48f).Around(4);
  m.Box({0.96f, 0.2f, 0.008f}, kRed).At(0, 0.85f, 0.48f).Around(4);
}

}  // namespace art
