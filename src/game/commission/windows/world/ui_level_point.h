#pragma once

#include "game/ui/window.h"

namespace game {

class CommissionInfoData;
class LevelPointView;

// The card of a level point: its level, its neighbours, and the way into it.
class UILevelPoint : public UUIAutoGenWindow {
 public:
  void SetData(LevelPointView& point);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdateUIData() override;

 private:
  // Steps to the neighbour on that side, if there is one.
  void GoTOPoint(bool left);
  void GoTo();

  Shared<CommissionInfoData> data;
  Ref<LevelPointView> cur, per, next;
  Control<Button> StartLevel{this, "StartLevel"};
  Control<Button> SwitchLeft{this, "SwitchLeft"};
  Control<Button> SwitchRight{this, "SwitchRight"};
  Control<Text> TextStartLevel_4{this, "TextStartLevel_4"};
  Control<Text> TextLevelCategory_10{this, "TextLevelCategory_10"};
  Control<Text> TextLevelLV_11{this, "TextLevelLV_11"};
  Control<Text> TextLevelName_12{this, "TextLevelName_12"};
};

}  // namespace game
