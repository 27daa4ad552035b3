#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/tween.h"
#include "game/data/models/risker_info_data.h"
#include "game/risker/windows/sheet/adventurer_biography_panel.h"
#include "game/risker/windows/sheet/adventurer_details_panel.h"
#include "game/risker/windows/sheet/adventurer_equip_panel.h"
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
  AdventurerDetailsPanel& Details() const { return *details_; }
  bool PowerChanging() const { return !power_change_ani_.IsDone(); }

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdateUIData() override;
  void OnHide() override;

 private:
  // A feeling shown beside the state, with what is left of it.
  struct FeelingRow : UITableItem {
    void OnCreate() override;

    Control<Button> button{this, "."};
    Control<Image> icon{this, "Icon"}, fill{this, "Fill"};
    proto::RiskerFeeling feeling;
    Ref<Node> tipParent;
  };

  void InitTabs();
  void InitTips();
  void SetRedDots();
  void SetRiskerHeader(bool same_risker);
  void SetRiskerState();
  void SetSatisfaction();
  void SetFeeling();
  void SetRiskerTitle();
  void SetButtonGroup();
  void SetRiskerModel();
  // Counts the power from the one shown before to the new one, with the change rising or sinking beside it.
  void ShowPowerChangeAni(int32_t power, int32_t previous);
  void ShowDescTip(const std::string& name, const std::string& desc, Ref<Node> anchor);
  void BindTip(Ref<Button> button, std::function<std::pair<std::string, std::string>()> tip);
  // Hides the roster and the sheet, and has the castle follow the adventurer.
  void TrackRisker();
  static Coroutine CountDownFeelings(Ref<UIAdventurer> sheet);

  Shared<RiskerInfoData> riskerData;
  // The adventurer as it was shown last, to hear a level rise.
  Shared<RiskerInfoData> oldriskerData;
  std::vector<Shared<RiskerInfoData>> riskerSortedList;
  SortType sortType = SortType::Default;
  RiskerListTabType filterType = RiskerListTabType::All;
  Ref<AvatarUI> character;
  int64_t lastRiskerId = 0;
  int32_t PrePower = 0;
  std::optional<TabType> _curTab;
  std::vector<proto::RiskerFeeling> _feelings;
  bool isFirstPress = true;
  engine::Tween power_change_ani_;
  CoroutineHandle feelings_task_;
  Vec2 power_change_home_{0};
  Owned<AdventurerEquipPanel> equip_panel_;
  Owned<AdventurerBiographyPanel> biography_panel_;
  Owned<UIAdventurerChangeJob> change_job_;
  Owned<AdventurerDetailsPanel> details_;

  Control<Button> close_{this, "Close"};
  Control<Button> left_{this, "ArrowLeft"}, right_{this, "ArrowRight"};
  Control<Node> figure_{this, "ImgRoleRotation"};
  Control<Text> name_{this, "TextName"}, level_{this, "LvTf"}, power_{this, "PowerTf"};
  Control<Text> right_power_{this, "RightPowerNumTf"};
  Control<Text> profession_name_{this, "OccupationNameRTf"}, state_name_{this, "StateName"};
  Control<Slider> exp_{this, "SliderExp"};
  Control<Button> exp_tip_{this, "ExpBgBtn"}, power_tip_{this, "PowerShowTip"};
  Control<Image> quality_{this, "Quality"}, occupation_{this, "Occupation"}, right_occupation_{this, "RightOccupation"};
  Control<Image> state_icon_{this, "StateIcon"}, mood_{this, "Mood"};
  Control<Node> power_change_root_{this, "PowerChangeRoot"};
  Control<Image> power_change_bg_{this, "PowerChangeBg"};
  Control<Text> power_change_word_{this, "PowerChangeTf0"}, power_change_{this, "PowerChangeTf1"};
  UITableManager<FeelingRow> feelings_{this, "ObjFelling"};
  Control<Node> position_{this, "Position"};
  Control<Button> rename_{this, "BtnRename"}, kick_{this, "BtnClickOut"}, heart_{this, "BtnHeart"};
  Control<Button> track_{this, "BtnTrack"};
  Control<Node> rename_icon_{this, "BtnRenameIcon"};
  Control<Toggle> tab_info_{this, "ToggleInfo"}, tab_equip_{this, "ToggleEquip"};
  Control<Toggle> tab_biography_{this, "ToggleBiography"}, tab_change_job_{this, "ToggleChangeJob"};
  Control<Node> equip_red_{this, "EquipRedDot"}, job_red_{this, "JobRedDot"};
};

}  // namespace game
