#pragma once

#include <type_traits>

#include "engine/base/math.h"

namespace game {

struct MathHelper {
  // One unit in the last place below the float nearest to pi / 180.
  static constexpr float kDegreesToRadians = 0.01745329f;
  static constexpr float kRadiansToDegrees = 57.29578f;

  static int32_t CeilToInt(float value) { return engine::CeilToInt(value); }

  // Unlike std::clamp it allows min > max, where the test against `min` comes first.
  template <class T>
  static T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) return min;
    return value > max ? max : value;
  }
};

}  // namespace game
