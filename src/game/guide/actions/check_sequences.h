// The ways in which the checks of the script decide.
#pragma once

#include <functional>

#include "game/guide/run/guide_run_action.h"

namespace game::guide {

// Success at the first frame if it holds; otherwise Failure at the second, unless it waits until it holds.
GuideSequence HoldsAtOnceOrLater(std::function<bool()> holds, bool waits);

}  // namespace game::guide
