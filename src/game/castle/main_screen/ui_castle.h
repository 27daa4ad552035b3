#pragma once

#include <array>
#include <deque>
#include <optional>

#include "game/castle/gates/castle_gate_event.h"
#include "game/castle/main_screen/i_update.h"
#include "game/castle/main_screen/risker_talk_value.h"
#include "game/ui/input/gesture_states.h"
#include "game/ui/widgets/elt_castle_notice.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;
class Joystick;
class UIRunEffect;
class CommissionInfoData;
class LevelSimulater;
class NPCView;
class RiskerInfoData;
class StoryData;

// What a function button opens. Sale to map have no button.
enum class FunctionType {
  eNone = 0,
  eRescuit = 1,
  eBuild = 2,
  eRiskerList = 3,
  eCommission = 4,
  eSale = 5,
  eProduce = 6,
  eWareHouse = 7,
  eHome = 8,
  eCityInfo = 9,
  eTempWarehouse = 10,
  eMap = 11,
  eVidOzBook = 12,
  eLetter = 13,
  eHarp = 14,
  eTrib = 15,
  eOrder = 16,
  eNotice = 17,
  eActiveSevenDays = 18,
  eOnlineReward = 19,
};

struct FunctionData {
  FunctionType Type = FunctionType::eNone;
  std::string_view NameKey;
};

// The main screen: the buttons round the edge of the castle, the player's stories and the people who want a word.
class UICastle : public UUIAutoGenWindow, public ICastleGateEventListener {
 public:
  // As a navigation window.
  static void ShowMainScreen();

  // The frame.
  void ShowBottom();
  void HideBottom();
  void FadeEffect(float seconds);
  // An object unregisters itself before it goes.
  void RegisterUpdateObject(IUpdate& object);
  void UnRegisterUpdateObject(IUpdate& object);
  void HideWidgetsWhenShowUUIDailog();
  void ShowWidgetsWhenHideUUIDailog();

  // The function buttons.
  void OpenFunctionByType(FunctionType type);
  void ShowObjFunc();
  void HideObjFunc();
  void CallBtnNavClick();
  bool GetObjFuncActive() const { return functions_->IsSelfActive(); }
  Ref<Node> NavTran() const { return nav_icon_; }
  void ShowRedCountTips();
  // The count of the last row of the build menu.
  int32_t ShowNewBuildingTip();
  void UpdateExploreBtnState();
  void UpdateOrderCommissionState();
  void RefreshActiveSevenReddot();
  void RefreshOnlineRewardReddot();
  void RefreshVidozReddot();
  // The glow round the diary while it has enough pages to read a new line.
  void ParseItem();
  void UpdateVidozBtnBookEffect();
  void SetVidozUIRunEffectLayer();
  void SetApplicationReddotShow(bool) {}
  // The strength of the three strongest adventurers.
  static float CheckFightPower();

  // Commissions, stories and notices.
  void UpdateCommision();
  void UnlockNewCommission();
  void ShowLevelCommissions(bool hide_when_empty);
  void SelectLevelData(Shared<CommissionInfoData> commission) { level_to_select_ = std::move(commission); }
  void OnLevelEnd();
  void CallBackClickCommision(const Shared<CommissionInfoData>& commission);
  void UpdateStoryData();
  void RefreshStoryData() { UpdateStoryData(); }
  void DoStorySpecial();
  void ShowStory(bool show) { ActiveSelfObject(story_, show); }
  void ShowNoticeTip(const std::string& text);
  void DoShow();
  void DoHide();
  // The three forms of the concentrating text: without its last two letters, without its last one, and whole.
  static std::array<std::string, 3> AssemblyForms(const std::string& text);

  // The people who want a word.
  void RefTalkList(int32_t count);
  void UpdateTalkRiskerAvatar();
  void UpdateTalkRiskerAvatar(int64_t risker_id);
  void OpenTalk(const RiskerTalkValue& talk);
  void ShowGuideTalk(const NPCView& view);
  void HideGuideTalk() { guide_talk_->SetActive(false); }
  bool IsGuideTalkShow() const { return guide_talk_->IsSelfActive(); }

