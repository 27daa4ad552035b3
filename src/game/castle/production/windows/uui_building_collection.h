#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/data/player_data_manager.h"
#include "game/data/records.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;
class BuildingInfoData;
class RiskerInfoData;
struct MineralData;

// The window of a mine: which mineral it gathers, the team that gathers it, the time that is left, and the ore to
// collect. The base panel lists the minerals; the detail panel puts a team together from the adventurers dragged into
// its slots, or shows the team at work.
class UUIBuildingCollection : public UUIAutoGenWindow {
 public:
  void SetBuildingInfo(const Shared<BuildingInfoData>& building);
  // Whether the player went from this window to recruit, so that the next showing opens on the team.
  static bool GetFromCallBackFlag();
  // Opens the recruiting window, lit for the chosen mineral, which tells the next showing of this one to go back to
  // the team.
  static void OnCloseRecruitRiskerUI();
  void RefreshMineralInfo();

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnUpdateLanaguage() override;

 private:
  struct MineralRow : UITableItem {
    void OnCreate() override;
    void SetMineralData(const Shared<MineralData>& mineral);
    void SetTimeInfo(int64_t end, int64_t total);
    void RefreshTimeInfo();
    void RefreshTimeValue();
    void ShowNewTips(bool on);
    void ChangeSelectStatus(bool selected);
    void SelectItem();
    int32_t PointId() const;

    Control<Button> icon{this, "ItemMineralIcon"};
    Control<Image> icon_image{this, "ItemMineralIcon"}, select{this, "ItemMineralSelect"};
    Control<Node> complete{this, "ItemMineralComplete"}, is_new{this, "ItemNewMineral"};
    Control<Slider> slider{this, "ItemMineralSlider"};
    Control<Text> time{this, "ItemMineralTime"}, name{this, "TextName"}, cost{this, "BtnQuickTextCost"};
    Control<Button> quick{this, "ItemMineralBtnQuick"};
    Shared<MineralData> data;
    int64_t end_time = 0;
    int64_t total = 0;
    int32_t quick_cost = 0;
    bool timer_on = false;
    Ref<UUIBuildingCollection> window;
  };

  struct SlotRow : UITableItem {
    void OnCreate() override;
    void SetRiskerInfo(int64_t id, int32_t item_id, int64_t value, bool can_drag);
    void ClearRisker() { SetRiskerInfo(0, 0, 0, true); }
    bool PosInRiskerArea(const PointerEvent& event) const;
    void SetPurchase(int32_t cost);

    Control<Node> area{this, "RiskerArea"}, empty{this, "EmptyRisker"}, selected{this, "Selected"};
    Control<Text> figure{this, "RiskerFigure"};
    Control<Node> figure_parent{this, "FigureHolder"};
    Ref<AvatarUI> _character;
    Control<Node> capacity{this, "BgCapacity"};
    Control<Image> property_icon{this, "IconProperty"};
    Control<Text> property_num{this, "TextPropertyNum"};
    Control<Button> remove{this, "RiskerArea"}, buy{this, "AddRoot"};
    Control<Text> cost_text{this, "Text_Cost"};
    Control<Node> talk{this, "ObjRiskerTalk"};
    Control<Text> talk_text{this, "TextTalk"};
    int64_t CurRiskerId = 0;
    bool can_drag = true;
    bool is_add = false;
    int32_t add_cost = 0;
    Ref<UUIBuildingCollection> window;
  };

  struct RiskerRow : UITableItem {
    void OnCreate() override;
    void SetRiskerInfo(const Shared<RiskerInfoData>& risker, int32_t item_id, int64_t value,
                       proto::RiskerPropertyType property);
    void SetInfoVisible(bool visible);
    void SetRecommandIcon(bool on);
    void DragOK(bool placed);
    void OnDrag(DragState state, PointerEvent& event);

    Control<Node> info{this, "ObjRiskerInfo"};
    Control<Text> level{this, "LvTf"}, profession_name{this, "TextProfessionName"}, produce{this, "AssignProduceNum"};
    Control<Node> pic{this, "RiskerPic"}, figure_parent{this, "FigureHolder"};
    Control<Text> figure{this, "RiskerFigure"};
    Ref<AvatarUI> _character;
    Control<Image> profession{this, "professionIcon"}, produce_icon{this, "AssignProduceIcon"};
    Control<Node> chosen{this, "AssignChoseBg"}, working{this, "WorkingTips"}, no_risker{this, "ObjNoRisker"};
    Control<Button> recruit{this, "BtnRecruit"};
    Control<Node> recommended{this, "ImgRecommand"};
    Control<Node> gain_row{this, "GainRow"};
    Control<Image> gain_icon{this, "GainIcon"};
    Control<Text> gain{this, "GainNum"};
    Shared<RiskerInfoData> RiskerData;
    bool CanDrag = false;
    Ref<Node> copy;
    Ref<UUIBuildingCollection> window;
  };

  void OnSelectMineral(const Shared<MineralData>& mineral);
  void ShowMineralState();
  void OnQuickBtnClick(const Shared<MineralData>& mineral, int32_t cost);
  void SendFinishMessage(const Shared<MineralData>& mineral);
  void OnCollectClick();
  void ShowProduceTip();
  void RefreshLevelUpInfo();
  void ShowBasePanel();
  void ClearTopBarCorners(bool clear);
  // The window's own title, and room for it at the top of the frame only while it shows.
  void ShowOwnTitle(bool shown);
  void ShowDetailPanel(bool put_back_last_team);

