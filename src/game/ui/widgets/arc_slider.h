#pragma once

#include "engine/scene/coroutine.h"
#include "game/ui/ext/listeners.h"

namespace game {

// Lays its items out on an ellipse round its pivot, and lets the player turn them like a wheel. Angles are in degrees,
// counter-clockwise from the right.
class ArcSlider : public UiComponent,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public PointerEnterHandler,
                  public PointerExitHandler {
 public:
  // Replaces the items with that many copies of `Child`.
  void SetChildCount(int count, std::string_view base_name);
  const std::vector<Ref<UiRect>>& HandleArray() const { return items_; }
  float GetAngle() const { return angle_; }
  void SetAngle(float degrees);
  void GoToAssignIndex(int index) { SetAngle(RestingAngle(index * includedAngle)); }
  // Ends a drag, and jumps to where it would come to rest.
  void ReSet();
  Vec2 PointAt(float degrees) const;

  void OnUpdate() override;
  void OnDisabled() override { is_pointer_down_ = false; }
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override { is_hovered_ = true; }
  void OnPointerExit(PointerEvent& event) override { is_hovered_ = false; }

  Signal<> angle_changed;
  UIAction ClickNoDrag;

  Ref<UiRect> handleButton;
  Ref<UiRect> Child;
  // Between neighbours.
  float includedAngle = 16;
  float LongRadius = 375;
  float ShortRadius = 335;
  float ElasticTime = 0.15f;
  // Of the first item at rest.
  float StratAngle = 16;
  int showCount = 4;
  FIELDS(handleButton, Child, includedAngle, LongRadius, ShortRadius, ElasticTime, StratAngle, showCount)

 private:
  int SpareItems() const { return static_cast<int>(items_.size()) - showCount; }
  float RestingAngle(float degrees) const;
  float PointerAngle(Vec2 screen) const;
  Coroutine SpringBack();

  std::vector<Ref<UiRect>> items_;
  float angle_ = 0;
  bool is_pointer_down_ = false;
  bool is_hovered_ = false;
  float last_pointer_angle_ = 0;
};

}  // namespace game
