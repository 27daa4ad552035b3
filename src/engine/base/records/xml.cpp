/*
 * Parses an XML text and reports faults in it as "name:line", found by counting the newlines
 * before a byte offset.
 */
#include "engine/base/records/xml.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

XmlFile::XmlFile(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {
  // load_buffer parses a copy, so text_ keeps the bytes that offsets are counted in.
  const pugi::xml_parse_result result =
      document_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw ContentError(fmt::format("{}: {}", PlaceAt(result.offset), result.description()));
}

std::string XmlFile::Place(pugi::xml_node element) const { return PlaceAt(element.offset_debug()); }

void XmlFile::Fail(pugi::xml_node element, std::string_view problem) const {
  throw ContentError(fmt::format("{}: {}", Place(element), problem));
}

std::string XmlFile::PlaceAt(ptrdiff_t offset) const {
  const auto end = text_.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text_));
  return fmt::format("{}:{}", name_, 1 + std::count(text_.begin(), end, '\n'));
}

}  // namespace engine
