#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

class CommissionInfoData;

// The castle's main screen.
class UICastle : public UUIAutoGenWindow {
 public:
  void UnlockNewCommission();
  // As a navigation window.
  static void ShowMainScreen();
  void FadeEffect(float seconds);
  void ShowBottom();
  void ShowBeginCruise(bool show);
  void UpdateTalkRiskerAvatar(int64_t risker_id);
  void RefreshActiveSevenReddot();
  void RefreshOnlineRewardReddot();
  void SelectLevelData(Shared<CommissionInfoData> commission);
  void ShowRedCountTips();
  void ShowNewBuildingTip();
  void ShowNoticeTip(const std::string& text);
  void DoStorySpecial();
  void UpdateOrderCommissionState();
  void UpdateExploreBtnState();
};

}  // namespace game
