/*
 * Draws from the engine's shared random source, within a range or by weight.
 */
#include "game/core/random/randomer.h"

#include <numeric>

#include "engine/base/random.h"
#include "game/core/prelude.h"

namespace game {

int Randomer::RandomMinAndMax(int min, int max) {
  if (min > max) throw std::out_of_range(fmt::format("there is no number from {} up to {}", min, max));
  return Global<Random>().Range(min, max);
}

int Randomer::RandomPiecewise(std::span<const int> weights) {
  const int64_t sum = std::accumulate(weights.begin(), weights.end(), int64_t{0});
  const int drawn = RandomMinAndMax(0, ToInt(static_cast<double>(sum)));
  int64_t end = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    // With weights 2, 3 and 5 the draw is 0 to 9: below 2 gives index 0, below 5 index 1, the rest
    // index 2.
    end += weights[i];
    if (drawn < end) return i;
  }
  return 0;
}

}  // namespace game
