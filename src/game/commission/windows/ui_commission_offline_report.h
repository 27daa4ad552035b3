#pragma once

#include "game/commission/commission_manager.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;
class RiskerInfoData;
class UIMaskClip;

// The commissions that ended while the player was away and wait to be claimed, each with its outcome, its team and
// what it pays, to be claimed one by one or all at once.
class UICommissionOfflineReport : public UUIAutoGenWindow {
 public:
  // Again from the store.
  void InitCommissions();
  void OnRewardCommission(const Shared<CommissionInfoData>& commission);
  // The experience that the server gave the adventurer for the commission; 0 where its list has none.
  static int32_t GetRiserExp(int64_t risker_id, const Shared<CommissionInfoData>& commission);
  // City experience, adventurer experience, gold and prestige, as the claim pays them.
  static std::array<int32_t, 4> GetRewards(const CommissionInfoData& commission);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdateLanaguage() override;

 private:
  struct RiskerListTableTemplate : UITableItem {
    void OnCreate() override;
    void SetRiskerInfo(const Shared<RiskerInfoData>& risker, const Shared<CommissionInfoData>& commission);
    void DoMask();

    Control<UiRect> icon{this, "RiskerIcon"};
    Control<Text> name{this, "TextName"}, exp{this, "TextEXPGet"}, power{this, "TextPower"};
    Control<Text> power_num{this, "TextPowerNum"};
    Control<Node> level_up{this, "TextLvUp"};
    Ref<UIMaskClip> maskClip;
    Ref<AvatarUI> character;
  };
  struct RewardItemListTableTemplate : UITableItem {
    Control<Image> icon{this, "BgItem"}, quality{this, "IconQuality"};
    Control<Text> count{this, "TextItemNum"}, name{this, "TextItemName"};
  };
  struct CommissionListTableModel : UITableItem {
    void OnCreate() override;
    void SetCommissionData(const Shared<CommissionInfoData>& commission);
    void SetRewards();
    void MaskRiskers();

    Control<Text> gold{this, "TextRewardGold"}, point{this, "TextRewardPoint"}, risker_exp{this, "TextRiskerExp"};
    Control<Text> city_exp{this, "TextCityExp"}, level{this, "TextComissionLV"}, name{this, "TextComissionName"};
    Control<Text> category{this, "TextCommissionCategory"}, reward_text{this, "TextReward"};
    Control<Node> fail{this, "BgFail"}, success{this, "BgSuccess"};
    Control<Button> reward{this, "BtnReward"};
    UITableManager<RiskerListTableTemplate> RiskerListTableManager{this, "RiskerList"};
    UITableManager<RewardItemListTableTemplate> RewardItemListTableManager{this, "RewardItemList"};
    Shared<CommissionInfoData> CommissionData;
    UICommissionOfflineReport* window = nullptr;
  };

  void ClaimAll();

  Control<Text> title_{this, "TextReportTitle"}, one_reward_text_{this, "TextOneReward"};
  Control<Button> close_{this, "Close"}, help_{this, "Help"}, one_reward_{this, "BtnOneReward"};
  Control<ScrollView> scroll_{this, "CommissionScroll"};
  UITableManager<CommissionListTableModel> commission_list_table_manager_{this, "CommissionList"};
};

}  // namespace game
