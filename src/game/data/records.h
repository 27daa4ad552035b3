// The lists that the store takes and gives.
#pragma once

#include <algorithm>
#include <vector>

#include "game/net/wire/schema.h"

namespace game {

// A protobuf message owns its list, so a reference to one lasts no longer than the message.
template <class Record>
using Records = google::protobuf::RepeatedPtrField<Record>;

template <class List>
std::vector<typename List::value_type> ToVector(const List& list) {
  return {list.begin(), list.end()};
}

template <class Map>
std::vector<typename Map::mapped_type> ValuesOf(const Map& map) {
  // Copies, so a caller can walk the values across frames while the map itself changes.
  std::vector<typename Map::mapped_type> values;
  for (const auto& [key, value] : map) values.push_back(value);
  return values;
}

template <class List>
bool Contains(const List& list, const typename List::value_type& value) {
  // A linear search, meant for short lists.
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace game
