/*
 * Flattens the active nodes below a root canvas into a list where each parent comes before its
 * branch, and works out for each entry its transform, tint, greyness, clip and whether it takes
 * hits. Refresh either rebuilds the list, when the order is stale, or derives again just the
 * branches marked stale. Rectangles hold a link to their tree and index, and nodes without one are
 * polled through their world version. Raycast reads the entries as they stand, so Refresh has to
 * come first.
 */
#include "engine/canvas/drawing/canvas_tree.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/base/global.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/graphics/graphic.h"

namespace engine {
namespace {

// Which of the kinds that an entry notes a class of component is of. A cast that fails walks all the bases of the
// class, and a crowd's tips are thousands of components, gathered again whenever one of the tips comes or goes: so
// each class is asked once.
class NotedKinds {
 public:
  struct Kinds {
    bool graphic, group, control, mask;
  };

  const Kinds& Of(Component& component) {
    // On a reference to a polymorphic object typeid gives the class of the object itself, so a
    // derived component gets an entry of its own.
    const auto [found, is_new] = kinds_.try_emplace(&typeid(component));
    if (is_new) {
      found->second = {Is<Graphic>(component), Is<CanvasGroup>(component), Is<Selectable>(component),
                       Is<ClipMask>(component)};
    }
    return found->second;
  }

 private:
  template <class T>
  static bool Is(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
  }