  // Walks, visits and the camera.
  void InitCruise();
  void ShowBeginCruise(bool show);
  // From the roam tip: the lead walks to the ground point last found.
  void PointCruise();
  // A roam that began elsewhere, such as from a quest.
  void BeginCurise();
  void QuitCruise(bool change_camera);
  // The task of a roam that a quest asked for.
  void HideCruiseTask() { cruise_task_->SetActive(false); }
  // Finds the roam tip's place again at the middle of the screen.
  void MoveCruiseTip();
  // Where a roam may begin under that point of the screen: walkable open ground, or a building that one may walk
  // through. Refused with a notice if asked.
  bool CheckHitPos(Vec2 screen_point, bool show_notice, Vec3& ground);
  void SwitchCruise(bool on);
  static void RefreshCameraBtnStatus(bool show_notice);
  void UpdateGoHomeBtn();
  void SetCameraGoHomeBtnAndIconActive(bool active);
  // The roam's task, as its triggers show it.
  Ref<Node> CuriseTaskObj() const { return cruise_task_; }

  bool OnDragRisker = false;
  bool CruiseTipShow = false;
  // The last ground point where a roam may begin, and where the roam tip stands.
  Vec3 resultPos{0}, cruisePos{0};
  int cruiseTipId = 0;

 private:
  static constexpr float IntervalTime = 1;
  // Seconds for each form of the concentrating text.
  static constexpr float assemblySpeed = 1;

  // The diary's page item and how many of them a new line needs; -1 until read.
  int32_t vidoz_item_ = -1, vidoz_need_ = -1;
  int64_t last_tear_count_ = -1;
  Ref<UIRunEffect> vidoz_btn_run_effect_;

  struct WidgetState {
    bool _NavBtnVisible = false, _chatVisible = false, _objFuncVisible = false, func_commissior_visible_ = false;
  };

  // One of the lines that rise and fade at the lower left.
  struct NoticeLine : UITableItem {
    Control<EltCastleNotice> line{this, "."};
  };

  struct StoryRow : UITableItem {
    void OnCreate() override;
    void SetStoryData(Shared<StoryData> story);
    void ShowProgress();
    void AddEff();
    void DeleteEff();
    static bool IsBookOpen();

    Control<Node> main_line{this, "ObjMainLine"}, branch{this, "ObjBranch"}, complete{this, "ImgComplete"};
    Control<Image> icon{this, "IconQuest"};
    Control<Node> progress{this, "ImgProgress"};
    Control<Text> progress_text{this, "TextProgress"};
    Shared<StoryData> Data;
    Tween runEffect;
  };

  struct LevelRow : UITableItem {
    void OnCreate() override;
    // This one on, and the others of the group off.
    void ToggleLevel();

    Control<Toggle> togItem{this, "."};
    Control<Text> name{this, "TextName"};
    Shared<CommissionInfoData> Commission;
    std::function<void(Shared<CommissionInfoData>)> OnLevelSelected;
  };

  struct TalkRow : UITableItem {
    void OnCreate() override;
    void SetTalkValue(Shared<RiskerTalkValue> talk);
    void ChangeRiskerAvatar();
    void PlayerAnimation();

    Control<Button> button{this, "BtnElt"};
    Control<Node> picture{this, "ImgRiskerPic"};
    Control<Image> icon{this, "IconImage"};
    Ref<AvatarUI> _character;
    Shared<RiskerTalkValue> _talkValue;
    std::function<void(const RiskerTalkValue&)> OnClick;
  };

  struct BuildMenuRow : UITableItem {
    Control<Button> button{this, "."};
    Control<Text> label{this, "Text"};
    Control<Node> tips{this, "NewBuildingTips"};
    Control<Text> count{this, "NewBuildingTipsCount"};
    int32_t _type = -1;
  };

  bool OnEvent(const CastleGateEventArgs& args) override;

  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnUpdateUIData() override;
  void OnUpdateLanaguage() override;
  // A building held under the finger is let go, and the build button's menu of categories and the unfolded buttons
  // are closed as tips.
  bool CloseOpenTip() override;

  void ResetUICastle();
  void PlayShowAni();
  void mainUpdate(float elapsed_seconds);

  void OpenFriendList();
  void OpenChat();

  void RefFunction();
  void OnBtnNavClicked();
  void ShowObjFuncBtns();
  void HideObjFuncBtns(std::function<void()> then);
  void ShowLeftThreeBtns();
  void HideLeftThreeBtns();
  void RefreshBtnNavTips();
  void SetBtnNavTips(bool flag);
  void UpdateHarpRedFlag();
  void UpdateRiskerRedDot();
  void ShowNavTipsOnShow(int32_t new_buildings);
  void RefreshTimers();
  void InitBuildTouchGroup();

