/*
 * Builds a person from separate parts, each bound to the bones that carry it, and gives the
 * skeleton and clips that move them. The parts are modelled in the same coordinates as the joints,
 * so they fit together as they stand. Paired pieces are described on the left, at negative x, and
 * mirrored. Bone names tie it all together: one that changes in the skeleton must change in the
 * clips and the parts too.
 */
#include "art/parts/figure.h"

namespace art {
namespace {

// The head is 0.6 deep, so its front lies at 0.3, and kFace keeps the flat features 0.005 clear of
// it.
constexpr float kEyeLine = 1.27f, kFace = 0.305f;

void AddEyes(Model& m, Color brows) {
  // Blink comes before At, while the eye is still centred on the origin, so that it flattens to 12
  // percent about its own middle. The brows stay outside the group, and a blink leaves them alone.
  m.Group([&] {
     m.Disc(0.05f, kInk, 8).Turn(90, 0, 0).Scale(1, 1.45f, 1);
     m.Disc(0.018f, kWhite, 5).Turn(90, 0, 0).At(0.012f, 0.03f, 0.004f);
   })
      .Morph("Blink", [](Vec3 p) { return p * Vec3(1.15f, 0.12f, 1); })
      .At(-0.13f, kEyeLine, kFace)
      .Mirror();
  m.Panel({0.11f, 0.025f}, brows).At(-0.13f, kEyeLine + 0.105f, kFace).Mirror();
}

void AddMouth(Model& m) {
  // The bend lifts the corners by the square of x: at 0.05 they rise by 0.0025 * 6 = 0.015.
  m.Disc(0.05f, Shade(kRed, 0.65f), 8)
      .Turn(90, 0, 0)
      .Bend([](Vec3 p) { return Vec3(p.x * 1.1f, p.y * 0.3f + p.x * p.x * 6, p.z); })
      .Morph("Smile", [](Vec3 p) { return Vec3(p.x * 1.7f, p.y * 2.2f + p.x * p.x * 14 - 0.01f, p.z); })
      .At(0, kChin + 0.15f, kFace);
}

void AddHairCap(Model& m, Color color) {
  m.Rounded({0.75f, 0.32f, 0.7f}, 0.13f, color).At(0, 1.4f, -0.015f);
  m.Prism({{-0.3, 0.1}, {-0.3, -0.12}, {-0.17, -0.02}, {-0.06, -0.08}, {0.1, 0}, {0.3, -0.1}, {0.3, 0.1}}, 0.08f, color)
      .At(0, 1.49f, 0.3f);
}

}  // namespace

void HumanSkeleton(Model& m) {
  // Joints are measured from the model's origin, not from the parent: Head is at 1 although Spine
  // is at 0.62.
  m.Bone("Hips", {0, kHip.y, 0});
  m.Bone("Spine", {0, 0.62f, 0}, "Hips");
  m.Bone("Head", {0, kChin, 0}, "Spine");
  m.BonePair("Arm", kShoulder, "Spine");
  m.BonePair("Forearm", kElbow, "Arm");
  m.BonePair("Hand", kWrist, "Forearm");
  m.BonePair("Leg", kHip, "Hips");
  m.BonePair("Shin", kKnee, "Leg");
}

void HumanClips(Model& m) {
  m.Loop("Idle", 2.4f)
      .Move("Hips", {{0, 0, 0}, {0, -0.015, 0}})
      .Turn("Spine", {{-1, 0, 0}, {2, 0, 0}})
      .Turn("Head", {{-3, -7, 0}, {0, 7, 0}})
      .TurnBoth("Arm", {{0, 0, -2}, {0, 0, -6}})
      .TurnBoth("Forearm", {{-10, 0, 0}, {-16, 0, 0}})
      .TurnBoth("Leg", {{0, 0, -2}})
      .TurnBoth("Shin", {{0, 0, 0}});
  // The hips bob twice while the spine swings once, a bob for each step. The head turns against
  // the spine that carries it: a yaw of -7 + 5 leaves -2, and a pitch of 4 - 4 keeps it level.
  m.Loop("Walk", 0.7f)
      .Move("Hips", {{0, -0.03, 0}, {0, 0.025, 0}, {0, -0.03, 0}, {0, 0.025, 0}})
      .Turn("Spine", {{4, -7, 0}, {4, 7, 0}})
      .Turn("Head", {{-4, 5, 0}, {-4, -5, 0}})
      .TurnInStep("Arm", {{36, 0, -6}, {-36, 0, -6}})
      .TurnInStep("Forearm", {{-12, 0, 0}, {-45, 0, 0}})
      .TurnInStep("Leg", {{-36, 0, 0}, {0, 0, 0}, {30, 0, 0}, {-12, 0, 0}})
      .TurnInStep("Shin", {{6, 0, 0}, {6, 0, 0}, {22, 0, 0}, {60, 0, 0}});
  // Its turns start and end at zero, so it leaves from the rest pose and comes back to it.
  m.Once("Wave", 1.4f)
      .Turn("Head", {{0, 0, 0}, {-5, 0, 8}, {0, 0, 0}})
      .Turn("Arm_R", {{0, 0, 0}, {0, 0, 105}, {0, 0, 110}, {0, 0, 105}, {0, 0, 0}})
      .Turn("Forearm_R", {{0, 0, 0}, {0, 0, 20}, {0, 0, 55}, {0, 0, 0}, {0, 0, 55}, {0, 0, 10}, {0, 0, 0}});
}

FaceSet Head(Model& m, Color skin, Color brows) {
  FaceSet head = m.Group([&] {
    m.Rounded({0.66f, 0.62f, 0.6f}, 0.11f, skin).At(0, kChin, 0);
    m.Box({0.07f, 0.13f, 0.09f}, Shade(skin, 0.95f)).At(-0.35f, 1.19f, 0.04f).Mirror();
    m.Cone(0.045f, 0.05f, Shade(skin, 0.95f), 4).Turn(90, 0, 0).At(0, 1.22f, 0.3f);
    m.Panel({0.07f, 0.04f}, engine::Lerp(skin, kRed, 0.3f)).At(-0.18f, 1.14f, kFace).Mirror();
    AddEyes(m, brows);
    AddMouth(m);
  });
  return head.Bone("Head");
}

FaceSet ShortHair(Model& m, Color color) {
  FaceSet hair = m.Group([&] {
    AddHairCap(m, color);
    m.Rounded({0.73f, 0.45f, 0.34f}, 0.08f, color).At(0, 1.12f, -0.18f);
  });
  return hair.Mottle(0.04f).Bone("Head");
}

FaceSet LongHair(Model& m, Color color) {
  FaceSet hair = m.Group([&] {
    AddHairCap(m, color);
    m.Rounded({0.79f, 0.66f, 0.42f}, 0.1f, color).At(0, 0.92f, -0.17f);
    m.Ball(0.16f, color, 0).At(0, 1.7f, -0.2f);
  });
  return hair.Mottle(0.04f).Bone("Head");
}

FaceSet Hands(Model& m, Color skin) {
  return m.Ball(0.095f, skin, 0).At(kWrist).At(0, -0.04f, 0).Bone("Hand_L").Mirror();
}

FaceSet Tunic(Model& m, Color cloth, Color sleeves) {
  return m.Group([&] {
    m.Lathe({{0.3, 0.42}, {0.26, 0.6}, {0.28, 0.9}, {0.14, 1.02}}, cloth)
        .Scale(1, 1, 0.78f)
        .Bones("Spine", "Hips", 0.3f);
    m.Cylinder(0.28f, 0.07f, kLeather).Scale(1, 1, 0.78f).At(0, 0.57f, 0).Bone("Spine");
    m.Panel({0.1f, 0.09f}, kGold).At(0, 0.56f, 0.21f).Bone("Spine");
    m.Limb(kShoulder + Vec3(0.03f, 0.04f, 0), kElbow, 0.1f, 0.088f, sleeves).Bones("Arm_L", "Forearm_L", 0.1f).Mirror();
    // Shares the bones, the blend and the 0.088 radius of the upper sleeve, so that the two stay
    // joined when the elbow bends.
    m.Limb(kElbow, kWrist, 0.088f, 0.08f, sleeves).Bones("Arm_L", "Forearm_L", 0.1f).Mirror();
  });
}

FaceSet Skirt(Model& m, Color cloth) {
  return m.Lathe({{0.42, 0.18}, {0.27, 0.58}}, cloth).Scale(1, 1, 0.85f).Mottle(0.04f).Bone("Hips");
}

FaceSet Trousers(Model& m, Color cloth) {
  FaceSet leg = m.Group([&] {
    // Only x is moved, since the profile already holds the real heights. It starts at 0.14, inside
    // the boot, which is 0.17 high.
    m.Lathe({{0.09, 0.14}, {0.1, kKnee.y}, {0.115, kHip.y}}, cloth, 6).At(kHip.x, 0, 0).Bones("Leg_L", "Shin_L", 0.12f);
    m.Taper({0.2f, 0.17f, 0.3f}, {0.19f, 0.2f}, kLeather).At(kHip.x, 0, 0.03f).Bone("Shin_L");
  });
  return leg.Mirror();
}

}  // namespace art
