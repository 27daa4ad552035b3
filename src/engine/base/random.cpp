/*
 * Cuts its floats and integers from one 64-bit sequence, each draw taking one step of it.
 */
#include "engine/base/random.h"

namespace engine {

// A Weyl sequence through a 64-bit mixing function.
uint64_t Random::Next() {
  uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return mixed ^ (mixed >> 31);
}

float Random::Value() {
  // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
  // it.
  constexpr int kMantissaBits = 24;
  return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracted in 64 bits, since the distance can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

}  // namespace engine
