#pragma once

#include "game/ui/window.h"

namespace game {

// A page that tells of the lands beyond the sea, while none of them can be reached yet.
class UINewWorld : public UUIAutoGenWindow {
 public:
  static void ShowAsNavigation(bool auto_close, bool mask);

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  Control<Button> skip_{this, "bt_skip_left"};
  Control<Button> close_{this, "CloseDetailBtn"};
  Control<Text> button_text_{this, "btnText"};
};

}  // namespace game
