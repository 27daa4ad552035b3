/*
 * Turns a sprite or a texture into triangles for the canvas. An image takes its box in whole
 * pixels, asks the sprite for an atlas region that suits the pixels shown, and lays it down as one
 * quad, nine slices or a pie. Quads are cut to the filled part together with their uv, so a
 * partial fill crops the picture and does not squash it. A raw image goes round the atlas and
 * hands over its texture directly.
 */
#include "engine/canvas/graphics/image.h"

#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);

namespace {

constexpr Box2 kWholeUv{Vec2(0), Vec2(1)};

Vec2 UvAt(Vec2 point, const Box2& box, const Box2& uv) { return uv.min + (point - box.min) / box.Size() * uv.Size(); }

void AddVisiblePart(MeshData& mesh, const Box2& box, const Box2& uv, const Box2& visible, Color color) {
  const Box2 part = Intersection(box, visible);
  if (part.Size().x > 0 && part.Size().y > 0) {
    AddQuad(mesh, part, {UvAt(part.min, box, uv), UvAt(part.max, box, uv)}, color);
  }
}

// The smaller ratio decides: a 40 by 40 shape in a 100 by 50 box becomes 50 by 50 and starts 25
// from the left. Size and margin are both rounded to whole pixels to keep the edges sharp.
Box2 FittedInside(const Box2& box, Vec2 shape, float pixel_scale) {
  const Vec2 ratio = box.Size() / shape;
  const Vec2 size = glm::round(shape * std::min(ratio.x, ratio.y) * pixel_scale) / pixel_scale;
  const Vec2 min = box.min + glm::round((box.Size() - size) / 2.f * pixel_scale) / pixel_scale;
  return {min, min + size};
}

}  // namespace

void Image::SetSprite(Shared<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  MarkMeshStale();
  // The sprite's size is also the content length, so the layout must be worked out again, which
  // `Change` would not bring about.
  MarkLayoutStale(Rect());
}

void Image::LoadSprite(std::string_view path) { SetSprite(path.empty() ? nullptr : Assets::Load<Sprite>(path)); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  Rect().SetAnchors(Rect().AnchorMin(), Rect().AnchorMin());
  Rect().SetSize(sprite_->Size());
}

Shared<Texture> Image::FillMesh(MeshData& mesh) {
  Box2 box = PixelBox();
  // Written as a negated test so that NaN draws nothing either. An aspect without a sprite ends
  // here too, since the fitting below reads the sprite.
  if (!(box.Size().x > 0 && box.Size().y > 0 && fill_amount_ > 0) || (keep_aspect_ && !sprite_)) return {};
  const bool is_pie = fill_ == FillMethod::kRadial && fill_amount_ < 1;
  if (sprite_ && sprite_->Border() != Insets{} && !is_pie) return AddSlices(mesh, box);

  if (keep_aspect_) box = FittedInside(box, sprite_->Size(), PixelScale());
  const AtlasRegion region =
      sprite_ ? sprite_->Region(box.Size() * PixelScale(), LooksGray()) : AtlasRegion{{}, kWholeUv};
  if (is_pie) {
    AddPie(mesh, box, region.uv);
  } else {
    AddVisiblePart(mesh, box, region.uv, FilledPart(box), GetColor());
  }
  return region.texture;
}

Shared<Texture> Image::AddSlices(MeshData& mesh, const Box2& box) {
  // The raster follows the sprite's own size, not the box's, so corners keep their size when the
  // box grows.
  const Vec2 pixels = glm::max(glm::round(sprite_->Size() * border_scale_ * PixelScale()), Vec2(1));
  const AtlasRegion region = sprite_->Region(pixels, LooksGray());
  const Vec2 low = glm::round(sprite_->Border().low / sprite_->Size() * pixels);
  const Vec2 high = glm::round(sprite_->Border().high / sprite_->Size() * pixels);
  // Borders that do not fit are squeezed.
  const Vec2 units = glm::min(box.Size() / glm::max(low + high, Vec2(1)), Vec2(1 / PixelScale()));
  // The region may have another raster size than was asked for, so borders are turned into shares
  // of its uv.
  const Vec2 uv_step = region.uv.Size() / pixels;

  const Vec2 at[] = {box.min, box.min + low * units, box.max - high * units, box.max};
  const Vec2 uv[] = {region.uv.min, region.uv.min + low * uv_step, region.uv.max - high * uv_step, region.uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Each slice is cut by the fill of the whole box, so the fill runs on across the slices;
      // empty slices add nothing.
      AddVisiblePart(mesh, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                     {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, FilledPart(box), GetColor());
    }
  }
  return region.texture;
}

Box2 Image::FilledPart(const Box2& box) const {
  const int axis = fill_ == FillMethod::kVertical ? kAxisY : kAxisX;
  // At 0.25 of a width of 200, 150 is hidden: the first 50 shows, or the last 50 if reversed.
  const float hidden = box.Size()[axis] * (1 - Clamp01(fill_amount_));
  Box2 part = box;
  if (fill_reversed_) {
    part.min[axis] += hidden;
  } else {
    part.max[axis] -= hidden;
  }
  return part;
}

// A fan from the centre, with a rim vertex at every eighth of a turn, so that it has the corners of the box.
void Image::AddPie(MeshData& mesh, const Box2& box, const Box2& uv) const {
  constexpr float kEighths = 8;
  const auto add = [&](Vec2 point) {
    mesh.positions.emplace_back(point, 0);
    mesh.uv.push_back(UvAt(point, box, uv));
  };
  add(box.Center());
  // An amount of 0.3 gives 3 steps, with rim points at 0, 0.125, 0.25 and 0.3 of a turn.
  const uint32_t steps = CeilToInt(fill_amount_ * kEighths);
  for (uint32_t step = 0; step <= steps; ++step) {
    const float turn = std::min(static_cast<float>(step) / kEighths, fill_amount_);
    const float angle = glm::two_pi<float>() * (fill_reversed_ ? -turn : turn);
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger part moves the point from the circle out to the square: an eighth of
    // a turn gives (1, 1), a corner.
    add(box.Center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * box.Size() / 2.f);
    if (step > 0) mesh.indices.insert(mesh.indices.end(), {0, step, step + 1});
  }
}

Shared<Texture> RawImage::FillMesh(MeshData& mesh) {
  AddQuad(mesh, PixelBox(), uv_, GetColor());
  return picture_;
}

}  // namespace engine
