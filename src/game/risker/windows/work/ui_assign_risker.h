/*
 * Gives the player one window for assigning an adventurer, whatever the place is. The window keeps
 * the controls and the chosen adventurer, while the rules that differ between a building and a
 * block of land sit behind the IUIAssignRisker pointer. A caller names the place through one of
 * the Set...Data methods; the strategy for that place then answers for the title, the present
 * worker, the order of candidates and the times, and sends the request. Candidate rows are nested
 * items that point back to the window.
 */
#pragma once

#include "game/risker/windows/work/ui_assign_risker_impl.h"
#include "game/ui/window.h"

namespace game {

// Forward declarations are enough while this header names the two types only inside Ref.
class AvatarUI;
class UIBuildingView;

// Puts an adventurer to work on one place of the castle: a building being built, one that produces or sells, or a
// block of land. The player drags a candidate onto the place, or taps its button, and starts the work.
class UIAssignRisker : public UUIAutoGenWindow {
 public:
  using AssignType = game::AssignType;
  using WarningType = game::WarningType;

  // Asks, over a dark mask that a tap beside the window closes, for the builders of a building whose work has just
  // begun.
  static void AskForBuilders(int64_t building_id);
  void ShowFullMask();
  void SetBuiltData(int64_t building_id);
  // The type matters beyond the id, since one building keeps its builder and its producer in
  // separate fields and the strategy picks the field by this type.
  void SetProduceData(int64_t building_id, AssignType type);
  void SetRegionData(int64_t region_id);
  bool NeedMaskTip() const override { return true; }

  // Forgets the adventurer chosen here.
  void ResetRiskerState();

  bool IsShowCastleAfterHide = true;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnHide() override;

 private:
  // A candidate, or the entry that leads to recruiting.
  struct CandidateRow : UITableItem {
    void OnCreate() override;
    void SetRiskerData(const Shared<RiskerInfoData>& risker, proto::RiskerPropertyType type, bool is_current);
    void SetFreeState(bool is_current);
    void ShowNoRisker(bool show);
    void OnDrag(DragState state, PointerEvent& event);

    // A plain pointer, null until it is set: the row does not own the window, so it must not be
    // used after the window is gone.
    UIAssignRisker* window = nullptr;
    Shared<RiskerInfoData> riskerInfoData;
    proto::RiskerPropertyType PropertyType = proto::BuildingProduction;
    bool isFree = false;
    Ref<Node> _cloneItem;
    Ref<AvatarUI> _character;

    // These controls are given the row as owner. Some names, such as ImgProperty and
    // TextProfessionName, appear again among the window's own controls, so keep the owner right
    // when moving one.
    Control<UiRect> obj_assign_risker{this, "ObjAssignRisker"};
    Control<UiRect> img_pic{this, "ImgPic"};
    Control<Text> text_lv{this, "TextLv"};
    Control<Image> img_property{this, "ImgProperty"};
    Control<Text> txt_property{this, "TxtProperty"};
    Control<UiRect> cur_risker{this, "CurRisker"};
    Control<Text> text_cur_risker{this, "TextCurRisker"};
    Control<UiRect> working_tips{this, "WorkingTips"};
    Control<Image> quality_icon{this, "QualityIcon"};
    Control<Button> select_btn{this, "SelectRiskerBtn"};
    Control<Image> img_profession{this, "ImgProfession"};
    Control<Text> text_profession_name{this, "TextProfessionName"};
    Control<Text> text_name{this, "TextName"};
    Control<UiRect> obj_no_risker{this, "ObjNoRisker"};
    Control<Button> btn_recruit{this, "BtnRecruit"};
    Control<UiRect> img_recommand{this, "ImgRecommand"};
    Control<UiRect> badges{this, "Badges"};
  };

  // Takes over the strategy. Both Create functions return null when no view of the place is found,
  // so a null pointer can reach the code that calls this.
  void SetStrategy(std::unique_ptr<IUIAssignRisker> strategy, bool is_product);
  bool IsBuilding() const;
  bool IsUnblocking() const;
  bool IsProductionBuilding() const;
  Ref<UIBuildingView> BuildingView() const;

  void SetAssignTitle();
  void SetInfoTitle(bool has_worker);
  void UpdateBuildTime(bool has_worker);
  void CallBackRiskerDragEnd(const Shared<RiskerInfoData>& risker, proto::RiskerPropertyType type);
  void ShowWorker(const Shared<RiskerInfoData>& risker, proto::RiskerPropertyType type);
  void PlayAnim();
  void OnStartWork();
  // Letting a worker go this way suits only a building that produces or sells: the strategy of a
  // block just logs an error and never calls back.
  void OnBtnDeleteWorkerClick();
  void OnBtnBack();
  void ShowFinishedBox();
  void SetWarningText(WarningType type);
  void DestroyFigure();

