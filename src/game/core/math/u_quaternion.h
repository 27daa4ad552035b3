#pragma once

#include "game/core/math/u_vector.h"

namespace game {

// A rotation of the simulation. A new one is all zero, as a saved record expects; `identity` is no rotation.
struct UQuaternion {
  float x = 0, y = 0, z = 0, w = 0;
  FIELDS(x, y, z, w)

  static const UQuaternion identity;

  constexpr UQuaternion() = default;
  constexpr UQuaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static UQuaternion AngleAxis(float degrees, UVector3 axis);
  // Turns about Z, then X, then Y.
  static UQuaternion Euler(float x, float y, float z);
  static UQuaternion Euler(UVector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Turns +Z onto `forward`.
  static UQuaternion LookRotation(UVector3 forward, UVector3 up = UVector3::up);

  UVector4 Xyzw() const { return {x, y, z, w}; }
  UVector3 Xyz() const { return {x, y, z}; }

  UQuaternion conjugated() const { return {-x, -y, -z, w}; }
  void Conjugate() { *this = conjugated(); }
  float LengthSquared() const { return ((x * x + y * y) + z * z) + w * w; }
  float Length() const { return std::sqrt(LengthSquared()); }
  void Normalize();
};

inline constexpr UQuaternion UQuaternion::identity{0, 0, 0, 1};

// Applies `r` first, then `l`.
UQuaternion operator*(UQuaternion l, UQuaternion r);
UVector3 operator*(UQuaternion rotation, UVector3 vector);

}  // namespace game
