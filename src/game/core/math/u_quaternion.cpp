/*
 * Makes quaternions from an axis and an angle, from Euler angles or from a direction, and combines
 * and applies them.
 */
#include "game/core/math/u_quaternion.h"

#include "game/core/math/math_helper.h"
#include "game/core/math/u_matrix.h"

namespace game {

UQuaternion UQuaternion::AngleAxis(float degrees, UVector3 axis) {
  // The test is on the squared length, so an axis shorter than about 0.0003 gives no rotation.
  if (axis.sqrMagnitude() < kMathEpsilon) return identity;
  const double half = degrees * MathHelper::kDegreesToRadians * 0.5f;
  // The formula takes half the angle: 90 degrees about +Y gives about (0, 0.707, 0, 0.707).
  const UVector3 part = axis.normalized() * static_cast<float>(std::sin(half));
  return {part.x, part.y, part.z, static_cast<float>(std::cos(half))};
}

UQuaternion UQuaternion::Euler(float x, float y, float z) {
  return AngleAxis(y, UVector3::up) * AngleAxis(x, UVector3::right) * AngleAxis(z, UVector3::forward);
}

UQuaternion UQuaternion::LookRotation(UVector3 forward, UVector3 up) {
  return UMatrix4x4::LookAt(UVector3::zero, forward, up).Rotation();
}

void UQuaternion::Normalize() {
  const float length = Length();
  // An all-zero quaternion, as a new one is, becomes the identity instead of being divided by 0.
  if (length <= kMathEpsilon) {
    *this = identity;
    return;
  }
  const float scale = 1 / length;
  *this = {x * scale, y * scale, z * scale, w * scale};
}

UQuaternion operator*(UQuaternion l, UQuaternion r) {
  return {l.y * r.z + (l.w * r.x + l.x * r.w) - l.z * r.y, l.z * r.x + (l.w * r.y + l.y * r.w) - l.x * r.z,
          l.x * r.y + (l.w * r.z + l.z * r.w) - l.y * r.x, ((l.w * r.w - l.x * r.x) - l.y * r.y) - l.z * r.z};
}

UVector3 operator*(UQuaternion rotation, UVector3 vector) {
  // The conjugate is the inverse only at unit length; a quaternion of length 2 would make the
  // result 4 times as long.
  return (rotation * (UQuaternion(vector.x, vector.y, vector.z, 1) * rotation.conjugated())).Xyz();
}

}  // namespace game
