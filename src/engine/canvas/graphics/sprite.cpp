/*
 * Makes sprites from SVG text, encoded pictures and emoji, and rasterises them for the size at
 * which they are shown. A request for a region first settles on a raster size, which together with
 * the sprite's id and greyness forms the key in the shared atlas. The atlas gets a function that
 * draws the picture for that key. Use outside canvases goes through a texture of its own, made
 * once and kept.
 */
#include "engine/canvas/graphics/sprite.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/base/records/xml.h"
#include "engine/base/text.h"
#include "engine/canvas/drawing/picture_filters.h"

namespace engine {
namespace {

constexpr float kLargestRaster = 1536;
// A sprite that is shown at more sizes than this, as while it grows, is rasterised in steps of half an octave.
constexpr size_t kExactSizes = 12;
constexpr float kEmojiUnits = 48;

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0: the whole path is the name.
std::string LastPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

Shared<Sprite> LoadSvg(const AssetFile& file) { return MakeShared<Sprite>(LastPart(file.path), file.name, file.bytes); }

Shared<Sprite> LoadPng(const AssetFile& file) {
  std::optional<Picture> picture = DecodePicture(file.bytes);
  if (!picture) throw ContentError(file.name + ": this is not a picture");
  // Read before the picture is moved, since the order in which arguments are evaluated is not
  // fixed. One pixel counts as one canvas unit.
  const Vec2 size = picture->size;
  return MakeShared<Sprite>(LastPart(file.path), std::move(*picture), size);
}

Shared<Sprite> LoadEmoji(const AssetFile& file) {
  const std::u32string codes = DecodeUtf8(file.path);
  // The bytes of an emoji beyond ASCII never fall in this range, whether `char` is signed or not,
  // so ordinary file names are turned away and emoji pass.
  if (std::ranges::any_of(file.path, [](char c) { return c == '/' || (c >= 'A' && c <= 'z'); })) return nullptr;
  const Picture emoji = Global<Fonts>().EmojiPicture(codes);
  if (emoji.bytes.empty()) return nullptr;
  // What the emoji shows stands in the middle of the square, so that an icon sits in the middle of its place even
  // where the font draws it low in its cell, as it does a bed, a tent or a mountain.
  Int2 low = emoji.size, high(-1);
  // Finds the smallest box round all pixels that are not fully clear. If there are none, `high`
  // stays at -1, below `low`.
  for (int y = 0; y < emoji.size.y; ++y) {
    for (int x = 0; x < emoji.size.x; ++x) {
      if (emoji.At({x, y}).a <= 0) continue;
      low = glm::min(low, Int2(x, y));
      high = glm::max(high, Int2(x, y));
    }
  }
  if (high.x < low.x) {  // nothing shows: the whole cell, as it is
    low = Int2(0);
    high = emoji.size - Int2(1);
  }
  const Int2 shown = high - low + Int2(1);
  Picture part = Picture::Filled(shown, colors::kClear);
  const size_t row_bytes = static_cast<size_t>(shown.x) * Picture::kPixelBytes;
  for (int y = 0; y < shown.y; ++y) {
    const size_t from = (static_cast<size_t>(low.y + y) * emoji.size.x + low.x) * Picture::kPixelBytes;
    std::copy_n(emoji.bytes.begin() + static_cast<std::ptrdiff_t>(from), row_bytes,
                part.bytes.begin() + static_cast<std::ptrdiff_t>(y * row_bytes));
  }
  // A 60 by 70 cell that shows 40 by 30 pixels gives a square of 70, with the part pasted at (15,
  // 20).
  const Int2 size(std::max(emoji.size.x, emoji.size.y));
  Picture square = Picture::Filled(size, colors::kClear);
  square.Paste(part, (size - shown) / 2);
  return MakeShared<Sprite>(file.path, std::move(square), Vec2(kEmojiUnits));
}

}  // namespace

REGISTER_ASSET_LOADER(Sprite, ".svg", LoadSvg);
REGISTER_ASSET_LOADER(Sprite, ".png", LoadPng);
REGISTER_ASSET_LOADER(Sprite, "", LoadEmoji);

Sprite::Sprite(std::string name, Picture picture, Vec2 size)
    : name_(std::move(name)), size_(size), picture_(std::move(picture)) {}

Sprite::Sprite(std::string name, const std::string& file_name, std::string svg)
    : name_(std::move(name)), svg_(std::move(svg)) {
  // Reads the member, as the parameter has been moved from.
  const XmlFile file(file_name, svg_);
  const pugi::xml_node root = file.Root();
  size_ = Finite({root.attribute("width").as_float(), root.attribute("height").as_float()});
  // A missing attribute reads as 0 and so fails here too, which also keeps later divisions by the
  // size sound.
  if (size_.x < 1 || size_.y < 1) file.Fail(root, "a sprite needs a width and a height");
  if (!ParseValue(root.attribute("data-border").as_string("0"), border_))
    file.Fail(root, "the border is not understood");
}

AtlasRegion Sprite::Region(Vec2 pixels, bool gray) {
  Atlas& atlas = Global<Atlas>();
  if (id_ == 0) id_ = atlas.NewSpriteId();
  const Int2 size = RasterSize(pixels);
  // Keyed by the settled size, not the one asked for, so that requests which settle on the same
  // size share a region.
  return atlas.Region({id_, size.x, size.y, gray}, [&] {
    Picture picture = Rasterize(size);
    if (gray) Desaturate(picture);
    return picture;
  });
}

const Shared<Texture>& Sprite::AsTexture() {
  constexpr float kPixelsPerUnit = 2;
  if (!texture_) {
    // An SVG of 100 by 50 units becomes 200 by 100 pixels; a picture keeps its own size.
    const Int2 size = svg_.empty() ? picture_.size : Int2(glm::min(size_ * kPixelsPerUnit, Vec2(kLargestRaster)));
    texture_ = MakeShared<Texture>(Rasterize(size), Sampling{.mipmaps = true});
  }
  return texture_;
}

Int2 Sprite::RasterSize(Vec2 pixels) {
  const Vec2 largest = svg_.empty() ? Vec2(picture_.size) : Vec2(kLargestRaster);
  // At least one pixel each way, and never more than a picture has, so that pictures are not
  // enlarged here.
  const Vec2 exact = glm::max(glm::min(glm::round(Finite(pixels)), largest), Vec2(1));
  if (std::ranges::find(exact_sizes_, Int2(exact)) != exact_sizes_.end()) return exact;
  if (exact_sizes_.size() < kExactSizes) return exact_sizes_.emplace_back(exact);
  // Rounds each side up to a power of the square root of two: 100 becomes 128, and 140 becomes
  // 182. Sizes remembered earlier stay exact.
  return glm::min(glm::ceil(glm::exp2(glm::ceil(glm::log2(exact) * 2.f) / 2.f)), largest);
}

Picture Sprite::Rasterize(Int2 size) const {
  if (svg_.empty()) return Resized(picture_, size);
  // Small pictures are drawn at twice the size and reduced, which gives thin lines smoother edges.
  constexpr float kSmall = 256;
  const Vec2 ratio = Vec2(size) / size_;
  // Drawn in the sprite's own proportions, large enough to cover the target; the last resize does
  // any stretching. For a 100 by 50 sprite and a target of 64 by 64 this is 128 by 64, drawn at
  // 256 by 128.
  const Vec2 whole = size_ * std::max(ratio.x, ratio.y);
  const float longest = std::max(whole.x, whole.y);
  const Vec2 drawn = whole * (longest < kSmall ? 2 : std::min(kLargestRaster / longest, 1.f));
  return Resized(RasterizeSvg(svg_, glm::max(glm::round(drawn), Vec2(1))).value_or(Picture{}), size);
}

}  // namespace engine
