#include "engine/render/camera/shadow_map.h"

#include "engine/base/fingerprint.h"
#include "engine/base/global.h"
#include "engine/render/camera/camera.h"
#include "engine/render/camera/frustum.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/properties.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kNormalOffsetTexels = 1.5f;
constexpr float kDepthBiasTexels = 0.75f;
// How far from a place a shadow may be and still darken it: the offset along the normal, the texels that the
// filter blends and the one that rasterising may round into.
constexpr float kReachTexels = kNormalOffsetTexels + kDepthBiasTexels + 2;
// The share of the shadow distance over which shadows fade out.
constexpr float kFadeShare = 0.15f;
// The map's extent grows in steps of this factor, so that shadows keep still while the camera moves.
constexpr float kExtentStep = 1.125f;

// A caster is drawn with those that keep still once it has looked the same for this many frames.
constexpr int kStillFrames = 90;

// What one frame's map is made of. `still` holds the depth of the casters that keep still, as long as `drawn` is
// their fingerprint; `whole` has those that move drawn over a copy of it.
struct ShadowCache {
  struct Key {
    const Node* node;
    const Mesh* mesh;
    int sub_mesh;

    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return Fingerprint().Add(key.node).Add(key.mesh).Add(key.sub_mesh).Value();
    }
  };
  struct Caster {
    uint64_t look = 0;
    int changed = 0;  // the frame in which it last looked different
    int seen = 0;
  };

  Shared<RenderTexture> still, whole;
  std::optional<uint64_t> drawn, last;
  // `whole` is a copy of the still ones of this fingerprint but for the texels in which those that moved were drawn,
  // so that the next frame needs to copy only those.
  std::optional<uint64_t> whole_copies;
  std::optional<Box2> moved_texels;
  bool had_changed = true;  // the still ones in the frame before
  std::unordered_map<Key, Caster, KeyHash> casters;
  int frame = 0;
  // Where the last map lay, across the sun's rays and along them.
  struct Corner {
    int texels;
    Vec2 extent;
    Vec2 low;
  };
  std::optional<Corner> corner;
  std::optional<float> near_plane, far_plane;  // negated, and as they are
};

// True if it had to be made anew.
bool Prepare(Shared<RenderTexture>& texture, int size) {
  if (texture && texture->Size().x == size) return false;
  texture = MakeShared<RenderTexture>(Int2(size), TargetFormat::kDepth);
  texture->sampling = {.smooth = true, .compare_depth = true};
  return true;
}

// The corners of what the camera sees up to `distance`, between two heights.
std::vector<Vec3> SeenCorners(const Camera& camera, float distance, float lowest, float highest) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[i] = camera.ViewportToWorld({i & 1, i >> 1 & 1, i & 4 ? distance : camera.near_clip});
  std::vector<Vec3> seen;
  for (int i = 0; i < 8; ++i) {
    const Vec3 from = corners[i];
    if (from.y >= lowest && from.y <= highest) seen.push_back(from);
    for (const int axis : {1, 2, 4}) {
      const Vec3 to = corners[i | axis];
      for (const float height : {lowest, highest}) {
        if ((from.y < height) != (to.y < height)) seen.push_back(Lerp(from, to, InverseLerp(from.y, to.y, height)));
      }
    }
  }
  return seen;
}

// The planes inside which the camera can see a shadow, nearer than `distance`.
std::array<Vec4, 13> SeenPlanes(const Camera& camera, float distance, const Box3& receivers) {
  std::array<Vec4, 13> planes;
  const Frustum view(camera.ProjectionMatrix() * camera.ViewMatrix());
  std::ranges::copy(view.Planes(), planes.begin());
  const Vec3 forward = camera.GetNode().Forward();
  planes[6] = Vec4(-forward, glm::dot(forward, camera.GetNode().Position()) + distance);
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 normal(0);
    normal[axis] = 1;
    planes[7 + 2 * axis] = Vec4(normal, -receivers.min[axis]);
    planes[8 + 2 * axis] = Vec4(-normal, receivers.max[axis]);
  }
  return planes;
}

// How far beyond what it must enclose the map's near or far plane may lie, so that something that bobs up and down,
// as a boat does, moves neither plane, nor so the depth of everything in the map.
constexpr float kDepthSlack = 2;

// An upper bound of `least`, no more than the slack above it, that stays where it is while it can.
float LooseBound(std::optional<float>& kept, float least) {
  if (!kept || *kept < least || *kept > least + kDepthSlack) kept = least + kDepthSlack / 2;
  return *kept;
}

