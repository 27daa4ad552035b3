#pragma once

#include "game/castle/views/visable_element_view.h"

namespace game {

// A place where adventurers gather herbs, ore and the like.
class CollectionPointView : public VisableElementView, public virtual sim::ICollectionElement {
 public:
  void SetPoint(const proto::CollectionPoint& point);
  Ptr<const proto::CollectionPoint> PointData() const override { return &point_; }
  const proto::CollectionPoint& CollectPoint() const { return point_; }

  // Made on first use.
  Ref<Node> EffectClick();
  void OnPointClick();
  void OnPointHide();

  void OnCreated() override;
  void OnDestroyed() override;

  // The row of the record's first gather point.
  Ptr<const row::GatherPoint> PointConfig;
  int32_t times = 0;
  int64_t id = -1;
  int32_t LevelRequire = -1;

 private:
  void ShowFlag();

  proto::CollectionPoint point_;
  Ref<Node> flag_;
  Ref<Node> click_effect_;
};

}  // namespace game
