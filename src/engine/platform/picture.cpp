/*
 * Moves pixels between encoded image files, SDL surfaces, the GL framebuffer and a Picture's byte
 * vector. SDL surfaces count rows from the top and a Picture from the bottom, so the surface
 * copies turn the rows over in both directions, while GL also starts at the bottom and is read
 * straight in. Both decoders end in TakePicture, which brings the surface to RGBA bytes first.
 * ByteOffset does no checking of its own: At and Set test the place before they call it, and Paste
 * tests the whole part.
 */
#include "engine/platform/picture.h"

#include <SDL_image.h>
#include <epoxy/gl.h>

#include <bit>
#include <cstring>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream StreamOver(std::string_view bytes) {
  // The stream points into `bytes` without copying them, so they must outlive it. SDL gives null
  // for an empty input, which both callers test for.
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

bool IsInside(Int2 size, Int2 place) { return place.x >= 0 && place.y >= 0 && place.x < size.x && place.y < size.y; }

// Widened before it multiplies, so that a large picture does not overflow an int. In a picture 10
// wide, place (3, 2) is at (2 * 10 + 3) * 4 = 92.
size_t ByteOffset(Int2 size, Int2 place) { return (size_t(place.y) * size.x + place.x) * Picture::kPixelBytes; }

std::optional<Picture> TakePicture(SDL_Surface* loaded) {
  // Owns the surface from here on, so it is freed on every return. Null is accepted and ends as no
  // picture.
  const Surface source(loaded, SDL_FreeSurface);
  const Surface rgba(source ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  Picture picture = Picture::Filled({rgba->w, rgba->h}, colors::kClear);
  for (int y = 0; y < rgba->h; ++y) {
    // With 3 rows, row 0 of the picture comes from row 2 of the surface. The pitch may be more
    // than the width in bytes, which is why rows are copied one by one.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(rgba->h - 1 - y) * rgba->pitch;
    std::copy_n(row, rgba->w * Picture::kPixelBytes, picture.bytes.data() + ByteOffset(picture.size, {0, y}));
  }
  return picture;
}

std::array<uint8_t, Picture::kPixelBytes> PixelBytes(Color color) {
  // Adding a half rounds to the nearest: 0.5 becomes 127.5 + 0.5 = 128. The clamp keeps the cast
  // within a byte.
  const auto byte = [](float part) { return static_cast<uint8_t>(Clamp01(part) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Puts red and blue, if they are read the other way round, in their places, and sets every alpha to full if asked. It
// goes a word at a time without a branch, which the compiler does many of at once.
void Reorder(Picture& picture, bool swap_red_and_blue, bool opaque) {
  constexpr bool kIsLittle = std::endian::native == std::endian::little;
  constexpr uint32_t kAlpha = kIsLittle ? 0xFF000000 : 0xFF;
  // Red and blue are the bytes 0 and 2, half a word apart whichever way the word is read.
  constexpr uint32_t kRedAndBlue = kIsLittle ? 0x00FF00FF : 0xFF00FF00;
  const uint32_t swapped = swap_red_and_blue ? kRedAndBlue : 0;
  const uint32_t alpha = opaque ? kAlpha : 0;
  uint8_t* const bytes = picture.bytes.data();
  const size_t end = picture.bytes.size() / Picture::kPixelBytes * Picture::kPixelBytes;
  for (size_t at = 0; at < end; at += Picture::kPixelBytes) {
    uint32_t pixel;
    std::memcpy(&pixel, bytes + at, sizeof pixel);
    // On a little-endian machine the bytes 11 22 33 44 read as 0x44332211. Green and alpha stay as
    // 0x44002200, red and blue change halves as 0x00110033, and the bytes become 33 22 11 44. With
    // a zero mask both shifted parts vanish.
    pixel = (pixel & ~swapped) | ((pixel >> 16) & swapped & 0xFFFF) | ((pixel << 16) & swapped & 0xFFFF0000) | alpha;
    std::memcpy(bytes + at, &pixel, sizeof pixel);
  }
}

// SDL takes a result below `count` as a failed write, so the full count is returned.
size_t AppendToString(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
  return count;
}

}  // namespace

Picture Picture::Filled(Int2 size, Color color) {
  size = glm::max(size, 0);
  // The offset of the row after the last one is the size of the whole picture.
  Picture picture{size, std::vector<uint8_t>(ByteOffset(size, {0, size.y}))};
  if (color == colors::kClear) return picture;
  const auto pixel = PixelBytes(color);
  for (size_t at = 0; at < picture.bytes.size(); at += kPixelBytes) {
    std::memcpy(&picture.bytes[at], pixel.data(), kPixelBytes);
  }
  return picture;
}

Color Picture::At(Int2 place) const {
  if (!IsInside(size, place)) return colors::kClear;
  const uint8_t* pixel = &bytes[ByteOffset(size, place)];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Picture::Set(Int2 place, Color color) {
  if (!IsInside(size, place)) return;
  std::memcpy(&bytes[ByteOffset(size, place)], PixelBytes(color).data(), kPixelBytes);
}

void Picture::Paste(const Picture& part, Int2 origin) {
  // Subtracting from the size, rather than adding to the origin, cannot overflow once the origin
  // is known not to be negative. A part 4 wide at x = 7 in a width of 10 throws, as 4 > 3.
  if (origin.x < 0 || origin.y < 0 || part.size.x > size.x - origin.x || part.size.y > size.y - origin.y) {
    throw std::out_of_range("the part does not fit into the picture");
  }
  for (int y = 0; y < part.size.y; ++y) {
    std::copy_n(part.bytes.data() + ByteOffset(part.size, {0, y}), part.size.x * kPixelBytes,
                bytes.data() + ByteOffset(size, origin + Int2(0, y)));
  }
}

std::string Picture::ToPng() const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) return {};
  for (int y = 0; y < surface->h; ++y) {
    std::copy_n(bytes.data() + ByteOffset(size, {0, y}), surface->w * Picture::kPixelBytes,
                static_cast<uint8_t*>(surface->pixels) + size_t(surface->h - 1 - y) * surface->pitch);
  }
  std::string png;
  SDL_RWops sink{.write = AppendToString};
  sink.hidden.unknown.data1 = &png;
  // The 0 keeps SDL from closing the sink, which lives on the stack and has no close callback.
  if (IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) return {};
  return png;
}

std::optional<Picture> DecodePicture(std::string_view file) {
  const Stream stream = StreamOver(file);
  return TakePicture(stream ? IMG_Load_RW(stream.get(), 0) : nullptr);
}

std::optional<Picture> RasterizeSvg(std::string_view file, Int2 size) {
  const Stream stream = StreamOver(file);
  return TakePicture(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : nullptr);
}

Picture ReadFramebuffer(Int2 size, bool opaque) {
  // These stay as they are if the driver does not know the queries, which leads to a plain RGBA
  // read.
  GLint format = GL_RGBA, type = GL_UNSIGNED_BYTE;
  glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
  glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
  const bool is_bgra = format == GL_BGRA_EXT && type == GL_UNSIGNED_BYTE;
  Picture picture = Picture::Filled(size, colors::kClear);
  glReadPixels(0, 0, size.x, size.y, is_bgra ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
  if (is_bgra || opaque) Reorder(picture, is_bgra, opaque);
  return picture;
}

}  // namespace engine
