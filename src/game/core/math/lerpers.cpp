/*
 * Set measures the distance to cover; Lerp turns each step into a fraction of it and blends the
 * stored ends.
 */
#include "game/core/math/lerpers.h"

namespace game {

void FloatLerper::Set(float start, float end) {
  start_ = start;
  end_ = end;
  // From 10 to 4 the distance is 6, so a first step of 1.5 gives 8.5.
  progress_ = {.angle = std::abs(end - start)};
}

float FloatLerper::Lerp(float delta) {
  const float t = progress_.Advance(delta);
  return t < 1 ? engine::Lerp(start_, end_, t) : end_;
}

void VectorLerper::Set(engine::Vec3 start, engine::Vec3 end) {
  start_ = start;
  end_ = end;
  progress_.angle = engine::AngleBetween(start, end);
}

engine::Vec3 VectorLerper::Lerp(float delta) {
  const float t = progress_.Advance(delta);
  return t < 1 ? engine::Lerp(start_, end_, t) : end_;
}

void QuaternionLerper::Set(engine::Quat start, engine::Quat end) {
  start_ = start;
  end_ = end;
  progress_ = {.angle = engine::AngleBetween(start, end)};
}

engine::Quat QuaternionLerper::Lerp(float delta) {
  const float t = progress_.Advance(delta);
  // A quaternion and its negative are the same rotation; flipping the sign blends along the
  // shorter way.
  const engine::Quat nearer_end = glm::dot(start_, end_) < 0 ? -end_ : end_;
  return t < 1 ? glm::normalize(engine::Lerp(start_, nearer_end, t)) : end_;
}

}  // namespace game
