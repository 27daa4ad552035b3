// The cat house: a small room with a rug, a window and a story-book stand, its three chapter books, and the cat.
#include "art/kit/model.h"

namespace art {
namespace {

constexpr Color kWallpaper = Color::Hex(0xE9D3B0), kFloor = Color::Hex(0xA8734A), kRug = Color::Hex(0xB9484A);
constexpr Color kFur = Color::Hex(0xE8A458), kFurDark = Color::Hex(0xB8702E), kCover = Color::Hex(0x6E3B8E);
constexpr float kRoomWidth = 8, kRoomDepth = 6, kRoomHeight = 4;

}  // namespace

MODEL("Models/MaoShe/Room") {
  // Boxes stand on their base, so the floor is lowered by its thickness to bring its top to height
  // 0.
  m.Box({kRoomWidth, 0.1f, kRoomDepth}, kFloor).At(0, -0.1f, 0);
  // The one wall across the depth is at +Z; the side at -Z stays open.
  m.Box({kRoomWidth, kRoomHeight, 0.1f}, kWallpaper).At(0, 0, kRoomDepth / 2);
  m.Box({0.1f, kRoomHeight, kRoomDepth}, Shade(kWallpaper, 0.9f)).At(kRoomWidth / 2, 0, 0).Mirror();
  m.Disc(1.6f, kRug, 16).Scale(1.3f, 1, 0.8f).At(0.6f, 0.01f, -0.4f);
  // The wall's inner face is at 3 - 0.05 = 2.95, and the pane's back just meets it: 2.92 + 0.03.
  m.Box({1.6f, 1.2f, 0.06f}, kPane).At(-2, 1.6f, kRoomDepth / 2 - 0.08f);
  m.Box({1.7f, 0.08f, 0.12f}, kTimber).At(-2, 1.56f, kRoomDepth / 2 - 0.1f);
  m.Rounded({1.2f, 0.3f, 0.9f}, 0.12f, kCream, 2).At(1.7f, 0, 0.6f);
}

MODEL("Models/MaoShe/Stand") {
  m.Cylinder(0.35f, 0.08f, kTimber, 10);
  m.Limb({0, 0.08f, 0}, {0, 1.0f, 0}, 0.08f, 0.06f, kWood);
  m.Box({1.0f, 0.06f, 0.6f}, kWood).Turn(-25, 0, 0).At(0, 1.05f, 0);
  m.Box({0.9f, 0.12f, 0.08f}, kTimber).At(0, 0.95f, 0.28f);
}

MODEL("Models/MaoShe/Book") {
  m.Node("Bone039");
  m.Box({0.5f, 0.66f, 0.12f}, kCover).In("Bone039");
  m.Box({0.46f, 0.62f, 0.1f}, kCream).At(0.03f, 0.02f, 0).In("Bone039");
  // Slightly deeper than the cover, 0.13 against 0.12, so that the spine's faces don't coincide
  // with the cover's.
  m.Box({0.06f, 0.66f, 0.13f}, kGold).At(-0.25f, 0, 0).In("Bone039");
}

MODEL("Models/MaoShe/Backdrop") { m.Box({7.6f, 3.8f, 0.05f}, Shade(kInk, 1.2f)); }

MODEL("Models/MaoShe/Cat") {
  m.Bone("Body", {0, 0, 0});
  // Head and tail hang from the body and so follow it; each pivots close to where its shape joins
  // the body.
  m.Bone("Head", {0, 0.32f, 0.2f}, "Body");
  m.Bone("Tail", {0, 0.25f, -0.22f}, "Body");
  m.materials = {{"Figure"}};
  m.animator = "AnimatorPrefab/NPC_maoshe_mao";
  m.Group([&] {
     m.Rounded({0.3f, 0.26f, 0.5f}, 0.1f, kFur, 2).At(0, 0.1f, 0);
     // The legs reach up to 0.12 and the body starts at 0.1, so the overlap leaves no gap.
     m.Box({0.07f, 0.12f, 0.07f}, kFurDark).At(-0.09f, 0, 0.16f).Mirror();
     m.Box({0.07f, 0.12f, 0.07f}, kFurDark).At(-0.09f, 0, -0.16f).Mirror();
   }).Bone("Body");
  m.Group([&] {
     m.Ball(0.14f, kFur).At(0, 0.36f, 0.27f);
     m.Cone(0.05f, 0.1f, kFurDark, 4).At(-0.07f, 0.45f, 0.26f).Mirror();
     // About 0.14 from the head's middle, which is its radius, so each eye sits half sunk in the
     // surface.
     m.Ball(0.02f, kInk, 0).At(-0.05f, 0.38f, 0.4f).Mirror();
   }).Bone("Head");
  m.Limb({0, 0.25f, -0.24f}, {0, 0.45f, -0.4f}, 0.03f, 0.02f, kFurDark, 4).Bone("Tail");
}

}  // namespace art
