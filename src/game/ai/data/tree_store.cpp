// No .proto file can describe the store: a node's type is the number of the field that holds its own fields, and
// nested values are merged into defaults part by part. So its messages are handled as plain sets of numbered fields.
#include "game/ai/data/tree_store.h"

#include <google/protobuf/unknown_field_set.h>

#include <bit>
#include <cstring>

#include "game/ai/data/node_kind.h"

namespace game::ai {
namespace {

using WireField = google::protobuf::UnknownField;
using WireFields = google::protobuf::UnknownFieldSet;

constexpr int kStoreRecord = 1;
// Numbers count within one message: 1 is a record in the store, a path in a record and a child in
// a node.
constexpr int kRecordPath = 1, kRecordNode = 2;
constexpr int kNodeChild = 1, kNodeName = 2, kNodeGuid = 3;
constexpr int kFirstOwnField = 100;

// A field of a record, with its place in the record's message.
struct StoredField {
  int number;
  // Points into the node or value it was made from, which must outlive it.
  NodeField field;
  bool is_fixed = false;
};
using StoredFields = std::vector<StoredField>;

// The range 500..2000 has 500 in field 1, 2000 in field 2 and 1, for Range, in field 3.
StoredFields PartsOf(FieldValue& value) {
  return {{1, &value.min, true}, {2, &value.max, true}, {3, EnumField{&value.type, EnumMembers<ValueType>()}}};
}

StoredFields PartsOf(UVector3& point) { return {{1, &point.x}, {2, &point.y}, {3, &point.z}}; }

StoredFields PartsOf(TreeNode& node, const NodeKind& kind) {
  StoredFields parts;
  int number = kFirstOwnField;
  for (const NodeField& field : kind.own_fields(node)) {
    // With 102 unused, the third field gets 103 and later ones follow on from there.
    if (number == kind.layout.unused_number) ++number;
    // The size is taken before the push, so it is the index of this field. With two fixed fields,
    // indexes 0 and 1 are fixed and 2 is not.
    parts.push_back({number++, field, std::ssize(parts) < kind.layout.fixed_fields});
  }
  return parts;
}

[[noreturn]] void FailStore(std::string_view problem) { throw TreeError(fmt::format("tree store: {}", problem)); }

void CheckStoreDepth(int depth) {
  // The root counts as level 1, so 80 levels pass and the 81st throws. This bounds the recursion
  // of both reading and writing.
  if (depth > kDeepestTree) FailStore("a tree is nested too deeply");
}

template <class Action>
void ForEachWireField(const std::string& message, Action action) {
  WireFields fields;
  // Nested messages are still raw bytes here and are parsed when their field is handled, so a
  // fault inside a field that is skipped goes unnoticed.
  if (!fields.ParseFromString(message)) FailStore("a message is malformed");
  for (int i = 0; i < fields.field_count(); ++i) action(fields.field(i));
}

void ExpectWireType(const WireField& wire, WireField::Type type) {
  if (wire.type() != type) FailStore(fmt::format("field {} has the wrong encoding", wire.number()));
}

const std::string& BytesOf(const WireField& wire) {
  ExpectWireType(wire, WireField::TYPE_LENGTH_DELIMITED);
  return wire.length_delimited();
}

int32_t IntegerOf(const WireField& wire) {
  // Both encodings are accepted for any integer, so `is_fixed` matters only for writing.
  if (wire.type() == WireField::TYPE_FIXED32) return static_cast<int32_t>(wire.fixed32());
  ExpectWireType(wire, WireField::TYPE_VARINT);
  // Cutting to 32 bits restores negative numbers, which are written sign-extended to 64 bits: all
  // ones becomes -1.
  return static_cast<int32_t>(wire.varint());
}

void MergeParts(const std::string& message, const StoredFields& parts);

struct StoredFieldReader {
  void operator()(bool* flag) const { *flag = IntegerOf(wire) != 0; }
  void operator()(int32_t* number) const { *number = IntegerOf(wire); }
  void operator()(std::string* text) const { *text = BytesOf(wire); }
  // Merges into the value already there. If a field that defaults to 1000 is stored with just the
  // upper end 2000 and the type Range, it becomes 1000..2000.
  void operator()(FieldValue* value) const { MergeParts(BytesOf(wire), PartsOf(*value)); }
  void operator()(UVector3* point) const { MergeParts(BytesOf(wire), PartsOf(*point)); }
  // An empty optional first gets a default value to merge into; one already filled by an earlier
  // occurrence is merged further.
  void operator()(std::optional<FieldValue>* value) const { (*this)(*value ? &**value : &value->emplace()); }

  void operator()(float* number) const {
    ExpectWireType(wire, WireField::TYPE_FIXED32);
    *number = std::bit_cast<float>(wire.fixed32());
  }

  void operator()(EnumField field) const {
    const int32_t value = IntegerOf(wire);
    // Checked before the copy, so a number that names no member never reaches the node.
    if (std::ranges::count(field.members, value, &EnumMember::value) == 0) {
      FailStore(fmt::format("{} is no value for field {}", value, wire.number()));
    }
    // The enumeration's type is lost behind the pointer, so its bytes are copied. OwnFieldList has
    // asserted that there are four.
    std::memcpy(field.address, &value, sizeof value);
  }

