// For assets that are small XML files of their own kind.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/base/records/parse.h"
#include "engine/base/records/xml.h"

namespace engine {

// The attribute as a T. Fails with file and line if it is not one, or if it is missing and there is no `otherwise`.
template <Parsable T>
T ReadAttribute(const XmlFile& file, pugi::xml_node element, const char* name, std::optional<T> otherwise = {}) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute && otherwise) return *otherwise;
  T value{};
  if (!attribute) file.Fail(element, fmt::format("<{}> needs \"{}\"", element.name(), name));
  if (!ParseValue(attribute.value(), value)) file.Fail(element, fmt::format("bad {} \"{}\"", name, attribute.value()));
  return value;
}

// Whether the record has such a field and the text is a value for it.
template <HasFields Record>
bool SetFieldFromText(Record& record, std::string_view name, std::string_view text) {
  bool is_set = false;
  ForEachField(record, [&](std::string_view field, auto& value) {
    if (IsSpellingOf(name, field)) is_set = ParseValue(text, value);
  });
  return is_set;
}

// Sets the record's fields from the element's attributes. Fails for any other attribute that is not among `others`.
template <HasFields Record>
void ReadAttributes(const XmlFile& file, pugi::xml_node element, Record& record,
                    std::initializer_list<std::string_view> others = {}) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (std::ranges::count(others, std::string_view(attribute.name()))) continue;
    if (!SetFieldFromText(record, attribute.name(), attribute.value())) {
      file.Fail(element,
                fmt::format("<{}> cannot have {}=\"{}\"", element.name(), attribute.name(), attribute.value()));
    }
  }
}

}  // namespace engine
