// Everything that a window's code may need of the canvas. docs/interface.md shows how it is used.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/outline.h"
#include "engine/canvas/layout/groups.h"
#include "engine/canvas/text/text.h"
