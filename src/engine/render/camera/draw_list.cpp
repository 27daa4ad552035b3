#include "engine/render/camera/draw_list.h"

#include <map>
#include <unordered_set>

#include "engine/base/fingerprint.h"
#include "engine/base/global.h"
#include "engine/render/camera/camera.h"
#include "engine/render/camera/merged_meshes.h"
#include "engine/render/material.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using Item = DrawList::Item;

bool IsTransparent(const Item& item) { return item.queue >= render_queue::kFirstTransparent; }

// The order of what is drawn before anything else: windows, then solid before transparent, then sorting order and
// queue.
auto Stage(const Item& item) {
  return std::tuple(item.canvases_before, IsTransparent(item), item.sorting_order, item.queue);
}

// Solid things of one stage go so that those that can share a draw call come together.
bool GoesBefore(const Item* a, const Item* b) {
  if (Stage(*a) != Stage(*b)) return Stage(*a) < Stage(*b);
  if (IsTransparent(*a)) return a->distance > b->distance;
  const auto key = [](const Item& item) {
    return std::tie(item.material, item.mesh, item.sub_mesh, item.options.texture, item.options.receive_shadows,
                    item.options.mirrored, item.distance);
  };
  return key(*a) < key(*b);
}

bool CanShareDrawCall(const Item& a, const Item& b) {
  return a.mesh == b.mesh && a.material == b.material && a.sub_mesh == b.sub_mesh && a.options == b.options;
}

void DrawInBatches(Painter& painter, std::span<const Item* const> items) {
  std::vector<Instance> instances;
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = *items[i];
    instances.push_back(item.instance);
    if (i + 1 < items.size() && CanShareDrawCall(item, *items[i + 1])) continue;
    painter.Draw(*item.mesh, item.sub_mesh, *item.material, instances, item.options);
    instances.clear();
  }
}

// In the viewpoint's own space.
Box3 BoundsSeenFrom(const Viewpoint& viewpoint, std::span<const Item* const> items) {
  Box3 bounds = items[0]->bounds;
  for (const Item* item : items) bounds = bounds.Including(item->bounds);
  return bounds.Transformed(viewpoint.view);
}

// An orthographic viewpoint whose near and far planes enclose the box, however far that is from its window.
Viewpoint WithDepthOf(const Box3& seen, Viewpoint viewpoint) {
  viewpoint.projection[2][2] = 2 / (seen.Size().z + 1);
  viewpoint.projection[3][2] = -seen.Center().z * viewpoint.projection[2][2];
  return viewpoint;
}

// The pixels that the box covers under an orthographic projection, with one more all round.
Box2 PixelsOf(const Box3& seen, const Mat4& projection, Vec2 size) {
  const Box3 projected = seen.Transformed(projection);
  return {(Vec2(projected.min) + 1.f) / 2.f * size - 1.f, (Vec2(projected.max) + 1.f) / 2.f * size + 1.f};
}

// The layer of a window's models that was drawn last, and the pixels that it holds: those of its models' box, or all.
struct WindowLayer {
  Shared<RenderTexture> target;
  std::optional<Box2> pixels;
};

// Where a window's models are drawn from and onto: the viewpoint of the window, the one fitted to their depth, and
// the pixels of their box, none being all.
struct LayerPlace {
  Viewpoint usual, fitted;
  std::optional<Box2> pixels;
};

Shared<RenderTexture> DrawLayer(Int2 size, const LayerPlace& place, std::span<const Item* const> items) {
  Shared<RenderTexture> layer = BorrowTarget(size);
  Painter painter(layer.get(), place.fitted);
  painter.ClearColor(colors::kClear, place.pixels);
  painter.ClearDepthAndStencil(place.pixels);
  DrawInBatches(painter, items);
  return layer;
}

// The layers of windows' models drawn lately, by camera and window, with what each holds; those that were not drawn
// in the frame before are let go of.
struct WindowLayers {
  struct Layer : WindowLayer {
    // Of the models as they were drawn into it: where they stand, and how they look there.
    std::optional<uint64_t> place, look;
    double drawn_at = 0;
    // Of the frame before: how the models looked, and whether that was other than in the frame before it.
    std::optional<uint64_t> seen;
    bool was_changing = false;
    int drawn = 0;
  };
  std::map<std::pair<const Camera*, const Node*>, Layer> by_window;
  int frame = 0;
};