  void InitRiskerList();
  void CallBackLeftFiltrate(int order);
  // The strategy offers two comparisons for the list: by status, which puts the present worker
  // first, and by speed, which looks at ability alone.
  void RefRiskerList();
  bool NeedShowRecruitItem() const;
  Shared<RiskerInfoData> GetRecommandRisker() const;
  bool HitBuilding(Vec2 screen) const;
  void RefreshRowStates();
  // The candidate's popup: how able at this work, and what they are doing now.
  void ShowRiskerTips(bool show, const Shared<RiskerInfoData>& risker = nullptr, Vec2 position = {});
  void OnDragRiskerOut(DragState state, const PointerEvent& event);
  // Static and given a Ref, so the coroutine works on the window it was handed and not on an
  // implicit this.
  static Coroutine PlayFirstRiskerAni(Ref<UIAssignRisker> window);

  // Null until a strategy is set.
  std::unique_ptr<IUIAssignRisker> ui_assign_risker_impl_;
  bool is_product_assign_ = false;
  // A null adventurer is a valid argument to the strategy, but its effect depends on the place:
  // for building work or land it clears the worker, for producing or selling it sends nothing.
  Shared<RiskerInfoData> assigned_risker_;
  Shared<RiskerInfoData> cur_tips_risker_;
  // The strategy's GetInitRiskerInfos returns a list of this type filtered by job alone, so an
  // entry may well be busy, whatever the name suggests.
  std::vector<Shared<RiskerInfoData>> leisure_riskers_;
  int filt_rate_race_ = -1;
  bool has_show_msg_box_ = false;
  bool is_assign_contruct_risker_for_guide_ = false;
  float interval_ = 1, count_time_ = 0;
  bool is_playing_ = false;
  Ref<AvatarUI> character_;

  Control<Button> close_{this, "BtnClose"};
  Control<UiRect> tips_{this, "RiskerTips"};
  Control<Text> tips_name_{this, "TipsRiskerName"}, tips_assign_name_{this, "TipsTextAssignName"};
  Control<Text> tips_assign_info_{this, "TipsTextAssignInfo"}, tips_state_name_{this, "TipsTextStateName"};
  Control<Text> tips_state_{this, "TipsTextRiskerState"};
  Control<Image> tips_assign_icon_{this, "TipsImgAssignIcon"}, tips_state_icon_{this, "TipsImgStateIcon"};
  Control<UiRect> tips_recall_{this, "RecallBtn"}, tips_cant_recall_{this, "CantRecallTips"};
  Control<Button> back_{this, "BtnBack"};
  Control<Text> title_{this, "TextTitle"};
  Control<UiRect> left_info_{this, "ObjLeftInfo"};
  Control<UiRect> add_worker_{this, "ObjAddWorker"};
  Control<UiRect> working_risker_{this, "ObjWorkingRisker"};
  Control<UiRect> right_info_{this, "ObjRightInfo"}, right_column_{this, "RightColumn"};
  Control<Text> assign_tips_{this, "TextAssignTips"};
  Control<UiRect> job_{this, "ObjJob"};
  Control<Text> job_label_{this, "TextJobLabel"}, job_info_{this, "TextJobInfo"};
  Control<Image> icon_production_{this, "IconProduction"};
  Control<Slider> slider_time_{this, "SliderTime"};
  Control<Slider> slider_add_time_{this, "SliderAddTime"};
  Control<UiRect> add_time_{this, "ObjAddTime"};
  Control<Text> before_time_{this, "TextBeforeTime"};
  Control<Text> after_time_{this, "TextAfterTime"};
  Control<Text> time_{this, "TextTime"};
  Control<UiRect> time_box_{this, "TimeBox"};
  Control<Text> info_title_{this, "TextInfoTitle"};
  Control<Button> start_work_{this, "BtnStartWork"};
  Control<Button> delete_worker_{this, "BtnDeleteWorker"};
  Control<UiRect> warning_{this, "ImgWaring"};
  Control<Text> warning_text_{this, "TextWarning"};
  Control<UiRect> band_{this, "ImgOperBoder"};
  Control<UiRect> img_risker_{this, "ImgRisker"};
  Control<UiRect> full_mask_{this, "FullMask"};
  Control<UiRect> panel_{this, "Panel"};
  Control<Text> risk_lv_{this, "RiskLv"};
  Control<Image> risker_quality_{this, "RiskerQualityIcon"};
  Control<Text> risker_name_{this, "TextRiskerName"};
  Control<Image> profession_{this, "ImgProfession"};
  Control<Text> profession_name_{this, "TextProfessionName"};
  Control<Image> property_{this, "ImgProperty"};
  Control<Text> txt_property_{this, "TxtProperty"};
  UITableManager<CandidateRow> rows_{this, "AssignRiskersContent"};
};

}  // namespace game
