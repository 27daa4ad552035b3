// The summoning harp, which stands in the castle until recruiting opens and leads to it when tapped.
#include "art/kit/model.h"

namespace art {
namespace {

constexpr float kPlinthTop = 0.4f;
constexpr Vec2 kPillarFoot{-0.4f, kPlinthTop}, kPillarHead{-0.4f, 2.1f};
constexpr Vec2 kBoxFoot{-0.32f, 0.48f}, kBoxHead{0.45f, 1.95f};
constexpr Vec2 kNeckDip{0.05f, 1.96f}, kNeckEnd{0.5f, 2.08f};
constexpr int kStrings = 7;

float Along(Vec2 from, Vec2 to, float x) { return from.y + (x - from.x) / (to.x - from.x) * (to.y - from.y); }

}  // namespace

MODEL("Models/Harp/zhaohuanzhiqin_yw") {
  m.Rounded({1.3f, kPlinthTop, 0.8f}, 0.08f, kStone);
  m.Limb({kPillarFoot, 0}, {kPillarHead, 0}, 0.08f, 0.06f, kGold);
  m.Beam({kBoxFoot, 0}, {kBoxHead, 0}, 0.18f, kWood);
  m.Limb({kPillarHead, 0}, {kNeckDip, 0}, 0.07f, 0.06f, kGold);
  m.Limb({kNeckDip, 0}, {kNeckEnd, 0}, 0.06f, 0.07f, kGold);
  m.Ball(0.1f, kGold).At(kPillarHead.x, kPillarHead.y + 0.06f, 0);
  for (int i = 0; i < kStrings; ++i) {
    const float x = -0.28f + 0.1f * static_cast<float>(i);
    const float foot = Along(kBoxFoot, kBoxHead, x) + 0.05f;
    const float head = x < kNeckDip.x ? Along(kPillarHead, kNeckDip, x) : Along(kNeckDip, kNeckEnd, x);
    m.Beam({x, foot, 0}, {x, head - 0.04f, 0}, 0.015f, kCream);
  }
}

}  // namespace art

namespace art {
namespace {

constexpr int kHarpStrings = 7;
constexpr float kStringGap = 0.22f, kStringFoot = 0.42f, kStringHead = 1.92f;
constexpr Color kStringColor = Color::Hex(0xFFF4DC), kVelvet = Color::Hex(0x3B2A5C), kNight = Color::Hex(0x2A2140);

}  // namespace

// The harp that is played in the summoning room: a frame of gold and wood with seven strings across the player's view,
// the lowest at the left. Each string hangs in a node of its own ("Wire1" to "Wire7", at its foot) so that it can
// quiver, with "Note1" to "Note7" at its head, where the notes rise.
MODEL("Models/Harp/GuZheng") {
  const float half = kStringGap * (kHarpStrings + 1) / 2;
  m.Rounded({2 * half + 0.3f, 0.3f, 0.6f}, 0.08f, kWood, 2);
  m.Box({2 * half + 0.1f, 0.14f, 0.4f}, kTimber).At(0, 0.3f, 0);
  m.Limb({-half, 0.3f, 0}, {-half, 2.05f, 0}, 0.08f, 0.06f, kGold);
  m.Limb({half, 0.3f, 0}, {half, 2.05f, 0}, 0.08f, 0.06f, kGold);
  m.Ribbon({{-half - 0.05f, 0}, {0, 0}, {half + 0.05f, 0}}, 0.1f, kGold).Turn(90, 0, 0).At(0, 2.05f, 0);
  m.Beam({-half, 2.02f, 0}, {half, 2.02f, 0}, 0.12f, kGold);
  m.Ball(0.11f, kGold).At(-half, 2.12f, 0);
  m.Ball(0.11f, kGold).At(half, 2.12f, 0);
  for (int i = 0; i < kHarpStrings; ++i) {
    // The lowest string is at the player's left, which is the model's right as it faces the player.
    const float x = (kHarpStrings - 1) * kStringGap / 2 - kStringGap * static_cast<float>(i);
    const std::string wire = "Wire" + std::to_string(i + 1);
    m.Node(wire, {x, kStringFoot, 0});
    m.Node("Note" + std::to_string(i + 1), {x, kStringHead + 0.2f, -0.1f});
    m.Beam({x, kStringFoot, 0}, {x, kStringHead, 0}, 0.025f, kStringColor).In(wire);
    m.Ball(0.035f, kGold).At(x, kStringFoot, 0).In(wire);
  }
}

// The summoning room: a dark velvet alcove with a round dais in front of the harp for whoever answers its tune.
MODEL("Models/Harp/Room") {
  m.Disc(6, kNight, 24).At(0, -0.02f, 0);
  m.Cylinder(3.2f, 0.1f, Shade(kVelvet, 1.3f), 20).At(0, -0.1f, 0.6f);
  m.Box({12, 6, 0.2f}, kVelvet).At(0, 0, 3);
  m.Box({0.2f, 6, 8}, Shade(kVelvet, 0.85f)).At(-5, 0, -1).Mirror();
  m.Cylinder(0.9f, 0.12f, kGold, 16).At(-1.3f, 0, -0.8f);
  m.Cylinder(0.8f, 0.14f, kStone, 16).At(-1.3f, 0, -0.8f);
  for (int side = -1; side <= 1; side += 2) {
    m.Limb({2.6f * side, 0, 1.6f}, {2.6f * side, 3.2f, 1.6f}, 0.16f, 0.12f, kGold);
    m.Ball(0.24f, kLamplight).At(2.6f * side, 3.3f, 1.6f);
  }
}

}  // namespace art
