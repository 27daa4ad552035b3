#pragma once

#include <span>
#include <variant>

#include "game/ai/data/field_value.h"
#include "game/ai/data/tree_node.h"
#include "game/core/math/u_vector.h"
#include "game/core/text/enum_extend.h"

namespace game::ai {

// A field of any enumeration that is held in 32 bits.
struct EnumField {
  void* address;
  std::span<const EnumMember> members;
};

using NodeField =
    std::variant<bool*, int32_t*, float*, std::string*, FieldValue*, std::optional<FieldValue>*, UVector3*, EnumField>;

// Where a kind departs from the store's rule: fields numbered from 100 on, integers as varints.
struct StoreLayout {
  int unused_number = 0;
  // So many leading fields are fixed 32-bit.
  int fixed_fields = 0;
};

// One type of node data.
struct NodeKind {
  std::string_view type_name;
  const std::type_info* type;
  int store_number;
  // What an editor calls it; empty if it has no such names.
  std::string_view Name, ShorName;
  StoreLayout layout;
  Shared<TreeNode> (*create)();
  std::vector<NodeField> (*own_fields)(TreeNode& node);

  // By store number.
  static std::span<const NodeKind> All();
  static Ptr<const NodeKind> Of(const std::type_info& type);
  static Ptr<const NodeKind> WithStoreNumber(int number);
};

}  // namespace game::ai