  std::unordered_map<const std::type_info*, Kinds> kinds_;
};

template <class T>
void Note(Component& component, bool is_kind, Ref<T>& slot) {
  // The first running component of a kind wins, and later ones are ignored.
  if (is_kind && !slot) slot = static_cast<T*>(&component);
}

void NoteComponents(const Node& node, CanvasEntry& entry) {
  entry.rect = node.Get<UiRect>();
  if (!entry.rect) return;
  NotedKinds& noted = Global<NotedKinds>();
  for (const auto& component : node.ComponentList()) {
    if (!component->IsRunning() || component.get() == entry.rect.get()) continue;
    const NotedKinds::Kinds& kinds = noted.Of(*component);
    Note(*component, kinds.graphic, entry.graphic);
    Note(*component, kinds.group, entry.group);
    Note(*component, kinds.control, entry.control);
    Note(*component, kinds.mask, entry.mask);
  }
}

Mat4 ScaledAbout(Vec2 center, float scale) {
  // The shift keeps the center in place: with center 10 and scale 1.2 it is -2, so 10 maps to 12 -
  // 2 = 10 and 15 to 18 - 2 = 16.
  return ComposeMatrix({center * (1 - scale), 0}, Quat(), {scale, scale, 1});
}

// Expects the values inherited from the parent to be in the entry already. The steps depend on
// their order: a group may drop the inherited clip and a control may scale the transform, and both
// must be done before the mask's box is worked out for the entries below.
void ApplyOwnLook(CanvasEntry& entry) {
  if (const CanvasGroup* group = entry.group.get()) {
    entry.tint.a *= group->Alpha();
    entry.gray |= group->IsGray();
    entry.takes_hits &= group->TakesHits();
    if (!group->IsClipped()) entry.clip.reset();
  }
  if (const Selectable* control = entry.control.get()) {
    // Brightness applies to the color alone, so the alpha from before is put back.
    entry.tint = (entry.tint * control->Brightness()).WithAlpha(entry.tint.a);
    entry.gray |= control->LooksGray();
    if (control->DrawnScale() != 1)
      entry.to_root *= ScaledAbout(entry.rect->LocalBox().Center(), control->DrawnScale());
  }
  entry.clip_below = entry.clip;
  if (entry.mask) {
    const Box2 own = TransformedBox(entry.to_root, entry.rect->LocalBox());
    entry.clip_below = entry.clip ? Intersection(*entry.clip, own) : own;
  }
}

}  // namespace

Box2 TransformedBox(const Mat4& matrix, const Box2& box) {
  // The corners have z 0, so the matrix's third column plays no part.
  const auto at = [&](float x, float y) { return Vec2(matrix[0]) * x + Vec2(matrix[1]) * y + Vec2(matrix[3]); };
  return BoxAround(
      {at(box.min.x, box.min.y), at(box.min.x, box.max.y), at(box.max.x, box.max.y), at(box.max.x, box.min.y)});
}

void CanvasTree::MarkLookStale(int index) {
  // A rebuild derives every entry anyway, so a mark is needless while the order is stale.
  if (order_is_stale_ || index >= std::ssize(entries_)) return;
  // The flag keeps an index from being listed twice.
  if (!std::exchange(entries_[index].is_stale, true)) stale_.push_back(index);
}

void CanvasTree::SetPixelScale(float scale) {
  if (std::exchange(pixel_scale_, scale) != scale) MarkOrderStale();
}

void CanvasTree::Refresh() {
  if (order_is_stale_) return Rebuild();
  for (int index : polled_) {
    const CanvasEntry& entry = entries_[index];
    if (entry.node && entry.node->WorldVersion() != entry.seen_world_version) MarkLookStale(index);
  }
  // Sorting puts a parent before its branch, and deriving the branch clears the flags in it. With
  // 7 and 3 marked and entry 3 ending at 9, entries 3 to 8 are derived once and 7 is then skipped.
  std::ranges::sort(stale_);
  for (int first : stale_) {
    if (!entries_[first].is_stale) continue;
    for (int index = first; index < entries_[first].end; ++index) Derive(index);
  }
  stale_.clear();
}

void CanvasTree::Raycast(int layer, Vec2 screen, std::vector<Ref<Graphic>>& hits) const {
  const Ray ray = root_.ScreenToRay(screen);
  const std::optional<Vec2> on_root = root_.Rect().RayToLocal(ray);
  if (!on_root) return;
  // A pointer is tested every frame, against each layer in turn: the world's thousands of tips are layers of their own.
  const auto [first, end] = layer_spans_[layer];
  // Walks the span backwards, so the last drawn comes first: a span of 2 to 5 visits 4, 3 and 2.
  // The layer is still compared, as entries of nested layers lie in the same span.
  for (auto entry = entries_.rend() - end; entry != entries_.rend() - first; ++entry) {
    if (entry->layer != layer || !entry->takes_hits || !entry->graphic || !entry->graphic->TakesHits()) continue;
    // Clips are in the root's space and are tested with the point on the root, while the rectangle
    // is tested in its own space, which allows for rotation.
    if (entry->clip && !entry->clip->Contains(*on_root)) continue;
    if (!entry->canvas->TakesHits() || !layers_[layer]->TakesHits()) continue;
    const std::optional<Vec2> local = entry->rect->RayToLocal(ray);
    if (local && entry->rect->LocalBox().Contains(*local)) hits.push_back(entry->graphic);
  }
}

Box2 CanvasTree::ToScreen(const Box2& box) const {
  return {root_.Rect().LocalToScreen(box.min), root_.Rect().LocalToScreen(box.max)};
}

void CanvasTree::Rebuild() {
  for (const CanvasEntry& entry : entries_) {
    // A rectangle that meanwhile belongs to another tree keeps that link.
    if (entry.rect && entry.rect->tree_ == this) entry.rect->tree_ = nullptr;
  }
  entries_.clear();
  layers_.clear();
  layer_spans_.clear();
  masks_.clear();
  polled_.clear();
  stale_.clear();
  // Cleared before collecting, so a mark made from here on stays for the next Refresh.
  order_is_stale_ = false;
  batches_.MarkAllStale();

  Collect(root_.GetNode(), -1);
  for (int index = 0; index < std::ssize(entries_); ++index) Derive(index);
}

// Appends the node and then its children. An inactive node or a disabled canvas leaves out its
// whole branch.
void CanvasTree::Collect(Node& node, int parent) {
  if (!node.IsActive()) return;
  const Ref<Canvas> canvas = node.Get<Canvas>();
  if (canvas && !canvas->IsEnabled()) return;

  const int index = static_cast<int>(entries_.size());
  CanvasEntry entry{.node = node, .canvas = canvas ? canvas : entries_[parent].canvas, .parent = parent};
  NoteComponents(node, entry);
  const bool starts_layer = canvas && (parent < 0 || canvas->OverridesSorting());
  const int layer = entry.layer = starts_layer ? static_cast<int>(layers_.size()) : entries_[parent].layer;
  if (starts_layer) {
    layers_.push_back(canvas);
    layer_spans_.emplace_back(index, index);
  }
  if (entry.mask) masks_.push_back(index);
  // The recursion below can grow entries_ and move its contents, so the rectangle is copied out
  // and the entry is reached by index afterwards.
  const Ref<UiRect> rect = entries_.emplace_back(std::move(entry)).rect;

  for (Node* child : node.ChildList()) Collect(*child, index);
  // The branch is the half-open range from index to end, the node itself included.
  entries_[index].end = static_cast<int>(entries_.size());
  if (rect) {
    rect->tree_ = this;
    rect->tree_index_ = index;
  } else if (entries_[index].end > index + 1) {
    polled_.push_back(index);
  } else {
    entries_.pop_back();  // a model or an effect, which is not drawn from here
  }
  // Set after a possible removal above, so that the span does not reach past the list.
  if (starts_layer) layer_spans_[layer].second = static_cast<int>(entries_.size());
}

// Reads the parent's derived values, so the parent has to be derived first; going through indices
// upwards ensures that.
void CanvasTree::Derive(int index) {
  static const CanvasEntry kAboveRoot;
  CanvasEntry& entry = entries_[index];
  const CanvasEntry& parent = entry.parent < 0 ? kAboveRoot : entries_[entry.parent];
  const Node& node = *entry.node;
  entry.is_stale = false;
  entry.to_root = parent.to_root;
  // The root's own transform is left out, which makes its space the one that boxes are kept in.
  if (entry.parent >= 0) entry.to_root *= ComposeMatrix(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
  entry.tint = parent.tint;
  entry.gray = parent.gray;
  entry.takes_hits = parent.takes_hits;
  // A branch sorted on a canvas of its own still shows only inside the masks above it, as a badge on a list's row.
  entry.clip = parent.clip_below;
  if (!entry.rect) entry.seen_world_version = node.WorldVersion();
  ApplyOwnLook(entry);
  if (entry.graphic) batches_.MarkStale(index);
}

}  // namespace engine
