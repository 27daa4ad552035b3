// The skins of chat bubbles: a rounded box with a frame and a little ornament in each corner, which stays in the
// border so that a long message stretches only the plain middle.
#include "art/kit/picture.h"

namespace art {
namespace {

constexpr float kWidth = 64, kHeight = 48, kBorder = 20, kRadius = 14, kOutline = 2.5f;

struct BubbleLook {
  const char* name;
  Color fill, outline, ornament;
  enum Ornament { kDots, kLeaves, kStars, kHearts, kGems } kind;
};

// Four copies of an ornament drawn about the top-left corner, turned to each of the others.
void Corners(Picture& p, const BubbleLook& look) {
  const float inset = 8;
  const float xs[2] = {inset, kWidth - inset}, ys[2] = {inset, kHeight - inset};
  for (const float x : xs) {
    for (const float y : ys) {
      switch (look.kind) {
        case BubbleLook::kDots:
          p.Circle(x, y, 1.8f, look.ornament);
          break;
        case BubbleLook::kLeaves:
          p.Path(fmt::format("M{:g} {:g} q3 -4 6 0 q-3 4 -6 0 Z", x - 3, y), look.ornament);
          break;
        case BubbleLook::kStars:
          p.Path(fmt::format("M{0:g} {1:g} l1.2 2.6 2.8 .3 -2.1 1.9 .6 2.8 -2.5 -1.4 -2.5 1.4 .6 -2.8 -2.1 -1.9 "
                             "2.8 -.3 Z",
                             x, y - 3.6f),
                 look.ornament);
          break;
        case BubbleLook::kHearts:
          p.Path(fmt::format("M{0:g} {1:g} c-1.6 -1.4 -3.6 -2.6 -3.6 -4.2 a1.8 1.8 0 0 1 3.6 -.6 a1.8 1.8 0 0 1 "
                             "3.6 .6 c0 1.6 -2 2.8 -3.6 4.2 Z",
                             x, y + 2.2f),
                 look.ornament);
          break;
        case BubbleLook::kGems:
          p.Path(fmt::format("M{:g} {:g} l2.6 3 -2.6 3 -2.6 -3 Z", x, y - 3), look.ornament);
          break;
      }
    }
  }
}

void Bubble(Picture& p, const BubbleLook& look) {
  p.Border(kBorder);
  p.Box(0, 0, kWidth, kHeight, kRadius, look.outline);
  p.Box(kOutline, kOutline, kWidth - 2 * kOutline, kHeight - 2 * kOutline, kRadius - kOutline, look.fill);
  // A soft light along the top, as on the other cards of the skin.
  p.Box(kOutline + 4, kOutline + 2, kWidth - 2 * kOutline - 8, 5, 2.5f, Color::Hex(0xFFFFFF, 0.45f));
  if (look.kind == BubbleLook::kGems) {
    p.Frame(kOutline + 2, kOutline + 2, kWidth - 2 * kOutline - 4, kHeight - 2 * kOutline - 4, kRadius - 4, 1.2f,
            look.ornament);
  }
  Corners(p, look);
}

constexpr BubbleLook kLooks[] = {
    {"Parchment", Color::Hex(0xF3E6C8), Color::Hex(0x4A3220), Color::Hex(0xB8893A), BubbleLook::kDots},
    {"Meadow", Color::Hex(0xE6F3D6), Color::Hex(0x4E8A3A), Color::Hex(0x5FA848), BubbleLook::kLeaves},
    {"Sky", Color::Hex(0xE2F1FA), Color::Hex(0x3E7FA8), Color::Hex(0x5DB7DE), BubbleLook::kStars},
    {"Rose", Color::Hex(0xFBE4EB), Color::Hex(0xB5506F), Color::Hex(0xE58FB5), BubbleLook::kHearts},
    {"Royal", Color::Hex(0xFFF4DC), Color::Hex(0x8A5A1E), Color::Hex(0xE0B04A), BubbleLook::kGems},
};

}  // namespace

FAMILY {
  for (const BubbleLook& look : kLooks) {
    AddPicture(fmt::format("SpritePrefab/Art/UI/Atlase/Chat/Bubble_{}", look.name), kWidth, kHeight,
               [look](Picture& p) { Bubble(p, look); });
  }
}

}  // namespace art