  void InitNotice();
  void ShowNoticeNow(const std::string& text);
  void HoldNoticesWhileCovered();
  void InitNoticeBoard();
  void InitStory();
  void ShowFirstCommissionReport();
  void ShowLevelReport(const Shared<CommissionInfoData>& commission);
  void OnLevelToggled(bool on);
  void QuickFinishLevel();
  void ShowLevel();
  Coroutine RaiseLevel();
  void HideLevel(bool reset);
  Coroutine SinkLevel();
  void LowerLevel(float sunk);
  void UpdateLevelData(float elapsed_seconds);
  void ShowConcentrating(const LevelSimulater& sim, float elapsed_seconds);

  void PlayTalkRiskerFaceAnimation();

  void VisibleComponent();
  void CloseCruisePanel();
  void ChangeCameraByCruise();
  void UpdateCruiseBtn();
  void AskToEndCruise();
  void EndOwnCruise();
  void BindPortraitDrag();
  void SpawnUICruise(const Shared<RiskerInfoData>& risker);
  void ShowCruisePortrait();
  void DragCruise(DragState state, Vec2 pointer);
  void StartPortraitDrag();
  void MovePortraitCopy(Vec2 pointer);
  void DropPortrait(Vec2 pointer);
  void CruiseBegunByDrag();
  // The screen of the player's own roam: the joystick's camera buttons and the cancel button in place of the rest.
  void ShowOwnCruiseControls();
  // The castle's own scene, as against a map outside it.
  static bool InCastleScene();
  Coroutine HideBtnCancelCruise();
  // The marker under the roam tip, made when it is first wanted.
  Ref<Node> CruiseTip();
  void InitCameraButtons();
  void ResetCameraRotation();
  void SendCameraHome();

  // Slots of objects that go while the list is walked are emptied, and closed up after the walk.
  std::vector<IUpdate*> list_update_objects_;
  bool updating_objects_ = false;
  std::optional<WidgetState> widget_state_;
  bool func_commissior_visible_ = true;
  Tween my_sequence_, fold_;
  CoroutineHandle level_slide_;
  int32_t nav_count_ = 0;
  // The slide in waits for the loading screen to go.
  bool awaits_entrance_ = false;
  float count_time_ = 0, one_second_interval_time_ = 0;

  Shared<CommissionInfoData> select_commission_, level_to_select_;
  std::array<std::string, 3> assembly_;
  int index_assembly_ = 0;
  float total_time_ = 0;

  float ref_talk_face_anim_start_time_ = 0;
  Ref<Node> guide_model_;

  Control<Node> root_panel_{this, "Root_Panel"}, top_buttons_{this, "ObjTopBtnGroup"};
  Control<Image> back_mask_{this, "BackMask"};
  Control<Button> settings_{this, "Bt_Setting"}, friends_{this, "BtnFriends"};
  Control<Button> chat_{this, "BtnChat"};

  Control<Button> nav_{this, "BtnNav"};
  Control<Node> nav_icon_{this, "ImgNav"}, nav_tips_{this, "BtnNavTips"};
  Control<Text> nav_tips_count_{this, "BtnNavTipsCount"};
  Control<Node> functions_{this, "ObjFunc"}, shortcuts_{this, "ObjFuncAnt"};
  Control<UiRect> function_group_{this, "ObjFunc/FuncGroup"}, shortcut_group_{this, "ObjFuncAnt/RightDownLayout"};
  Control<Button> build_{this, "BtnFuncBuit"}, harp_{this, "BtnGoToHarp"}, tribe_{this, "BtnFuncTribe"};
  Control<Button> explore_{this, "BtnLetter"}, order_{this, "BtnFuncOrder"}, diary_{this, "BtnVidOzBook"};
  Control<Button> notice_board_{this, "Notice"}, seven_days_{this, "BtnActiveSevenDays"};
  Control<Button> online_reward_{this, "BtnOnlineReward"}, questionnaire_{this, "BtnQuestionnaire"};
  Control<Node> build_tips_{this, "BtnFuncBuitTips"}, risker_new_{this, "RiskerNewDot"},
      risker_red_{this, "riskerRedDot"};
  Control<Text> build_tips_count_{this, "BtnFuncBuitTipsCount"};
  Control<Node> diary_dot_{this, "VidozReddot"}, explore_new_{this, "NewTag"}, explore_box_{this, "BoxTag"};
  Control<Node> harp_dot_{this, "HarpRedDot"}, tribe_new_{this, "TribeNewDot"};
  Control<Node> order_new_{this, "OrderNewCommission"}, order_complete_{this, "OrderComplete"};
  Control<Text> order_new_text_{this, "OrderNewText"};
  Control<Node> notice_dot_{this, "NoticeReddot"}, seven_days_dot_{this, "BtnActiveSevenDaysReddot"};
  Control<Node> seven_days_time_{this, "activeSeventimeBG"}, online_reward_dot_{this, "BtnOnlineRewardReddot"};
  Control<Node> online_reward_time_{this, "onLinetimeBG"};
  Control<Text> seven_days_text_{this, "ActiveSevenTimeTF"}, online_reward_text_{this, "OnlineRewardTimeTF"};
  Control<Node> build_menu_{this, "BuildtouchGroupRoot"};
  UITableManager<BuildMenuRow> build_menu_rows_{this, "BuildtouchGroup"};
  std::array<Ref<Button>, 12> function_btns_;

