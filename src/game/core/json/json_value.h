#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// Malformed text, a type that cannot be mapped, or too deep a tree.
class JsonException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// None is "no value yet": it becomes an Object or an Array when it is first used as one.
enum class JsonType { None, Boolean, Int, Long, Double, String, Object, Array, Null };

// One node of a JSON tree, owning all below it. Using it as a kind that it is not throws a std::logic_error.
class JsonValue {
 public:
  JsonValue() = default;
  // The empty or zero value of that kind.
  explicit JsonValue(JsonType type);
  JsonValue(bool value) : store_(value) {}
  JsonValue(int32_t value) : store_(value) {}
  JsonValue(int64_t value) : store_(value) {}
  JsonValue(double value) : store_(value) {}
  JsonValue(std::string value) : store_(std::move(value)) {}
  JsonValue(const char* value) : store_(std::string(value)) {}

  JsonType Type() const { return static_cast<JsonType>(store_.index()); }
  bool IsNull() const { return Type() == JsonType::None || Type() == JsonType::Null; }
  bool IsBoolean() const { return Type() == JsonType::Boolean; }
  bool IsInt() const { return Type() == JsonType::Int; }
  bool IsLong() const { return Type() == JsonType::Long; }
  bool IsDouble() const { return Type() == JsonType::Double; }
  bool IsString() const { return Type() == JsonType::String; }
  bool IsZero() const;

  // The elements of an Array; none for every other kind.
  std::span<const JsonValue> Elements() const;
  int Count() const { return static_cast<int>(Elements().size()); }
  JsonValue& GetAt(int index);
  const JsonValue& GetAt(int index) const;
  JsonValue& Append(JsonValue value);

  // A missing member reads as None, and is added unless this value is constant.
  JsonValue& Item(std::string_view name);
  const JsonValue& Item(std::string_view name) const;
  // Throws for a name that is there already.
  void SetItem(std::string name, JsonValue value);
  bool IsMember(std::string_view name);
  bool IsMember(std::string_view name) const;
  // In the order in which they were added.
  void ForEachMember(const std::function<void(const std::string&, const JsonValue&)>& visit) const;

  // Each also reads a String that spells such a value.
  bool AsBoolean() const;
  int32_t AsInt() const;
  int64_t AsLong() const;
  double AsDouble() const;
  // Empty for None and Null; JSON text for an Object or an Array.
  std::string AsString() const;

 private:
  // The members of an Object, behind a pointer that copies them, so that the far more common scalars stay small.
  class Members {
   public:
    struct Map;

    Members();
    Members(const Members& other);
    Members(Members&& other) noexcept;
    Members& operator=(Members other) noexcept;
    ~Members();

    std::unique_ptr<Map> map;
  };
  using List = std::vector<JsonValue>;

  Members::Map& EnsureObject();
  List& EnsureArray();
  const JsonValue* FindMember(std::string_view name) const;
  template <class Number>
  Number AsNumber(const char* type_name) const;

  // In the order of JsonType.
  std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, Members, List, std::nullptr_t> store_;
};

}  // namespace game
