/*
 * Does the arithmetic for angles, steps, rotations and boxes, without any state. Normalized gives
 * zero for a vector too short to divide by, and the functions that build rotations test for that
 * zero before they go on. FromEuler and ToEuler depend on the same order of turns and must change
 * together.
 */
#include "engine/base/math.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > kShortestDirection ? vector / length : Vector(0);
}

// Rounding must not turn an angle of 0 into 359.99999.
float ToWrappedDegrees(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float length) {
  // `floor` rounds down for negatives too: -30 with length 360 gives -30 + 360 = 330. Rounding can
  // land on `length` itself, and a length of 0 gives NaN; both become 0 below.
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
  if (length <= 0) return 0;
  // With value 5 and length 3 the phase is 5, past the peak, so the result is 6 - 5 = 1.
  const float phase = std::fmod(value, 2 * length);
  return phase < length ? phase : 2 * length - phase;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the turn is 340, which becomes -20; from 350 to 10 it is 20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float max_step) {
  return std::abs(to - from) <= max_step ? to : from + std::copysign(1.f, to - from) * max_step;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step) {
  const float distance = glm::distance(from, to);
  // The test for 0 matters when `max_step` is negative: the first test then fails and the division
  // would be by zero.
  return distance <= max_step || distance == 0 ? to : from + (to - from) / distance * max_step;
}

Vec2 Normalized(Vec2 vector) { return NormalizedOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return NormalizedOrZero(vector); }

// Stays exact for nearly parallel vectors, where an arc cosine loses precision, and needs no unit
// lengths.
float AngleBetween(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

float AngleBetween(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; taking |w| picks the shorter turn, at
  // most 180 degrees.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor turns first.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // `m[2]` is where +Z ends up, and `level` is its horizontal length. A pitch of 30 tips it down
  // to y = -0.5 with level 0.866, hence the minus sign below.
  const double level = std::hypot(m[2].x, m[2].z);
  const float pitch = ToWrappedDegrees(std::atan2(-m[2].y, level));
  // Looking straight up or down, yaw and roll are one turn: call it yaw.
  if (level < 1e-5) return {pitch, ToWrappedDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, ToWrappedDegrees(std::atan2(m[2].x, m[2].z)), ToWrappedDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  return direction == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `forward`. Takes an axis that is not nearly along z and removes its part
  // along z; looking straight up this leaves x at kRight.
  if (x == Vec3(0)) x = Normalized(glm::cross(z, glm::cross(std::abs(z.x) < 0.9f ? kRight : kUp, z)));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The columns scale first, then rotate, then move.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Box3::Overlaps(const Box3& other) const {
  // Boxes that only touch count as overlapping, unlike in Box2.
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Box3 Box3::Transformed(const Mat4& matrix) const {
  const Vec3 center(matrix * Vec4(Center(), 1));
  const Vec3 half = Size() * 0.5f;
  // Adds up how far each half axis reaches, which spares transforming eight corners. A cube with
  // half size 0.5, turned 45 degrees about Y, reaches 0.354 + 0.354 = 0.707 along X.
  const Vec3 reach =
      glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}

}  // namespace engine
