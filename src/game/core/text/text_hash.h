#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

// Lets a hashed map of strings be searched with a view, without making a string of it.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

}  // namespace game
