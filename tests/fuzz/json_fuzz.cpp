// Any text is read or refused, and what is read can be written as text that reads back the same.

#include <cstdlib>

#include "game/core/json/json_tool.h"

namespace {

struct FuzzedRecord {
  int32_t n = 0;
  uint8_t b = 0;
  float f = 0;
  std::string s;
  game::DateTime t;
  std::vector<FuzzedRecord> l;
  FIELDS(n, b, f, s, t, l)
};

// In an array, since a number may not end a text.
std::string Rewritten(const game::JsonValue& value) { return game::JsonWriter::Write(game::JsonValue().Append(value)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace game;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    JsonTool::Deserialize<FuzzedRecord>(text);
  } catch (const JsonException&) {
  } catch (const std::logic_error&) {  // a value of the wrong kind, or a repeated name
  }

  try {
    // Each writing drops one level of empty objects; after that the text is settled.
    std::string written = Rewritten(JsonReader::Read(text));
    for (int i = 0; i < JsonSerializer::kMaxDepth; ++i) written = JsonWriter::Write(JsonReader::Read(written));
    if (JsonWriter::Write(JsonReader::Read(written)) != written) std::abort();
  } catch (const JsonException&) {
  } catch (const std::invalid_argument&) {  // a repeated name
  }
  return 0;
}
