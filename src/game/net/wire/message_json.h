// Messages as JSON text, with the fields under the names that the protocol gives them.
#pragma once

#include <string>
#include <string_view>

#include "game/net/wire/schema.h"

namespace game {

std::string MessageToJson(const ProtoMessage& message);
// The same with tokens, session keys and passwords masked: the only form in which a message may be logged.
std::string MessageToLogText(const ProtoMessage& message);
// Throws a ProtocolError if the text does not describe such a message.
void MessageFromJson(std::string_view text, ProtoMessage& message);
// The same without an exception: false, and why, for a text that does not describe such a message.
bool TryMessageFromJson(std::string_view text, ProtoMessage& message, std::string& why_not);

}  // namespace game
