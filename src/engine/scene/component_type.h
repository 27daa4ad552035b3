// What lets templates name a component class and set its fields, and clones copy them:
//
//   class Spinner : public Component {
//    public:
//     FIELDS(speed_, target_)
//     ...
//   };
//   REGISTER_COMPONENT(Spinner);  // in its .cpp file
//
// A field can be anything with a `ParseValue`, a `Ref` to a node or component, a `Shared` asset, a record with
// FIELDS, or a std::vector or std::optional of those. Any other type is only copied.
#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/records/parse.h"
#include "engine/base/registry.h"
#include "engine/scene/node.h"

namespace engine {

struct FieldType;

// One field of one object.
struct Field {
  std::string_view name;
  void* value;
  const FieldType* type;
};

// The operations of a field's type. Those that do not apply are null.
struct FieldType {
  void (*copy)(const void* from, void* to) = nullptr;
  bool (*parse)(std::string_view text, void* value) = nullptr;
  // Of a record.
  std::vector<Field> (*members)(void* value) = nullptr;
  // Of a list; with a size, it is first given that many fresh items.
  std::vector<Field> (*items)(void* value, std::optional<size_t> size) = nullptr;
  // Of a reference. `point_at` takes the object itself or, given a node, a fitting component of it.
  Object* (*target)(const void* value) = nullptr;
  bool (*point_at)(void* value, Object* target) = nullptr;
};

namespace detail {
template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
template <template <class...> class Family, class... Arguments>
inline constexpr bool kIsA<Family<Arguments...>, Family> = true;

template <class T>
const FieldType* FieldTypeOf();

template <class T>
std::vector<Field> MembersOf(T& record) {
  std::vector<Field> members;
  if constexpr (HasFields<T>) {
    record.VisitFields(
        [&]<class V>(std::string_view name, V& value) { members.push_back({name, &value, FieldTypeOf<V>()}); });
  }
  return members;
}

template <class T>
std::vector<Field> ItemsOf(std::vector<T>& list, std::optional<size_t> size) {
  if (size) list = std::vector<T>(*size);
  std::vector<Field> items;
  for (T& item : list) items.push_back({{}, &item, FieldTypeOf<T>()});
  return items;
}

template <class T>
std::vector<Field> ItemsOf(std::optional<T>& item, std::optional<size_t> size) {
  if (size) item = *size ? std::optional<T>(T{}) : std::nullopt;
  if (!item) return {};
  return {{{}, &*item, FieldTypeOf<T>()}};
}

template <class T>
bool PointAt(Ref<T>& reference, Object* target) {
  auto* node = dynamic_cast<Node*>(target);
  auto* match = dynamic_cast<T*>(target);
  reference = match ? Ref<T>(match, *target) : node ? node->Get<T>() : nullptr;
  return reference || !target;
}

template <class T>
bool LoadInto(Shared<T>& asset, std::string_view path) {
  asset = path.empty() ? nullptr : Assets::Require<T>(path);
  return true;
}

template <class T>
constexpr FieldType MakeFieldType() {
  FieldType type;
  type.copy = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
  if constexpr (Parsable<T>) {
    type.parse = [](std::string_view text, void* value) { return ParseValue(text, *static_cast<T*>(value)); };
  } else if constexpr (kIsA<T, Shared>) {
    type.parse = [](std::string_view path, void* value) { return LoadInto(*static_cast<T*>(value), path); };
  }
  if constexpr (HasFields<T>) {
    type.members = [](void* value) { return MembersOf(*static_cast<T*>(value)); };
  } else if constexpr (kIsA<T, std::vector> || kIsA<T, std::optional>) {
    type.items = [](void* value, std::optional<size_t> size) { return ItemsOf(*static_cast<T*>(value), size); };
  } else if constexpr (kIsA<T, Ref>) {
    type.target = [](const void* value) { return dynamic_cast<Object*>(static_cast<const T*>(value)->get()); };
    type.point_at = [](void* value, Object* target) { return PointAt(*static_cast<T*>(value), target); };
  }
  return type;
}

template <class T>
const FieldType* FieldTypeOf() {
  static constexpr FieldType kType = MakeFieldType<T>();
  return &kType;
}
}  // namespace detail

// A component class that data can name: `Registry<ComponentType>::Find(name)`.
struct ComponentType {
  Ref<Component> (*add)(Node&);
  Ref<Component> (*get)(const Node&);
  std::vector<Field> (*fields)(Component&);
};

void AddComponentType(std::string_view name, const std::type_info& id, const ComponentType& type);

template <class T>
void AddComponentType(std::string_view name) {
  AddComponentType(name, typeid(T),
                   {[](Node& node) -> Ref<Component> { return node.Add<T>(); },
                    [](const Node& node) -> Ref<Component> { return node.Get<T>(); },
                    [](Component& component) { return detail::MembersOf(static_cast<T&>(component)); }});
}

// Empty for a class that is not registered.
std::vector<Field> FieldsOf(Component& component);

}  // namespace engine

#define REGISTER_COMPONENT(Class) AT_STARTUP(::engine::AddComponentType<Class>(#Class))
