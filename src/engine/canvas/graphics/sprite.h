#pragma once

#include <string>
#include <vector>

#include "engine/canvas/drawing/atlas.h"
#include "engine/canvas/placing.h"

namespace engine {

// A picture for the interface, rasterised at the size at which it is shown. An asset: an .svg or .png file, or an
// emoji in place of the path. The root of an SVG may give nine-slice borders as `data-border`.
class Sprite {
 public:
  Sprite(std::string name, Picture picture, Vec2 size);
  // Throws a ContentError.
  Sprite(std::string name, const std::string& file_name, std::string svg);

  // The last part of its path.
  const std::string& Name() const { return name_; }
  // In canvas units.
  Vec2 Size() const { return size_; }
  const Insets& Border() const { return border_; }

  // For showing it this many pixels large. The region itself may have another size.
  AtlasRegion Region(Vec2 pixels, bool gray);
  // The whole of a texture, for use outside canvases.
  const Shared<Texture>& AsTexture();

 private:
  Int2 RasterSize(Vec2 pixels);
  Picture Rasterize(Int2 size) const;

  std::string name_;
  Vec2 size_;
  Insets border_;
  std::string svg_;
  Picture picture_;
  uint64_t id_ = 0;
  std::vector<Int2> exact_sizes_;
  Shared<Texture> texture_;
};

}  // namespace engine
