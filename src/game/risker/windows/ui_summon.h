#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Summons adventurers with the harp.
class UISummon : public UUIAutoGenWindow {};

}  // namespace game
