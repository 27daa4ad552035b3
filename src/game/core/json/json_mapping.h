// Typed objects to JSON trees and back. A record is mapped by its FIELDS, and may rename or leave out some of them:
//
//   struct Entry {
//     int level = 0;
//     std::string note;
//     FIELDS(level, note)
//     static constexpr std::array kJsonMarks = {JsonName("level", "lv"), JsonIgnore("note")};
//   };
//
// What can be absent is a std::optional or a Shared. Maps take no part: they are not written, and stay empty.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/base/records/fields.h"
#include "game/core/json/json_parser.h"
#include "game/core/text/date_time.h"
#include "game/core/text/enum_extend.h"
#include "game/core/text/type_name.h"
#include "game/core/value_kinds.h"

namespace game {

struct JsonMark {
  std::string_view field;
  std::string_view name;  // empty for a field that is left out
};
constexpr JsonMark JsonName(std::string_view field, std::string_view name) { return {field, name}; }
constexpr JsonMark JsonIgnore(std::string_view field) { return {field, {}}; }

// Visits the fields that take part in JSON, under their names there.
template <class Record, class Visitor>
void ForEachJsonMember(Record& record, Visitor&& visit) {
  engine::ForEachField(record, [&](std::string_view name, auto& value) {
    if constexpr (requires { Record::kJsonMarks; }) {
      const auto mark = std::ranges::find(Record::kJsonMarks, name, &JsonMark::field);
      if (mark != Record::kJsonMarks.end()) name = mark->name;
    }
    if (!name.empty()) visit(name, value);
  });
}

template <class T>
concept JsonSmallInteger = OneOf<T, uint8_t, char16_t>;

// Turns an object into a tree.
struct JsonObjParser {
  template <class T>
  static JsonValue ParseValue(const T& object) {
    if constexpr (OneOf<T, bool, int32_t, int64_t, float, double, std::string, JsonValue>) {
      return object;
    } else if constexpr (JsonSmallInteger<T> || std::is_enum_v<T>) {
      return static_cast<int32_t>(object);
    } else if constexpr (std::same_as<T, DateTime>) {
      return object.ToString();
    } else if constexpr (OptionalValue<T> || SharedValue<T>) {
      return object ? ParseValue(*object) : JsonValue(JsonType::Null);
    } else if constexpr (ListValue<T>) {
      JsonValue array(JsonType::Array);
      for (const typename T::value_type& element : object) array.Append(ParseValue(element));
      return array;
    } else if constexpr (engine::HasFields<T>) {
      JsonValue record;
      ForEachJsonMember(object, [&](std::string_view name, const auto& field) {
        record.SetItem(std::string(name), ParseValue(field));
      });
      return record;
    } else if constexpr (MapValue<T> || std::is_empty_v<T>) {
      return {};
    } else {
      throw JsonException("JsonObjParser not support type: " + TypeName(typeid(T)));
    }
  }
};

// Makes an object from a tree. None and Null give the type's zero value; a missing member keeps its default.
struct JsonObjSerializer {
  template <class T>
  static T ConvertToObject(const JsonValue& value) {
    return value.IsNull() ? T{} : WriteObject<T>(value);
  }

  // The same for the parser's next value, with no tree in between for texts and lists.
  template <class T>
  static void ReadInto(JsonParser& parser, T& object) {
    if constexpr (std::same_as<T, std::string>) {
      if (parser.LookAhead() == JsonParser::Token::String) return void(object = parser.ParseString());
    } else if constexpr (ListValue<T>) {
      if (parser.LookAhead() == JsonParser::Token::Squared_Open) return ReadList(parser, object);
    }
    object = ConvertToObject<T>(parser.ParseValue());
  }

 private:
  template <class T>
  static T WriteObject(const JsonValue& value) {
    if constexpr (std::same_as<T, JsonValue>) {
      return value;
    } else if constexpr (std::same_as<T, bool>) {
      return value.AsBoolean();
    } else if constexpr (std::same_as<T, int32_t>) {
      return value.AsInt();
    } else if constexpr (std::same_as<T, int64_t>) {
      return value.AsLong();
    } else if constexpr (OneOf<T, float, double>) {
      return static_cast<T>(value.AsDouble());
    } else if constexpr (std::same_as<T, std::string>) {
      return value.AsString();
    } else if constexpr (JsonSmallInteger<T>) {
      return Narrow<T>(value.AsInt());
    } else if constexpr (std::same_as<T, DateTime>) {
      return DateTime::Parse(value.AsString()).value_or(DateTime());
    } else if constexpr (std::is_enum_v<T>) {
      return EnumExtend::ToEnum<T>(value.AsString(), false);
    } else if constexpr (OptionalValue<T>) {
      return WriteObject<typename T::value_type>(value);
    } else if constexpr (SharedValue<T>) {
      return std::make_shared<typename T::element_type>(WriteObject<typename T::element_type>(value));
    } else if constexpr (ListValue<T>) {
      T list;
      for (const JsonValue& each : value.Elements()) list.push_back(ConvertToObject<typename T::value_type>(each));
      return list;
    } else if constexpr (engine::HasFields<T>) {
      T record{};
      ForEachJsonMember(record, [&]<class Field>(std::string_view name, Field& field) {
        if (value.IsMember(name)) field = ConvertToObject<Field>(value.Item(name));
      });
      return record;
    } else if constexpr (MapValue<T> || std::is_empty_v<T>) {
      return {};
    } else {
      throw JsonException("JsonObjSerializer not support type: " + TypeName(typeid(T)));
    }
  }

  template <class List>
  static void ReadList(JsonParser& parser, List& list) {
    list.clear();
    parser.ReadArray([&] {
      typename List::value_type element{};
      ReadInto(parser, element);
      list.push_back(std::move(element));
    });
  }

  template <class T>
  static T Narrow(int32_t number) {
    if (static_cast<T>(number) == number) return static_cast<T>(number);
    throw std::out_of_range(std::to_string(number) + " is out of the range of " + TypeName(typeid(T)));
  }
};

}  // namespace game
