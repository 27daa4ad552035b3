#pragma once

#include <array>
#include <compare>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/picture.h"

struct FT_LibraryRec_;

namespace engine {

enum class FontFace : uint8_t { kLatin, kChinese, kEmoji };

// Between the letters of a word that no line may break, as in "房\u2060子"; it is drawn as nothing.
constexpr char32_t kWordJoiner = 0x2060;

// Lengths are in font sizes.
struct ShapedGlyph {
  static constexpr uint32_t kNothing = 0xFFFF;

  FontFace face = FontFace::kLatin;
  uint32_t id = kNothing;
  float advance = 0;
  Vec2 offset;
};

// One way to rasterise a glyph.
struct GlyphKey {
  // A glyph can start at this many places within a pixel, which keeps the spacing of small text even.
  static constexpr int kPhases = 4;

  FontFace face = FontFace::kLatin;
  uint32_t id = 0;
  int pixel_size = 0;
  int phase = 0;
  bool bold = false;
  bool italic = false;
  bool gray = false;
  int outline = 0;  // how far the glyph is grown on every side, in quarters of a pixel

  friend auto operator<=>(const GlyphKey&, const GlyphKey&) = default;
};

struct GlyphPicture {
  Picture picture;  // white, except for an emoji
  Int2 origin;      // of its bottom left corner, from the pen
};

// The game's typefaces: `Global<Fonts>()`. A letter comes from the first of them that has it.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  static const char* FileOf(FontFace face);

  // One entry for each code point.
  std::vector<ShapedGlyph> Shape(std::u32string_view text);
  GlyphPicture Rasterize(const GlyphKey& key);

  // The picture of an emoji at the font's own size; empty if `text` does not start with one.
  Picture EmojiPicture(std::u32string_view text);

 private:
  class Typeface;

  Typeface& Get(FontFace face);
  FontFace Choose(std::u32string_view text, size_t index, FontFace previous);

  FT_LibraryRec_* library_ = nullptr;
  std::array<std::unique_ptr<Typeface>, 3> typefaces_;
};

}  // namespace engine