// A figure that goes on changing in place, as a portrait does that breathes or blinks, is drawn again at most this
// often; anything else that changes is drawn at once.
constexpr double kChangingFigureRedrawSeconds = 0.1;
// So that three frames of a thirtieth of a second are as long as that however they round: four would be longer than
// a blink, which a portrait then might never show.
constexpr double kRedrawSlackSeconds = 0.001;

uint64_t FingerprintOf(const Material& material);

// The bones of the skinned models among the items.
std::unordered_set<const Node*> BonesOf(std::span<const Item* const> items) {
  std::unordered_set<const Node*> bones;
  for (const Item* item : items) {
    if (!item->options.skinned) continue;
    if (const Ref<SkinnedMeshRenderer> skinned = item->node->Get<SkinnedMeshRenderer>()) {
      for (const Ref<Node>& bone : skinned->bones) bones.insert(bone.get());
    }
  }
  return bones;
}

// Whether the node is moved by a pose, as a head or a hat that hangs from a bone is.
bool HangsFromBone(const Node& node, const std::unordered_set<const Node*>& bones) {
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (bones.contains(above.get())) return true;
  }
  return false;
}

// Where the models stand and what they are made of, apart from their poses: a window that moves or scrolls, a model
// that turns, is recoloured or comes and goes changes it. What hangs from a bone stands where its skeleton does, which
// its skinned mesh tells, for the bone moves with the pose.
std::optional<uint64_t> PlaceOf(const LayerPlace& place, Int2 size, std::span<const Item* const> items) {
  const std::unordered_set<const Node*> bones = BonesOf(items);
  Fingerprint fingerprint;
  fingerprint.Add(place.usual).Add(size).Add(items.size());
  for (const Item* item : items) {
    if (!item->material) return std::nullopt;
    fingerprint.Add(item->node).Add(item->mesh).Add(item->sub_mesh).Add(FingerprintOf(*item->material));
    if (bones.empty() || !HangsFromBone(*item->node, bones)) fingerprint.Add(item->instance.rows);
    fingerprint.Add(item->instance.tint).Add(item->options.texture);
    fingerprint.Add(item->options.clip.has_value());
    if (item->options.clip) fingerprint.Add(*item->options.clip);
  }
  return fingerprint.Value();
}

// A window's models are drawn into their layer only when they look other than in the frame before, and while they
// go on changing in place no more often than above: drawing into another target makes a software rasteriser finish
// the frame so far first, and pasting a layer just drawn makes it finish that too.
const WindowLayer& LayerOf(const Camera& camera, const Node& window, const Painter& painter, const LayerPlace& place,
                           std::span<const Item* const> items) {
  const Int2 size = painter.TargetSize();
  std::optional<uint64_t> look = Fingerprint().Add(place.fitted).Add(size).Value();
  for (const Item* item : items) {
    const std::optional<uint64_t> own = painter.Look(*item->mesh, item->sub_mesh, *item->material, {&item->instance, 1},
                                                     item->options, TextureLooks::kByIdentity);
    look = own && look ? std::optional(Fingerprint().Add(*look).Add(item->node).Add(*own).Value()) : std::nullopt;
  }
  const std::optional<uint64_t> stands = look ? PlaceOf(place, size, items) : std::nullopt;

  WindowLayers& kept = Global<WindowLayers>();
  const int frame = Time::FrameCount();
  if (kept.frame != frame) {
    std::erase_if(kept.by_window, [&](const auto& each) { return each.second.drawn < kept.frame; });
    kept.frame = frame;
  }
  WindowLayers::Layer& layer = kept.by_window[{&camera, &window}];
  const bool is_changing = !look || look != layer.seen;
  const bool goes_on_changing = is_changing && layer.was_changing;
  layer.seen = look;
  layer.was_changing = is_changing;
  layer.drawn = frame;

  const double now = Time::Unscaled();
  const bool is_whole = layer.target && layer.target->Size() == size && stands && layer.place == stands;
  const bool is_due = !goes_on_changing || now - layer.drawn_at + kRedrawSlackSeconds >= kChangingFigureRedrawSeconds;
  if (is_whole && (layer.look == look || !is_due)) return layer;
  layer.target = nullptr;  // back to the pool first, for the new one may be it
  layer.target = DrawLayer(size, place, items);
  layer.pixels = place.pixels;
  layer.place = stands;
  layer.look = look;
  layer.drawn_at = now;
  return layer;
}