// The corner of the last map while it is of the same size and still covers `seen`, so that a receiver that moves
// at its edge does not move the map; else `centred`.
Vec2 KeptCorner(ShadowCache& cache, int texels, Vec2 extent, const Box2& seen, Vec2 centred) {
  const auto& kept = cache.corner;
  const bool covers = kept && kept->texels == texels && kept->extent == extent &&
                      glm::all(glm::lessThanEqual(kept->low, seen.min)) &&
                      glm::all(glm::greaterThanEqual(kept->low + extent, seen.max));
  if (!covers) cache.corner = {texels, extent, centred};
  return cache.corner->low;
}

// The texels of a map that a box can cover, with one more all round for rounding.
Box2 TexelsOf(const Box3& box, const Viewpoint& viewpoint, float texels) {
  const Box3 projected = box.Transformed(viewpoint.projection * viewpoint.view);
  return {glm::floor((Vec2(projected.min) + 1.f) / 2.f * texels) - 1.f,
          glm::ceil((Vec2(projected.max) + 1.f) / 2.f * texels) + 1.f};
}

Box2 Including(const std::optional<Box2>& whole, const Box2& part) {
  return whole ? Box2{glm::min(whole->min, part.min), glm::max(whole->max, part.max)} : part;
}

float SteppedExtent(float least) { return std::pow(kExtentStep, std::ceil(std::log(least) / std::log(kExtentStep))); }

}  // namespace

std::optional<ShadowMap> ShadowMap::Fit(const Camera& camera, const Light& sun, const Box3& receivers,
                                        const Box3& casters) {
  const GraphicsQuality quality = Global<Graphics>().DrawnQuality();
  const float distance = std::min(quality.shadow_distance, camera.far_clip);
  const std::vector<Vec3> corners = SeenCorners(camera, distance, receivers.min.y, receivers.max.y);
  if (corners.empty()) return std::nullopt;

  const Mat4 view = glm::mat4_cast(glm::conjugate(sun.GetNode().Rotation()));
  const auto from_sun = [&](Vec3 point) { return Vec3(view * Vec4(point, 1)); };
  Box3 seen{from_sun(corners[0]), from_sun(corners[0])};
  for (const Vec3& corner : corners) seen = seen.Including(from_sun(corner));
  const Box3 lit = receivers.Transformed(view);
  if (!seen.Overlaps({lit.min - 1.f, lit.max + 1.f})) return std::nullopt;
  seen = {glm::max(seen.min, lit.min - 1.f), glm::min(seen.max, lit.max + 1.f)};

  const Vec2 extent(SteppedExtent(seen.Size().x + 1), SteppedExtent(seen.Size().y + 1));
  const Vec2 texel = extent / static_cast<float>(quality.shadow_map_size);
  ShadowCache& cache = Global<ShadowCache>();
  const Vec2 low = KeptCorner(cache, quality.shadow_map_size, extent, {Vec2(seen.min) - 0.5f, Vec2(seen.max) + 0.5f},
                              glm::round((Vec2(seen.Center()) - extent / 2.f) / texel) * texel);
  const float nearest = -LooseBound(cache.near_plane, 1 - std::min(casters.Transformed(view).min.z, seen.min.z));
  const float farthest = LooseBound(cache.far_plane, seen.max.z + 1);

  ShadowMap map;
  map.viewpoint_ = {view, glm::ortho(low.x, low.x + extent.x, low.y, low.y + extent.y, nearest, farthest)};
  map.texel_size_ = std::max(texel.x, texel.y);
  map.strength_ = sun.shadow_strength;
  map.seen_planes_ = SeenPlanes(camera, distance, receivers);
  map.light_direction_ = sun.GetNode().Forward();
  map.lowest_receiver_ = receivers.min.y;
  return map;
}

// The caster's shadow is the box carried away from the sun down to the lowest receiver, and it is out of sight when
// all of that lies beyond one of the planes. With the sun at or below the horizon it is carried on for ever.
bool ShadowMap::CanShadow(const Box3& caster) const {
  const float reach = kReachTexels * texel_size_;
  const float drop = -light_direction_.y;
  const float length = drop > 0 ? std::max(caster.max.y + reach - lowest_receiver_, 0.f) / drop : 0;
  for (const Vec4& plane : seen_planes_) {
    const Vec3 normal(plane);
    const float inwards = glm::dot(normal, light_direction_);
    if (drop <= 0 && inwards > 0) continue;
    const Vec3 grown = glm::abs(normal) * reach;
    const float farthest = glm::dot(normal, glm::mix(caster.min, caster.max, glm::greaterThan(normal, Vec3(0)))) +
                           grown.x + grown.y + grown.z + std::max(inwards * length, 0.f);
    if (farthest + plane.w < 0) return false;
  }
  return true;
}

