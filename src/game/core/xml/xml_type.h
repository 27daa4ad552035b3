// What the XML reader and writer know of a C++ type. It keeps their code out of the headers, so that a record costs
// little to compile.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/records/parse.h"
#include "engine/base/registry.h"
#include "game/core/prelude.h"
#include "game/core/text/enum_extend.h"
#include "game/core/value_kinds.h"

namespace game {

struct XmlType;

// An object of any type, or none. It has a name if it is a field.
struct XmlValue {
  void* address = nullptr;
  const XmlType* type = nullptr;
  std::string_view name;
};

// The operations that do not apply to a type are null.
struct XmlType {
  const std::type_info* id = nullptr;
  void (*reset)(void*) = nullptr;
  // Of what can be written as one text.
  bool (*parse)(std::string_view, void*) = nullptr;
  std::string (*format)(const void*) = nullptr;
  // Of a record.
  std::vector<XmlValue> (*fields)(void*) = nullptr;
  // Of a list.
  XmlValue (*append)(void*) = nullptr;
  std::vector<XmlValue> (*items)(void*) = nullptr;
  // Of an optional or a pointer, for which `id` is what it holds. `make` fills it with the registered class of that
  // name, or for the empty name with the declared one, and gives none if it cannot.
  XmlValue (*make)(void*, std::string_view kind) = nullptr;
  XmlValue (*target)(void*) = nullptr;
};

// A class that data can name where a `Base` is wanted: `Registry<XmlKind<Base>>`.
template <class Base>
struct XmlKind {
  Shared<Base> (*create)();
  const XmlType* type;
};

template <class T>
const XmlType* XmlTypeOf();

template <class T>
XmlValue ToXmlValue(const T& object, std::string_view name = {}) {
  return {const_cast<T*>(&object), XmlTypeOf<T>(), name};
}

template <class Base, std::derived_from<Base> Kind>
void AddXmlKind(std::string_view name) {
  static_assert(std::is_polymorphic_v<Base>, "the base of a family needs a virtual destructor");
  Registry<XmlKind<Base>>::Add(name, {[]() -> Shared<Base> { return MakeShared<Kind>(); }, XmlTypeOf<Kind>()});
}

// The bodies of the operations of `XmlTypeOf<T>()`.
template <class T>
struct XmlOperations {
  static T& Of(void* address) { return *static_cast<T*>(address); }

  static void Reset(void* address) { Of(address) = T{}; }
  static bool Parse(std::string_view text, void* address) {
    using engine::ParseValue;
    return ParseValue(text, Of(address));
  }

  static std::string Format(const void* address) {
    if constexpr (std::is_enum_v<T>) {
      return EnumExtend::ToString(*static_cast<const T*>(address));
    } else {
      return fmt::to_string(*static_cast<const T*>(address));
    }
  }

  static std::vector<XmlValue> Fields(void* address) {
    std::vector<XmlValue> fields;
    if constexpr (HasFields<T>) {
      Of(address).VisitFields([&](std::string_view name, auto& field) { fields.push_back(ToXmlValue(field, name)); });
    }
    return fields;
  }

  static XmlValue Append(void* address) { return ToXmlValue(Of(address).emplace_back()); }

  static std::vector<XmlValue> Items(void* address) {
    std::vector<XmlValue> items;
    for (const auto& item : Of(address)) items.push_back(ToXmlValue(item));
    return items;
  }

  static XmlValue Make(void* address, std::string_view kind) {
    if constexpr (OptionalValue<T>) {
      return kind.empty() ? ToXmlValue(Of(address).emplace()) : XmlValue();
    } else {
      using Base = std::remove_const_t<typename T::element_type>;
      if constexpr (std::is_default_constructible_v<Base>) {
        if (kind.empty()) return ToXmlValue(*(Of(address) = std::make_shared<Base>()));
      }
      if constexpr (std::is_polymorphic_v<Base>) {
        if (const auto known = Registry<XmlKind<Base>>::Find(kind))
          return AsKind(*(Of(address) = known->create()), *known);
      }
      return {};
    }
  }

  static XmlValue Target(void* address) {
    if (!Of(address)) return {};
    const auto& object = *Of(address);
    using Base = std::remove_cvref_t<decltype(object)>;
    if constexpr (std::is_polymorphic_v<Base>) {
      for (const auto& [name, kind] : Registry<XmlKind<Base>>::All()) {
        if (*kind.type->id == typeid(object)) return AsKind(object, kind);
      }
    }
    return ToXmlValue(object);
  }

  template <class Base>
  static XmlValue AsKind(const Base& object, const XmlKind<Base>& kind) {
    return {const_cast<void*>(dynamic_cast<const void*>(&object)), kind.type};
  }

  static constexpr XmlType Describe() {
    XmlType type{.id = &typeid(T)};
    // A member of a family is always made anew, and need not be assignable.
    if constexpr (!std::is_polymorphic_v<T>) type.reset = Reset;
    if constexpr (Parsable<T>) type.parse = Parse;

    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>) {
      static_assert(Parsable<T>, "an enumeration needs BOOST_DESCRIBE_ENUM");
      type.format = Format;
    } else if constexpr (ListValue<T>) {
      type.append = Append;
      type.items = Items;
    } else if constexpr (OptionalValue<T> || SharedValue<T>) {
      type.id = &typeid(decltype(*std::declval<T>()));
      type.make = Make;
      type.target = Target;
    } else {
      static_assert(HasFields<T> || std::is_polymorphic_v<T> || std::is_empty_v<T>, "a record needs FIELDS");
      type.fields = Fields;
    }
    return type;
  }
};

template <class T>
const XmlType* XmlTypeOf() {
  static constexpr XmlType kType = XmlOperations<T>::Describe();
  return &kType;
}

}  // namespace game

// Lets data name `Class` where a Shared<Base> is wanted.
#define REGISTER_XML_KIND(Base, Class) AT_STARTUP(::game::AddXmlKind<Base, Class>(#Class))