  Control<Node> commission_button_{this, "BtnFuncCommissior"}, commission_box_{this, "BtnCommissior"};
  Control<Button> quick_finish_{this, "BtnLevelQuickFinish"}, level_reward_{this, "BtnLevelReward"};
  Control<Button> complete_mark_{this, "BgComplete"}, story_button_{this, "BtnStroy"};
  Control<Node> complete_commission_{this, "ImgCompleteCommission"}, new_commission_{this, "ImgNewCommission"};
  Control<Node> fight_new_commission_{this, "FightNewCommission"};
  Control<Text> concentrate_{this, "TextConcentrate"}, level_time_{this, "TextLevelTime"};
  Control<UiRect> level_pos_on_{this, "LevelPos0"}, level_pos_off_{this, "LevelPos1"};
  Control<Node> story_{this, "ObjStory"};
  Control<Toggle> level_toggle_{this, "TogLevel"};
  UITableManager<LevelRow> level_rows_{this, "TabLevel"};
  UITableManager<StoryRow> story_rows_{this, "StoryList"};
  Control<RawImage> level_panel_{this, "level_battle"};
  Control<Slider> level_progress_{this, "s_battlePro"};
  UITableManager<NoticeLine> notices_{this, "ObjNotice"};
  // Notices that came, or were on the screen, while a dialog or box stood over the main screen: they show once it goes.
  std::deque<std::string> waiting_notices_;

  UITableManager<TalkRow> talk_rows_{this, "ObjRiskerTalk"};
  Control<Node> guide_talk_{this, "GuideRiskerTalk"}, guide_talk_picture_{this, "GuideRiskerTalkPic"};
  Control<Button> guide_talk_button_{this, "GuideRiskerTalkBtn"};

  Control<Button> go_home_visit_{this, "BtnGoHome"}, cruise_{this, "BtnCruise"},
      cancel_cruise_{this, "BtnCancelCruise"};
  Control<Button> exit_out_land_{this, "BtnExitOutLand"}, close_cruise_{this, "CloseCruise"};
  Control<Button> self_cruise_{this, "SelfBtnCruise"};
  Control<Joystick> joystick_{this, "Joystick"};
  Control<Node> cruise_drag_{this, "CruiseDragBG"}, self_cruise_drag_{this, "SelfCruiseDragBG"};
  Control<Node> cruise_panel_{this, "Cruise"}, cruise_task_{this, "CruiseTaskObj"};
  Control<Image> cruise_risker_{this, "CruiseRisker"}, self_cruise_risker_{this, "SelfCruiseRisker"};
  Control<Text> visited_level_{this, "PlayerLv"}, visited_city_{this, "TextCastleHouse"};

  Ref<Node> cruise_tip_;
  // The portrait of the layout shown, the panel that it is dragged over, its copy under the finger, and its figure.
  Ref<Image> temp_cruise_risker_;
  Ref<UiRect> cruise_risker_parent_;
  Ref<Node> cruise_risker_clone_;
  Ref<AvatarUI> cruise_avatar_;
  Control<UiRect> camera_buttons_{this, "ResetCameraRoot"};
  Control<Button> change_view_{this, "BtnChangeView"}, reset_camera_{this, "ResetCameraBtn"};
  Control<Button> go_home_{this, "CameraGoHomeBtn"};
  Control<Node> go_home_icon_{this, "CameraGoHomeIcon"};
};

}  // namespace game