void ShadowMap::Draw(const Camera& camera, std::span<const DrawList::Item> casters) const {
  const GraphicsQuality quality = Global<Graphics>().DrawnQuality();
  ShadowCache& cache = Global<ShadowCache>();
  if (Prepare(cache.still, quality.shadow_map_size)) cache.drawn.reset();
  if (Prepare(cache.whole, quality.shadow_map_size)) cache.whole_copies.reset();
  ++cache.frame;

  const Mat4 clip_to_texture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  const Mat4 towards_sun = glm::translate(Mat4(1), Vec3(0, 0, -kDepthBiasTexels * texel_size_));
  const float fade_slope = -1 / (kFadeShare * quality.shadow_distance);
  Properties& globals = ShaderGlobals();
  globals.SetMatrix("uToShadow", clip_to_texture * viewpoint_.projection * towards_sun * viewpoint_.view);
  globals.SetVector("uShadow", {strength_, kNormalOffsetTexels * texel_size_, fade_slope, 1 / kFadeShare});

  // Sorts the casters into those that keep still and those that move, and fingerprints the first.
  Painter painter(cache.whole.get(), viewpoint_);
  DrawList still(camera), moving(camera);
  // Of the still ones in any order, for the order in which renderers come can change while none of them does.
  uint64_t still_looks = 0;
  const auto keep_still = [&](const DrawList::Item& item, uint64_t look) {
    still.Add(item);
    still_looks += Fingerprint().Add(item.node).Add(item.mesh).Add(item.sub_mesh).Add(look).Value();
  };
  std::vector<std::pair<const DrawList::Item*, ShadowCache::Caster*>> newcomers;
  for (const DrawList::Item& item : casters) {
    const std::optional<uint64_t> look =
        painter.Look(*item.mesh, item.sub_mesh, *item.material, {&item.instance, 1}, item.options);
    const auto [place, is_new] = cache.casters.try_emplace({item.node, item.mesh, item.sub_mesh});
    ShadowCache::Caster& caster = place->second;
    if (!look || (!is_new && caster.look != *look)) caster.changed = cache.frame;
    caster.look = look.value_or(0);
    caster.seen = cache.frame;
    if (is_new && look) {
      newcomers.emplace_back(&item, &caster);
    } else if (cache.frame - caster.changed < kStillFrames) {
      moving.Add(item);
    } else {
      keep_still(item, caster.look);
    }
  }
  std::erase_if(cache.casters, [&](const auto& each) { return each.second.seen != cache.frame; });
  const auto signature_of_still = [&] {
    return Fingerprint()
        .Add(viewpoint_)
        .Add(quality.shadow_map_size)
        .Add(still_looks)
        .Add(still.Items().size())
        .Value();
  };
  // One that comes into the map, as a figure does that walks into view, keeps still from the first when the still ones
  // are drawn anew anyway. Otherwise it waits as one that has moved, for if it moves on, as a figure does, it would
  // cost the still ones two new maps.
  const bool is_drawn_anew = cache.drawn != signature_of_still();
  for (const auto& [item, caster] : newcomers) {
    if (is_drawn_anew) {
      caster->changed = cache.frame - kStillFrames;
      keep_still(*item, caster->look);
    } else {
      caster->changed = cache.frame;
      moving.Add(*item);
    }
  }

  // While the still ones keep changing, as when the sun moves, keeping them would only cost a copy. A change after a
  // steady spell is kept at once, for it is most often one that moved and left them.
  const uint64_t signature = signature_of_still();
  const bool is_kept = cache.drawn == signature;
  const bool has_changed = std::exchange(cache.last, signature) != signature;
  const bool keeps_changing = has_changed && cache.had_changed;
  cache.had_changed = has_changed;
  if (!is_kept && keeps_changing) {
    cache.drawn.reset();
    cache.whole_copies.reset();
    painter.ClearDepthAndStencil();
    still.Draw(painter, nullptr);
    moving.Draw(painter, nullptr);
    return globals.SetTexture("uShadowMap", cache.whole);
  }
  if (!is_kept) {
    Painter into_still(cache.still.get(), viewpoint_);
    into_still.ClearDepthAndStencil();
    still.Draw(into_still, nullptr);
    cache.drawn = signature;
  }
  if (moving.Items().empty()) return globals.SetTexture("uShadowMap", cache.still);

  // Those that move are drawn over a copy of the still ones that is made anew only where they were drawn in the
  // frame before, inside the texels of their bounds.
  std::optional<Box2> moved;
  for (const DrawList::Item& item : moving.Items()) {
    moved = Including(moved, TexelsOf(item.bounds, viewpoint_, static_cast<float>(quality.shadow_map_size)));
  }
  painter.LookFrom(viewpoint_);
  if (!cache.whole_copies || cache.whole_copies != cache.drawn) {
    painter.CopyFrom(*cache.still);
  } else if (cache.moved_texels) {
    painter.CopyFrom(*cache.still, cache.moved_texels);
  }
  cache.whole_copies = cache.drawn;
  cache.moved_texels = moved;
  moving.Draw(painter, nullptr);
  globals.SetTexture("uShadowMap", cache.whole);
}

}  // namespace engine
