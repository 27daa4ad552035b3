#include "game/avatar/qr_code.h"

#include <gmock/gmock.h>

namespace game {
namespace {

constexpr std::string_view kCode =
    "https://castellan.game/look#H4sIAAAAAAAAAzPQM9Az0DM0sDKwMrA00DPQMzCwMgQAbYlcmxYAAAA=";

TEST(QRCode, ACodeReadsBackWithItsFaceInTheMiddle) {
  Picture face = Picture::Filled({64, 64}, Color{0.9f, 0.6f, 0.4f, 1});
  const Shared<Texture> image = QRCode::GenerateQRImage3(kCode, 256, 256, face);
  const Int2 size = image->Size();
  EXPECT_GE(size.x, 256);
  EXPECT_EQ(size.x, size.y);
  EXPECT_EQ(image->Pixels().At(size / 2), face.At({32, 32})) << "the face covers the middle";
  EXPECT_EQ(QRCode::DecodeQR(*image), kCode);
  EXPECT_EQ(QRCode::DecodeQR(*QRCode::GenerateQRImage2(kCode, 128, 128)), kCode);
}

// The writer's own pictures stand upright, at the size asked for.
TEST(QRCode, TheWritersOwnPicturesReadBack) {
  const Shared<Texture> framed = QRCode::GenerateQRImage1(kCode, 200, 120);
  EXPECT_EQ(framed->Size(), Int2(200, 120));
  EXPECT_EQ(QRCode::DecodeQR(*framed), kCode);
  const Shared<Texture> square = QRCode::GetQRTexture(kCode, 150);
  EXPECT_EQ(square->Size(), Int2(150, 150));
  EXPECT_EQ(square->Pixels().At({0, 0}), (Color{1, 1, 1, 1})) << "the writer's own margin";
  EXPECT_EQ(QRCode::DecodeQR(*square), kCode);
}

TEST(QRCode, AFaceLargerThanTheCodeIsClippedToIt) {
  const Picture face = Picture::Filled({999, 7}, Color{0, 0, 1, 1});
  const Shared<Texture> image = QRCode::GenerateQRImage3("a", 21, 21, face);
  EXPECT_EQ(image->Pixels().At({0, image->Size().y / 2}), face.At({0, 0}));
  EXPECT_EQ(image->Pixels().bytes.size(), size_t(image->Size().x * image->Size().y * Picture::kPixelBytes));
}

TEST(QRCode, APictureWithoutACodeReadsAsNothing) {
  EXPECT_EQ(QRCode::DecodeColData(Picture::Filled({64, 64}, Color{1, 1, 1, 1})), "");
  EXPECT_EQ(QRCode::DecodeColData(Picture{}), "");
  Picture cut = Picture::Filled({64, 64}, Color{1, 1, 1, 1});
  cut.bytes.resize(10);
  EXPECT_EQ(QRCode::DecodeColData(cut), "");
}

}  // namespace
}  // namespace game
