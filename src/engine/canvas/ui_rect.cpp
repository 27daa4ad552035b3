/*
 * Keeps a rectangle's anchors, pivot, position and size, and derives the node's local position
 * from them. Setters and layouts change values_ and end in Reposition, which moves the node and,
 * if the box has changed, tells the node's components and the child rectangles, so that a resize
 * travels down the tree. A move made on the node itself comes back through OnNodeChanged and
 * updates values_ instead. Changes are also marked for the canvas tree, as look or order, and for
 * the layout.
 */
#include "engine/canvas/ui_rect.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing/canvas_tree.h"
#include "engine/canvas/layout/layout.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(UiRect);

namespace {

// Empties the field as it reads it, so that a later OnFieldsSet applies just what has been said
// since.
template <class T>
std::optional<T> Take(std::optional<T>& said) {
  return std::exchange(said, std::nullopt);
}

// Without a canvas, screen and world coordinates are taken as the same, here and in ToScreen.
Ray ScreenRay(const Ref<Canvas>& canvas, Vec2 screen) {
  return canvas ? canvas->ScreenToRay(screen) : Ray{{screen, 0}};
}

Vec2 ToScreen(const Node& node, const Canvas* canvas, Vec2 local) {
  const Vec3 world = node.PointToWorld({local, 0});
  return canvas ? canvas->WorldToScreen(world) : Vec2(world);
}

}  // namespace

Ref<UiRect> UiRect::Create(std::string name, Ref<Node> parent) {
  const Ref<Node> node = Node::Create(std::move(name), parent);
  node->SetLayer(parent ? parent->Layer() : kUiLayer);
  return node->Add<UiRect>();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  // Anchors that differ make a rectangle loose, so this may take it out of its parent's layout or
  // put it back. It has to be read before they change.
  const bool was_loose = IsLoose();
  values_.anchor_min = Finite(min);
  values_.anchor_max = Finite(max);
  if (IsLoose() != was_loose) MarkParentLayoutStale();
  Reposition();
}

void UiRect::SetPivot(Vec2 pivot) {
  values_.pivot = Finite(pivot);
  Reposition();
}

void UiRect::Stretch(const Insets& margin) {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(margin.low, -margin.high);
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  values_.position = Finite(position);
  Reposition();
}

void UiRect::SetAnchoredPosition3D(Vec3 position) {
  // The depth is kept in the node alone; Reposition carries it over when it sets x and y.
  GetNode().SetLocalPosition({Vec2(GetNode().LocalPosition()), position.z});
  SetAnchoredPosition(position);
}

void UiRect::SetSizeDelta(Vec2 size_delta) {
  for (int axis : {kAxisX, kAxisY}) GiveLength(axis, size_delta[axis]);
  Reposition();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  // The inverse of OffsetMin and OffsetMax. Offsets of 10 and -30 with a pivot of 0.5 give a size
  // delta of -40 and a position of -10.
  values_.position = Finite(min + (max - min) * values_.pivot);
  SetSizeDelta(max - min);
}

// A margin wider than the parent gives 0 rather than a negative size.
Vec2 UiRect::Size() const { return glm::max(AnchorSpan() + values_.size_delta, Vec2(0)); }

Box2 UiRect::LocalBox() const {
  const Vec2 size = Size();
  return {-size * values_.pivot, size * (1.f - values_.pivot)};
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
  const auto [min, max] = LocalBox();
  const Node& node = GetNode();
  return {node.PointToWorld({min, 0}), node.PointToWorld({min.x, max.y, 0}), node.PointToWorld({max, 0}),
          node.PointToWorld({max.x, min.y, 0})};
}

Vec2 UiRect::LocalToScreen(Vec2 local) const { return ToScreen(GetNode(), RootCanvas().get(), local); }

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screen) const { return RayToLocal(ScreenRay(RootCanvas(), screen)); }

std::optional<Vec2> UiRect::RayToLocal(const Ray& ray) const {
  // Solves origin + t * direction = pivot + x * X + y * Y by Cramer's rule, where X and Y are the
  // node's axes in the world, scale included. The determinant vanishes if an axis has no length or
  // the ray runs along the plane. The sign of t is not looked at, so a plane behind the ray's
  // origin gives a point too.
  const Mat4& to_world = GetNode().WorldMatrix();
  const Vec3 across_x = glm::cross(Vec3(to_world[1]), ray.direction);
  const Vec3 across_y = glm::cross(ray.direction, Vec3(to_world[0]));
  const float determinant = glm::dot(Vec3(to_world[0]), across_x);
  if (!std::isnormal(determinant)) return std::nullopt;
  const Vec3 from_pivot = ray.origin - Vec3(to_world[3]);
  return Vec2(glm::dot(from_pivot, across_x), glm::dot(from_pivot, across_y)) / determinant;
}

