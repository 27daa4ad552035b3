#pragma once

#include <ranges>
#include <span>

namespace game {

// Where game code draws its random numbers, from the engine's source.
struct Randomer {
  // In [min, max); `min` when they are equal. Throws a std::out_of_range for min > max.
  static int RandomMinAndMax(int min, int max);
  // A certain chance draws no number.
  static bool RandomProbability10000(int probability) { return Chance(probability, 10'000); }
  static bool RandomProbability100000(int probability) { return Chance(probability, 100'000); }
  static bool RandomTorF() { return RandomMinAndMax(0, 2) == 1; }
  // An index, by weight; 0 when nothing has any.
  static int RandomPiecewise(std::span<const int> weights);

  // The neutral value when there is nothing to pick.
  template <std::ranges::random_access_range List>
  static std::ranges::range_value_t<List> RandomList(const List& list) {
    if (std::empty(list)) return {};
    return list[RandomMinAndMax(0, static_cast<int>(std::size(list)))];
  }
  template <std::ranges::random_access_range Array>
  static auto RandomArray(const Array& array) {
    return RandomList(array);
  }

 private:
  static bool Chance(int probability, int whole) {
    return probability >= whole || RandomMinAndMax(0, whole) < probability;
  }
};

}  // namespace game
