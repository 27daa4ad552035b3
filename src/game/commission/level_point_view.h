#pragma once

#include "engine/physics/collider.h"
#include "game/castle/views/visable_element_view.h"

namespace game {

class CommissionInfoData;

// Sits on a level point's model.
class LevelPointInspector : public Component {
 public:
};

// A place where level commissions are offered.
class LevelPointView : public VisableElementView, public virtual sim::ILevelPointView {
 public:
  Ptr<const row::LevelSpawn> Config() const override;
  void SetConfig(Ptr<const row::LevelSpawn> config);
  void UpdateBarrierPointInfo(const proto::BarrierPointInfo& info);
  // The level commission offered here.
  Shared<CommissionInfoData> GetCommission(bool unlock) const;
  // The point's answer to a tap.
  void TapLevelPoint();
  Ref<BoxCollider> Box;
  Ref<LevelPointInspector> inspector;
};

}  // namespace game
