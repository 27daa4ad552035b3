#pragma once

#include <optional>
#include <vector>

#include "game/data/models/risker_info_data.h"
#include "game/risker/windows/adventurer_biography_panel.h"
#include "game/risker/windows/adventurer_equip_panel.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;
struct EquipData;
class UIAdventurerChangeJob;

// An adventurer's sheet: its figure, its header and its details, with arrows through the roster's order.
class UIAdventurer : public UUIAutoGenWindow {
 public:
  enum class TabType : uint8_t { Detail = 1, Equip = 2, Biography = 3, ChangeJob = 4 };

  // The roster's order, which the arrows step through.
  void SetFilterCondition(SortType sort, RiskerListTabType tab);
  void RefreshEquipGridInfo(const Shared<EquipData>& piece);
  // The equipment comparison tip has gone; with `clear_selection`, no piece stays chosen.
  void HideBtnCloseTipBg(bool clear_selection);
  // Shows the panels of that page; the page that is shown already stays as it is.
  void TabSelect(TabType tab);
  // Redraws the sheet if it shows that adventurer.
  void RefreshRiskerInfo(const Shared<RiskerInfoData>& risker);
  // `same_risker` keeps the page that was open.
  void SetRiskerData(const Shared<RiskerInfoData>& risker, bool same_risker);
  void SetRiskerInfo(int64_t risker_id);
  void ChangeNextRisker(bool next);
  // Asks the server for the new name.
  void RequestRename(const std::string& name);

  const Shared<RiskerInfoData>& Shown() const { return riskerData; }
  Ref<AvatarUI> Figure() const { return character; }
  AdventurerEquipPanel& EquipPanel() const { return *equip_panel_; }
  UIAdventurerChangeJob& ChangeJobPanel() { return *change_job_; }
  std::optional<TabType> CurrentTab() const { return _curTab; }
  // The arrows show when there is somebody to step to.
  void ShowArrows();

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdateUIData() override;
  void OnHide() override;

 private:
  struct PropertyRow : UITableItem {
    Control<Text> name{this, "ItemTxtProperty"};
    Control<Text> value{this, "TxtValue"};
  };

  void InitTabs();
  void SetRedDots();
  void SetRiskerHeader(bool same_risker);
  void SetRiskerModel();
  void SetSecondProperty();
  void SetSkill();

  Shared<RiskerInfoData> riskerData;
  std::vector<Shared<RiskerInfoData>> riskerSortedList;
  SortType sortType = SortType::Default;
  RiskerListTabType filterType = RiskerListTabType::All;
  Ref<AvatarUI> character;
  int64_t lastRiskerId = 0;
  int32_t PrePower = 0;
  int32_t preLevel = 0;
  std::optional<TabType> _curTab;
  Owned<AdventurerEquipPanel> equip_panel_;
  Owned<AdventurerBiographyPanel> biography_panel_;
  Owned<UIAdventurerChangeJob> change_job_;

  Control<Button> close_{this, "Close"};
  Control<Button> left_{this, "ArrowLeft"}, right_{this, "ArrowRight"};
  Control<Node> figure_{this, "ImgRoleRotation"};
  Control<Text> name_{this, "TextName"}, level_{this, "LvTf"}, power_{this, "PowerTf"};
  Control<Text> profession_name_{this, "OccupationNameRTf"}, state_name_{this, "StateName"};
  Control<Slider> exp_{this, "SliderExp"};
  Control<Image> quality_{this, "Quality"}, occupation_{this, "Occupation"};
  Control<Node> position_{this, "Position"};
  Control<Button> rename_{this, "BtnRename"}, kick_{this, "BtnClickOut"}, heart_{this, "BtnHeart"};
  Control<Node> rename_icon_{this, "BtnRenameIcon"};
  Control<Node> no_skill_{this, "TxtNoSkill"};
  Control<Text> skills_{this, "GridSkill"};
  UITableManager<PropertyRow> properties_{this, "GridProperty"};
  Control<Toggle> tab_info_{this, "ToggleInfo"}, tab_equip_{this, "ToggleEquip"};
  Control<Toggle> tab_biography_{this, "ToggleBiography"}, tab_change_job_{this, "ToggleChangeJob"};
  Control<Node> equip_red_{this, "EquipRedDot"}, job_red_{this, "JobRedDot"};
};

}  // namespace game
