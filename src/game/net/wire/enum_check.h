#pragma once

#include "game/net/wire/schema.h"

namespace game {

// Throws a ProtocolError if an enum field, at any depth, holds a number that is not one of its enumerators. Protobuf
// itself lets those pass.
void CheckEnumerators(const ProtoMessage& message);

}  // namespace game