bool UiRect::ContainsScreenPoint(Vec2 screen) const {
  const std::optional<Vec2> local = ScreenToLocal(screen);
  return local && LocalBox().Contains(*local);
}

// The canvas is looked up once for all four corners.
Box2 UiRect::ScreenBox() const {
  const auto [min, max] = LocalBox();
  const Node& node = GetNode();
  const Ref<Canvas> canvas = RootCanvas();
  return BoxAround({ToScreen(node, canvas.get(), min), ToScreen(node, canvas.get(), {min.x, max.y}),
                    ToScreen(node, canvas.get(), max), ToScreen(node, canvas.get(), {max.x, min.y})});
}

void UiRect::MoveToScreenPoint(Vec2 screen) {
  const Ref<UiRect> parent = ParentRect();
  const std::optional<Vec2> place = parent ? parent->ScreenToLocal(screen) : screen;
  // The place is measured from the parent's pivot and the anchored position from the anchors,
  // hence the difference. If the parent gives no point, the rectangle stays where it is.
  if (place) SetAnchoredPosition(*place - AnchorPoint());
}

Ref<UiRect> UiRect::ParentRect() const {
  const Ref<Node> parent = GetNode().Parent();
  return parent ? parent->Get<UiRect>() : nullptr;
}

Ref<Canvas> UiRect::RootCanvas() const {
  Ref<Canvas> root;
  for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
    // Climbs to the top without stopping at the first canvas, so that the last one found, the
    // topmost, wins.
    if (Ref<Canvas> canvas = node->Get<Canvas>()) root = std::move(canvas);
  }
  return root;
}

void UiRect::SetLoose(bool loose) {
  if (std::exchange(values_.loose, loose) == loose) return;
  MarkParentLayoutStale();
  MarkLayoutStale(*this);
}

void UiRect::SetGrow(float grow) {
  if (std::exchange(grow_, grow) != grow) MarkLayoutStale(*this);
}

void UiRect::SetFit(Fit fit) {
  if (std::exchange(fit_, fit) != fit) MarkLayoutStale(*this);
}

std::optional<float> UiRect::GivenLength(int axis) const {
  if (!values_.has_given_length[axis] || Fits(axis)) return std::nullopt;
  return values_.given_length[axis];
}

void UiRect::Resize(int axis, float length) {
  // Writes size_delta but not given_length, so GivenLength still tells what was asked for after a
  // layout has chosen another size.
  values_.size_delta[axis] = length - AnchorSpan()[axis];
  values_.size_delta = Finite(values_.size_delta);
  Reposition();
}

void UiRect::Place(int axis, float start, float length) {
  // Pins the axis to the left or top edge, which also makes its anchor span 0 for Resize. As y
  // runs upwards, a start of 10 and a length of 30 put the low edge at -40 and, with a pivot of
  // 0.5, the position at -25.
  values_.anchor_min[axis] = values_.anchor_max[axis] = axis == kAxisX ? 0 : 1;
  const float low_edge = axis == kAxisX ? start : -start - length;
  values_.position[axis] = low_edge + length * values_.pivot[axis];
  values_.position = Finite(values_.position);
  Resize(axis, length);
}

void UiRect::MarkLookStale() {
  if (tree_) tree_->MarkLookStale(tree_index_);
}

void UiRect::MarkOrderStale() {
  // The tree that held this rectangle has to be told before it is forgotten, as the root canvas
  // may be another one by now.
  if (tree_) tree_->MarkOrderStale();
  tree_ = nullptr;
  if (!GetNode().IsActive()) return;
  if (const Ref<Canvas> root = RootCanvas()) root->Tree().MarkOrderStale();
}

void UiRect::OnFieldsSet() {
  // The order matters. An anchor preset also sets the pivot, (0, 1) for the top left corner, and
  // more specific fields then override it. Anchors must be settled before GiveLength, which
  // compares them, and the pivot before ApplyMargin, which multiplies by it.
  const std::optional<Anchor> anchor = Take(anchor_);
  const bool is_anchored = anchor || anchor_min_ || anchor_max_;
  if (anchor) values_.pivot = (anchor->min + anchor->max) * 0.5f;
  values_.anchor_min = Finite(Take(anchor_min_).value_or(anchor ? anchor->min : values_.anchor_min));
  values_.anchor_max = Finite(Take(anchor_max_).value_or(anchor ? anchor->max : values_.anchor_max));
  values_.pivot = Finite(Take(pivot_).value_or(values_.pivot));
  values_.position = Finite(Take(at_).value_or(values_.position));
  values_.loose = Take(loose_).value_or(values_.loose || is_anchored);

  if (const std::optional<Vec2> size = Take(size_)) {
    for (int axis : {kAxisX, kAxisY}) GiveLength(axis, (*size)[axis]);
  }
  if (const std::optional<float> width = Take(width_)) GiveLength(kAxisX, *width);
  if (const std::optional<float> height = Take(height_)) GiveLength(kAxisY, *height);
  // An anchor without a margin counts as a margin of 0, so an axis that stretches fills its span
  // whatever size or position was given for it.
  if (is_anchored || margin_) ApplyMargin(Take(margin_).value_or(Insets{}));
  Reposition();
}

