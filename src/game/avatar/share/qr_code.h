#pragma once

#include <string>
#include <string_view>

#include "engine/platform/picture.h"
#include "engine/render/texture.h"
#include "game/core/prelude.h"

namespace game {

// QR codes as pictures, and back. The pictures count their rows upward, as textures do, and hold the encoder's module
// matrix transposed: seen so, the code is turned by a quarter, which a reader takes as well.
class QRCode {
 public:
  // Black on white with no margin and the highest error correction, so that `icon` may cover its middle.
  static Shared<Texture> GenerateQRImage3(std::string_view content, int width, int height, const Picture& icon);
  // The largest side of an icon in the middle of such a code, `side` wide, that leaves the code readable.
  static int IconRoom(std::string_view content, int side);
  // Red on white with a margin of one module and medium error correction.
  static Shared<Texture> GenerateQRImage2(std::string_view content, int width, int height);
  // The writer's own picture of the code, of that size, with a margin of one module: black on white, upright.
  static Shared<Texture> GenerateQRImage1(std::string_view content, int width, int height);
  // The writer's own picture of the code, side by side, with the writer's own margin.
  static Shared<Texture> GetQRTexture(std::string_view content, int side);
  // The text of the QR code in the picture, or empty when it holds none.
  static std::string DecodeColData(const Picture& pixels);
  static std::string DecodeQR(const Texture& texture) { return DecodeColData(texture.Pixels()); }

  // The modules' picture alone, with the centre icon copied over it and clipped to both.
  // The writer's picture, scaled to the size asked for; a margin below 0 leaves it to the writer.
  static Picture Draw(std::string_view content, Int2 size, int margin);
  static Picture Compose(std::string_view content, Int2 size, int margin, int ecc_level, Color set,
                         const Picture* icon);
};

}  // namespace game
