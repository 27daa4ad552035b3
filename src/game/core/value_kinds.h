// The shapes of field that the readers and writers of records tell apart.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

namespace game {

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class T>
concept OptionalValue = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept SharedValue = std::derived_from<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept ListValue = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept MapValue = requires { typename T::mapped_type; };

}  // namespace game
