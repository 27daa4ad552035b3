#pragma once

#include <boost/describe/enum.hpp>

namespace game {

// The channel of a message.
enum class ChatType { None, System, World, Alliance, Private, All = 6, CITY = 9 };
BOOST_DESCRIBE_ENUM(ChatType, None, System, World, Alliance, Private, All, CITY)

// What can be put into a message.
enum class ChatFuncType { Emoji, Risker, Equip };
// Where an argument of a configured system message comes from: a text the server sent, one of the message's own
// links, or a game feature as a link.
enum class ChatSysParamType { None, ServerData, NonSysHref, SysHref };
BOOST_DESCRIBE_ENUM(ChatFuncType, Emoji, Risker, Equip)

}  // namespace game
