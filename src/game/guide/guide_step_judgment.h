#pragma once

#include <cstdint>

namespace game::guide {

// Tells from the state of the game that a player is past a lesson of which the server has no record.
struct GuideStepJudgment {
  // False for a record that nothing in the game shows.
  static bool IsGuideOverCmpleted(int32_t id);
};

}  // namespace game::guide
