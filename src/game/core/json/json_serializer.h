#pragma once

#include <string>
#include <string_view>

#include "game/core/json/json_value.h"

namespace game {

// Writes one tree as compact JSON text, all in ASCII. Members and elements of the kind None are left out.
class JsonSerializer {
 public:
  static constexpr int kMaxDepth = 10;

  explicit JsonSerializer(bool serialize_zeros = true, bool serialize_nulls = true)
      : serialize_zeros_(serialize_zeros), serialize_nulls_(serialize_nulls) {}

  std::string ConvertToJSON(const JsonValue& value);

 private:
  void WriteValue(const JsonValue& value);
  void WriteObject(const JsonValue& object);
  void WriteArray(const JsonValue& array);
  void WritePair(std::string_view name, const JsonValue& value);
  void WriteString(std::string_view text);
  void WriteEscaped(char32_t code);

  bool IsWritten(const JsonValue& value) const;
  void Open(char bracket);
  void Separate();
  void Close(char bracket);

  std::string output_;
  bool serialize_zeros_;
  bool serialize_nulls_;
  int current_depth_ = 0;
};

}  // namespace game
