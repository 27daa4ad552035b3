#pragma once

#include <cstdint>
#include <optional>

#include "game/net/wire/schema.h"

namespace game {

// The ids under which messages travel, and the version of the protocol.
class MessageHandleTypes {
 public:
  // Throws a ProtocolError for a type that has no id.
  static int32_t GetIndex(const MessageType* type);
  template <class T>
  static int32_t GetIndex() {
    return GetIndex(T::descriptor());
  }
  static std::optional<int32_t> GetTypeIndex(const MessageType* type);
  // An empty message of the type with that id, or none.
  static const ProtoMessage* GetTypeByIndex(int32_t id);

  static constexpr int32_t GetVersion() { return kMaster * 10000 + kMajor * 100 + kDevelop; }

 private:
  static constexpr int32_t kMaster = 1;
  static constexpr int32_t kMajor = 1;
  static constexpr int32_t kDevelop = 3;
};

// The name by which logs and peers know a type.
std::string FullName(const MessageType* type);

}  // namespace game
