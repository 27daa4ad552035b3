#pragma once

#include "game/core/math/u_quaternion.h"

namespace game {

// Stored row by row. It multiplies column vectors, so a translation sits in m14, m24 and m34.
struct UMatrix4x4 {
  float m11 = 0, m12 = 0, m13 = 0, m14 = 0;
  float m21 = 0, m22 = 0, m23 = 0, m24 = 0;
  float m31 = 0, m32 = 0, m33 = 0, m34 = 0;
  float m41 = 0, m42 = 0, m43 = 0, m44 = 0;

  static const UMatrix4x4 identity, zero;

  static UMatrix4x4 CreateTranslate(UVector3 offset);
  static UMatrix4x4 LookAt(UVector3 eye, UVector3 target, UVector3 up);

  // Rows and columns count from 1; any other index throws a std::out_of_range.
  float& operator()(int row, int column);
  float operator()(int row, int column) const;

  // Of the upper left 3 x 3 block, normalised.
  UQuaternion Rotation() const;
};

inline constexpr UMatrix4x4 UMatrix4x4::identity{.m11 = 1, .m22 = 1, .m33 = 1, .m44 = 1};
inline constexpr UMatrix4x4 UMatrix4x4::zero{};

UMatrix4x4 operator*(const UMatrix4x4& left, const UMatrix4x4& right);

}  // namespace game
