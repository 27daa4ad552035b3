#pragma once

#include <concepts>
#include <functional>
#include <vector>

namespace game {

// Whether an item is the one that a lookup wants. The second is for items that are typed by an interface.
template <class T>
using FindAction = std::function<bool(T&)>;
template <class T>
using FindActionI = FindAction<T>;

// Searches a map, in its own order, and gives values.
struct CollectionsGenericExtends {
  // The neutral value when no pair matches.
  template <class Map, std::predicate<const typename Map::value_type&> Predicate>
  static typename Map::mapped_type Find(const Map& map, Predicate matches) {
    for (const auto& pair : map) {
      if (matches(pair)) return pair.second;
    }
    return {};
  }

  template <class Map, std::predicate<const typename Map::value_type&> Predicate>
  static std::vector<typename Map::mapped_type> FindAll(const Map& map, Predicate matches) {
    std::vector<typename Map::mapped_type> found;
    for (const auto& pair : map) {
      if (matches(pair)) found.push_back(pair.second);
    }
    return found;
  }

  // Tests the values, and refills a list that the caller keeps.
  template <class Map, std::predicate<const typename Map::mapped_type&> Predicate>
  static void FindAll(const Map& map, Predicate matches, std::vector<typename Map::mapped_type>& found) {
    found.clear();
    for (const auto& [key, value] : map) {
      if (matches(value)) found.push_back(value);
    }
  }
};

}  // namespace game
