#pragma once

#include <array>
#include <optional>

#include "engine/canvas/placing.h"
#include "engine/scene/node.h"

namespace engine {

class Canvas;
class CanvasTree;

// The axes on which a rectangle takes the size of its content whatever it was given. It does so anyway on an axis where
// it has no length and does not stretch.
BOOST_DEFINE_ENUM_CLASS(Fit, kNone, kWidth, kHeight, kBoth)

// The rectangle of a node on a canvas, in canvas units with y upwards. The node's position is the pivot, so moving the
// node and setting the anchored position are two ways to do one thing.
class UiRect final : public Component {
 public:
  FIELDS(values_, anchor_, anchor_min_, anchor_max_, pivot_, at_, size_, width_, height_, margin_, loose_, grow_, fit_)

  // A new node on its parent's layer.
  static Ref<UiRect> Create(std::string name, Ref<Node> parent = {});

  // Fractions of the parent's rectangle. Where they differ, the rectangle stretches with it.
  Vec2 AnchorMin() const { return values_.anchor_min; }
  Vec2 AnchorMax() const { return values_.anchor_max; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return values_.pivot; }
  void SetPivot(Vec2 pivot);
  // Covers the parent.
  void Stretch(const Insets& margin = {});

  // Of the pivot, from the anchors.
  Vec2 AnchoredPosition() const { return values_.position; }
  void SetAnchoredPosition(Vec2 position);
  Vec3 AnchoredPosition3D() const { return {values_.position, GetNode().LocalPosition().z}; }
  void SetAnchoredPosition3D(Vec3 position);

  // How much larger it is than the space between its anchors.
  Vec2 SizeDelta() const { return values_.size_delta; }
  void SetSizeDelta(Vec2 size_delta);
  // Of the bottom left corner from the lower anchor, and of the top right one from the upper.
  Vec2 OffsetMin() const { return values_.position - values_.size_delta * values_.pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + values_.size_delta; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  void SetWidth(float width) { SetLength(kAxisX, width); }
  void SetHeight(float height) { SetLength(kAxisY, height); }

  // Around the pivot.
  Box2 LocalBox() const;
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;

  // The screen is counted in pixels from its bottom left, through the camera of this rectangle's canvas.
  Vec2 LocalToScreen(Vec2 local) const;
  // None if the rectangle is scaled to nothing or seen edge-on.
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
  std::optional<Vec2> RayToLocal(const Ray& ray) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  Box2 ScreenBox() const;
  // Moves the pivot to where it is seen at that point.
  void MoveToScreenPoint(Vec2 screen);

  Ref<UiRect> ParentRect() const;
  // The topmost canvas at or above this node.
  Ref<Canvas> RootCanvas() const;

  // A layout group leaves a loose child where it is. One that stretches, or has an anchor in its template, is loose.
  bool IsLoose() const { return values_.loose || values_.anchor_min != values_.anchor_max; }
  void SetLoose(bool loose);
  // Its share of the room that is left along a row or a column.
  float Grow() const { return grow_; }
  void SetGrow(float grow);
  bool Fits(int axis) const { return fit_ == Fit::kBoth || fit_ == (axis == kAxisX ? Fit::kWidth : Fit::kHeight); }
  void SetFit(Fit fit);
  // What a template or code has asked for; none where that is left to the layout.
  std::optional<float> GivenLength(int axis) const;

  // For layouts. Neither counts as a given length.
  void Resize(int axis, float length);
  // `start` is measured from the parent's left or top edge.
  void Place(int axis, float start, float length);

  // For what is drawn on this node: its place, tint or clipping has changed; or what there is to draw has.
  void MarkLookStale();
  void MarkOrderStale();

  void OnFieldsSet() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnNodeChanged(NodeChange change) override;

 private:
  friend class CanvasTree;
  friend class LayoutQueue;

  struct Values {
    Vec2 anchor_min{0.5f};
    Vec2 anchor_max{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 size_delta{100};
    glm::bvec2 has_given_length{false};
    Vec2 given_length{0};
    bool loose = false;
  };

  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  void SetLength(int axis, float length);
  void GiveLength(int axis, float size_delta);
  void ApplyMargin(const Insets& margin);
  void Reposition();
  void AnnounceResize();
  void MarkParentLayoutStale();

  Values values_;
  float grow_ = 0;
  Fit fit_ = Fit::kNone;

  // What a template says. OnFieldsSet turns it into `values_` and forgets it.
  std::optional<Anchor> anchor_;
  std::optional<Vec2> anchor_min_, anchor_max_, pivot_, at_, size_;
  std::optional<float> width_, height_;
  std::optional<Insets> margin_;
  std::optional<bool> loose_;

  Box2 announced_box_;
  bool is_repositioning_ = false;
  bool layout_is_stale_ = false;
  bool layout_is_queued_ = false;
  Ref<CanvasTree> tree_;
  int tree_index_ = 0;
};

// A component that lives on a rectangle.
class UiComponent : public Component {
 public:
  using Needs = Components<UiRect>;

  UiRect& Rect() const;
  // The rectangle has another size or pivot. For marking caches as stale: it must not change the tree.
  virtual void OnResized() {}

 private:
  mutable Ref<UiRect> rect_;
};

}  // namespace engine
