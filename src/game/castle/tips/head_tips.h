// The buttons and marks that stand over buildings, the city and people in the castle.
#pragma once

#include "game/castle/views/npc_mark.h"
#include "game/ui/base/uui_tip.h"

namespace game {

class BuildingInfoData;
class CastleBuildingView;

// Offers a ruin's repair, or a building's upgrade.
class UUILevelUp : public UUIAutoGenTip {
 public:
  void SetData(const Shared<BuildingInfoData>& data);

  Ref<CastleBuildingView> _castleBuildingView;
};

// The star over the city that leads to its promotion.
class UUITipCityLevelUpStar : public UUIAutoGenTip {};

// A question mark, an exclamation mark or dots over somebody who has something to say.
class UUITipNpcMark : public UUIAutoGenTip {
 public:
  void SetMark(NpcMark::EMarkState state);
};

}  // namespace game
