// The colours that all models share, so that they look like one world.
#pragma once

#include "engine/base/math.h"

namespace art {

using engine::Color;

// Darker below 1, lighter above.
constexpr Color Shade(Color color, float factor) {
  // The channels are not clamped: 0.9 by a factor of 1.2 gives 1.08. Pictures clamp when they
  // write a colour, but other users get the value as it is. Alpha stays, so shading never changes
  // how solid a colour is.
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// Land
inline constexpr Color kGrass = Color::Hex(0x8CC265);
inline constexpr Color kMeadow = Color::Hex(0x9DCD6C);
inline constexpr Color kPath = Color::Hex(0xD9C08A);
inline constexpr Color kSand = Color::Hex(0xE8D7A5);
inline constexpr Color kSoil = Color::Hex(0x96693F);
inline constexpr Color kWater = Color::Hex(0x5DB7DE);
inline constexpr Color kRock = Color::Hex(0x9DA3A8);
inline constexpr Color kSnow = Color::Hex(0xF4F8FB);

// Plants
inline constexpr Color kLeaf = Color::Hex(0x5FA848);
inline constexpr Color kLightLeaf = Color::Hex(0x82BF4B);
// The Workshop's roof and lean-to use this too, so a change recolours more than plants.
inline constexpr Color kNeedle = Color::Hex(0x3C8A58);
// Also the Bakery's roof, shutters and awning, and alternate vegetable rows on the Farm.
inline constexpr Color kAutumn = Color::Hex(0xEDA03C);
inline constexpr Color kBlossom = Color::Hex(0xF5B3C6);
inline constexpr Color kStraw = Color::Hex(0xE9C55F);
inline constexpr Color kBark = Color::Hex(0x7C5536);

// Buildings
inline constexpr Color kCream = Color::Hex(0xF7EBCF);
inline constexpr Color kStone = Color::Hex(0xE0D9C8);
inline constexpr Color kDarkStone = Color::Hex(0xA8A196);
inline constexpr Color kWood = Color::Hex(0xB98450);
inline constexpr Color kTimber = Color::Hex(0x76492C);
inline constexpr Color kRedRoof = Color::Hex(0xD65A45);
inline constexpr Color kBlueRoof = Color::Hex(0x4A83C6);
// Also the Fountain's jets and the cones on the Mine at level 3.
inline constexpr Color kPane = Color::Hex(0x86C5E8);
// A plain colour like the others; the Bakery's oven mouth and the Smithy's hearth rely on it to
// stand out against dark brick and stone.
inline constexpr Color kLamplight = Color::Hex(0xFFD978);

// Metal, cloth and people
inline constexpr Color kGold = Color::Hex(0xF0BE45);
inline constexpr Color kSteel = Color::Hex(0xC3CDD6);
inline constexpr Color kIron = Color::Hex(0x545A63);
inline constexpr Color kLeather = Color::Hex(0x6B4429);
inline constexpr Color kRed = Color::Hex(0xD9534F);
inline constexpr Color kBlue = Color::Hex(0x3F77C4);
inline constexpr Color kGreen = Color::Hex(0x4C9A55);
inline constexpr Color kPurple = Color::Hex(0x8B5FBF);
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
// Serves as darkness as well: the Mine's entrance is a solid box of it.
inline constexpr Color kInk = Color::Hex(0x2B2226);
inline constexpr Color kSkin = Color::Hex(0xF8CDA5);
inline constexpr Color kTanSkin = Color::Hex(0xC98E62);

}  // namespace art
