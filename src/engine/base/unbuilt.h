#pragma once

#include <source_location>
#include <type_traits>

namespace engine {

void LogUnbuilt(const std::source_location& where);

// The body of an operation that nobody has written yet: logs once at debug level, and gives the neutral value.
template <class T = void>
T Unbuilt(const std::source_location& where = std::source_location::current()) {
  LogUnbuilt(where);
  if constexpr (!std::is_void_v<T>) return T{};
}

}  // namespace engine
