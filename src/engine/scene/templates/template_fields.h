// Sets components' fields from a template's markup. For the template reader's own use.
#pragma once

#include <span>

#include "engine/scene/component_type.h"
#include "engine/scene/templates/template_markup.h"

namespace engine::markup {

// A lower-case element stands for a field, and any other for a node or a component.
bool IsFieldElement(const Source& source);

class FieldSetter {
 public:
  // References are looked for from `node`.
  FieldSetter(Node& node, const Library& library, const Parameters& parameters)
      : node_(node), library_(library), parameters_(parameters) {}

  // Where two fields have one name, the first is meant.
  void Set(std::span<const Field> fields, const Attributes& attributes, const Source& element) const;

 private:
  void SetFromText(const Field& field, std::string_view text, const Attribute& attribute) const;
  void SetFromElements(const Field& field, const std::vector<Source>& elements) const;
  Ref<Node> Resolve(std::string_view path) const;
  Field FindField(std::span<const Field> fields, std::string_view name, const Source& source) const;

  Node& node_;
  const Library& library_;
  const Parameters& parameters_;
};

// Each step of the path is the nearest node of that name at any depth.
Ref<Node> FindBySteps(Node& from, std::string_view path);

}  // namespace engine::markup
