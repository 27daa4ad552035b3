/*
 * Turns text into positioned glyphs with HarfBuzz and glyphs into pictures with FreeType. Shaping
 * cuts the text into runs of one typeface and fills one entry for each code point, in font sizes,
 * so the result does not depend on a pixel size. That size comes in with the GlyphKey when a glyph
 * is rasterised: emoji are stored pictures that get scaled, while the other faces are outlines
 * that get thickened, slanted, shifted and grown. A typeface is opened when it is first needed and
 * then kept.
 */
#include "engine/canvas/text/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/base/records/xml.h"
#include "engine/canvas/drawing/picture_filters.h"

namespace engine {
namespace {

// In the order of FontFace.
constexpr const char* kFontFiles[] = {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                      "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"};

constexpr int kSubpixels = 64;  // FreeType's unit
// How much strokes are thickened, in font sizes. The Chinese face is lighter than the Latin one beside it.
constexpr float kBoldWeight = 0.035f;
constexpr float kChineseWeight = 0.02f;
// In 16.16 fixed point, where 0x10000 is 1. The shear is 0x3600 / 0x10000, about 0.21, so a point
// 100 units above the baseline moves 21 to the right.
constexpr FT_Matrix kItalicShear = {0x10000, 0x3600, 0, 0x10000};

constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kFirstSymbol = 0x2300;
// The Latin face gives its four twice the room beside the ink that the other figures have, so that "44" reads as two
// numbers. No figure keeps more than this, in font sizes.
constexpr float kMostFigureRoom = 0.12f;

// The word joiner goes into the run of the letters that it ties.
bool ContinuesGlyph(char32_t code) {
  // Combining accents. Like the selectors and joiners below, they must stay in the run of the
  // character before them, or the shaper could not combine the two.
  const bool is_accent = code >= 0x300 && code < 0x370;
  return is_accent || code == kEmojiSelector || code == kJoiner || code == kKeycap || code == kWordJoiner;
}

// FreeType gives coverage, or colours that are multiplied by alpha, with the top row first.
GlyphPicture ToPicture(const FT_Bitmap& source, Int2 top_left) {
  const Int2 size(source.width, source.rows);
  // The origin moves from the top row to the bottom edge: a top of 10 with 12 rows gives -2. The
  // picture starts as transparent white, so that coverage needs to fill in only the alpha.
  GlyphPicture glyph{Picture::Filled(size, colors::kWhite.WithAlpha(0)), {top_left.x, top_left.y - size.y}};
  uint8_t* to = glyph.picture.bytes.data();
  // Source rows are read from the last to the first, because the picture is stored bottom row
  // first.
  for (int y = size.y - 1; y >= 0; --y) {
    const uint8_t* from = source.buffer + y * source.pitch;
    for (int x = 0; x < size.x; ++x, to += Picture::kPixelBytes) {
      if (source.pixel_mode != FT_PIXEL_MODE_BGRA) {
        to[3] = from[x];
        continue;
      }
      const uint8_t* bgra = from + x * Picture::kPixelBytes;
      to[3] = bgra[3];
      // Swaps blue and red and undoes the multiplication by alpha: 64 at alpha 128 becomes 127.
      // The lower bound of 1 avoids a division by zero in transparent pixels.
      for (int channel = 0; channel < 3; ++channel) to[channel] = bgra[2 - channel] * 255 / std::max<int>(bgra[3], 1);
    }
  }
  return glyph;
}

}  // namespace

const char* Fonts::FileOf(FontFace face) { return kFontFiles[static_cast<int>(face)]; }

// One font file, opened for shaping and for rasterising.
class Fonts::Typeface {
 public:
  Typeface(FT_Library library, FontFace kind) : kind_(kind) {
    const char* file = FileOf(kind);
    if (FT_New_Face(library, file, 0, &face_) != 0) throw ContentError(std::string(file) + ": the font is missing");
    hb_blob_t* blob = hb_blob_create_from_file(file);
    hb_face_t* face = hb_face_create(blob, 0);
    // HarfBuzz positions are in font units by default, so dividing by this gives font sizes.
    units_per_size_ = static_cast<float>(hb_face_get_upem(face));
    font_ = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    // Selects the first stored bitmap size. LoadPicture loads glyphs at it, and RasterizePicture
    // reads its y_ppem.
    if (kind == FontFace::kEmoji) FT_Select_Size(face_, 0);
  }

