#pragma once

#include <cstdint>

namespace engine {

// A source of random numbers that gives the same ones for the same seed on every machine. The game's own is
// `Global<Random>()`, which the engine seeds.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  // In [0, 1).
  float Value();
  // In [min, max); `min` if the range is empty.
  int Range(int min, int max);
  // Between the two.
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  uint64_t state_;
};

}  // namespace engine
