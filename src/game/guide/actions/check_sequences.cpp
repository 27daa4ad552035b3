/*
 * Turns a condition into a step's result, asking it once, or again at each resumption until it
 * holds when waiting.
 */
#include "game/guide/actions/check_sequences.h"

namespace game::guide {

GuideSequence HoldsAtOnceOrLater(std::function<bool()> holds, bool waits) {
  if (!holds()) {
    co_yield GuideRunState::Running;
    if (!waits) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    while (!holds()) co_yield GuideRunState::Running;
  }
  co_yield GuideRunState::Success;
}

}  // namespace game::guide
