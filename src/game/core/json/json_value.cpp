/*
 * Holds one JSON node as a variant whose index is its JsonType, and keeps the rules for changing
 * and converting it. Calls that may write go through EnsureObject or EnsureArray, which turn a
 * None into the container asked for, while constant ones use FindMember or Elements and change
 * nothing. The As methods convert between numbers and parse strings, and AsString leaves
 * containers to JsonSerializer.
 */
#include "game/core/json/json_value.h"

#include <tsl/ordered_map.h>

#include "engine/base/math.h"
#include "engine/base/records/parse.h"
#include "game/core/json/json_serializer.h"
#include "game/core/text/number_format.h"
#include "game/core/text/text_hash.h"

namespace game {
namespace {

constexpr const char* kNotAnObject = "JsonValue not a object";
constexpr const char* kNotAnArray = "JsonValue not a array";

[[noreturn]] void FailJsonConversion(const char* type_name) {
  throw std::logic_error(std::string("JsonValue cannot convert to a ") + type_name);
}

template <class T>
T ParseJsonText(const std::string& text, const char* type_name) {
  T value{};
  if (!engine::ParseValue(text, value)) throw std::invalid_argument('"' + text + "\" is not a valid " + type_name);
  return value;
}

}  // namespace

// Defined here, so that the header needs only the name. The ordered map keeps the members in the
// order of insertion, and the transparent comparison serves lookups by string_view without
// building a string.
struct JsonValue::Members::Map : tsl::ordered_map<std::string, JsonValue, TextHash, std::equal_to<>> {};

JsonValue::Members::Members() : map(std::make_unique<Map>()) {}
JsonValue::Members::Members(const Members& other) : map(std::make_unique<Map>(*other.map)) {}
// The source is left without a map although its kind is still Object, so nothing may read its
// members afterwards.
JsonValue::Members::Members(Members&& other) noexcept = default;
JsonValue::Members::~Members() = default;

// Taking the argument by value serves copying and moving alike, and the old map dies with the
// argument.
JsonValue::Members& JsonValue::Members::operator=(Members other) noexcept {
  map.swap(other.map);
  return *this;
}

JsonValue::JsonValue(JsonType type) {
  // Turns the run-time kind into a compile-time index, so JsonType and the alternatives of store_
  // have to keep the same order: Array is 7, and so is List.
  boost::mp11::mp_with_index<std::variant_size_v<decltype(store_)>>(static_cast<size_t>(type),
                                                                    [this](auto index) { store_.emplace<index>(); });
}

// The kind is tested first, because AsDouble would parse a String and throws for an Object.
bool JsonValue::IsZero() const { return (IsInt() || IsLong() || IsDouble()) && AsDouble() == 0; }

std::span<const JsonValue> JsonValue::Elements() const {
  const List* list = std::get_if<List>(&store_);
  return list ? std::span(*list) : std::span<const JsonValue>();
}

// A negative index turns into a huge unsigned one, so at() throws std::out_of_range for it too.
JsonValue& JsonValue::GetAt(int index) { return EnsureArray().at(index); }

const JsonValue& JsonValue::GetAt(int index) const {
  if (Type() != JsonType::None && Type() != JsonType::Array) throw std::logic_error(kNotAnArray);
  if (index < 0 || index >= Count()) throw std::out_of_range("JsonValue has no element " + std::to_string(index));
  return Elements()[index];
}

JsonValue& JsonValue::Append(JsonValue value) {
  EnsureArray().push_back(std::move(value));
  return *this;
}

JsonValue& JsonValue::Item(std::string_view name) { return EnsureObject()[std::string(name)]; }

const JsonValue& JsonValue::Item(std::string_view name) const {
  // Static, so the returned reference stays good and lookups can be chained: a missing member
  // gives None, and a lookup in that gives None again.
  static const JsonValue kNone;
  const JsonValue* member = FindMember(name);
  return member ? *member : kNone;
}

void JsonValue::SetItem(std::string name, JsonValue value) {
  const auto [member, is_new] = EnsureObject().try_emplace(std::move(name), std::move(value));
  // try_emplace leaves the old value in place. The message takes the name from the map, as the
  // argument has been given up to the call.
  if (!is_new) throw std::invalid_argument("JsonValue already has a member named \"" + member->first + '"');
}

// Turns a None into an empty Object although it only asks; the constant overload does not.
bool JsonValue::IsMember(std::string_view name) { return EnsureObject().count(name) > 0; }

bool JsonValue::IsMember(std::string_view name) const { return FindMember(name) != nullptr; }

void JsonValue::ForEachMember(const std::function<void(const std::string&, const JsonValue&)>& visit) const {
  const Members* members = std::get_if<Members>(&store_);
  if (!members) return;
  for (const auto& [name, value] : *members->map) visit(name, value);
}

bool JsonValue::AsBoolean() const {
  if (IsBoolean()) return std::get<bool>(store_);
  if (IsString()) return ParseJsonText<bool>(std::get<std::string>(store_), "bool");
  FailJsonConversion("bool");
}

template <class Number>
Number JsonValue::AsNumber(const char* type_name) const {
  if (IsInt()) return static_cast<Number>(std::get<int32_t>(store_));
  if (IsLong()) return static_cast<Number>(std::get<int64_t>(store_));
  if (IsString()) return ParseJsonText<Number>(std::get<std::string>(store_), type_name);
  if (!IsDouble()) FailJsonConversion(type_name);
  if constexpr (std::is_integral_v<Number>) {
    // A plain cast of a double that the integer cannot hold would be undefined behaviour.
    return engine::ToInt<Number>(std::get<double>(store_));
  } else {
    return std::get<double>(store_);
  }
}

int32_t JsonValue::AsInt() const { return AsNumber<int32_t>("int"); }
int64_t JsonValue::AsLong() const { return AsNumber<int64_t>("long"); }
double JsonValue::AsDouble() const { return AsNumber<double>("double"); }

std::string JsonValue::AsString() const {
  if (IsString()) return std::get<std::string>(store_);
  if (IsNull()) return {};
  if (IsBoolean()) return AsBoolean() ? "True" : "False";
  if (IsInt() || IsLong()) return std::to_string(AsLong());
  if (IsDouble()) return FormatNumber(AsDouble());
  // Throws a JsonException if the tree is nested deeper than the serializer's kMaxDepth of 10.
  return JsonSerializer().ConvertToJSON(*this);
}

JsonValue::Members::Map& JsonValue::EnsureObject() {
  // Only None changes its kind; a Null counts as a value and throws below.
  if (Type() == JsonType::None) store_.emplace<Members>();
  if (Type() != JsonType::Object) throw std::logic_error(kNotAnObject);
  return *std::get<Members>(store_).map;
}

JsonValue::List& JsonValue::EnsureArray() {
  if (Type() == JsonType::None) store_.emplace<List>();
  if (Type() != JsonType::Array) throw std::logic_error(kNotAnArray);
  return std::get<List>(store_);
}

const JsonValue* JsonValue::FindMember(std::string_view name) const {
  if (Type() == JsonType::None) return nullptr;
  if (Type() != JsonType::Object) throw std::logic_error(kNotAnObject);
  const Members::Map& map = *std::get<Members>(store_).map;
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace game
