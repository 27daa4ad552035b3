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
