#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// Pixels in memory, four bytes each (red, green, blue, alpha). As on the screen, row 0 is the bottom one.
struct Picture {
  static constexpr int kPixelBytes = 4;

  Int2 size;
  std::vector<uint8_t> bytes;

  static Picture Filled(Int2 size, Color color);

  // Clear outside the picture.
  Color At(Int2 place) const;
  // A place outside is ignored.
  void Set(Int2 place, Color color);
  // Copies `part` so that its corner is at `origin`. Throws if it does not fit.
  void Paste(const Picture& part, Int2 origin);
  std::string ToPng() const;
};

// From the bytes of a PNG, JPEG or SVG file; none if they are not one.
std::optional<Picture> DecodePicture(std::string_view file);
// Draws an SVG file as large as fits into `size`.
std::optional<Picture> RasterizeSvg(std::string_view file, Int2 size);
// Reads the GL framebuffer that is bound, in the order of colours in which the driver keeps it, so that it copies the
// pixels rather than converting each one. `opaque` sets every alpha to full, as a window shows it.
Picture ReadFramebuffer(Int2 size, bool opaque = false);

}  // namespace engine
