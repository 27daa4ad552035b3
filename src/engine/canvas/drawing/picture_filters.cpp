/*
 * Resizes pictures with stb_image_resize and turns single colors or whole pictures grey.
 */
#include "engine/canvas/drawing/picture_filters.h"

#include <stb/stb_image_resize.h>

namespace engine {

Picture Resized(const Picture& picture, Int2 size) {
  constexpr int kAlphaChannel = 3;
  if (size == picture.size) return picture;
  Picture resized = Picture::Filled(size, colors::kClear);
  // Without pixels on either side there is nothing to sample, and the result stays clear.
  if (picture.bytes.empty() || resized.bytes.empty()) return resized;
  // Strides of 0 mean tightly packed rows. Naming the alpha channel weights colors by alpha, so
  // clear pixels do not bleed into edges.
  stbir_resize_uint8_generic(picture.bytes.data(), picture.size.x, picture.size.y, 0, resized.bytes.data(), size.x,
                             size.y, 0, Picture::kPixelBytes, kAlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                             STBIR_COLORSPACE_LINEAR, nullptr);
  return resized;
}

Color Desaturated(Color color) {
  // Pure green gives 0.59.
  const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {luminance, luminance, luminance, color.a};
}

void Desaturate(Picture& picture) {
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) picture.Set({x, y}, Desaturated(picture.At({x, y})));
  }
}

}  // namespace engine
