#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/risker/adventurer_bag_filter.h"
#include "game/risker/windows/roster/adventurer_equip_list.h"
#include "game/risker/windows/roster/adventurer_filter_window.h"
#include "game/risker/windows/roster/adventurer_sort_window.h"
#include "game/ui/lists/custom_grid.h"
#include "game/ui/window.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class AvatarUI;
class RiskerGrid;

// One line of the roster: an adventurer with its figure, figures and marks.
class RiskerGridItem : public CustomItem<Shared<RiskerInfoData>, RiskerGrid> {
 public:
  RiskerGridItem(Ref<Node> object, RiskerGrid& grid);
  void Refresh(const Shared<RiskerInfoData>& risker) override;

  Ref<AvatarUI> Character;

 private:
  void SetRiskerData(const RiskerInfoData& risker);
  void RefreshSpecialProperty(const RiskerInfoData& risker);
  void RefreshEquip(const RiskerInfoData& risker);

  std::optional<AdventurerEquipList> equips_;
};

// The roster's list: as many lines as the viewport shows and one more, each line's figure kept for its adventurer.
class RiskerGrid : public CustomGrid<Shared<RiskerInfoData>, RiskerGridItem, RiskerGrid> {
 public:
  explicit RiskerGrid(Ref<Node> content);

  std::unique_ptr<RiskerGridItem> CreateGridItem(Ref<Node> item_obj) override;
  Ref<Node> GetItemObj() override;
  void OnUpdate() override;

  // The adventurer's one figure, moved under `parent`.
  Ref<AvatarUI> GetAvatarUI(const Shared<RiskerInfoData>& risker, Ref<Node> parent);
  // Parks a figure out of sight.
  void ReleaseAvatarUI(const Ref<AvatarUI>& avatar);
  size_t AvatarCount() const { return avatars_.size(); }

  RiskerListTabType tabType = RiskerListTabType::All;
  SortType sortType = SortType::Default;
  // Who the lines' buttons answer to, and what their details button does.
  const Object* owner = nullptr;
  std::function<void(const Shared<RiskerInfoData>&)> onDetails;

 private:
  std::map<int64_t, Ref<AvatarUI>> avatars_;
};

// The roster of adventurers, by tab, filtered and sorted.
class UIAdventurerList : public UUIAutoGenWindow {
 public:
  // Selects that tab at the next show.
  void OpenWithSetType(RiskerListTabType tab);
  // Opens the roster on the change of profession.
  void ToggleChangeJob();
  void Refresh();
  void ChangeTab(RiskerListTabType tab);

  RiskerListTabType TabType() const { return _tabType; }
  SortType CurrentSort() const { return sortType; }
  const std::vector<Shared<RiskerInfoData>>& Listed() const { return buffer_; }
  RiskerGrid* Grid() const { return mGrid.get(); }
  void OpenSheet(const Shared<RiskerInfoData>& risker);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdateUIData() override;
  void OnHide() override;

 private:
  void SortRisker();
  void RefresFilterBtn();
  void UpdateRedDot();
  void SelectTab(RiskerListTabType tab);
  void ChooseSort(SortType sort);
  void ShowFilterPanel(bool show);
  void ShowSortPanel(bool show);
  // The arrows of the panels' buttons, and the catcher of taps beside them, follow what is open.
  void RefreshPanelMarks();
  void ScrollToTop();
  // The tab's label reads bright while it is on.
  void ColourTabLabels();
  // The cat that keeps an empty list company.
  void InitCat();

  SortType sortType = SortType::Default;
  RiskerListTabType _tabType = RiskerListTabType::All;
  RiskerListTabType m_RefreshType = RiskerListTabType::All;
  bool m_IsRefreshType = false;
  bool firstOpen = true;
  bool canChangeJob = false;
  std::vector<int64_t> newRiskers;
  std::vector<Shared<RiskerInfoData>> buffer_;
  AdventurerBagFilterSubSystem filter_;
  Owned<AdventurerFilterWindow> filter_window_;
  Owned<AdventurerSortWindow> sort_window_;
  std::unique_ptr<RiskerGrid> mGrid;

  Control<Button> close_{this, "Close"};
  Control<Toggle> all_{this, "All"}, life_{this, "Life"}, fight_{this, "Fight"};
  Control<Node> life_new_{this, "LifeNewFlag"}, fight_new_{this, "FightNewFlag"};
  Control<Node> life_red_{this, "LifeRedDot"}, fight_red_{this, "FightRedDot"}, all_red_{this, "AllRedDot"};
  Control<ScrollView> scroll_{this, "ListScroll"};
  Control<UiRect> content_{this, "Viewport/List_Content"};
  Control<Node> blank_{this, "Blank"};
  Control<Text> empty_tips_{this, "TextEmptyTips"};
  Control<Button> sort_button_{this, "DropdownSort"}, filter_button_{this, "OpenFilterWindowBtn"};
  Control<Text> sort_label_{this, "SortLabel"};
  Control<Node> sort_arrow_{this, "DropDownArrow"}, filter_arrow_{this, "FilterArrow"};
  Control<Text> all_label_{this, "AllTf"}, life_label_{this, "LifeTf"}, fight_label_{this, "FightTf"};
  Control<Node> filter_panel_{this, "FilterWindow"}, sort_panel_{this, "DropItemList"};
  Control<Button> outside_{this, "bg0"};
  Control<Node> cat_anchor_{this, "ObjCat"};
  Ref<Node> cat_;
  Ref<engine::Animator> cat_animator_;
};

}  // namespace game
