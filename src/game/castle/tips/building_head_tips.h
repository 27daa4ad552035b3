// The head tips over buildings and the city: the repair or upgrade button, and the star of the city's promotion.
#pragma once

#include "game/ui/base/uui_tip.h"
#include "game/ui/input/gesture_states.h"

namespace game {

class BuildingInfoData;
class CastleBuildingView;

// Over a ruin it offers the repair; over a standing building it opens the upgrade window.
class UUILevelUp : public UUIAutoGenTip {
 public:
  void SetData(const Shared<BuildingInfoData>& data);

  // Set by whoever draws the tip.
  Ref<CastleBuildingView> _castleBuildingView;

 private:
  void InitModel() override;
  void OnPress(ClickState state);
  void OfferRepair() const;

  Control<Node> repair_{this, "repair"};
  Control<Node> root_{this, "root"};
  Control<Image> item_icon_{this, "ItemIcon"};
  Shared<BuildingInfoData> data_;
  int level_ = -1;
};

// Opens the city's promotion.
class UUITipCityLevelUpStar : public UUIAutoGenTip {
 private:
  void InitModel() override;

  Control<Node> root_{this, "root"};
  Control<Image> item_icon_{this, "ItemIcon"};
};

}  // namespace game
