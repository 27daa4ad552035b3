// What the node records are written with.
#pragma once

#include "game/ai/data/field_value.h"
#include "game/ai/data/tree_node.h"

// A kind's own fields, in the order of their numbers in the tree store, so new ones go last.
#define NODE_FIELDS(...) FIELDS_AFTER(TreeNode, __VA_ARGS__)

// An enumeration inside a record. The store holds the members' positions.
#define NODE_ENUM(Name, ...)       \
  enum class Name { __VA_ARGS__ }; \
  BOOST_DESCRIBE_NESTED_ENUM(Name, __VA_ARGS__)

namespace game::ai {

BOOST_DEFINE_ENUM_CLASS(CompareType, LessThan, MoreThan, Equal)

template <class Number>
bool Compare(Number subject, CompareType type, Number operand) {
  if (type == CompareType::LessThan) return subject < operand;
  return type == CompareType::MoreThan ? subject > operand : subject == operand;
}

}  // namespace game::ai
