#include "engine/canvas/drawing/atlas.h"

#include <algorithm>

#include "engine/base/global.h"

namespace engine {
namespace {

constexpr int kPageWidth = 2048;
// The first page is this tall, and each that follows a full one twice as tall, up to square: the windows of a screen
// most often fill a small part of a whole page, which the driver keeps a copy of besides.
constexpr int kFirstPageHeight = 1024;
// A picture that is larger either way gets a texture of its own.
constexpr int kLargestOnPage = 768;
constexpr int kShelfStep = 8;

// With its edge pixels repeated all round, so that filtering does not reach the neighbours.
Picture WithRim(const Picture& picture) {
  Picture padded = Picture::Filled(picture.size + 2, colors::kClear);
  for (Int2 corner : {Int2(0, 1), Int2(2, 1), Int2(1, 0), Int2(1, 2), Int2(1, 1)}) padded.Paste(picture, corner);
  return padded;
}

// With a clear pixel all round, so that a turned or scaled glyph has soft edges.
Picture WithMargin(const Picture& picture) {
  Picture padded = Picture::Filled(picture.size + 2, colors::kWhite.WithAlpha(0));
  padded.Paste(picture, {1, 1});
  return padded;
}

}  // namespace

const Shared<Texture>& Atlas::Page() {
  if (!page_) StartPage();
  return page_;
}

AtlasRegion Atlas::Add(const Picture& picture) {
  if (picture.bytes.empty()) return {Page()};
  if (std::max(picture.size.x, picture.size.y) > kLargestOnPage) {
    return {MakeShared<Texture>(picture), {Vec2(0), Vec2(1)}, picture.size};
  }
  const Picture padded = WithRim(picture);
  const Int2 corner = Reserve(padded.size);
  page_->SetPixels(padded, corner);
  const Vec2 page_size(page_->Size());
  return {page_, {Vec2(corner + 1) / page_size, Vec2(corner + 1 + picture.size) / page_size}, picture.size};
}

const AtlasRegion& Atlas::Region(const RasterKey& key, const std::function<Picture()>& draw) {
  if (const auto found = rasters_.find(key); found != rasters_.end()) return found->second;
  const AtlasRegion region = Add(draw());
  return rasters_[key] = region;
}

const AtlasGlyph& Atlas::Glyph(const GlyphKey& key) {
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const GlyphPicture glyph = Global<Fonts>().Rasterize(key);
  const AtlasRegion region = Add(glyph.picture.bytes.empty() ? glyph.picture : WithMargin(glyph.picture));
  return glyphs_[key] = {region, glyph.origin - 1};
}

const AtlasRegion& Atlas::White() {
  if (white_.texture != Page()) {
    white_ = Add(Picture::Filled({2, 2}, colors::kWhite));
    white_.uv = {white_.uv.Center(), white_.uv.Center()};
  }
  return white_;
}

Int2 Atlas::Reserve(Int2 size) {
  if (!page_) StartPage();
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height != height || shelf.used_width + size.x > kPageWidth) continue;
    return {std::exchange(shelf.used_width, shelf.used_width + size.x), shelf.y};
  }
  const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (y + height > page_->Size().y) {
    StartPage();
    return Reserve(size);
  }
  shelves_.push_back({y, height, size.x});
  return {0, y};
}

void Atlas::StartPage() {
  const Int2 size(kPageWidth, page_ ? std::min(page_->Size().y * 2, kPageWidth) : kFirstPageHeight);
  page_ = MakeShared<Texture>(Picture{size, std::vector<uint8_t>(size_t(size.x) * size.y * Picture::kPixelBytes)});
  shelves_.clear();
  glyphs_.clear();
  rasters_.clear();
}

}  // namespace engine
