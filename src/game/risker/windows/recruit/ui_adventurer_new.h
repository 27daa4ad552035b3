#pragma once

#include <vector>

#include "game/risker/windows/sheet/adventurer_details_panel.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;
class RiskerInfoData;
struct EquipData;

// One adventurer met outside the roster: an offer of the shop, with its price and a way to hire it; one just summoned,
// among those summoned with it; or one linked in a chat message. It shows the sheet's header and details, the figure
// and what the adventurer wears, and asks nothing of the server itself.
class UIAdventurer_New : public UUIAutoGenWindow {
 public:
  // The height above which the information column scrolls.
  static constexpr float ScrollRectScrollThreshold = 460;

  // From the shop: the offers to step through, opened on the one of that `index`.
  void SetEntrySource(const std::vector<proto::RiskerInShop>& offers, int32_t index, bool from_shop);
  // From the harp: with `ten` and several ids, the arrows step through them.
  void GetNewRisker(bool ten, const std::vector<int64_t>& ids, int64_t shown);
  // From a chat link: an adventurer the player may not own, known only by its record.
  void SetRiskerInfo(const proto::RiskerInfo& info);
  // The player's own adventurer.
  void SetRiskerInfo(int64_t risker_id);
  void ShowArrow(bool show);
  void SetShopRiskerByIndex(int32_t index);
  void ChangeNextRisker(bool next);

  const Shared<RiskerInfoData>& Shown() const { return riskerData; }
  AdventurerDetailsPanel& Details() const { return *details_; }
  bool EntryFromRecruitShop() const { return entry_from_shop_; }

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;

 private:
  struct EquipRow : UITableItem {
    void OnCreate() override;
    void SetItemData(const Shared<EquipData>& piece, int32_t index);

    Control<Button> button{this, "."};
    Control<Node> empty{this, "BgEmpty"};
    Control<Image> quality{this, "QualityIcon"};
    Control<Image> picture{this, "ObjPrefab"};
    Shared<EquipData> equipData;
    proto::Item itemData;
    int32_t indexNum = 0;
  };

  void SetRiskerData(const Shared<RiskerInfoData>& risker);
  void SetRiskerModel();
  void SetHeader();
  void BindTip(Ref<Button> button, bool profession);
  void SetEquipList();
  void SetEnableScroll();
  const proto::RiskerInShop* OfferOf(int64_t risker_id) const;
  void Recruit();

  Shared<RiskerInfoData> riskerData;
  // The adventurer as it was shown last, to hear a level rise.
  Shared<RiskerInfoData> oldriskerData;
  int64_t oldRiskerId = 0;
  Owned<AdventurerDetailsPanel> details_;
  Ref<AvatarUI> character;
  bool entry_from_shop_ = false, entry_from_summon_ = false;
  std::vector<proto::RiskerInShop> riskerDataForShop;
  std::vector<int64_t> riskerDataForSummon;

  Control<Button> back_{this, "Back"}, close_{this, "Close"};
  Control<Button> left_{this, "ArrowLeft"}, right_{this, "ArrowRight"};
  Control<Node> figure_{this, "ImgRoleRotation"};
  Control<Text> occupation_text_{this, "OccupationText"}, profession_name_{this, "OccupationNameRTf"};
  Control<Image> occupation_{this, "Occupation"};
  Control<Text> power_{this, "RightPowerNumTf"}, level_{this, "LvRecruitTf"}, name_{this, "TextNameRecruit"};
  Control<Image> quality_{this, "QualityRecruit"};
  Control<Node> new_tips_{this, "NewRiskerTips"};
  Control<Button> recruit_{this, "BtnRecruit"};
  Control<Text> money_{this, "TextMoneyCount"};
  Control<Image> money_icon_{this, "MoneyIcon"};
  Control<Image> right_occupation_{this, "RightOccupation"};
  Control<Node> equip_root_{this, "RecruitEquipRoot"};
  UITableManager<EquipRow> equips_{this, "RecruitEquipContent"};
  Control<Node> info_{this, "Info"};
};

}  // namespace game
