#pragma once

#include "engine/physics/collider.h"
#include "game/castle/views/visable_element_view.h"

namespace game {

class CommissionInfoData;

// Sits on a level point's model.
class LevelPointInspector : public Component {
 public:
  // The point's marker, shown while it offers or holds a commission.
  Ref<Node> effect;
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
  // The tip of its first unlock condition; empty without one.
  std::string GetLockTips() const;
  // Where its tips float: the top of its box, or its foot without one.
  Vec3 GetViewPos() const;

  proto::BarrierPointInfo BarrierPointInfoData;
  int32_t configID = 0;
  Ref<BoxCollider> Box;
  Ref<LevelPointInspector> inspector;

 private:
  Ptr<const row::LevelSpawn> config_;
};

// Floats the time left of the level that runs at its point over it, until the level is claimed.
class LevelPointShowTip : public Component {
 public:
  // The point's own, made when it has none.
  static Ref<LevelPointShowTip> CreateTip(Node& point, Shared<CommissionInfoData> data);
  void SetView(Ref<LevelPointView> view) { view_ = std::move(view); }
  void OnUpdate() override;

  Shared<CommissionInfoData> Data;

 private:
  Ref<LevelPointView> view_;
  int index_ = -1;
};

}  // namespace game
