#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease,
  kInSine, kOutSine, kInOutSine,
  kInQuad, kOutQuad, kInOutQuad,
  kInCubic, kOutCubic, kInOutCubic,
  kInQuart, kOutQuart, kInOutQuart,
  kInQuint, kOutQuint, kInOutQuint,
  kInExpo, kOutExpo, kInOutExpo,
  kInCirc, kOutCirc, kInOutCirc,
  kInBack, kOutBack, kInOutBack,
  kInElastic, kOutElastic, kInOutElastic,
  kInBounce, kOutBounce, kInOutBounce,
  kLinear, kSpring)
// clang-format on

// How far a value has come after the fraction `t` of its time: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

}  // namespace engine
