#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace game {

// All orders and all selections of some values. An index or a count that does not fit gives none.
template <class T>
struct PermutationAndCombination {
  using Array = std::vector<T>;
  using Arrays = std::vector<Array>;

  static Arrays GetPermutation(const Array& values) { return *GetPermutation(values, 0, Size(values) - 1); }

  // Moves only the values from `start_index` to `end_index`, both included.
  static std::optional<Arrays> GetPermutation(Array values, int start_index, int end_index) {
    if (start_index < 0 || end_index >= Size(values)) return std::nullopt;
    Arrays orders;
    Permute(values, start_index, end_index, orders);
    return orders;
  }

  // All orders of every selection of `count` values.
  static std::optional<Arrays> GetPermutation(const Array& values, int count) {
    std::optional<Arrays> selections = GetCombination(values, count);
    if (!selections) return std::nullopt;
    Arrays orders;
    for (Array& selection : *selections) Permute(selection, 0, count - 1, orders);
    return orders;
  }

  // Each keeps the values' order; those that end latest come first.
  static std::optional<Arrays> GetCombination(const Array& values, int count) {
    if (count < 1 || count > Size(values)) return std::nullopt;
    Arrays selections;
    Array selection(values.begin(), values.begin() + count);
    Combine(values, Size(values), count, selection, selections);
    return selections;
  }

  static void Swap(T& a, T& b) { std::swap(a, b); }

 private:
  static int Size(const Array& values) { return static_cast<int>(values.size()); }

  static void Permute(Array& values, int start, int end, Arrays& orders) {
    if (start == end) return orders.push_back(values);
    for (int i = start; i <= end; ++i) {
      Swap(values[start], values[i]);
      Permute(values, start + 1, end, orders);
      Swap(values[start], values[i]);
    }
  }

  // Fills the first `open` places of the selection from the first `available` values.
  static void Combine(const Array& values, int available, int open, Array& selection, Arrays& selections) {
    if (open == 0) return selections.push_back(selection);
    for (int i = available - 1; i >= open - 1; --i) {
      selection[open - 1] = values[i];
      Combine(values, i, open - 1, selection, selections);
    }
  }
};

}  // namespace game
