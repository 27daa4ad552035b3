/*
 * Multiplies 4 x 4 matrices, builds translations and viewing axes, and reads a quaternion back out
 * of a matrix. Both index operators go through one table of member pointers, and the product uses
 * them for its sums. Rotation() picks one of four formulas by the diagonal and then normalises the
 * outcome.
 */
#include "game/core/math/u_matrix.h"

#include <stdexcept>

namespace game {
namespace {

constexpr int kMatrixSize = 4;

// Gives a pointer to a member rather than a reference, so that the const and the mutable
// operator() share one table and one range check.
float UMatrix4x4::* MatrixElement(int row, int column) {
  using M = UMatrix4x4;
  static constexpr float M::* kElements[kMatrixSize][kMatrixSize] = {{&M::m11, &M::m12, &M::m13, &M::m14},
                                                                     {&M::m21, &M::m22, &M::m23, &M::m24},
                                                                     {&M::m31, &M::m32, &M::m33, &M::m34},
                                                                     {&M::m41, &M::m42, &M::m43, &M::m44}};
  // Both checks come before the table is read: row 0 would reach for kElements[-1].
  if (row < 1 || row > kMatrixSize) throw std::out_of_range("row out of index:" + std::to_string(row));
  if (column < 1 || column > kMatrixSize) throw std::out_of_range("column out of index:" + std::to_string(column));
  return kElements[row - 1][column - 1];
}

// Four times the quaternion's component on the axis whose diagonal element is the largest.
float ScaleAlong(double largest, double other, double third) {
  return 2 * static_cast<float>(std::sqrt(1 + largest - other - third));
}

UQuaternion RawRotation(const UMatrix4x4& m) {
  // Here s is four times w. For the identity the trace is 3, s is 4 and w is 1.
  if (const float trace = (m.m11 + m.m22) + m.m33; trace > kMathEpsilon) {
    const float s = 2 * std::sqrt(trace + 1);
    return {(m.m32 - m.m23) / s, (m.m13 - m.m31) / s, (m.m21 - m.m12) / s, s * 0.25f};
  }
  // From here on w may be near 0, so the divisor comes from the largest diagonal element. A half
  // turn about Y has the diagonal -1, 1, -1, which gives s = 4, y = 1 and w = 0.
  if (m.m11 > m.m22 && m.m11 > m.m33) {
    const float s = ScaleAlong(m.m11, m.m22, m.m33);
    return {s * 0.25f, (m.m12 + m.m21) / s, (m.m13 + m.m31) / s, (m.m32 - m.m23) / s};
  }
  if (m.m22 > m.m33) {
    const float s = ScaleAlong(m.m22, m.m11, m.m33);
    return {(m.m12 + m.m21) / s, s * 0.25f, (m.m23 + m.m32) / s, (m.m13 - m.m31) / s};
  }
  const float s = ScaleAlong(m.m33, m.m11, m.m22);
  return {(m.m13 + m.m31) / s, (m.m23 + m.m32) / s, s * 0.25f, (m.m21 - m.m12) / s};
}

}  // namespace

UMatrix4x4 UMatrix4x4::CreateTranslate(UVector3 offset) {
  return {.m11 = 1, .m14 = offset.x, .m22 = 1, .m24 = offset.y, .m33 = 1, .m34 = offset.z, .m44 = 1};
}

UMatrix4x4 UMatrix4x4::LookAt(UVector3 eye, UVector3 target, UVector3 up) {
  const UVector3 f = (target - eye).normalized();
  const UVector3 s = UVector3::Cross(up, f).normalized();
  const UVector3 u = UVector3::Cross(f, s).normalized();
  // The columns are s, u and f, so the 3 x 3 block turns +X, +Y and +Z onto them.
  return CreateTranslate(-eye) * UMatrix4x4{s.x, u.x, f.x, 0, s.y, u.y, f.y, 0, s.z, u.z, f.z, 0, 0, 0, 0, 1};
}

float& UMatrix4x4::operator()(int row, int column) { return this->*MatrixElement(row, column); }

float UMatrix4x4::operator()(int row, int column) const { return this->*MatrixElement(row, column); }

UQuaternion UMatrix4x4::Rotation() const {
  UQuaternion rotation = RawRotation(*this);
  rotation.Normalize();
  return rotation;
}

UMatrix4x4 operator*(const UMatrix4x4& left, const UMatrix4x4& right) {
  // Starts as all zeros, which the sums below rely on.
  UMatrix4x4 product;
  for (int row = 1; row <= kMatrixSize; ++row) {
    for (int column = 1; column <= kMatrixSize; ++column) {
      for (int k = 1; k <= kMatrixSize; ++k) product(row, column) += left(row, k) * right(k, column);
    }
  }
  return product;
}

}  // namespace game
