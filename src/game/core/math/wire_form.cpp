/*
 * Turns vectors and quaternions into Protocol Buffers bytes and back without a message class, by
 * way of an UnknownFieldSet. Both directions walk the record with ForEachField and count from 1,
 * so the order of the components sets the field numbers and has to stay the same.
 */
#include "game/core/math/wire_form.h"

#include <google/protobuf/unknown_field_set.h>

#include <bit>

namespace game {
namespace {

using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

template <class Record>
std::string WriteComponents(const Record& record) {
  UnknownFieldSet fields;
  int number = 0;
  engine::ForEachField(record, [&](std::string_view, float component) {
    // Counts a skipped 0 too, so (0, 2, 0) writes just field 2.
    ++number;
    if (component != 0) fields.AddFixed32(number, std::bit_cast<uint32_t>(component));
  });
  std::string bytes;
  fields.SerializeToString(&bytes);
  return bytes;
}

template <class Record>
bool MergeComponents(std::string_view bytes, Record& record) {
  UnknownFieldSet fields;
  // Malformed bytes end here, before any component is changed.
  if (!fields.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return false;
  int number = 0;
  engine::ForEachField(record, [&](std::string_view, float& component) {
    ++number;
    for (int i = 0; i < fields.field_count(); ++i) {
      const UnknownField& field = fields.field(i);
      // The loop has no early exit, so the last of repeated fields wins, as is usual in Protocol
      // Buffers. A field with the right number but another wire type is passed over.
      if (field.number() == number && field.type() == UnknownField::TYPE_FIXED32) {
        component = std::bit_cast<float>(field.fixed32());
      }
    }
  });
  return true;
}

}  // namespace

std::string ToWireForm(UVector3 vector) { return WriteComponents(vector); }
std::string ToWireForm(UQuaternion rotation) { return WriteComponents(rotation); }
bool MergeWireForm(std::string_view bytes, UVector3& vector) { return MergeComponents(bytes, vector); }
bool MergeWireForm(std::string_view bytes, UQuaternion& rotation) { return MergeComponents(bytes, rotation); }

}  // namespace game
