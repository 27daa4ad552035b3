#pragma once

#include "engine/canvas/controls/selectable.h"

namespace engine {

// A value in a range. It moves the anchors of its fill and its handle, so each spans its own parent. One that is not
// interactable serves as a progress bar.
class Slider : public Selectable, public DragHandler {
 public:
  FIELDS_AFTER(Selectable, value_, min_, max_, whole_numbers_, vertical_, fill_rect_, handle_)

  // Also for a change that code makes.
  Signal<float> changed;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueSilently(float value);
  // From 0 to 1.
  float Fraction() const { return InverseLerp(min_, max_, value_); }
  void SetFraction(float fraction) { SetValue(Lerp(min_, max_, fraction)); }

  float Min() const { return min_; }
  float Max() const { return max_; }
  Ref<UiRect> FillRect() const { return fill_rect_; }
  Ref<UiRect> Handle() const { return handle_; }

  void OnFieldsSet() override { SetValueSilently(value_); }
  void OnPointerDown(PointerEvent& event) override;
  void OnDragPossible(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 private:
  int Axis() const { return vertical_ ? kAxisY : kAxisX; }
  void SetAnchors(UiRect& rect, float from, float to) const;

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool whole_numbers_ = false;
  bool vertical_ = false;
  Ref<UiRect> fill_rect_;
  Ref<UiRect> handle_;
};

}  // namespace engine
