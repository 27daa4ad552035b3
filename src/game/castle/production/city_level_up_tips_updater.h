#pragma once

#include "game/core/singleton.h"

namespace game {

class CastleBuildingView;

// The star over the city's main building while the city can be promoted; tapping it opens the promotion.
class CityLevelUpTipsUpdater : public Component {
 public:
  // Adds one to the node unless it has one.
  static void ShowLevelUpTipStar(Node& obj) { obj.GetOrAdd<CityLevelUpTipsUpdater>(); }

  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<CastleBuildingView> building_;
  int instance_id_ = 0;
};

}  // namespace game
