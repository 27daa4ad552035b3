#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/render/painter.h"

namespace engine {

class Camera;
class Node;

// What one camera is about to draw. Canvases divide it by sorting order. Between two of them, opaque things come
// first, in batches; then transparent ones by sorting order, render queue and distance.
class DrawList {
 public:
  struct Item {
    const Node* node = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int sub_mesh = 0;
    int sorting_order = 0;
    int queue = 0;
    float distance = 0;
    Box3 bounds;
    Instance instance;
    DrawOptions options;
    size_t canvases_before = 0;
  };

  // One that `merges_still` draws the still, solid things of the world from merged meshes, as MergeStillMeshes() tells.
  explicit DrawList(const Camera& camera, bool merges_still = false) : camera_(camera), merges_still_(merges_still) {}

  const Camera& GetCamera() const { return camera_; }

  // Has `draw` called at its turn, with the camera's matrices. Canvases of one order go from far to near, then in the
  // order of these calls. Renderers below `root` that have no sorting order of their own are drawn just after it.
  void AddCanvas(const Node& root, int sorting_order, float distance, std::function<void(Painter&)> draw);
  // Renderers below `node` are clipped to this rectangle, in pixels of the target.
  void AddClip(const Node& node, const Box2& clip) { clips_[&node] = clip; }

  // An item whose material has the same shader, queue and values as that of an item before it is drawn with that one,
  // so that figures which each tint a material of their own, alike, still share draw calls.
  void Add(const Item& item);
  std::span<const Item> Items() const { return items_; }
  // What the pixels that the items would draw depend on, but for the viewpoint, as Painter::Look() tells it for each,
  // with textures taken by identity; none where that cannot be told, or where canvases draw too.
  std::optional<uint64_t> Look(const Painter& painter) const;

  // `draw_sky` is called after the opaque things of the world.
  void Draw(Painter& painter, const std::function<void()>& draw_sky);

 private:
  struct CanvasItem {
    const Node* root;
    int sorting_order;
    float distance;
    std::function<void(Painter&)> draw;
  };

  void DrawModelsInWindow(Painter& painter, const Node& window, std::span<const Item* const> items) const;
  void PlaceAmongCanvases();
  std::vector<const Item*> SortedItems() const;

  const Camera& camera_;
  const bool merges_still_;
  std::vector<Item> items_;
  const Material* AlikeMaterial(const Material& material);

  std::vector<CanvasItem> canvases_;
  // By a fingerprint of their values, the materials of the items so far that others are drawn with.
  std::unordered_multimap<uint64_t, const Material*> alike_;
  std::unordered_map<const Material*, const Material*> drawn_with_;
  std::unordered_map<const Node*, Box2> clips_;
};

}  // namespace engine
