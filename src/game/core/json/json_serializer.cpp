/*
 * Walks a JsonValue tree depth first and appends its text to one string, which ConvertToJSON hands
 * over and leaves empty for the next tree. WriteObject and WriteArray settle which entries are
 * left out before any comma is written, and Open and Close keep count of the depth around them.
 * Strings are copied in runs, with quotes, backslashes, characters below the space and all beyond
 * ASCII written as escapes.
 */
#include "game/core/json/json_serializer.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>

#include "engine/base/text.h"

namespace game {
namespace {

// As a signed char a byte from 0x80 up is negative, so the one comparison catches every byte of a
// multi-byte character as well as the characters below the space.
bool NeedsJsonEscape(char c) { return static_cast<signed char>(c) < ' ' || c == '"' || c == '\\'; }

}  // namespace

std::string JsonSerializer::ConvertToJSON(const JsonValue& value) {
  WriteValue(value);
  return std::exchange(output_, {});
}

void JsonSerializer::WriteValue(const JsonValue& value) {
  switch (value.Type()) {
    case JsonType::None:
    case JsonType::Null:
      output_ += "null";
      break;
    case JsonType::Boolean:
      output_ += value.AsBoolean() ? "true" : "false";
      break;
    case JsonType::Int:
    case JsonType::Long:
      // AsString starts a serializer of its own for objects and arrays, so only scalars may go
      // through it here.
      output_ += value.AsString();
      break;
    case JsonType::Double:  // JSON cannot spell NaN or infinity
      output_ += std::isfinite(value.AsDouble()) ? value.AsString() : "null";
      break;
    case JsonType::String:
      WriteString(value.AsString());
      break;
    case JsonType::Object:
      WriteObject(value);
      break;
    case JsonType::Array:
      WriteArray(value);
      break;
  }
}

void JsonSerializer::WriteObject(const JsonValue& object) {
  Open('{');
  object.ForEachMember([this](const std::string& name, const JsonValue& value) {
    // Zeros are dropped from objects alone: with serialize_zeros_ off, {"a":0,"b":[0]} is written
    // as {"b":[0]}.
    if (IsWritten(value) && (serialize_zeros_ || !value.IsZero())) WritePair(name, value);
  });
  Close('}');
}

void JsonSerializer::WriteArray(const JsonValue& array) {
  Open('[');
  for (const JsonValue& element : array.Elements()) {
    if (!IsWritten(element)) continue;
    Separate();
    WriteValue(element);
  }
  Close(']');
}

void JsonSerializer::WritePair(std::string_view name, const JsonValue& value) {
  Separate();
  WriteString(name);
  output_ += ':';
  WriteValue(value);
}

void JsonSerializer::WriteString(std::string_view text) {
  output_ += '"';
  for (auto at = text.begin(); at != text.end();) {
    const auto special = std::find_if(at, text.end(), NeedsJsonEscape);
    output_.append(at, special);
    at = std::find_if_not(special, text.end(), NeedsJsonEscape);
    for (const char32_t code : engine::DecodeUtf8({special, at})) WriteEscaped(code);
  }
  output_ += '"';
}

void JsonSerializer::WriteEscaped(char32_t code) {
  static constexpr std::u32string_view kShortForms = U"\"\\\t\n\r";
  static constexpr std::string_view kLetters = "\"\\tnr";

  if (const size_t known = kShortForms.find(code); known != std::u32string_view::npos) {
    output_ += {'\\', kLetters[known]};
    return;
  }
  for (const uint16_t unit : utf8::utf8to16(engine::EncodeUtf8({&code, 1}))) output_ += fmt::format("\\u{:04X}", unit);
}

bool JsonSerializer::IsWritten(const JsonValue& value) const {
  return value.Type() != JsonType::None && (serialize_nulls_ || value.Type() != JsonType::Null);
}

void JsonSerializer::Open(char bracket) {
  if (++current_depth_ > kMaxDepth) {
    throw JsonException(fmt::format("Serializer encountered maximum depth of {}", kMaxDepth));
  }
  output_ += bracket;
}

void JsonSerializer::Separate() {
  // An opening bracket at the end means that this is the first entry. A string value cannot be
  // mistaken for one, since it ends in its quote.
  if (output_.back() != '{' && output_.back() != '[') output_ += ',';
}

void JsonSerializer::Close(char bracket) {
  output_ += bracket;
  --current_depth_;
}

}  // namespace game
