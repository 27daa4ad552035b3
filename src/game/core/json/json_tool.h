// The ways into the JSON library. Nothing here logs; every failure is thrown to the caller.
#pragma once

#include "game/core/json/json_mapping.h"
#include "game/core/json/json_serializer.h"

namespace game {

// Gives a tree.
struct JsonReader {
  static JsonValue Read(std::string_view text) { return JsonParser(text).Decode(); }

  template <class T>
    requires(!std::convertible_to<T, std::string_view>)
  static JsonValue Read(const T& object) {
    return JsonObjParser::ParseValue(object);
  }
};

// Takes a tree.
struct JsonWriter {
  static std::string Write(const JsonValue& value) { return JsonSerializer().ConvertToJSON(value); }

  template <class T>
  static T Write(const JsonValue& value) {
    return JsonObjSerializer::ConvertToObject<T>(value);
  }
};

// Objects to text and back.
struct JsonTool {
  template <class T>
  static std::string Serialize(const T& object) {
    return JsonWriter::Write(JsonObjParser::ParseValue(object));
  }

  template <class T>
  static T Deserialize(std::string_view text) {
    return JsonWriter::Write<T>(JsonReader::Read(text));
  }
};

}  // namespace game
