#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing/batches.h"

namespace engine {

class Selectable;

// A node on a canvas, with all that it inherits from those above it.
struct CanvasEntry {
  Ref<Node> node;
  Ref<UiRect> rect;
  Ref<Graphic> graphic;
  Ref<CanvasGroup> group;
  Ref<Selectable> control;
  Ref<ClipMask> mask;
  Ref<Canvas> canvas;  // the nearest
  int parent = -1;
  int end = 0;  // of the entries below it
  int layer = 0;

  // Boxes are in the space of the root canvas.
  Mat4 to_root{1};
  Color tint;
  bool gray = false;
  bool takes_hits = true;
  std::optional<Box2> clip;
  std::optional<Box2> clip_below;

  uint32_t seen_world_version = 0;
  bool is_stale = false;
};

// The active nodes of a root canvas as a flat list in drawing order, brought up to date piece by piece. Each canvas in
// it that is sorted by itself is a layer.
class CanvasTree : public Object {
 public:
  explicit CanvasTree(Canvas& root) : root_(root) {}

  void MarkOrderStale() { order_is_stale_ = true; }
  void MarkLookStale(int index);
  void SetPixelScale(float scale);
  void Refresh();

  Canvas& Root() const { return root_; }
  float PixelScale() const { return pixel_scale_; }
  std::span<const CanvasEntry> Entries() const { return entries_; }
  std::span<const Ref<Canvas>> Layers() const { return layers_; }
  // Where the layer's entries lie, among which those of the layers inside it.
  std::pair<int, int> LayerSpan(int layer) const { return layer_spans_[layer]; }
  // The indices of the entries that have a mask.
  std::span<const int> Masks() const { return masks_; }
  Batches& GetBatches() { return batches_; }

  // Appends the layer's graphics whose rectangle shows at that point, the topmost first.
  void Raycast(int layer, Vec2 screen, std::vector<Ref<Graphic>>& hits) const;
  // A box in the root's space, in screen pixels.
  Box2 ToScreen(const Box2& box) const;

 private:
  void Rebuild();
  void Collect(Node& node, int parent);
  void Derive(int index);

  Canvas& root_;
  float pixel_scale_ = 1;
  std::vector<CanvasEntry> entries_;
  std::vector<Ref<Canvas>> layers_;
  // Where each layer's entries lie, among which those of the layers inside it.
  std::vector<std::pair<int, int>> layer_spans_;
  std::vector<int> masks_;
  // A node without a rectangle does not say when it moves.
  std::vector<int> polled_;
  std::vector<int> stale_;
  bool order_is_stale_ = true;
  Batches batches_;
};

// The least upright box round a transformed one.
Box2 TransformedBox(const Mat4& matrix, const Box2& box);

}  // namespace engine
