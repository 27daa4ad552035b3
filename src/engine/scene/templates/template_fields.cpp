/*
 * Puts the attributes and child elements of a template element into fields. Set finds each field
 * through FindField and passes it to SetFromText or SetFromElements, which call themselves for the
 * items of a list; for a record, SetFromElements goes back to Set with the record's members.
 * Whatever cannot be set fails at the attribute or element that it came from. References are
 * looked up by name from the node outwards, so the tree must stand before fields are set.
 */
#include "engine/scene/templates/template_fields.h"

#include <fmt/format.h>

namespace engine::markup {

// The name must not be empty, as its first character is read unchecked.
bool IsFieldElement(const Source& source) { return source.Name().front() >= 'a' && source.Name().front() <= 'z'; }

Ref<Node> FindBySteps(Node& from, std::string_view path) {
  Ref<Node> node = from;
  for (const std::string_view step : Split(path, '/')) {
    // Once a step leads nowhere, the rest are skipped and the result stays empty.
    if (node && step != ".") node = node->FindBelow(step);
  }
  return node;
}

void FieldSetter::Set(std::span<const Field> fields, const Attributes& attributes, const Source& element) const {
  for (const Attribute& attribute : attributes) {
    SetFromText(FindField(fields, attribute.name, attribute.source), attribute.value, attribute);
  }
  // Elements of one name are gathered, as together they are the items of a list. They are set
  // after the attributes, so they win over an attribute for the same field.
  std::map<std::string_view, std::vector<Source>> by_name;
  for (const Source& child : element.Children()) {
    if (IsFieldElement(child) && library_.Expand(child, parameters_)) by_name[child.Name()].push_back(child);
  }
  for (const auto& [name, elements] : by_name) SetFromElements(FindField(fields, name, elements.front()), elements);
}

Field FieldSetter::FindField(std::span<const Field> fields, std::string_view name, const Source& source) const {
  if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
    // "Light.range" looks for range in the Light of this node and nowhere else.
    const auto type = Registry<ComponentType>::Find(name.substr(0, dot));
    const Ref<Component> component = type ? type->get(node_) : nullptr;
    if (!component) source.Fail(fmt::format("\"{}\" has no {}", node_.Name(), name.substr(0, dot)));
    return FindField(FieldsOf(*component), name.substr(dot + 1), source);
  }
  const auto found = std::ranges::find_if(fields, [&](const Field& field) { return IsSpellingOf(name, field.name); });
  if (found == fields.end()) source.Fail(fmt::format("\"{}\" has no field \"{}\"", node_.Name(), name));
  return *found;
}

void FieldSetter::SetFromText(const Field& field, std::string_view text, const Attribute& attribute) const {
  const FieldType& type = *field.type;
  std::string problem = "is not a value that it can have";
  if (type.parse) {
    try {
      if (type.parse(text, field.value)) return;
    } catch (const ContentError& error) {
      problem = fmt::format("cannot be loaded: {}", error.what());
    }
  } else if (type.point_at) {
    const Ref<Node> target = text.empty() ? nullptr : Resolve(text);
    // An empty text clears the reference, unlike a path that leads to no node, which fails.
    if ((target || text.empty()) && type.point_at(field.value, target.get())) return;
    problem = target ? "lacks the component that it refers to" : "leads to no node";
  } else if (type.items) {
    // "1; 2; 3" asks for a list of three items and sets each from its own part.
    const std::vector<std::string_view> texts = SplitAny(Trim(text), ";");
    const std::vector<Field> items = type.items(field.value, texts.size());
    for (size_t i = 0; i < items.size(); ++i) SetFromText(items[i], Trim(texts[i]), attribute);
    return;
  }
  attribute.source.Fail(fmt::format("{}: \"{}\" {}", attribute.name, text, problem));
}

void FieldSetter::SetFromElements(const Field& field, const std::vector<Source>& elements) const {
  if (field.type->items) {
    const std::vector<Field> items = field.type->items(field.value, elements.size());
    for (size_t i = 0; i < items.size(); ++i) SetFromElements(items[i], {elements[i]});
    return;
  }
  // Outside a list, the last of several elements counts.
  const Source& element = elements.back();
  if (!field.type->members) element.Fail(fmt::format("\"{}\" is not a record", element.Name()));
  Set(field.type->members(field.value), library_.Expand(element, parameters_).value_or(Attributes()), element);
}

Ref<Node> FieldSetter::Resolve(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view rest = slash == std::string_view::npos ? "." : path.substr(slash + 1);
  // The nearest match wins: on the way out from a node below Door, "Door/Handle" is tried as
  // Handle within that Door before anything further out.
  for (Ref<Node> scope = node_; scope; scope = scope->Parent()) {
    if (Ref<Node> found = scope->Name() == path.substr(0, slash) ? FindBySteps(*scope, rest) : nullptr) return found;
    if (Ref<Node> found = FindBySteps(*scope, path)) return found;
  }
  return {};
}

}  // namespace engine::markup
