/*
 * Lists the phases of clicks, long presses, pointer crossings and drags that callbacks tell apart.
 */
#pragma once

#include <cstdint>

namespace game {

enum class ClickState { EPress = 1, EClickDown, EClickUp };
enum class LongPressState { eLongPressBegin = 1, eLongPressEnd, eClick };
enum class PoniterEvent : uint8_t { eEnter = 1, eExit };
enum class DragState { Start, DragMoving, End };

}  // namespace game
