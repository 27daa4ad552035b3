/*
 * Formats a moment for reading: 12.34 and 0.016 give (12.3,0.02).
 */
#include "game/sim/kernel/g_time.h"

#include "game/core/text/text_utility.h"

namespace game::sim {

std::string GTime::ToString() const { return TextUtility::Format("({0:0.0},{1:0.00})", Time, DeltaTime); }

}  // namespace game::sim
