#include "game/avatar/share/qr_code.h"

// The reader gives its text as UTF-8.
#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include "game/core/log/debuger.h"

namespace game {
namespace {

constexpr int kLevelH = 8, kLevelM = 4;

// A place in texture terms, x to the right and y upward, as a place of the picture, whose rows count downward.
Int2 PictureRow(Int2 place, int height) { return {place.x, height - 1 - place.y}; }

ZXing::BitMatrix Encode(std::string_view content, Int2 size, int margin, int ecc_level) {
  return ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
      .setEncoding(ZXing::CharacterSet::UTF8)
      .setMargin(margin)
      .setEccLevel(ecc_level)
      .encode(std::string(content), size.x, size.y);
}

}  // namespace

// The writer draws each module in the same whole number of pixels and pads the rest, so a code asked to be a little
// smaller may be drawn a good deal smaller, and an icon of the same size would hide too much of it to be read.
int QRCode::IconRoom(std::string_view content, int side) {
  const int modules = Encode(content, {1, 1}, 0, kLevelH).width();
  if (modules <= 0) return 0;
  // Three tenths of the modules' width covers a tenth of them, which leaves the highest correction room for those that
  // the icon's edges cut.
  return std::max(1, side / modules) * modules * 3 / 10;
}

Picture QRCode::Compose(std::string_view content, Int2 size, int margin, int ecc_level, Color set,
                        const Picture* icon) {
  const ZXing::BitMatrix matrix = Encode(content, size, margin, ecc_level);
  const int width = matrix.width(), height = matrix.height();
  Picture picture = Picture::Filled({width, height}, Color{1, 1, 1, 1});
  for (int i = 0; i < height; ++i) {
    for (int j = 0; j < width; ++j) {
      // The module at (i, j) colours the pixel at (j, i): the matrix goes in transposed.
      const bool is_set = i < width && j < height && matrix.get(i, j);
      if (is_set) picture.Set(PictureRow({j, i}, height), set);
    }
  }
  if (!icon) return picture;
  // The icon covers the middle; what would fall outside either picture is left out.
  const Int2 half_icon = icon->size / 2;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      if (std::abs(x - width / 2) > half_icon.x || std::abs(y - height / 2) > half_icon.y) continue;
      const Int2 from{x + half_icon.x - width / 2, y + half_icon.y - height / 2};
      if (from.x < 0 || from.y < 0 || from.x >= icon->size.x || from.y >= icon->size.y) continue;
      picture.Set(PictureRow({x, y}, height), icon->At(PictureRow(from, icon->size.y)));
    }
  }
  return picture;
}

Shared<Texture> QRCode::GenerateQRImage3(std::string_view content, int width, int height, const Picture& icon) {
  return MakeShared<Texture>(Compose(content, {width, height}, 0, kLevelH, Color{0, 0, 0, 1}, &icon));
}

Shared<Texture> QRCode::GenerateQRImage2(std::string_view content, int width, int height) {
  Picture picture = Compose(content, {width, height}, 1, kLevelM, Color{1, 0, 0, 1}, nullptr);
  Debuger::LogFormat("w={0},h={1}", picture.size.x, picture.size.y);
  return MakeShared<Texture>(std::move(picture));
}

Picture QRCode::Draw(std::string_view content, Int2 size, int margin) {
  ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
  if (margin >= 0) writer.setEncoding(ZXing::CharacterSet::UTF8).setMargin(margin);
  const ZXing::BitMatrix matrix = writer.encode(std::string(content), size.x, size.y);
  Picture picture = Picture::Filled({matrix.width(), matrix.height()}, Color{1, 1, 1, 1});
  for (int y = 0; y < matrix.height(); ++y) {
    for (int x = 0; x < matrix.width(); ++x) {
      if (matrix.get(x, y)) picture.Set({x, y}, Color{0, 0, 0, 1});
    }
  }
  return picture;
}

Shared<Texture> QRCode::GenerateQRImage1(std::string_view content, int width, int height) {
  return MakeShared<Texture>(Draw(content, {width, height}, 1));
}

Shared<Texture> QRCode::GetQRTexture(std::string_view content, int side) {
  return MakeShared<Texture>(Draw(content, {side, side}, -1));
}

std::string QRCode::DecodeColData(const Picture& pixels) {
  if (pixels.size.x <= 0 || pixels.size.y <= 0 ||
      pixels.bytes.size() < size_t(pixels.size.x) * size_t(pixels.size.y) * Picture::kPixelBytes) {
    return {};
  }
  const ZXing::ImageView image(pixels.bytes.data(), pixels.size.x, pixels.size.y, ZXing::ImageFormat::RGBX);
  const ZXing::Result result = ZXing::ReadBarcode(
      image, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true).setTryRotate(true));
  return result.isValid() ? result.text() : std::string();
}

}  // namespace game
