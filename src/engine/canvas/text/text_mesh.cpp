/*
 * Turns laid-out letters into quads that show glyphs from the shared atlas. FillMesh walks the
 * shown lines with a pen and hands each letter to AddLetter, which adds one quad to the mesh and
 * one key to built_glyphs_. GrownLetters relies on that pairing: key i belongs to the four
 * vertices from i * 4, so it can fetch an outlined glyph and fit it to the quad.
 */
#include "engine/base/global.h"
#include "engine/canvas/drawing/atlas.h"
#include "engine/canvas/text/text.h"

namespace engine {
namespace {

constexpr int kLargestPixelSize = 400;
constexpr float kThickestOutline = 32;
// Larger glyphs start on whole pixels only, which saves room in the atlas.
constexpr int kLargestPhasedSize = 28;

}  // namespace

Shared<Texture> Text::FillMesh(MeshData& mesh) {
  built_glyphs_.clear();
  const Shared<Texture> page = Global<Atlas>().Page();
  const std::span<const TextLine> shown = ShownLines();
  const bool is_cut = shown.size() < Lines().lines.size();
  for (const TextLine& each : shown) {
    const bool ends_cut = is_cut && &each == &shown.back();
    std::optional<Letter> ellipsis;
    const TextLine line = ends_cut ? CutWithEllipsis(each, ellipsis) : each;
    Vec2 pen = Finite(PenAt(line));
    for (const Letter& letter : Letters().subspan(line.first, line.end - line.first)) {
      AddLetter(mesh, letter, pen, page);
      pen.x += letter.Advance(shown_font_size_);
    }
    if (ellipsis) AddLetter(mesh, *ellipsis, pen, page);
  }
  return page;
}

// Glyphs are placed on the pixel grid that starts at the rectangle's corner, which the canvas puts on a pixel.
void Text::AddLetter(MeshData& mesh, const Letter& letter, Vec2 pen, const Shared<Texture>& page) {
  const float size = letter.Size(shown_font_size_);
  const bool is_emoji = letter.glyph.face == FontFace::kEmoji;
  GlyphKey& key = built_glyphs_.emplace_back();
  key.pixel_size = std::min(RoundToInt(size * PixelScale()), kLargestPixelSize);
  // A letter without a glyph still gets a key and an empty quad, so that the two stay in step. So
  // do the letters left once the atlas has moved to another page, since the mesh draws from one
  // texture. A pixel_size of 0 makes GrownLetters pass over them.
  if (letter.glyph.id == ShapedGlyph::kNothing || key.pixel_size == 0 || Global<Atlas>().Page() != page) {
    key.pixel_size = 0;
    return AddQuad(mesh, {pen, pen}, {}, GetColor());
  }

  const Vec2 corner = Rect().LocalBox().min;
  const Vec2 exact = (pen + letter.glyph.offset * size - corner) * PixelScale();
  const bool is_phased = !is_emoji && key.pixel_size <= kLargestPhasedSize;
  // At 12.6 pixels a phased glyph starts on pixel 12 and the other 0.6 picks its phase, while a
  // larger one or an emoji starts on 13.
  const Vec2 whole(is_phased ? std::floor(exact.x) : std::round(exact.x), std::round(exact.y));
  key.face = letter.glyph.face;
  key.id = letter.glyph.id;
  key.phase = is_phased ? ToInt((exact.x - whole.x) * GlyphKey::kPhases) : 0;
  key.bold = bold_ || letter.style.bold;
  key.italic = italic_ || letter.style.italic;
  key.gray = is_emoji && LooksGray();

  const AtlasGlyph& glyph = Global<Atlas>().Glyph(key);
  const Vec2 min = corner + (whole + Vec2(glyph.origin)) / PixelScale();
  const Vec2 extent = glyph.region.texture == page ? Vec2(glyph.region.size) / PixelScale() : Vec2(0);
  // The text's alpha is applied once: at 0.5, a plain letter gets 1 * 0.5, and one with a markup
  // colour of alpha 0.5 gets 0.25.
  const Color own = letter.style.color.value_or(GetColor().WithAlpha(1));
  const Color color = (is_emoji ? colors::kWhite : own).WithAlpha(own.a * GetColor().a);
  AddQuad(mesh, {min, min + extent}, glyph.region.uv, color);
}

// Each grown glyph is fitted to its letter's quad, wherever a modifier has moved that.
MeshData Text::GrownLetters(const MeshData& mesh, float thickness) const {
  Atlas& atlas = Global<Atlas>();
  MeshData grown;
  for (size_t i = 0; i < std::min(built_glyphs_.size(), mesh.positions.size() / 4); ++i) {
    GlyphKey key = built_glyphs_[i];
    if (key.pixel_size == 0 || key.face == FontFace::kEmoji || atlas.Page() != MeshTexture()) continue;
    const AtlasGlyph inner = atlas.Glyph(key);
    // In quarters of a pixel: 1.5 units at a pixel scale of 2 are 3 pixels, kept as 12.
    key.outline = RoundToInt(std::min(thickness * PixelScale(), kThickestOutline) * 4);
    const AtlasGlyph& outer = atlas.Glyph(key);
    // The size of the inner glyph is a divisor below, so an empty one must not get there.
    if (inner.region.size.x == 0 || outer.region.texture != MeshTexture()) continue;

    const Vec2 min = outer.origin - inner.origin;
    AddQuad(grown, {min, min + Vec2(outer.region.size)}, outer.region.uv, mesh.colors[i * 4]);
    const Vec3* quad = &mesh.positions[i * 4];
    // An outer glyph from -2 to 12 around an inner one 10 wide runs from -0.2 to 1.2 along the
    // quad. Vertex 3 is the quad's origin, with 2 along x from it and 0 along y.
    for (Vec3& corner : std::span(grown.positions).last(4)) {
      const Vec2 along = Vec2(corner) / Vec2(inner.region.size);
      corner = quad[3] + (quad[2] - quad[3]) * along.x + (quad[0] - quad[3]) * along.y;
    }
  }
  return grown;
}

}  // namespace engine
