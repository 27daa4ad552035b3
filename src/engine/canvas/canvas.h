#pragma once

#include "engine/canvas/ui_rect.h"

namespace engine {

class Camera;

BOOST_DEFINE_ENUM_CLASS(CanvasMode, kOverlay, kCamera)

// Draws the graphics below it. A root canvas covers the screen: as an overlay, whose world is the screen in pixels,
// or in front of a camera. One inside another can only be switched off, or sorted by itself.
class Canvas final : public UiComponent {
 public:
  FIELDS(mode_, camera_, plane_distance_, sorting_order_, override_sorting_, takes_hits_)

  Canvas();
  ~Canvas() override;

  CanvasMode Mode() const { return mode_; }
  void SetMode(CanvasMode mode);
  // The root's. None for an overlay; a canvas in camera mode that has no camera is an overlay too.
  Ref<Camera> GetCamera() const;
  void SetCamera(Ref<Camera> camera);
  float PlaneDistance() const { return plane_distance_; }
  void SetPlaneDistance(float distance);

  // Higher orders are drawn later and hit first. An inner canvas that does not override has the order of its outer.
  int SortingOrder() const;
  void SetSortingOrder(int order) { sorting_order_ = order; }
  bool OverridesSorting() const { return override_sorting_; }
  void SetOverrideSorting(bool override_sorting);
  bool TakesHits() const { return takes_hits_; }
  void SetTakesHits(bool takes_hits) { takes_hits_ = takes_hits; }

  bool IsRoot() const { return !Outer(); }
  // Pixels for each canvas unit.
  float ScaleFactor() const;

  Vec2 WorldToScreen(Vec3 world) const;
  Ray ScreenToRay(Vec2 screen) const;

  // Gives a root canvas the size of the screen. That happens by itself in every frame, and when a setting changes.
  void FitScreen();
  // What a root canvas draws.
  CanvasTree& Tree();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<Canvas> Outer() const;

  CanvasMode mode_ = CanvasMode::kOverlay;
  Ref<Camera> camera_;
  float plane_distance_ = 100;
  int sorting_order_ = 0;
  bool override_sorting_ = false;
  bool takes_hits_ = true;
  std::unique_ptr<CanvasTree> tree_;
};

// Scales a root canvas with the screen. Without one, a canvas unit is a pixel.
class CanvasScaler final : public Component {
 public:
  using Needs = Components<Canvas>;
  FIELDS(reference_size_, match_)

  Vec2 ReferenceSize() const { return reference_size_; }
  void SetReferenceSize(Vec2 size);
  // 0 follows the screen's width and 1 its height. Until it is set, whichever keeps all the reference size in view.
  float Match() const;
  void SetMatch(float match);

  float ScaleFactor() const;

  void OnEnabled() override;

 private:
  Vec2 reference_size_{1136, 640};
  std::optional<float> match_;
};

// Fades, greys or switches off everything at and below its node.
class CanvasGroup final : public UiComponent {
 public:
  FIELDS(alpha_, gray_, interactable_, takes_hits_, clipped_)

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool IsGray() const { return gray_; }
  void SetGray(bool gray);
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool TakesHits() const { return takes_hits_; }
  void SetTakesHits(bool takes_hits);
  // Whether the rectangles of the masks above it cut what it holds; one that is not shows whole, past their edges.
  bool IsClipped() const { return clipped_; }
  void SetClipped(bool clipped);

  void OnEnabled() override { Rect().MarkOrderStale(); }
  void OnDisabled() override { Rect().MarkOrderStale(); }

 private:
  float alpha_ = 1;
  bool gray_ = false;
  bool interactable_ = true;
  bool takes_hits_ = true;
  bool clipped_ = true;
};

// Shows what is below its node only inside its rectangle. A shaped mask also keeps to where the node's own graphic is
// opaque, by means of the stencil.
class ClipMask final : public UiComponent {
 public:
  FIELDS(shaped_, show_graphic_)

  bool IsShaped() const { return shaped_; }
  bool ShowsGraphic() const { return show_graphic_; }

  void OnEnabled() override { Rect().MarkOrderStale(); }
  void OnDisabled() override { Rect().MarkOrderStale(); }

 private:
  bool shaped_ = false;
  bool show_graphic_ = true;
};

}  // namespace engine
