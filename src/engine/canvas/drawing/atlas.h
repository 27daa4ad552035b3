#pragma once

#include <functional>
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

// One way to rasterise a sprite.
struct RasterKey {
  uint64_t sprite_id;
  int width, height;
  bool gray;

  friend auto operator<=>(const RasterKey&, const RasterKey&) = default;
};

// Glyphs and sprites as they were rasterised for the screen, on shared pages so that a window takes few draw calls.
// It is `Global<Atlas>()`.
class Atlas {
 public:
  // The page that is being filled. When it is full a new one is begun, twice as tall while it is not yet square; the
  // old lasts as long as a mesh uses it.
  const Shared<Texture>& Page();

  // `draw` is called if the picture is not on the page yet.
  const AtlasRegion& Region(const RasterKey& key, const std::function<Picture()>& draw);
  const AtlasGlyph& Glyph(const GlyphKey& key);
  uint64_t NewSpriteId() { return ++last_sprite_id_; }
  // For plain colour.
  const AtlasRegion& White();

 private:
  struct Shelf {
    int y, height, used_width;
  };

  AtlasRegion Add(const Picture& picture);
  Int2 Reserve(Int2 size);
  void StartPage();

  Shared<Texture> page_;
  std::vector<Shelf> shelves_;
  std::map<GlyphKey, AtlasGlyph> glyphs_;
  std::map<RasterKey, AtlasRegion> rasters_;
  AtlasRegion white_;
  uint64_t last_sprite_id_ = 0;
};

}  // namespace engine
