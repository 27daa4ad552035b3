#pragma once

#include "game/sim/sim_fwd.h"

namespace game::sim {

// What each kind of layout does when its time point comes.
struct LayoutBaseLogic {
  // Throws for a kind that has no handler.
  static void EnableLayout(const LayoutBase& layout, TimeLinePlayer& player);
};

}  // namespace game::sim
