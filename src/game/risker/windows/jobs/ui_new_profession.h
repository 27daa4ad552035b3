#pragma once

#include "game/ui/window.h"

namespace game {

// Tells of a profession that has just been unlocked: a card with the job's figure, name and description.
class UINewProfession : public UUIAutoGenWindow {
 public:
  void SetTransitionData(int32_t transition_id);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void DestroyFigure();

  Ref<Node> character_;
  Control<Button> close_{this, "Close"};
  Control<Node> figure_{this, "Figure"};
  Control<Text> name_{this, "TextFuncName"}, describe_{this, "TextFuncDescribe"}, tip_{this, "ClosePanelTip"};
};

}  // namespace game
