#pragma once

namespace game {

// The channel of a message.
enum class ChatType { None, System, World, Alliance, Private, All = 6, CITY = 9 };

// What can be put into a message.
enum class ChatFuncType { Emoji, Risker, Equip };

}  // namespace game
