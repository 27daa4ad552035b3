#pragma once

#include <memory>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/data/assets_not_enough_procedure.h"
#include "game/ui/window.h"

namespace game {

class CommissionInfoData;
class UICommissionMain;

// One reward as a list shows it: -1 for a count that the table describes in words instead.
struct RewardData {
  Ptr<const row::Item> item;
  int32_t count = 0;
};

// One row of the commission list: the commissioner, what the commission asks and pays, its state and times, and the
// action that suits its state.
class CommissionComItem : public UITableItem {
 public:
  void ScrollCellContent(int index, const Shared<CommissionInfoData>& commission);
  // Every frame.
  void UpdateTimes();
  void UpdateLanguage();
  // The rewards as this row counts them, doubled or not.
  static std::vector<RewardData> GetRewards(const CommissionInfoData& commission);
  static bool HasDoubleReward(const CommissionInfoData& commission);

  Ref<UICommissionMain> window;

 protected:
  void OnCreate() override;

 private:
  struct RewardPlace {
    Ref<Node> place;
    Ref<Image> icon;
    Ref<Text> count, desc;
  };
  struct NeededItem {
    Ref<Node> place;
    Ref<Image> icon;
    Ref<Text> count;
    Ref<Node> enough;
    int32_t item_id = 0;
  };

  void HideStates();
  void GAvatar();
  void DropFigure();
  void SetReward();
  void SetNeededItem();
  void SetCommissionNormal();
  void SetQuality(bool waiting);
  void SetRefreshTime();
  void SetRemainTime();

  void OpenDetail();
  void OnTeamClick();
  void OnTrackClick();
  void FinishOrderCommission();
  void BuyMissingItems();
  void AskToDelete();

  Shared<CommissionInfoData> data_;
  int32_t avatar_id_ = 0;
  Ref<Node> avatar_;
  std::vector<RewardPlace> reward_places_;
  std::vector<NeededItem> needed_items_;
  std::unique_ptr<AssetsNotEnoughProcedure> unlockprocedure_;
  std::vector<RewardData> rewards_;
  // The special commission whose time has run out is asked after once.
  bool asked_after_limit_ = false;

  Control<Node> normal_panel_{this, "NormalPanel"}, wait_panel_{this, "WaitPanel"}, order_panel_{this, "OrderPanel"};
  Control<Node> bg1_{this, "Bg1"}, bg2_{this, "Bg2"};
  Control<Image> tribe1_{this, "ImgTribe1"}, tribe2_{this, "ImgTribe2"};
  Control<UiRect> picture_{this, "ImgPicture"};
  Control<Text> dialog_{this, "TextDialog"}, name_{this, "TextName"}, desc_{this, "TextDesc"};
  Control<Node> rewards_row_{this, "Rewards"}, reward1_{this, "Reward1"};
  Control<Node> count_down_{this, "CountDown"}, limit_time_{this, "LimitTime"};
  Control<Text> count_down_text_{this, "CountDown/Text"}, limit_time_text_{this, "LimitTime/Text"};
  Control<Image> complete_{this, "Complete"}, failed_{this, "Failed"};
  Control<Slider> progress_{this, "Progress"};
  Control<Text> progress_text_{this, "Progress/_value"};
  Control<Node> flow_light_{this, "FlowLight_BtnYellow"};
  Control<Button> receive_{this, "ButtonReceive"}, battle_info_{this, "ButtonBattleInfo"};
  Control<Button> level_info_{this, "ButtonLevelInfo"}, life_info_{this, "ButtonLifeInfo"};
  Control<Button> battle_pos_{this, "ButtonBattlePos"}, level_camera_{this, "ButtonLevelCamera"};
  Control<Button> get_reward_{this, "ButtonGetReward"}, commit_{this, "ButtonCommit"};
  Control<Button> level_quick_{this, "ButtonLevelQuick"}, quick_{this, "QuickBtn"}, delete_{this, "ButtonDelete"};
  Control<Text> level_quick_price_{this, "LevelQuickPrice"}, quick_price_{this, "QuickPrice"};
  Control<Slider> wait_bar_{this, "WaitBar"};
  Control<Text> wait_time_{this, "TextWaitTime"}, wait_text_{this, "TextWait"};
};

}  // namespace game
