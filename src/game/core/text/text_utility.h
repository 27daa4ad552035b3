#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "game/core/text/date_time.h"
#include "game/core/text/enum_extend.h"
#include "game/core/text/number_format.h"

namespace game {

// One argument of a format: a text, a number, a bool, an enumerator, a DateTime, or anything with a `ToString()`.
// A text is not copied, unless it is a temporary.
class FormatArg {
 public:
  FormatArg(const char* text) : value_(std::string_view(text)) {}
  FormatArg(std::string_view text) : value_(text) {}
  FormatArg(const std::string& text) : value_(std::string_view(text)) {}
  FormatArg(std::string&& text) : value_(std::move(text)) {}
  FormatArg(DateTime time) : value_(time) {}

  template <class T>
    requires std::is_arithmetic_v<T>
  FormatArg(T value) {
    if constexpr (std::same_as<T, bool>) {
      value_ = std::string_view(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      value_ = std::string(1, value);
    } else if constexpr (std::floating_point<T>) {
      value_ = value;
    } else if constexpr (std::is_unsigned_v<T>) {
      value_ = uint64_t{value};
    } else {
      value_ = std::conditional_t<(sizeof(T) > sizeof(int32_t)), int64_t, int32_t>{value};
    }
  }

  template <class E>
    requires std::is_enum_v<E>
  FormatArg(E value) : value_(EnumExtend::ToString(value)) {}

  template <class T>
    requires requires(const T& object) { std::string(object.ToString()); }
  FormatArg(const T& object) : value_(std::string(object.ToString())) {}

  void AppendTo(std::string& text, std::string_view specifier) const;

 private:
  std::variant<std::string_view, std::string, int32_t, int64_t, uint64_t, float, double, DateTime> value_;
};

struct TextUtility {
  // Fills "{0}", "{1,-8}" and "{2:N0}" (number_format.h has the specifiers); "{{" and "}}" stand for one brace.
  // Throws a FormatException for an unbalanced brace or an index without an argument, so what a player or the server
  // supplied is always an argument and never the format. Any thread may call it.
  template <class... Args>
    requires(std::constructible_from<FormatArg, const Args&> && ...)
  static std::string Format(std::string_view format, const Args&... args) {
    return Format(format, std::span<const FormatArg>(std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...}));
  }
  static std::string Format(std::string_view format, std::span<const FormatArg> args);

  // The type's full name, followed by "." and `name` unless that is empty.
  static std::string GetFullName(const std::type_info& type, std::string_view name = {});
  template <class T>
  static std::string GetFullName(std::string_view name = {}) {
    return GetFullName(typeid(T), name);
  }
};

}  // namespace game
