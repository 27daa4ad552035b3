// All that the code of a window, tip or row commonly needs. docs/windows.md shows how it is used.
#pragma once

#include "engine/canvas/ui_tweens.h"
#include "game/ui/ext/colors.h"
#include "game/ui/ext/images.h"
#include "game/ui/ext/panel_animations.h"
#include "game/ui/ext/texts.h"
#include "game/ui/input/gestures.h"
#include "game/ui/lists/ui_table_manager.h"
#include "game/ui/uui_tip_drawer.h"
