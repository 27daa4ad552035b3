#pragma once

#include <array>

#include "game/commission/commission_manager.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;
class RiskerInfoData;

// The report of a finished commission whose reward is still to be claimed: how it went, what it pays, and what each
// of the team gained. The arrows step to the other claimable commissions.
class UICommissionOnlineReport : public UUIAutoGenWindow {
 public:
  // One resource that a commission pays.
  struct RewardData {
    int32_t itemId = 0;
    std::string iconName;
    int32_t count = 0;
  };
  static constexpr std::array<std::string_view, 3> CommissionSuccessAnims = {"Ani_CommWaving", "Ani_CommHappy",
                                                                             "Ani_CommCheers"};
  static constexpr float kBarSeconds = 0.5f;

  // Throws without a commission.
  void SetCommisionData(const Shared<CommissionInfoData>& commission);
  // City experience, adventurer experience, gold and prestige, as the commission's status gives them.
  static std::array<RewardData, 4> GetRewards(const CommissionInfoData& commission);
  void CloseWindiow();

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdateLanaguage() override;

 private:
  struct RewardRow : UITableItem {
    void OnCreate() override;

    Control<Image> icon{this, "Icon"};
    Control<Image> frame{this, "Frame"};
    Control<Text> count{this, "Count"};
    int32_t itemId = 0;
  };
  struct RiskerRow : UITableItem {
    void SetRiskerData(const Shared<RiskerInfoData>& risker, const Shared<CommissionInfoData>& commission);
    void SetExtraExp(int32_t base, int32_t extra);
    void DropFigure();

    Control<UiRect> picture{this, "ImgRisker"};
    Control<Text> name{this, "TextName"}, level{this, "TextLv"}, exp{this, "TextExp"};
    Control<Image> profession{this, "ImgProfession"};
    Control<Slider> bar{this, "ExpBar"};
    Control<Node> level_up{this, "LvUpEffect"};
    Shared<RiskerInfoData> RiskerData;
    Shared<CommissionInfoData> commission;
    Ref<AvatarUI> character;
  };

  void ShowCommission();
  void SetRewards();
  void SetRiskers();
  void SetRiskerExtraExp();
  void ShowArrowButton();
  void Step(int by);
  int IndexOfShown() const;

  Shared<CommissionInfoData> commission_;
  CommissionList can_reward_commissions_;
  std::array<RewardData, 4> res_list_;

  Control<Button> close_{this, "Close"}, back_{this, "BtnBack"}, background_{this, "Bg"};
  Control<Button> claim_{this, "BtnGetReward"}, left_{this, "BtnLeft"}, right_{this, "BtnRight"};
  Control<Text> title_{this, "TextTitle"}, level_{this, "TextLevel"}, name_{this, "TextName"}, type_{this, "TextType"};
  Control<Node> success_{this, "SuccessSignet"}, fail_{this, "FailSignet"};
  UITableManager<RewardRow> rewards_{this, "Rewards"};
  UITableManager<RiskerRow> riskers_{this, "Riskers"};
};

}  // namespace game
