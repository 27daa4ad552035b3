/*
 * Fills a record's fields from an XML element, its attributes first and its child elements second.
 * ReadFields finds each name with FindField, then hands text to SetFromText or gathered children
 * to SetFromElements, which returns to ReadFields for a nested record. What does not fit ends in
 * file.Fail, and fields set before that keep their new values.
 */
#include "engine/scene/field_file.h"

#include <fmt/format.h>

#include <map>
#include <vector>

#include "engine/base/text.h"

namespace engine {
namespace {

const Field& FindField(const XmlFile& file, pugi::xml_node element, std::span<const Field> fields,
                       std::string_view name) {
  const auto found = std::ranges::find_if(fields, [&](const Field& field) { return IsSpellingOf(name, field.name); });
  // Fail must throw, or the line below would dereference the end iterator.
  if (found == fields.end()) file.Fail(element, fmt::format("<{}> has no field \"{}\"", element.name(), name));
  return *found;
}

void SetFromText(const XmlFile& file, pugi::xml_node element, const Field& field, std::string_view text) {
  const FieldType& type = *field.type;
  // A list type with a parser of its own is not split, but gets the whole text below.
  if (type.items && !type.parse) {
    const std::vector<std::string_view> texts = SplitAny(Trim(text), ";");
    const std::vector<Field> items = type.items(field.value, texts.size());
    // The loop counts items but also indexes texts, so type.items must not return more fields than
    // it was asked for.
    for (size_t i = 0; i < items.size(); ++i) SetFromText(file, element, items[i], Trim(texts[i]));
    return;
  }
  if (!type.parse) file.Fail(element, fmt::format("{}=\"{}\" cannot be given in a file", field.name, text));
  try {
    if (type.parse(text, field.value)) return;
  } catch (const ContentError& error) {
    file.Fail(element, fmt::format("{}=\"{}\" cannot be loaded: {}", field.name, text, error.what()));
  }
  file.Fail(element, fmt::format("{}=\"{}\" is not a value that it can have", field.name, text));
}

void SetFromElements(const XmlFile& file, const Field& field, const std::vector<pugi::xml_node>& elements) {
  if (field.type->items) {
    const std::vector<Field> items = field.type->items(field.value, elements.size());
    for (size_t i = 0; i < items.size(); ++i) SetFromElements(file, items[i], {elements[i]});
    return;
  }
  if (!field.type->members) file.Fail(elements.back(), fmt::format("\"{}\" is not a record", field.name));
  // A field that is no list takes the last of several children of its name.
  ReadFields(file, elements.back(), field.type->members(field.value));
}

}  // namespace

void ReadFields(const XmlFile& file, pugi::xml_node element, std::span<const Field> fields) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    SetFromText(file, element, FindField(file, element, fields, attribute.name()), attribute.value());
  }
  // Children are gathered first because a list must know its length before its items are set. The
  // map sorts by name, so fields are not set in file order.
  std::map<std::string, std::vector<pugi::xml_node>> by_name;
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) by_name[child.name()].push_back(child);
  }
  for (const auto& [name, elements] : by_name) {
    SetFromElements(file, FindField(file, elements.front(), fields, name), elements);
  }
}

}  // namespace engine