  ~Typeface() {
    hb_buffer_destroy(buffer_);
    hb_font_destroy(font_);
    FT_Done_Face(face_);
  }

  bool Has(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font_, code, &glyph);
  }

  void Shape(std::u32string_view run, std::span<ShapedGlyph> glyphs) {
    // Without ligatures, text effects can move each letter by itself.
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(run.data()), static_cast<int>(run.size()), 0, -1);
    // Set before the guess, which fills in only what is still unset. Left to right keeps the
    // cluster indices rising, and the loop below counts on that.
    hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(font_, buffer_, &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, nullptr);
    size_t next_free = 0;
    for (unsigned i = 0; i < count; ++i) {
      // A glyph goes to the code point that its cluster starts at, or to the next free entry if
      // that one is taken: clusters 0, 0, 2 fill entries 0, 1, 2. Code points that were merged
      // into an earlier glyph keep kNothing and no advance.
      const size_t index = std::max<size_t>(infos[i].cluster, next_free);
      if (index >= glyphs.size()) break;
      next_free = index + 1;
      // A control character such as a line break also stays kNothing, with no advance.
      if (run[index] < ' ') continue;
      glyphs[index] = {kind_, infos[i].codepoint, static_cast<float>(positions[i].x_advance) / units_per_size_,
                       Vec2(positions[i].x_offset, positions[i].y_offset) / units_per_size_};
      if (kind_ == FontFace::kLatin && run[index] >= '0' && run[index] <= '9') TightenFigure(glyphs[index]);
    }
  }

  // Takes the room beside a figure's ink down to the most, from both sides alike.
  void TightenFigure(ShapedGlyph& glyph) const {
    hb_glyph_extents_t ink{};
    if (!hb_font_get_glyph_extents(font_, glyph.id, &ink)) return;
    const float room = glyph.advance - static_cast<float>(ink.width) / units_per_size_;
    if (room <= kMostFigureRoom) return;
    const float trim = room - kMostFigureRoom;
    glyph.advance -= trim;
    // The left side gives up its share of the trim. With an advance of 0.6, ink 0.4 wide and a
    // bearing of 0.1, the room is 0.2 and the trim 0.08; the advance becomes 0.52 and the offset
    // falls by 0.04, which leaves 0.06 on both sides. The early return above also keeps the room
    // from being zero here.
    glyph.offset.x -= trim * static_cast<float>(ink.x_bearing) / units_per_size_ / room;
  }

  GlyphPicture RasterizeOutline(const GlyphKey& key) {
    FT_Set_Pixel_Sizes(face_, 0, key.pixel_size);
    if (FT_Load_Glyph(face_, key.id, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = face_->glyph;
    const float weight = (key.bold ? kBoldWeight : 0) + (kind_ == FontFace::kChinese ? kChineseWeight : 0);
    // In 1/64 pixels: bold Latin at 40 pixels gives 0.035 * 40 * 64, about 90 units or 1.4 pixels.
    const int thickening = ToInt(weight * static_cast<float>(key.pixel_size * kSubpixels));
    FT_Outline_Embolden(&slot->outline, thickening);
    if (key.italic) FT_Outline_Transform(&slot->outline, &kItalicShear);
    // Emboldening grows the outline to the right, so half of it is taken back to keep the glyph
    // centred on its place. A phase of 1 adds 16 units, a quarter of a pixel.
    FT_Outline_Translate(&slot->outline, key.phase * kSubpixels / GlyphKey::kPhases - thickening / 2, 0);
    return Render(key.outline);
  }

  GlyphPicture LoadPicture(uint32_t id) {
    FT_GlyphSlot slot = face_->glyph;
    if (FT_Load_Glyph(face_, id, FT_LOAD_COLOR) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    return ToPicture(slot->bitmap, {slot->bitmap_left, slot->bitmap_top});
  }

  // Only the id, the pixel size and `gray` of the key count here; weight, slant, phase and outline
  // do nothing to an emoji.
  GlyphPicture RasterizePicture(const GlyphKey& key) {
    const GlyphPicture large = LoadPicture(key.id);
    // With a stored size of 128 and a pixel size of 32, the scale is 0.25, and a picture 136 wide
    // becomes 34 wide. The origin shrinks alike, so the emoji keeps its place on the line.
    const float scale = static_cast<float>(key.pixel_size) / face_->size->metrics.y_ppem;
    GlyphPicture scaled{Resized(large.picture, glm::round(Vec2(large.picture.size) * scale)),
                        glm::round(Vec2(large.origin) * scale)};
    if (key.gray) Desaturate(scaled.picture);
    return scaled;
  }

 private:
  // Draws the loaded glyph, grown by `outline` quarters of a pixel.
  GlyphPicture Render(int outline) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face_->glyph, &glyph) != 0) return {};
    if (outline > 0) {
      FT_Stroker stroker = nullptr;
      FT_Stroker_New(glyph->library, &stroker);
      // The radius is in 1/64 pixels too: an outline of 4 gives 64, one pixel on every side.
      FT_Stroker_Set(stroker, outline * kSubpixels / 4, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      // Keeps just the outer border, which is the solid, grown shape, and replaces the old glyph
      // with it.
      FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
      FT_Stroker_Done(stroker);
    }
    GlyphPicture picture;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
      const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
      picture = ToPicture(drawn->bitmap, {drawn->left, drawn->top});
    }
    // On success this frees the bitmap that took the outline's place, on failure the outline
    // itself.
    FT_Done_Glyph(glyph);
    return picture;
  }

  FontFace kind_;
  FT_Face face_ = nullptr;
  hb_font_t* font_ = nullptr;
  hb_buffer_t* buffer_ = hb_buffer_create();
  float units_per_size_ = 1;
};

