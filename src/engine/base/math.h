// Space is left-handed, with Y up and +Z forward. Angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// Drops the fraction. What does not fit becomes the nearest limit, and NaN becomes 0.
template <std::integral Integer = int32_t, std::floating_point Float>
Integer ToInt(Float value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<Float>(Limits::min())) return Limits::min();
  if (value >= static_cast<Float>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}
inline int32_t FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int32_t CeilToInt(double value) { return ToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int32_t RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

// NaN becomes 0.
inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
// Where `value` lies between the two, from 0 to 1.
float InverseLerp(float from, float to, float value);
// Wraps into [0, length).
float Repeat(float value, float length);
// Rises from 0 to `length` and falls back to 0 every 2 `length`; 0 where there is no length.
float PingPong(float value, float length);
// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float max_step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step);

// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);

// Turns about Z, then X, then Y. A yaw of +90 turns +Z to +X.
Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// No rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }

  friend bool operator==(const Color&, const Color&) = default;
  friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
}  // namespace colors

// An upright rectangle.
struct Box2 {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  // Whether the other lies wholly within this one, edges included.
  bool Contains(const Box2& o) const {
    return o.min.x >= min.x && o.min.y >= min.y && o.max.x <= max.x && o.max.y <= max.y;
  }
  bool Overlaps(const Box2& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  friend bool operator==(const Box2&, const Box2&) = default;
};

// A box along the axes.
struct Box3 {
  Vec3 min, max;

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
  bool Overlaps(const Box3& other) const;
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
  Box3 Including(Vec3 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  Box3 Including(const Box3& other) const { return Including(other.min).Including(other.max); }
  // The least box that holds this one after the transformation.
  Box3 Transformed(const Mat4& matrix) const;
  friend bool operator==(const Box3&, const Box3&) = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  // of length 1

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
