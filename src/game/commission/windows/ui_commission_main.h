#pragma once

#include <map>

#include "game/commission/commission_manager.h"
#include "game/commission/windows/commission_com_item.h"
#include "game/ui/window.h"

namespace game {

enum class CommissionTab { tAll = -1, tCity = 0, tTribe = 1, tAlliance = 2, tRescue = 3 };

// What the rows of the commission list show, by row.
class CommissionComDataSource {
 public:
  using Rows = std::map<int, Shared<CommissionInfoData>>;

  CommissionComDataSource(Rows rows, int count) : rows_(std::move(rows)), count_(count) {}

  int Count() const { return count_; }
  // Fills the row with the commission of that index, or none.
  void ScrollCellContent(CommissionComItem& row, int index) const;

 private:
  Rows rows_;
  int count_ = 0;
};

// Lists the battle commissions, the claimable and running ones first; its second tab, for life, is not open yet.
class UICommissionMain : public UUIAutoGenWindow {
 public:
  // Again from the store.
  void UpdateCommission();
  // Both show the city's commissions, whatever the tribe.
  void OpenTribe(int32_t tribe_id);
  void OpenCity(int32_t tribe_id);
  void SetCommissionData(CommissionList& list);
  static CommissionList GetList(const CommissionList& list);
  // Whether a goes before b.
  static bool SortCommission(const CommissionInfoData& a, const CommissionInfoData& b);
  void TabClick(int index);
  // The tip of an item that a row shows, above the place that was tapped.
  void ShowItemTip(Ptr<const row::Item> item, AnyNode place);
  bool NeedMaskTip() const override { return true; }

  CommissionTab curTab = CommissionTab::tCity;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnUpdateUIData() override;
  void OnUpdateLanaguage() override;

 private:
  static constexpr int kFightTab = 0, kLifeTab = 1;

  void SetMoreReward();
  void HideItemTip();

  int cur_tab_index_ = 0;
  std::vector<Ref<Toggle>> tab_list_;
  std::optional<CommissionComDataSource> source_;

  Control<Button> close_{this, "Close"};
  Control<Button> tip_close_{this, "TipClose"};
  Control<Node> base_panel_{this, "BasePanel"};
  Control<Text> title_{this, "TextTitle"};
  Control<Text> more_reward_{this, "TextMoreReward"};
  Control<ScrollView> scroll_{this, "CommonListScroll"};
  Control<Toggle> tab_fight_{this, "tabFight"}, tab_life_{this, "tabLife"};
  Control<UiRect> item_tip_{this, "ItemTip"};
  Control<Text> tip_text_{this, "TextTipText"}, tip_desc_{this, "TextTipDesc"};
  UITableManager<CommissionComItem> rows_{this, "CommonList_Content"};
};

}  // namespace game