void UiRect::OnEnabled() {
  Reposition();
  MarkOrderStale();
  MarkLayoutStale(*this);
}

void UiRect::OnDisabled() {
  MarkOrderStale();
  MarkParentLayoutStale();
}

void UiRect::OnNodeChanged(NodeChange change) {
  if (change == NodeChange::kTransform) {
    // Skipped while Reposition itself moves the node, since the position is then the source and
    // not the result.
    if (!is_repositioning_) values_.position = Finite(Vec2(GetNode().LocalPosition()) - AnchorPoint());
    MarkLookStale();
    return;
  }
  if (change == NodeChange::kAncestors) Reposition();
  MarkOrderStale();
  MarkLayoutStale(*this);
}

Vec2 UiRect::AnchorSpan() const {
  if (values_.anchor_min == values_.anchor_max) return Vec2(0);
  const Ref<UiRect> parent = ParentRect();
  return parent ? parent->Size() * (values_.anchor_max - values_.anchor_min) : Vec2(0);
}

Vec2 UiRect::AnchorPoint() const {
  const Ref<UiRect> parent = ParentRect();
  if (!parent) return Vec2(0);
  // In the parent's space, whose origin is its pivot: in a parent 200 wide with a pivot of 0.5,
  // anchors at 1 give 100. Where the anchors differ, the pivot picks the point between them.
  return parent->Size() * (glm::mix(values_.anchor_min, values_.anchor_max, values_.pivot) - parent->Pivot());
}

void UiRect::SetLength(int axis, float length) {
  GiveLength(axis, length - AnchorSpan()[axis]);
  Reposition();
}

void UiRect::GiveLength(int axis, float size_delta) {
  if (!std::isfinite(size_delta)) size_delta = 0;
  const std::optional<float> before = GivenLength(axis);
  values_.size_delta[axis] = values_.given_length[axis] = size_delta;
  // A negative length, or one on an axis that stretches, does not count as given. The node is not
  // moved here; callers finish with one Reposition after the last axis.
  values_.has_given_length[axis] = size_delta >= 0 && values_.anchor_min[axis] == values_.anchor_max[axis];
  if (GivenLength(axis) != before) MarkLayoutStale(*this);
}

void UiRect::ApplyMargin(const Insets& margin) {
  for (int axis : {kAxisX, kAxisY}) {
    const float anchor = values_.anchor_min[axis];
    if (anchor != values_.anchor_max[axis]) {
      GiveLength(axis, -margin.Total()[axis]);
      values_.position[axis] = margin.low[axis] + values_.size_delta[axis] * values_.pivot[axis];
    } else if (anchor == 0 && margin.low[axis] != 0) {
      // On an axis that does not stretch, a margin moves the pivot inwards from the edge it is
      // anchored to. A margin of 0 keeps the position, and anchors away from both edges ignore it.
      values_.position[axis] = margin.low[axis];
    } else if (anchor == 1 && margin.high[axis] != 0) {
      values_.position[axis] = -margin.high[axis];
    }
  }
  values_.position = Finite(values_.position);
}

void UiRect::Reposition() {
  Node& node = GetNode();
  const Vec3 position(AnchorPoint() + values_.position, node.LocalPosition().z);
  if (position != node.LocalPosition()) {
    is_repositioning_ = true;
    node.SetLocalPosition(position);
    is_repositioning_ = false;
  }
  const Box2 box = LocalBox();
  // The new box is stored before it is announced, so a nested call compares with it and does not
  // announce it again.
  if (std::exchange(announced_box_, box) != box) AnnounceResize();
}

void UiRect::AnnounceResize() {
  for (const auto& component : GetNode().ComponentList()) {
    if (auto* listener = dynamic_cast<UiComponent*>(component.get())) listener->OnResized();
  }
  // Both the span and the anchor point of a child depend on this size. Each child goes further
  // down only if its own box changes.
  for (Node* child : GetNode().ChildList()) {
    if (const Ref<UiRect> rect = child->Get<UiRect>()) rect->Reposition();
  }
  MarkLookStale();
  MarkLayoutStale(*this);
}

void UiRect::MarkParentLayoutStale() {
  if (const Ref<UiRect> parent = ParentRect()) MarkLayoutStale(*parent);
}

UiRect& UiComponent::Rect() const {
  // Looked up on first use and then kept. The node must have a UiRect by then, which Needs asks
  // for.
  if (!rect_) rect_ = GetNode().Get<UiRect>();
  return *rect_;
}

}  // namespace engine