// The values of materials change far less often than they are drawn, so each one's fingerprint is kept by its stamp,
// which changes with any value. Stamps of materials that are gone are let go of now and then.
struct MaterialFingerprints {
  static constexpr size_t kMostKept = 1 << 16;
  std::unordered_map<uint64_t, uint64_t> by_stamp;
};

uint64_t FingerprintOf(const Material& material) {
  auto& by_stamp = Global<MaterialFingerprints>().by_stamp;
  if (const auto kept = by_stamp.find(material.Stamp()); kept != by_stamp.end()) return kept->second;
  if (by_stamp.size() >= MaterialFingerprints::kMostKept) by_stamp.clear();
  Fingerprint fingerprint;
  fingerprint.Add(material.shader.get()).Add(material.RenderQueue());
  for (const auto& [name, value] : material.OwnValues()) {
    fingerprint.AddBytes(std::as_bytes(std::span(name))).Add(value.index());
    std::visit(
        [&](const auto& each) {
          if constexpr (std::same_as<std::decay_t<decltype(each)>, Shared<Texture>>) {
            fingerprint.Add(each.get());
          } else {
            fingerprint.Add(each);
          }
        },
        value);
  }
  return by_stamp[material.Stamp()] = fingerprint.Value();
}

void NarrowClip(std::optional<Box2>& clip, const Box2& box) {
  clip = clip ? Box2{glm::max(clip->min, box.min), glm::min(clip->max, box.max)} : box;
}

}  // namespace

void DrawList::Add(const Item& item) {
  items_.push_back(item);
  if (item.material) items_.back().material = AlikeMaterial(*item.material);
}

const Material* DrawList::AlikeMaterial(const Material& material) {
  const auto [known, is_new] = drawn_with_.try_emplace(&material, &material);
  if (!is_new) return known->second;
  const uint64_t fingerprint = FingerprintOf(material);
  const auto [first, end] = alike_.equal_range(fingerprint);
  for (auto each = first; each != end; ++each) {
    const Material& other = *each->second;
    if (other.shader == material.shader && other.RenderQueue() == material.RenderQueue() && other.HasSameAs(material)) {
      return known->second = &other;
    }
  }
  alike_.emplace(fingerprint, &material);
  return &material;
}

std::optional<uint64_t> DrawList::Look(const Painter& painter) const {
  if (!canvases_.empty()) return std::nullopt;
  Fingerprint look;
  look.Add(items_.size());
  for (const Item& item : items_) {
    if (!item.material) return std::nullopt;
    const std::optional<uint64_t> own = painter.Look(*item.mesh, item.sub_mesh, *item.material, {&item.instance, 1},
                                                     item.options, TextureLooks::kByIdentity);
    if (!own) return std::nullopt;
    look.Add(*own);
  }
  return look.Value();
}

void DrawList::AddCanvas(const Node& root, int sorting_order, float distance, std::function<void(Painter&)> draw) {
  canvases_.push_back({&root, sorting_order, distance, std::move(draw)});
}

void DrawList::Draw(Painter& painter, const std::function<void()>& draw_sky) {
  if (!canvases_.empty()) PlaceAmongCanvases();
  if (merges_still_) MergeStillMeshes(items_);
  const std::vector<const Item*> sorted = SortedItems();
  std::span<const Item* const> rest = sorted;
  const auto take_while = [&](auto is_due) {
    const std::span taken(rest.begin(), std::ranges::find_if_not(rest, is_due));
    rest = rest.subspan(taken.size());
    return taken;
  };

  DrawInBatches(painter,
                take_while([](const Item* item) { return item->canvases_before == 0 && !IsTransparent(*item); }));
  if (draw_sky) draw_sky();
  DrawInBatches(painter, take_while([](const Item* item) { return item->canvases_before == 0; }));
  for (size_t drawn = 1; drawn <= canvases_.size(); ++drawn) {
    canvases_[drawn - 1].draw(painter);
    DrawModelsInWindow(painter, *canvases_[drawn - 1].root,
                       take_while([&](const Item* item) { return item->canvases_before == drawn; }));
  }
}

