// A record lists its fields once, and that list serves JSON, XML, templates, cloning and binary forms:
//
//   struct Door {
//     float width = 1;
//     std::string key;
//     FIELDS(width, key)
//   };
//   ForEachField(door, [](std::string_view name, auto& value) { ... });
//
// A private member's name is given without its closing underscore. The list itself must be public.
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
std::vector<std::string_view> SplitFieldNames(std::string_view list);

template <class Visitor, class... Values>
void VisitNamed(const std::vector<std::string_view>& names, Visitor& visit, Values&... values) {
  const std::string_view* name = names.data();
  [[maybe_unused]] const int in_order[] = {(visit(*name++, values), 0)...};
}
}  // namespace detail

template <class T>
concept HasFields = requires { typename T::HasFieldList; };

template <class Record, class Visitor>
  requires HasFields<std::remove_const_t<Record>>
void ForEachField(Record& record, Visitor&& visit) {
  auto& fields = const_cast<std::remove_const_t<Record>&>(record);
  if constexpr (std::is_const_v<Record>) {
    fields.VisitFields([&](std::string_view name, const auto& value) { visit(name, value); });
  } else {
    fields.VisitFields(visit);
  }
}

// An enumeration whose enumerators were listed with BOOST_DESCRIBE_ENUM or BOOST_DEFINE_ENUM_CLASS.
template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class E>
struct Enumerator {
  std::string_view name;
  E value;
};

template <NamedEnum E>
std::span<const Enumerator<E>> Enumerators() {
  static constexpr auto kAll = []<template <class...> class List, class... Each>(List<Each...>) {
    return std::array<Enumerator<E>, sizeof...(Each)>{Enumerator<E>{Each::name, Each::value}...};
  }(boost::describe::describe_enumerators<E>{});
  return kAll;
}

// Empty for a value that has no enumerator.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const auto& each : Enumerators<E>()) {
    if (each.value == value) return each.name;
  }
  return {};
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& each : Enumerators<E>()) {
    if (each.name == name) return each.value;
  }
  return std::nullopt;
}

}  // namespace engine

#define ENGINE_FIELD_LIST(visit_base, ...)                                      \
  using HasFieldList = void;                                                    \
  template <class FieldVisitor>                                                 \
  void VisitFields(FieldVisitor&& field_visitor) {                              \
    visit_base;                                                                 \
    static const auto kNames = ::engine::detail::SplitFieldNames(#__VA_ARGS__); \
    ::engine::detail::VisitNamed(kNames, field_visitor, __VA_ARGS__);           \
  }

#define FIELDS(...) ENGINE_FIELD_LIST((void)0, __VA_ARGS__)

// For a class whose base has fields too; those come first.
#define FIELDS_AFTER(Base, ...) ENGINE_FIELD_LIST(Base::VisitFields(field_visitor), __VA_ARGS__)
