#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace engine {

// The area that the game is drawn in, in pixels. It has a size even when there is no window.
class Screen {
 public:
  static constexpr Int2 kDefaultSize{1136, 640};

  static Int2 Size();
  // The window follows in the next frame that is drawn.
  static void SetSize(Int2 size);
  static Signal<>& Resized();

  static float PixelsPerCentimetre();
};

}  // namespace engine
