// The Open table lists, for each feature, the parts of windows and tips that are withheld while it is locked.
#pragma once

#include "game/config/tables/rows/rows_fwd.h"

namespace game {

class UUIElement;

enum class LockedElement { kWindow, kTip };

// Hides or greys the parts that locked features name. False if one names the whole element.
bool ApplyFeatureLocks(UUIElement& element, LockedElement kind);
// The same for one feature, taken to be locked.
bool ApplyFeatureLock(const row::Open& feature, UUIElement& element, LockedElement kind);
// Gives a feature's parts back, in the windows and tips that exist.
void LiftFeatureLock(const row::Open& feature);

}  // namespace game
