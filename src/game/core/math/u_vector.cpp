/*
 * Holds the parts of UVector3 that need more than plain arithmetic: the angle, the hash and the
 * conversions to and from text.
 */
#include "game/core/math/u_vector.h"

#include <bit>

#include "engine/base/records/parse.h"
#include "game/core/math/math_helper.h"
#include "game/core/text/text_utility.h"

namespace game {

float UVector3::Angle(UVector3 first, UVector3 second) {
  // Rounding can carry the cosine of parallel vectors past 1.
  const float cosine = MathHelper::Clamp(Dot(first, second) / (first.magnitude() * second.magnitude()), -1.f, 1.f);
  return static_cast<float>(std::acos(double{cosine})) * MathHelper::kRadiansToDegrees;
}

int32_t UVector3::GetHashCode() const {
  // Exclusive or ignores the order, so (1, 2, 3) and (3, 2, 1) share a hash.
  return std::bit_cast<int32_t>(x) ^ std::bit_cast<int32_t>(y) ^ std::bit_cast<int32_t>(z);
}

std::string UVector3::ToString() const { return TextUtility::Format("({0:0.0},{1:0.0},{2:0.0})", x, y, z); }

bool ParseValue(std::string_view text, UVector3& value) {
  engine::Vec3 parsed;
  // Parsing goes into a separate vector, so a failure leaves `value` as it was.
  if (!engine::ParseValue(text, parsed)) return false;
  value = {parsed.x, parsed.y, parsed.z};
  return true;
}

}  // namespace game
