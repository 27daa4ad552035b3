// The simulation's and the saved records' own vectors. +X is right, +Y up and +Z forward; angles are in degrees.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/base/records/fields.h"

namespace game {

// The threshold of every zero test of these types.
inline constexpr float kMathEpsilon = 1e-7f;

struct UVector2 {
  float x = 0, y = 0;
  FIELDS(x, y)
};

struct UVector3 {
  float x = 0, y = 0, z = 0;
  FIELDS(x, y, z)

  static const UVector3 up, down, forward, back, left, right, zero, one;

  constexpr UVector3() = default;
  constexpr UVector3(float x, float y, float z) : x(x), y(y), z(z) {}

  float sqrMagnitude() const { return Dot(*this, *this); }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  UVector3 normalized() const { return Normalize(*this); }
  // Normalises this vector in place.
  void Normalized() { *this = Normalize(*this); }
  UVector3 ZeroY() const { return {x, 0, z}; }

  // Zero for a vector too short to have a direction.
  static UVector3 Normalize(UVector3 v) { return v.sqrMagnitude() < kMathEpsilon ? UVector3() : v / v.magnitude(); }
  static float Dot(UVector3 l, UVector3 r) { return (l.x * r.x + l.y * r.y) + l.z * r.z; }
  static UVector3 Cross(UVector3 l, UVector3 r) {
    return {l.y * r.z - l.z * r.y, l.z * r.x - l.x * r.z, l.x * r.y - l.y * r.x};
  }
  static float Distance(UVector3 l, UVector3 r) { return (l - r).magnitude(); }
  // From 0 to 180; NaN if either has no length.
  static float Angle(UVector3 first, UVector3 second);

  friend UVector3 operator+(UVector3 l, UVector3 r) { return {l.x + r.x, l.y + r.y, l.z + r.z}; }
  friend UVector3 operator-(UVector3 l, UVector3 r) { return {l.x - r.x, l.y - r.y, l.z - r.z}; }
  friend UVector3 operator*(UVector3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }
  friend UVector3 operator/(UVector3 v, float k) { return {v.x / k, v.y / k, v.z / k}; }
  UVector3 operator-() const { return {-x, -y, -z}; }
  UVector3& operator+=(UVector3 other) { return *this = *this + other; }
  UVector3& operator-=(UVector3 other) { return *this = *this - other; }

  // Within kMathEpsilon on each axis.
  friend bool operator==(UVector3 l, UVector3 r) {
    return std::abs(l.x - r.x) < kMathEpsilon && std::abs(l.z - r.z) < kMathEpsilon &&
           std::abs(l.y - r.y) < kMathEpsilon;
  }

  int32_t GetHashCode() const;
  std::string ToString() const;
  // "1 2 3" or "1,2,3", as in an XML attribute. A friend, so that it does not hide the engine's overloads.
  friend bool ParseValue(std::string_view text, UVector3& value);
};

inline constexpr UVector3 UVector3::up{0, 1, 0};
inline constexpr UVector3 UVector3::down{0, -1, 0};
inline constexpr UVector3 UVector3::forward{0, 0, 1};
inline constexpr UVector3 UVector3::back{0, 0, -1};
inline constexpr UVector3 UVector3::left{-1, 0, 0};
inline constexpr UVector3 UVector3::right{1, 0, 0};
inline constexpr UVector3 UVector3::zero{0, 0, 0};
inline constexpr UVector3 UVector3::one{1, 1, 1};

struct UVector4 {
  float x = 0, y = 0, z = 0, w = 0;
  FIELDS(x, y, z, w)

  static const UVector4 zero;

  constexpr UVector4() = default;
  constexpr UVector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
};

inline constexpr UVector4 UVector4::zero{};

}  // namespace game
