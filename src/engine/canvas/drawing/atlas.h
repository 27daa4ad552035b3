#pragma once

#include <map>
#include <vector>

#include "engine/canvas/text/fonts.h"
#include "engine/render/texture.h"

namespace engine {

struct AtlasRegion {
  Shared<Texture> texture;
  Box2 uv;
  Int2 size;  // in pixels
};

struct AtlasGlyph {
  AtlasRegion region;
  Int2 origin;  // of its bottom left corner, from the pen
};

// Glyphs and sprites as they were rasterised for the screen, on shared pages so that a window takes few draw calls.
// It is `Global<Atlas>()`.
class Atlas {
 public:
  // Glyphs go on no other page than this, so that a text is one draw.
  const Shared<Texture>& Page();

  AtlasRegion Add(const Picture& picture);
  const AtlasGlyph& Glyph(const GlyphKey& key);
  // For plain colour.
  const AtlasRegion& White();

  // Goes up when a full page is left for a new one. Meshes that use the old page keep it until they are rebuilt.
  int Generation() const { return generation_; }

 private:
  struct Shelf {
    int y, height, used_width;
  };

  Int2 Reserve(Int2 size);
  void StartPage();

  Shared<Texture> page_;
  std::vector<Shelf> shelves_;
  std::map<GlyphKey, AtlasGlyph> glyphs_;
  AtlasRegion white_;
  int generation_ = 0;
};

}  // namespace engine
