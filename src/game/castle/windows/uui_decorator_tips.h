#pragma once

#include "game/ui/window.h"

namespace game {

class CastleBuildingView;
class RaycastFilter;

// Hangs under a tapped decoration: its name and the prosperity that it adds. One tip serves every tap: it moves to each
// decoration that is tapped while it shows, and a press anywhere else closes it and goes through to the castle. A tap
// on the tip itself opens the decoration's panel, which browses the decorations of its kind.
class UUIDecoratorTips : public UUIAutoGenWindow {
 public:
  void SetDecorator(const CastleBuildingView& building_view);
  // In pixels of the screen: the tip hangs centred below it, or on the side that has room.
  void SetTipPos(Vec2 screen_pos);
  // Where the tip stands, in pixels.
  Box2 ScreenBox() const { return bg_->ScreenBox(); }

 protected:
  void InitModel() override;
  bool NeedMaskTip() const override { return false; }

 private:
  // Once the press is over, unless it tapped a decoration in the meantime.
  Coroutine CloseUnlessMoved(int moves_before);

  Control<RaycastFilter> close_{this, "CloseBtn"};
  Control<UiRect> bg_{this, "BG"};
  Control<Button> bg_button_{this, "BG"};
  Control<Text> name_{this, "DecoratorName"};
  Control<Text> info_{this, "DecoratorInfo"};
  // How often the tip was given a decoration.
  int moves_ = 0;
  int64_t building_id_ = 0;
};

}  // namespace game
