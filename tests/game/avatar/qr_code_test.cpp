#include "game/avatar/share/qr_code.h"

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

// However much smaller than asked the writer draws a long code, a face as large as the room for it leaves it readable.
TEST(QRCode, AFaceWithinTheRoomOfTheCodeLeavesItReadable) {
  // A look as the creation window shares it, which a face of 64 pixels hid on a code asked to be 200 wide.
  constexpr std::string_view kLook =
      "https://castellan.game/"
      "look#H4sIAAAAAAAAA42OXQ6AMAiDb2T4HXA3Dm83o1Hjg6wbX1pCxk3tN8XFPjme6aeYfgxBuZYCBvb6LfL3JG2eKeoK"
      "0jRlDZBYEPxmcA4J84NmzbyokrSQn0dKcB0/zBZTdIVJtB7pHSdDqV38AAAA";
  for (const std::string_view code : {kCode, kLook}) {
    for (int side = 120; side <= 320; side += 20) {
      const int room = QRCode::IconRoom(code, side);
      EXPECT_GT(room, side / 7) << side;
      EXPECT_LE(room, side * 3 / 10) << side;
      const Picture face = Picture::Filled({room, room}, Color{0.9f, 0.6f, 0.4f, 1});
      EXPECT_EQ(QRCode::DecodeQR(*QRCode::GenerateQRImage3(code, side, side, face)), code) << side;
    }
  }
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
