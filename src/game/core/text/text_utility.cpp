/*
 * Fills format texts with arguments that FormatArg has already turned into a text, a number or a
 * DateTime. Format copies plain text into a buffer of its thread and gives what stands between
 * braces to AppendPlaceholder, which cuts it into index, width and specifier and lets the argument
 * append itself. The caller gets a copy of the buffer, so a later call can reuse it.
 */
#include "game/core/text/text_utility.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "game/core/text/type_name.h"

namespace game {
namespace {

constexpr size_t kInitialBufferSize = 1024;

// The buffer grows to the longest text that its thread has formatted, so that only the result is allocated.
std::string& EmptyFormatBuffer() {
  thread_local std::string buffer(kInitialBufferSize, '\0');
  buffer.clear();
  return buffer;
}

// Cuts `text` at the separator, and gives what stood after it.
std::optional<std::string_view> CutOffAt(std::string_view& text, char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  return std::exchange(text, text.substr(0, at)).substr(at + 1);
}

// `placeholder` is what stands between the braces. Returns whether it made sense.
bool AppendPlaceholder(std::string& text, std::string_view placeholder, std::span<const FormatArg> args) {
  // The specifier is cut off before the width, so the comma in "{0:#,##0}" stays part of the
  // picture.
  const std::string_view specifier = CutOffAt(placeholder, ':').value_or("");
  const auto width = engine::ParseNumber<int16_t>(CutOffAt(placeholder, ',').value_or("0"));
  const auto index = engine::ParseNumber<size_t>(placeholder);
  if (!width || !index || *index >= args.size()) return false;

  const size_t start = text.size();
  args[*index].AppendTo(text, specifier);
  // The width counts code points, not bytes, so a text with accents or CJK is not padded too
  // little. With "{1,-8}" a text of 3 gets 5 blanks after it; a positive width puts them at
  // `start`, before it. A longer text is not cut.
  const auto written = static_cast<int>(engine::CodePointCount(std::string_view(text).substr(start)));
  text.insert(*width > 0 ? start : text.size(), std::max(std::abs(*width) - written, 0), ' ');
  return true;
}

}  // namespace

// Only numbers and DateTimes heed the specifier. Bools, chars and enumerators are held as texts,
// so it has no effect on them.
void FormatArg::AppendTo(std::string& text, std::string_view specifier) const {
  std::visit(
      [&]<class T>(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
          text += FormatNumber(value, specifier);
        } else if constexpr (std::same_as<T, DateTime>) {
          text += specifier.empty() ? value.ToString() : value.ToString(specifier);
        } else {
          text += value;
        }
      },
      value_);
}

std::string TextUtility::Format(std::string_view format, std::span<const FormatArg> args) {
  std::string& text = EmptyFormatBuffer();
  std::string_view rest = format;
  for (size_t brace; (brace = rest.find_first_of("{}")) != std::string_view::npos;) {
    text += rest.substr(0, brace);
    rest.remove_prefix(brace);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += rest[0];
      rest.remove_prefix(2);
      continue;
    }
    // `rest` begins with a single brace here. A lone "}" finds itself at 0, and an open "{"
    // without an end finds nothing; both are faults. For "{0,4}" `close` is 4 and the placeholder
    // is "0,4".
    const size_t close = rest.find('}');
    if (close == 0 || close == std::string_view::npos || !AppendPlaceholder(text, rest.substr(1, close - 1), args)) {
      throw FormatException(fmt::format("cannot fill \"{}\" with {} arguments", format, args.size()));
    }
    rest.remove_prefix(close + 1);
  }
  return text += rest;
}

std::string TextUtility::GetFullName(const std::type_info& type, std::string_view name) {
  return name.empty() ? FullTypeName(type) : Format("{0}.{1}", FullTypeName(type), name);
}

}  // namespace game