// Solid models get a layer of their own: it has a fresh depth buffer, so that those of one window cannot poke through
// those of the next, and their edges can be smoothed without blurring the window.
void DrawList::DrawModelsInWindow(Painter& painter, const Node& window, std::span<const Item* const> items) const {
  if (items.empty()) return;
  const Viewpoint usual = painter.GetViewpoint();
  const Box3 seen = BoundsSeenFrom(usual, items);
  const Viewpoint fitted = camera_.orthographic ? WithDepthOf(seen, usual) : usual;
  if (IsTransparent(*items[0])) {
    painter.LookFrom(fitted);
    DrawInBatches(painter, items);
    return painter.LookFrom(usual);
  }

  std::optional<Box2> pixels;
  if (camera_.orthographic) pixels = PixelsOf(seen, usual.projection, painter.TargetSize());
  const WindowLayer& layer = LayerOf(camera_, window, painter, {usual, fitted, pixels}, items);
  const Shared<Material> paste = camera_.SmoothingPass();
  paste->EnableKeyword("OVER");
  painter.LookFrom(usual);
  painter.Fill(*paste, {.texture = layer.target.get(), .clip = layer.pixels});
}

void DrawList::PlaceAmongCanvases() {
  std::ranges::stable_sort(canvases_, {},
                           [](const CanvasItem& each) { return std::pair(each.sorting_order, -each.distance); });
  std::unordered_map<const Node*, size_t> drawn_after;
  for (size_t i = 0; i < canvases_.size(); ++i) drawn_after[canvases_[i].root] = i + 1;

  for (Item& item : items_) {
    size_t host = 0;
    for (const Node* node = item.node; node; node = node->Parent().get()) {
      if (const auto canvas = drawn_after.find(node); !host && canvas != drawn_after.end()) host = canvas->second;
      if (const auto clip = clips_.find(node); clip != clips_.end()) NarrowClip(item.options.clip, clip->second);
    }
    const auto is_before = [&](const CanvasItem& canvas) {
      return canvas.sorting_order < item.sorting_order || (host && canvas.sorting_order == item.sorting_order);
    };
    item.canvases_before = host && item.sorting_order == 0 ? host : std::ranges::count_if(canvases_, is_before);
  }
}

std::vector<const Item*> DrawList::SortedItems() const {
  std::vector<const Item*> sorted;
  sorted.reserve(items_.size());
  for (const Item& item : items_) sorted.push_back(&item);
  std::ranges::stable_sort(sorted, GoesBefore);

  // Then the solid draw calls of a stage go from near to far, each as far as the far side of its nearest thing, so
  // that the depth test spares the shading of what nearer ones hide: the ground, which reaches far across the view,
  // comes after what stands on it.
  const Vec3 half_reach = glm::abs(camera_.GetNode().Forward()) / 2.f;
  std::vector<std::pair<float, const Item*>> batches;
  batches.reserve(sorted.size());
  for (size_t first = 0, end = 0; first < sorted.size(); first = end) {
    float nearest = std::numeric_limits<float>::infinity();
    for (end = first; end == first || (end < sorted.size() && CanShareDrawCall(*sorted[end - 1], *sorted[end]));
         ++end) {
      nearest = std::min(nearest, sorted[end]->distance + glm::dot(half_reach, sorted[end]->bounds.Size()));
    }
    for (size_t i = first; i < end; ++i) batches.emplace_back(IsTransparent(*sorted[i]) ? 0.f : nearest, sorted[i]);
  }
  // The parts of one model lie as far, and go in their own order, so that what is worn over a body covers it.
  std::ranges::stable_sort(batches, [](const auto& a, const auto& b) {
    return std::tuple(Stage(*a.second), a.first, a.second->sub_mesh) <
           std::tuple(Stage(*b.second), b.first, b.second->sub_mesh);
  });
  std::ranges::transform(batches, sorted.begin(), &std::pair<float, const Item*>::second);
  return sorted;
}

}  // namespace engine
