#pragma once

#include "game/ui/window.h"

namespace game {

class CastleBuildingView;

// Hangs under a tapped decoration: its name and the prosperity that it adds. One tip serves every tap.
class UUIDecoratorTips : public UUIAutoGenWindow {
 public:
  void SetDecorator(const CastleBuildingView& building_view);
  // In pixels of the screen: the tip hangs centred below it, or on the side that has room.
  void SetTipPos(Vec2 screen_pos);

 protected:
  void InitModel() override;
  bool NeedMaskTip() const override { return false; }

 private:
  Control<Button> close_{this, "CloseBtn"};
  Control<UiRect> bg_{this, "BG"};
  Control<Text> name_{this, "DecoratorName"};
  Control<Text> info_{this, "DecoratorInfo"};
};

}  // namespace game
