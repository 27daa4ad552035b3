// Scroll views whose items grow near the centre, and whose content may be dragged only so far from its rest place.
#pragma once

#include <vector>

#include "game/ui/ext/nodes.h"

namespace game {

class ScrollRectScaleItem;

// Scales the registered items by their distance from the view's centre, measured two frames after a `Reset`.
class ScrollRectScaleChildern : public Component {
 public:
  void Register(Ref<ScrollRectScaleItem> item);
  void Unregister(Ref<ScrollRectScaleItem> item);
  // Measures the items again, two frames later.
  void Reset() { init_info_flg_ = 0; }

  void OnStart() override;
  void OnUpdate() override;

  std::vector<Ref<ScrollRectScaleItem>> Items;
  Ref<UiRect> RtContent;
  float ItemScale = 0.8f;
  // The distance scale, in item sizes.
  float DisRate = 3;
  // Smoothing, per second.
  float ScaleRate = 80;
  // Enlarge near the centre, or shrink away from it.
  bool IsBlowUp = true;
  FIELDS(ItemScale, DisRate, ScaleRate, IsBlowUp)

 private:
  void Measure();
  float UpdateItem(float p, float f, UiRect& target, float v) const;

  Ref<ScrollView> screct_;
  Vec2 flg_pos_{0};
  Vec2 child_size_{0};
  std::vector<Vec2> child_pos_;
  int init_info_flg_ = 0;
  std::vector<float> scale_auto_;
};

class ScrollRectScaleItem : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<ScrollRectScaleChildern> manager;
  Ref<UiRect> ScaledTarget;
  FIELDS(manager, ScaledTarget)
};

enum class ScrollDir { Horizontal, Vertical, HorAndVer };

// Keeps a dragged content within `DragLimitValue` of its rest place, and eases it to a target after the drag.
class ScrollRectUtility : public Component, public DragHandler {
 public:
  void SetScrollRectUtil(Ref<ScrollRectUtility> utility, Vec3 target, float limit);
  bool IsCentering() const { return is_centering_; }
  float DragLimitValue() const { return drag_limit_value_; }
  float MoveToCenterSpeed() const { return move_to_center_speed_; }
  void MoveToCenterSpeed(float speed) { move_to_center_speed_ = speed; }
  Vec3 TargetPos() const { return target_pos_; }

  void OnCreated() override;
  void OnUpdate() override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  ScrollDir Dir = ScrollDir::HorAndVer;
  float OffsetValue = 0.01f;
  FIELDS(Dir, move_to_center_speed_, drag_limit_value_, OffsetValue)

 private:
  bool is_centering_ = false;
  bool is_end_drag_ = false;
  float move_to_center_speed_ = 6;
  Ref<ScrollView> scroll_view_;
  Ref<UiRect> content_;
  Vec3 target_pos_{0};
  float drag_limit_value_ = 40;
};

}  // namespace game
