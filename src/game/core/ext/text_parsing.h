// The small text formats of table cells, scripts and share codes. What does not parse is logged, and gives 0, the zero
// vector or a shorter list.
#pragma once

#include <string_view>
#include <vector>

#include "game/core/prelude.h"

namespace game {

// "1|2|3", split at any of the separators. An empty piece does not parse; only this first form takes "" for no pieces.
std::vector<int32_t> ToSplitInt(std::string_view text);
std::vector<int32_t> ToSplitInt(std::string_view text, std::string_view separators);
std::vector<float> ToSplitFloat(std::string_view text, std::string_view separators = "|");
Vec3 ToVector3(std::string_view text, std::string_view separators = "|");

// "1.5,-2, 3". Components that are left out are 0; too many throw a std::out_of_range.
Vec3 GetVector3ByString(std::string_view text);
Vec2 GetVector2ByString(std::string_view text);

int32_t GetIntFromStr(std::string_view text);
uint32_t GetUIntFromStr(std::string_view text);
float GetFloatFromStr(std::string_view text);
// Unchecked.
int HexValue(int character);

}  // namespace game
