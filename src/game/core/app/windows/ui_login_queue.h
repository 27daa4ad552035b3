#pragma once

#include "game/ui/window.h"

namespace game {

// Stands while the server keeps the player waiting.
class UILoginQueue : public UUIAutoGenWindow {
 public:
  void RefreshView(int32_t state, int32_t rank, int32_t wait_milliseconds);

 protected:
  void InitModel() override;
  void OnUpdateLanaguage() override;

 private:
  Control<Text> title_{this, "titleTF"};
  Control<Text> notice_{this, "tishiTF"};
  Control<Text> rank_{this, "rankTF"};
  Control<Text> time_{this, "timeTF3"};
  Control<Button> cancel_{this, "cancelBtn"};
};

}  // namespace game
