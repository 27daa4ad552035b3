#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// Pixels in memory: four bytes each (red, green, blue, alpha), the top row first.
struct Picture {
  Int2 size{0};
  std::vector<uint8_t> bytes;

  // Counted from the bottom left, like a place on the screen. Clear outside the picture.
  Color At(Int2 place) const;
  std::string ToPng() const;
};

// Reads the GL framebuffer that is bound.
Picture ReadFramebuffer(Int2 size);

}  // namespace engine
