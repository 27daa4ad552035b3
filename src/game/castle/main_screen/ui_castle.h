#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The castle's main screen.
class UICastle : public UUIAutoGenWindow {
 public:
  void UpdateTalkRiskerAvatar(int64_t risker_id);
  void RefreshActiveSevenReddot();
  void RefreshOnlineRewardReddot();
};

}  // namespace game
