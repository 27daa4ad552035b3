/*
 * Files component classes by name and by C++ type; the second way leads from a live component to
 * its fields.
 */
#include "engine/scene/component_type.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::type_index, ComponentType>& TypesById() {
  static std::unordered_map<std::type_index, ComponentType> types;
  return types;
}

}  // namespace

void AddComponentType(std::string_view name, const std::type_info& id, const ComponentType& type) {
  Registry<ComponentType>::Add(name, type);
  TypesById().emplace(id, type);
}

std::vector<Field> FieldsOf(Component& component) {
  // `typeid` gives the object's own class, so an unregistered subclass of a registered one has no
  // fields here.
  const auto type = TypesById().find(typeid(component));
  return type == TypesById().end() ? std::vector<Field>() : type->second.fields(component);
}

}  // namespace engine