  void GoToDetailPanel();
  void BuildSlots(const row::BuildingCollect& collect, const std::vector<int64_t>& keep);
  void AddSolt(int32_t cost);
  void ReqBuyAssignLine();
  void ClearRiskerTeam();
  void InitLastCollectPlayers();
  void InitOneCollectPlayers(int64_t id);
  void DragCharacterEnd(const Shared<RiskerInfoData>& risker, const PointerEvent& event);
  void PlaceIn(SlotRow& slot, const Shared<RiskerInfoData>& risker);
  void OnRemoveRisker(int64_t id);
  void ShowTeamBonus();
  // At a point of the screen, in pixels.
  void ShowRiskerListTips(const Shared<RiskerInfoData>& risker, Vec3 position, bool show);
  void StartCollect();
  // A mine at work on its upgrade sends no team and takes no other place for one until it is back in use; the window
  // says so.
  bool RefusedWhileUpgrading() const;
  void playStartAni();
  static Coroutine PlayGoSound(Ref<UUIBuildingCollection> window, float delay);
  // The team greets each change: every figure plays a move that suits how many slots are left.
  void PlayShowAni();
  Ptr<const row::CollectShow> GetShowData() const;
  // A gatherer's cheer and word on setting off.
  void PlayShowAnim(SlotRow& slot, float delay, const row::CollectShow& show);
  static Coroutine DoTrigger(Ref<AvatarUI> figure, std::string name);
  static Coroutine DoDelayAnim(Ref<AvatarUI> figure, Ref<Node> talk, float delay);
  static int SortRiskerInfoMethodByStatus(const RiskerInfoData& a, const RiskerInfoData& b, int32_t ability);
  static Shared<RiskerInfoData> GetRecommandRisker(const RiskerList& list, int32_t ability);
  RiskerRow* RowOf(int64_t risker_id);
  Shared<BuildingInfoData> Building() const;
  // What the building's level gathers with; none without a building.
  static Ptr<const row::BuildingCollect> CollectRow(const Shared<BuildingInfoData>& building);
  int32_t ItemId() const;

  Control<Button> close_{this, "Close"}, back_{this, "Back"};
  // The window's own title, shown while the panel's building title is not.
  Control<Node> ribbon_{this, "_ribbon"};
  Control<Node> frame_{this, "Frame"};
  // The frame's padding and place with room for the title, as the template gives them.
  struct FramePlace {
    Insets padding;
    Vec2 position;
  };
  std::optional<FramePlace> titled_;
  Control<Node> base_root_{this, "BuildingBaseRoot"}, detail_root_{this, "DetailRoot"};
  UITableManager<MineralRow> minerals_{this, "Content"};
  Control<Text> mineral_name_{this, "MineralName"}, mineral_desc_{this, "MineralDesc"},
      mineral_time_{this, "MineralTime"};
  Control<Image> mineral_icon_{this, "MineralIcon"};
  Control<Text> produce_{this, "TextsProduce"}, mineral_num_{this, "MineralNum"}, extra_num_{this, "MineralExtraNum"};
  // The haul of a trip, whose place the words that open a locked mineral take.
  Control<UiRect> produce_row_{this, "ProduceRow"};
  Control<Text> store_num_{this, "storeNum"}, lock_info_{this, "LockInfoTf"};
  Control<Button> assign_{this, "BtnAssign"}, details_{this, "BtnDetails"}, collect_{this, "BtnCollect"};
  Control<Button> level_entry_{this, "DetailEntry"}, produce_tips_{this, "TextsProduceTipsBtn"};
  Control<Text> level_{this, "TextLev"}, level_title_{this, "TexTitle"};
  Control<Node> level_up_red_{this, "levelUpRed"};

  Control<Text> detail_produce_{this, "DetailProduceText"}, detail_num_{this, "DetailProduceNum"};
  Control<Text> detail_extra_{this, "DetailProduceExtraNum"};
  Control<Image> detail_icon_{this, "DetailProduceIcon"};
  Control<Node> profession_line_{this, "rightLayoutDown"};
  Control<Text> job_title_{this, "jobTF"}, job_name_{this, "jobName"};
  Control<Text> collect_tf1_{this, "collectTF1"}, collect_tf2_{this, "collectTF2"};
  Control<Image> job_image_{this, "jobImage"};
  Control<Node> bottom_{this, "Bottom"};
  UITableManager<SlotRow> slots_{this, "RiskerTeam"};
  UITableManager<RiskerRow> riskers_{this, "RiskerList"};
  Control<Button> start_{this, "BtnStartCollect"};
  Control<Node> list_view_{this, "_list"};
  Control<UiRect> tips_{this, "RiskerTips"}, drag_hint_{this, "TextDragRiskerTips"};
  Control<Text> tips_name_{this, "TipsRiskerName"}, tips_assign_name_{this, "TipsTextAssignName"};
  Control<Text> tips_assign_info_{this, "TipsTextAssignInfo"}, tips_state_title_{this, "TipsTextProfessionTitle"};
  Control<Text> tips_state_{this, "TipsTextProfession"};
  Control<Image> tips_assign_icon_{this, "TipsImgAssignIcon"}, tips_state_icon_{this, "TipsImgProfessionIcon"};
  Control<Node> last_team_{this, "yipaiqian"};
  Control<Text> last_team_text_{this, "TextLastTeam"};
  Control<UiRect> team_{this, "CommonTeam"};

  int64_t building_id_ = 0;
  Shared<MineralData> current_;
  std::vector<int64_t> risker_ids_;
  float time_left_ = 1;
  Tween count_up_;
  Vec4 list_clip_{0};
};

}  // namespace game
