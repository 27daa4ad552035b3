// Between the engine's vectors, the simulation's and the protocol's.
#pragma once

#include "game/core/math/u_quaternion.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

inline UVector3 ToUVector3(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 ToVector3(UVector3 v) { return {v.x, v.y, v.z}; }
inline Vec2 ToVector2(UVector2 v) { return {v.x, v.y}; }
inline UQuaternion ToUQuaternion(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat ToQuaternion(UQuaternion q) { return Quat(q.w, q.x, q.y, q.z); }

// Each component times the rate, cut toward zero.
inline proto::PVector3 ToPVector3(Vec3 v, float rate = 1) {
  proto::PVector3 whole;
  whole.set_x(ToInt(v.x * rate));
  whole.set_y(ToInt(v.y * rate));
  whole.set_z(ToInt(v.z * rate));
  return whole;
}
inline Vec3 ToVector3(const proto::PVector3& v, float rate = 1) { return Vec3(v.x(), v.y(), v.z()) * rate; }

inline int32_t CombineHashCodes(int32_t h1, int32_t h2) {
  return static_cast<int32_t>(static_cast<uint32_t>(h1) * 33) ^ h2;
}

}  // namespace game
