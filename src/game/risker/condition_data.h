#pragma once

#include <cstdint>
#include <string>

namespace game {

// One line of a profession's conditions: the player's progress written into the format that the profession names.
struct ConditionData {
  int32_t conditionId = 0;
  std::string icon;
  // The text key of the line's format.
  std::string desc;
  // The adventurer the line is about.
  int64_t riskerId = 0;

  // Empty for a condition of a kind that has no line.
  std::string GetConditionDesc() const;
};

}  // namespace game