Fonts::Fonts() { FT_Init_FreeType(&library_); }

Fonts::~Fonts() {
  // The typefaces have to close their faces while the library still exists, since closing the
  // library destroys the faces it still holds.
  typefaces_ = {};
  FT_Done_FreeType(library_);
}

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view text) {
  std::vector<ShapedGlyph> glyphs(text.size());
  FontFace face = FontFace::kLatin;
  size_t first = 0;
  // Runs one step past the end, so that the last run is shaped as well. A run ends where the
  // chosen face changes.
  for (size_t i = 0; i <= text.size(); ++i) {
    const FontFace next = i < text.size() ? Choose(text, i, face) : face;
    if (i > first && (next != face || i == text.size())) {
      Get(face).Shape(text.substr(first, i - first), std::span(glyphs).subspan(first, i - first));
      first = i;
    }
    face = next;
  }
  return glyphs;
}

GlyphPicture Fonts::Rasterize(const GlyphKey& key) {
  Typeface& typeface = Get(key.face);
  return key.face == FontFace::kEmoji ? typeface.RasterizePicture(key) : typeface.RasterizeOutline(key);
}

Picture Fonts::EmojiPicture(std::u32string_view text) {
  Typeface& emoji = Get(FontFace::kEmoji);
  if (text.empty() || !emoji.Has(text[0])) return {};
  std::vector<ShapedGlyph> glyphs(text.size());
  emoji.Shape(text, glyphs);
  // A sequence that the font joins into one emoji has its glyph in the first entry.
  return emoji.LoadPicture(glyphs[0].id).picture;
}

Fonts::Typeface& Fonts::Get(FontFace face) {
  auto& typeface = typefaces_[static_cast<int>(face)];
  // If the constructor throws, the slot stays empty and the next call tries again.
  if (!typeface) typeface = std::make_unique<Typeface>(library_, face);
  return *typeface;
}

FontFace Fonts::Choose(std::u32string_view text, size_t index, FontFace previous) {
  const char32_t code = text[index];
  if (code <= ' ') return FontFace::kLatin;
  if (ContinuesGlyph(code)) return previous;
  // Below kFirstSymbol, a character becomes an emoji ahead of the other faces only if the selector
  // follows it; from there on the emoji face always has first choice.
  const bool asks_for_emoji = index + 1 < text.size() && text[index + 1] == kEmojiSelector;
  if ((asks_for_emoji || code >= kFirstSymbol) && Get(FontFace::kEmoji).Has(code)) return FontFace::kEmoji;
  for (FontFace face : {FontFace::kLatin, FontFace::kChinese, FontFace::kEmoji}) {
    if (Get(face).Has(code)) return face;
  }
  return FontFace::kChinese;  // its sign for a missing letter is a plain box
}

}  // namespace engine
