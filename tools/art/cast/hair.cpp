// Hairstyles. All of them fit under the hats.
#include "art/cast/cast.h"

namespace art {
namespace {

using Outline = std::vector<Vec2>;

// The lower edges of fringes, from left to right.
const Outline kRagged = {{-0.3, -0.16}, {-0.19, -0.03}, {-0.08, -0.1}, {0.02, -0.01},
                         {0.12, -0.08}, {0.2, -0.02},   {0.3, -0.16}};
// Like the others, it starts at x = -0.3 and ends at 0.3, where Hair adds the upper corners; other
// ends would make the sides slant.
const Outline kSwept = {{-0.3, -0.2}, {-0.21, -0.08}, {0, -0.05}, {0.17, 0.04}, {0.3, -0.14}};
const Outline kParted = {{-0.3, -0.22}, {-0.2, -0.06}, {0, 0.05}, {0.2, -0.06}, {0.3, -0.22}};
const Outline kStraight = {{-0.3, -0.2},  {-0.24, -0.07}, {0.05, -0.07}, {0.08, -0.01},
                           {0.11, -0.07}, {0.24, -0.07},  {0.3, -0.2}};

// The top and the fringe, and the back down to the height `nape`.
FaceSet Hair(Model& m, Outline fringe, float nape, const std::function<void()>& add_locks) {
  // The fringe is taken by value, so closing the outline along the top leaves the shared constants
  // as they are.
  fringe.insert(fringe.end(), {{0.3, 0.1}, {-0.3, 0.1}});
  FaceSet hair = m.Group([&] {
    m.Rounded({0.8f, 0.32f, 0.72f}, 0.14f, kHairDye).At(0, 1.41f, -0.02f);
    m.Prism(fringe, 0.09f, kHairDye).At(0, 1.52f, 0.31f);
    // The height makes up for the nape, so the top stays at 1.58: a nape of 0.74 gives a block
    // 0.84 tall.
    m.Rounded({0.8f, 1.58f - nape, 0.44f}, 0.09f, Shade(kHairDye, 0.92f)).At(0, nape, -0.17f);
    // Called inside the group, so that the locks also get the mottling and follow the head. The
    // model must already have its "Head" bone, which AddWornPart sees to.
    add_locks();
  });
  return hair.Mottle(0.04f).Bone("Head");
}

// A tapering lock that hangs from the origin.
FaceSet Lock(Model& m, float radius, float length) {
  return m.Group([&] {
    // Both pieces share the ring at 55 percent of the length, so the streaked tip joins on without
    // a gap.
    m.Lathe({{radius, -length * 0.55f}, {radius * 0.9f, -length * 0.2f}, {radius * 0.4f, 0}}, kHairDye, 5);
    m.Lathe({{0, -length}, {radius, -length * 0.55f}}, kStreakDye, 5);
  });
}

void AddSideLocks(Model& m, float length) { Lock(m, 0.075f, length).At(-0.36f, 1.54f, 0.23f).Mirror(); }

void AddSpikes(Model& m) {
  // The spikes go round the sides and back, 180 being straight behind, and leave the face clear.
  // Each is moved out before its yaw, so that it circles the head.
  for (const float yaw : {75.f, 125.f, 180.f, 235.f, 285.f}) {
    m.Cone(0.12f, 0.26f, kStreakDye, 4).Turn(100, 0, 0).At(0, 1.45f, 0.32f).Yaw(yaw);
  }
}

void AddCurls(Model& m) {
  // No yaw of 180 here, as its mirror image would fall on itself.
  for (const float yaw : {62.f, 110.f, 156.f}) m.Ball(0.15f, kStreakDye, 0).At(0, 1.43f, 0.38f).Yaw(yaw).Mirror();
}

void AddBeard(Model& m) {
  // The upper edge dips to 1.1 between the cheeks, which keeps the beard below the mouth at 1.148.
  m.Prism({{-0.34, 1.22}, {-0.2, 1.1}, {0.2, 1.1}, {0.34, 1.22}, {0.28, 1}, {0, 0.86}, {-0.28, 1}}, 0.16f, kStreakDye)
      .At(0, 0, 0.26f);
}

void AddBraid(Model& m) {
  // The knots are closer together than their width, so they overlap into one braid, which hangs on
  // the left only.
  for (int knot = 0; knot < 3; ++knot) m.Ball(0.1f, kHairDye, 0).At(-0.37f + 0.04f * knot, 1.2f - 0.13f * knot, 0.22f);
  Lock(m, 0.07f, 0.22f).At(-0.27f, 0.88f, 0.25f);
}

}  // namespace

FaceSet CroppedHair(Model& m) {
  return Hair(m, kRagged, 1.12f, [&] { AddSideLocks(m, 0.3f); });
}

FaceSet BobbedHair(Model& m) {
  // The side locks end at 1.56 - 0.58 = 0.98, level with the nape.
  return Hair(m, kStraight, 0.98f, [&] { Lock(m, 0.13f, 0.58f).At(-0.38f, 1.56f, 0.13f).Mirror(); });
}

FaceSet BunchedHair(Model& m) {
  return Hair(m, kParted, 1.1f, [&] {
    // Turned before it is moved, so the bunch swings outwards about its top end, where the red
    // ball sits.
    Lock(m, 0.14f, 0.62f).Turn(0, 0, -16).At(-0.44f, 1.46f, -0.08f).Mirror();
    m.Ball(0.075f, kRed, 0).At(-0.44f, 1.44f, -0.06f).Mirror();
  });
}

FAMILY {
  AddWornPart("Hair/Cropped", CroppedHair);
  AddWornPart("Hair/Spiky", [](Model& m) { Hair(m, kRagged, 1.14f, [&] { AddSpikes(m); }); });
  AddWornPart("Hair/Curly", [](Model& m) { Hair(m, kSwept, 1.12f, [&] { AddCurls(m); }); });
  AddWornPart("Hair/Bearded", [](Model& m) { Hair(m, kSwept, 1.12f, [&] { AddBeard(m); }); });
  AddWornPart("Hair/Bob", BobbedHair);
  AddWornPart("Hair/Bunches", BunchedHair);
  AddWornPart("Hair/Braid", [](Model& m) { Hair(m, kSwept, 1.05f, [&] { AddBraid(m); }); });
  AddWornPart("Hair/Flowing", [](Model& m) { Hair(m, kParted, 0.74f, [&] { AddSideLocks(m, 0.72f); }); });
}

}  // namespace art
