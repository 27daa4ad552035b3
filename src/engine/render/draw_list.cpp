/*
 * Draws the collected items in passes, interleaved with the canvases. Draw has PlaceAmongCanvases
 * sort the canvases and set where items fall between them, then SortedItems orders pointers to the
 * items, and DrawBatch eats that list from the front. A pass stops at the first item that is not
 * due, so the order in GoesBefore must match the order of the passes in Draw.
 */
#include "engine/render/draw_list.h"

#include "engine/render/shader.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using Item = DrawList::Item;

bool IsTransparent(const Item& item) { return item.queue >= render_queue::kFirstTransparent; }

bool GoesBefore(const Item* a, const Item* b) {
  if (a->canvases_before != b->canvases_before) return a->canvases_before < b->canvases_before;
  // Opaque items precede transparent ones even when their sorting order is higher, since Draw puts
  // the sky between the two groups.
  if (IsTransparent(*a) != IsTransparent(*b)) return IsTransparent(*b);
  if (a->sorting_order != b->sorting_order) return a->sorting_order < b->sorting_order;
  if (a->queue != b->queue) return a->queue < b->queue;
  // Far items come first so that nearer ones blend over them; the key below instead brings equal
  // state together for DrawBatch to merge.
  if (IsTransparent(*a)) return a->distance > b->distance;
  const auto key = [](const Item& item) {
    return std::tie(item.material, item.mesh, item.sub_mesh, item.options.texture, item.options.receive_shadows,
                    item.options.mirrored, item.distance);
  };
  return key(*a) < key(*b);
}

bool CanShareDrawCall(const Item& a, const Item& b) {
  return a.mesh == b.mesh && a.material == b.material && a.sub_mesh == b.sub_mesh && a.options == b.options &&
         a.canvases_before == b.canvases_before;
}

// Draws the first item along with those after it that can share its call, and returns how many that were.
size_t DrawBatch(Painter& painter, std::span<const Item* const> items) {
  const Item& first = *items[0];
  std::vector<Instance> instances;
  // The first item is compared with itself, so at least one is taken and the caller's list
  // shrinks.
  while (instances.size() < items.size() && CanShareDrawCall(first, *items[instances.size()])) {
    instances.push_back(items[instances.size()]->instance);
  }
  painter.Draw(*first.mesh, first.sub_mesh, *first.material, instances, first.options);
  return instances.size();
}

void NarrowClip(std::optional<Box2>& clip, const Box2& box) {
  // Boxes that do not overlap leave min above max: 0 to 4 and 6 to 9 give 6 to 4.
  clip = clip ? Box2{glm::max(clip->min, box.min), glm::min(clip->max, box.max)} : box;
}

}  // namespace

void DrawList::AddCanvas(const Node& root, int sorting_order, float distance, std::function<void(Painter&)> draw) {
  canvases_.push_back({&root, sorting_order, distance, std::move(draw)});
}

void DrawList::Draw(Painter& painter, const std::function<void()>& draw_sky) {
  if (!canvases_.empty()) PlaceAmongCanvases();
  const std::vector<const Item*> sorted = SortedItems();
  std::span<const Item* const> rest = sorted;
  const auto draw_while = [&](auto is_due) {
    while (!rest.empty() && is_due(*rest[0])) rest = rest.subspan(DrawBatch(painter, rest));
  };

  draw_while([](const Item& item) { return item.canvases_before == 0 && !IsTransparent(item); });
  if (draw_sky) draw_sky();
  draw_while([](const Item& item) { return item.canvases_before == 0; });
  for (size_t drawn = 1; drawn <= canvases_.size(); ++drawn) {
    canvases_[drawn - 1].draw(painter);
    // The models of one window must not poke through those of the next.
    if (!rest.empty() && rest[0]->canvases_before == drawn && !IsTransparent(*rest[0])) painter.ClearDepthAndStencil();
    draw_while([&](const Item& item) { return item.canvases_before == drawn; });
  }
}

void DrawList::PlaceAmongCanvases() {
  std::ranges::stable_sort(canvases_, {},
                           [](const CanvasItem& each) { return std::pair(each.sorting_order, -each.distance); });
  // Places count from 1, so that 0 can mean an item under no canvas.
  std::unordered_map<const Node*, size_t> drawn_after;
  for (size_t i = 0; i < canvases_.size(); ++i) drawn_after[canvases_[i].root] = i + 1;

  for (Item& item : items_) {
    size_t host = 0;
    for (const Node* node = item.node; node; node = node->Parent().get()) {
      // The nearest canvas above the item wins, but clips are intersected all the way up, even
      // beyond that canvas.
      if (const auto canvas = drawn_after.find(node); !host && canvas != drawn_after.end()) host = canvas->second;
      if (const auto clip = clips_.find(node); clip != clips_.end()) NarrowClip(item.options.clip, clip->second);
    }
    const auto is_before = [&](const CanvasItem& canvas) {
      return canvas.sorting_order < item.sorting_order || (host && canvas.sorting_order == item.sorting_order);
    };
    // With canvas orders 0, 0 and 5, an item of order 0 under the second canvas gets 2, and one
    // under no canvas gets 0. At order 5 they get 3 and 2.
    item.canvases_before = host && item.sorting_order == 0 ? host : std::ranges::count_if(canvases_, is_before);
  }
}

std::vector<const Item*> DrawList::SortedItems() const {
  std::vector<const Item*> sorted;
  sorted.reserve(items_.size());
  for (const Item& item : items_) sorted.push_back(&item);
  std::ranges::stable_sort(sorted, GoesBefore);
  return sorted;
}

}  // namespace engine