  const WireField& wire;
};

void MergeParts(const std::string& message, const StoredFields& parts) {
  ForEachWireField(message, [&](const WireField& wire) {
    const auto part = std::ranges::find(parts, wire.number(), &StoredField::number);
    // Unknown numbers are skipped, and for a repeated plain field the last one wins.
    if (part != parts.end()) std::visit(StoredFieldReader{wire}, part->field);
  });
}

// The type may be given after the common fields, which are then carried over.
void TurnInto(const NodeKind& kind, Shared<TreeNode>& node) {
  const TreeNode& so_far = *node;
  if (typeid(so_far) == *kind.type) return;
  // A second field of the same kind has returned above and is merged. Only a different kind fails.
  if (typeid(so_far) != typeid(TreeNode)) FailStore("a node has two types");
  // The pointer is to the base, so the assignment that follows copies just children, name and
  // guid, and the own fields keep the kind's defaults.
  const Shared<TreeNode> typed = kind.create();
  *typed = so_far;
  node = typed;
}

Shared<TreeNode> ReadStoredNode(const std::string& message, int depth) {
  CheckStoreDepth(depth);
  // Begins as a plain TreeNode and stays one if no known kind number turns up.
  auto node = MakeShared<TreeNode>();
  ForEachWireField(message, [&](const WireField& wire) {
    if (wire.number() == kNodeChild) {
      node->childs.push_back(ReadStoredNode(BytesOf(wire), depth + 1));
    } else if (wire.number() == kNodeName) {
      node->name = BytesOf(wire);
    } else if (wire.number() == kNodeGuid) {
      node->guid = BytesOf(wire);
    } else if (const auto kind = NodeKind::WithStoreNumber(wire.number())) {
      // Must come before PartsOf, which casts the node to the kind's type. It may replace `node`,
      // hence the pointer passed by reference.
      TurnInto(*kind, node);
      MergeParts(BytesOf(wire), PartsOf(*node, *kind));
    }
  });
  return node;
}

TreeStore ReadStoreRecord(const std::string& message) {
  TreeStore record;
  ForEachWireField(message, [&](const WireField& wire) {
    if (wire.number() == kRecordPath) record.path = BytesOf(wire);
    // A record without this field keeps a null node. A repeated one replaces the node and is not
    // merged.
    if (wire.number() == kRecordNode) record.node = ReadStoredNode(BytesOf(wire), 1);
  });
  return record;
}

std::string Encoded(const WireFields& fields) {
  std::string bytes;
  fields.SerializeToString(&bytes);
  return bytes;
}

void AddText(WireFields& fields, int number, const std::string& text) {
  if (!text.empty()) fields.AddLengthDelimited(number, text);
}

std::string EncodeParts(const StoredFields& parts);

struct StoredFieldWriter {
  void operator()(const bool* flag) const { AddInteger(*flag); }
  void operator()(const int32_t* number) const { AddInteger(*number); }
  void operator()(const std::string* text) const { AddText(fields, part.number, *text); }
  void operator()(FieldValue* value) const { fields.AddLengthDelimited(part.number, EncodeParts(PartsOf(*value))); }
  void operator()(UVector3* point) const { fields.AddLengthDelimited(part.number, EncodeParts(PartsOf(*point))); }

  void operator()(std::optional<FieldValue>* value) const {
    // An optional that holds zero is still written, as an empty message, so it reads back as
    // present.
    if (*value) (*this)(&**value);
  }

  void operator()(const float* number) const {
    if (*number != 0) fields.AddFixed32(part.number, std::bit_cast<uint32_t>(*number));
  }

  void operator()(EnumField field) const {
    int32_t value;
    std::memcpy(&value, field.address, sizeof value);
    AddInteger(value);
  }

  void AddInteger(int32_t value) const {
    if (value == 0) return;
    if (part.is_fixed) {
      fields.AddFixed32(part.number, static_cast<uint32_t>(value));
    } else {
      // Sign-extended as protobuf does for int32, so a negative number takes ten bytes.
      fields.AddVarint(part.number, static_cast<uint64_t>(int64_t{value}));
    }
  }

  WireFields& fields;
  const StoredField& part;
};

std::string EncodeParts(const StoredFields& parts) {
  WireFields fields;
  for (const StoredField& part : parts) std::visit(StoredFieldWriter{fields, part}, part.field);
  return Encoded(fields);
}

// The node is not const because own_fields hands out writable pointers, but nothing is changed.
std::string EncodeNode(TreeNode& node, int depth) {
  CheckStoreDepth(depth);
  WireFields fields;
  if (const auto kind = NodeKind::Of(typeid(node))) {
    // Written even when the kind has no fields, since the number alone carries the type. A plain
    // TreeNode gets no such field.
    fields.AddLengthDelimited(kind->store_number, EncodeParts(PartsOf(node, *kind)));
  }
  for (const auto& child : node.childs) fields.AddLengthDelimited(kNodeChild, EncodeNode(*child, depth + 1));
  AddText(fields, kNodeName, node.name);
  AddText(fields, kNodeGuid, node.guid);
  return Encoded(fields);
}

}  // namespace

// All or nothing: a fault in one record throws, and the records read before it are lost.
std::vector<TreeStore> ReadTreeStore(const std::string& bytes) {
  std::vector<TreeStore> records;
  ForEachWireField(bytes, [&](const WireField& wire) {
    if (wire.number() == kStoreRecord) records.push_back(ReadStoreRecord(BytesOf(wire)));
  });
  return records;
}

std::string WriteTreeStore(std::span<const TreeStore> records) {
  WireFields store;
  for (const TreeStore& record : records) {
    WireFields fields;
    AddText(fields, kRecordPath, record.path);
    // A record may have a path and no tree; it then reads back with a null node.
    if (record.node) fields.AddLengthDelimited(kRecordNode, EncodeNode(*record.node, 1));
    store.AddLengthDelimited(kStoreRecord, Encoded(fields));
  }
  return Encoded(store);
}

}  // namespace game::ai
