/*
 * Collects requests for layout and carries them out in batches. A request climbs from its
 * rectangle through the groups that manage it to the outermost one, marks the path as stale and
 * queues that root once. Flush takes a root through the whole x axis and then the y axis, because
 * heights can depend on widths. On the way down, the stale flags tell which items to arrange
 * again.
 */
#include "engine/canvas/layout/layout.h"

#include "engine/base/global.h"
#include "engine/canvas/layout/groups.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(LayoutElement);

namespace {

// Layouts that keep resizing each other are left for the next frame after this many rounds.
constexpr int kMaxRounds = 16;

template <class T>
T* EnabledOn(const UiRect& rect) {
  for (const auto& component : rect.GetNode().ComponentList()) {
    auto* match = dynamic_cast<T*>(component.get());
    if (match && component->IsEnabled()) return match;
  }
  return nullptr;
}

// A group speaks before the image that is its background.
ContentSize* ContentOf(const UiRect& rect) {
  LayoutGroup* group = EnabledOn<LayoutGroup>(rect);
  return group ? group : EnabledOn<ContentSize>(rect);
}

// A preferred size of 0 counts as a length; only a negative part falls through. With (-1, 40), y
// gives 40 and x gives the rectangle's own given length, if it has one.
std::optional<float> FixedLength(const UiRect& rect, int axis) {
  const LayoutElement* element = EnabledOn<LayoutElement>(rect);
  if (element && element->PreferredSize()[axis] >= 0) return element->PreferredSize()[axis];
  return rect.GivenLength(axis);
}

// The rectangle whose group places this one.
UiRect* Manager(const UiRect& rect) {
  UiRect* parent = rect.IsLoose() ? nullptr : rect.ParentRect().get();
  return parent && EnabledOn<LayoutGroup>(*parent) ? parent : nullptr;
}

// Content decides only where both anchors meet on the axis and no length was given.
bool SizesItself(const UiRect& rect, int axis) {
  if (rect.Fits(axis)) return true;
  return rect.AnchorMin()[axis] == rect.AnchorMax()[axis] && !rect.GivenLength(axis) && ContentOf(rect);
}

}  // namespace

void LayoutElement::SetPreferredSize(Vec2 size) {
  if (std::exchange(preferred_size_, size) != size) MarkLayoutStale(Rect());
}

void LayoutElement::SetMinSize(Vec2 size) {
  if (std::exchange(min_size_, size) != size) MarkLayoutStale(Rect());
}

void LayoutElement::SetMaxSize(Vec2 size) {
  if (std::exchange(max_size_, size) != size) MarkLayoutStale(Rect());
}

// The minimum is applied last and so beats the maximum: with a maximum of 50 and a minimum of 80,
// a length of 60 becomes 50, then 80.
float LayoutElement::Limit(int axis, float length) const {
  if (max_size_[axis] >= 0) length = std::min(length, max_size_[axis]);
  return std::max(length, min_size_[axis]);
}

void LayoutElement::OnEnabled() { MarkLayoutStale(Rect()); }
void LayoutElement::OnDisabled() { MarkLayoutStale(Rect()); }

float PreferredLength(UiRect& rect, int axis) {
  std::optional<float> length = FixedLength(rect, axis);
  if (ContentSize* content = length ? nullptr : ContentOf(rect)) length = content->ContentLength(axis);
  const LayoutElement* element = EnabledOn<LayoutElement>(rect);
  return element ? element->Limit(axis, length.value_or(0)) : length.value_or(0);
}

bool IsFlexible(UiRect& rect, int axis) { return !FixedLength(rect, axis) && !rect.Fits(axis); }

void MarkLayoutStale(UiRect& rect) {
  if (rect.GetNode().IsActive()) Global<LayoutQueue>().Add(rect);
}

void RebuildLayoutNow(Node& node) { Global<LayoutQueue>().RebuildTree(node); }

void LayoutQueue::Add(UiRect& rect) {
  UiRect* root = &rect;
  while (UiRect* manager = Manager(*root)) std::exchange(root, manager)->layout_is_stale_ = true;
  if (!EnabledOn<LayoutGroup>(*root) && !SizesItself(*root, kAxisX) && !SizesItself(*root, kAxisY)) return;
  root->layout_is_stale_ = true;
  if (!std::exchange(root->layout_is_queued_, true)) roots_.emplace_back(root);
}

void LayoutQueue::Flush() {
  for (int round = 0; round < kMaxRounds && !roots_.empty(); ++round) {
    // The list is emptied first, so that roots added during a rebuild wait for the next round and
    // do not change the vector under the loop.
    for (const Ref<UiRect>& root : std::exchange(roots_, {})) {
      if (!root) continue;
      if (!Manager(*root)) Rebuild(*root);
      // Cleared after the rebuild, so that a request which the root's own layout causes does not
      // queue it again.
      root->layout_is_queued_ = false;
    }
  }
}

// Rectangles that are not active do not queue themselves when they are resized, so all are queued twice: the second
// time, each has the size that its outer layouts give it.
void LayoutQueue::RebuildTree(Node& node) {
  for (int pass = node.IsActive() ? 1 : 0; pass < 2; ++pass) {
    for (const Ref<UiRect>& rect : node.GetAllInTree<UiRect>()) Add(*rect);
    Flush();
  }
}

void LayoutQueue::Rebuild(UiRect& root) {
  for (int axis : {kAxisX, kAxisY}) {
    if (SizesItself(root, axis)) {
      ++work_;
      // Comes before Arrange, since a group measures its inner length from the size set here.
      root.Resize(axis, PreferredLength(root, axis));
    }
    Arrange(root, axis);
  }
}

void LayoutQueue::Arrange(UiRect& rect, int axis) {
  if (LayoutGroup* group = EnabledOn<LayoutGroup>(rect)) {
    ++work_;
    group->Arrange(axis);
    for (UiRect* item : group->Items()) {
      if (item->layout_is_stale_ || !item->GetNode().IsActive()) Arrange(*item, axis);
    }
  }
  // The flag has to outlast the x pass, because the y pass reads it again to find the items to
  // enter.
  if (axis == kAxisY) rect.layout_is_stale_ = false;
}

}  // namespace engine
