/*
 * Computes easing curves from one table of ease-in functions, from which the ease-out and in-out
 * forms are made by mirroring.
 */
#include "engine/tween/ease.h"

#include <glm/gtx/easing.hpp>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Curve = float (*)(const float&);

// In the order of `Ease`, where each has three enumerators.
constexpr Curve kInCurves[] = {glm::sineEaseIn,    glm::quadraticEaseIn,   glm::cubicEaseIn,    glm::quarticEaseIn,
                               glm::quinticEaseIn, glm::exponentialEaseIn, glm::circularEaseIn, glm::backEaseIn,
                               glm::elasticEaseIn, glm::bounceEaseIn};
enum Side { kIn, kOut, kInOut, kSideCount };

// Overshoots once and settles.
float Spring(float t) {
  // The cosine is negative between t = 0.2 and 0.6, where the value lies above 1: at 0.4 it is
  // about 1.09.
  constexpr float kHalfSwings = 2.5f, kDamping = 6;
  return 1 - std::exp(-kDamping * t) * std::cos(kHalfSwings * std::numbers::pi_v<float> * t);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Written so that a NaN gives 0 too.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  // These two stand after the threes in `Ease` and would index past the table.
  if (ease == Ease::kLinear) return t;
  if (ease == Ease::kSpring) return Spring(t);
  // kOutCubic is 7: 7 / 3 picks the third curve, and 7 % 3 is kOut.
  const Curve in = kInCurves[int(ease) / kSideCount];
  switch (int(ease) % kSideCount) {
    case kIn:
      return in(t);
    case kOut:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
