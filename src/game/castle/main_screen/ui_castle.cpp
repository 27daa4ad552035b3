/*
 * Binds the main screen's buttons, lays the screen out whenever it is shown and drives its work in
 * every frame. InitModel connects the controls, OnShow resets and refills them and asks for the
 * slide-in, and OnUpdate plays that once the loading screen has gone. OnUpdate also walks the
 * registered IUpdate objects and keeps two slower clocks. ShowBottom and HideBottom put the bar up
 * and away, while the two dialog methods save a few widgets in widget_state_ and bring them back.
 */
#include "game/castle/main_screen/ui_castle.h"

#include "engine/scene/time.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/windows/ui_setting.h"
#include "game/core/app/windows/uui_loading.h"
#include "game/env/audio/audio_mgr.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/social/roam/joystick.h"
#include "game/story/vidoz_red_point_checker.h"
#include "game/ui/ui_tools.h"

namespace game {
namespace {

constexpr float kShowSeconds = 0.4f;
constexpr float kSettingsFromY = 49, kTopButtonsFromX = 600, kNavFromX = 50, kCommissionFromY = -80, kTalkFromX = 85;
constexpr float kNavResetSeconds = 0.5f;

// The texts that follow the language, by the control and the path of its label.
struct LanguageText {
  std::string_view control, label, key;
};
constexpr std::array kLanguageTexts{
    LanguageText{"BtnStroy", "Text", "UI_Story_Name"},
    LanguageText{"SelfBtnCruise", "Text", "UI_uiadd_str9"},
    LanguageText{"BtnCancelCruise", "Text", "UI_uiadd_str10"},
    LanguageText{"BtnGoHome", "Text", "UI_uiadd_str11"},
    LanguageText{"BtnExitOutLand", "Text", "UI_uiadd_str11"},
    LanguageText{"BtnCruise", "Text", "UI_uiadd_str9"},
    LanguageText{"SelfCruiseDragTip", "Text", "UI_uiadd_str12"},
    LanguageText{"CruiseDragBG", "Bg/Text", "UI_uiadd_str12"},
};

// From() makes the given offset the start and the rect's present place the end, so a rect must be
// at rest when this is called. The settings button, for instance, slides from y 49 back to its
// laid-out y.
Tween SlideFrom(UiRect& rect, Axis axis, float from) {
  return TweenAnchoredPosition(rect, axis, from, kShowSeconds).From().SetEase(Ease::kOutBack);
}

}  // namespace

REGISTER_WINDOW(UICastle);

bool UICastle::InCastleScene() { return UAppliaction::S().IsSameScene(row::kCastleSceneId); }

void UICastle::ShowMainScreen() {
  if (const Ref<UICastle> screen = UUIManager::S().TryToCreateWindow<UICastle>()) screen->ShowAsNavigationWindow();
}

void UICastle::InitModel() {
  CanDestoryWhenHidden = false;
  SetWord(order_new_text_, "UI_Castle_New");
  OnClick(guide_talk_button_, [] {
    if (const auto gate = UAppliaction::Get<CastleGate>()) gate->FireEvent(CastleGateEvent::GuideOnClickFakeTalk);
  });
  OnClick(settings_, [] { UUIManager::S().TryToCreateWindow<UISetting>()->ShowAsNavigationWindow(); });
  OnClick(nav_, [this] { OnBtnNavClicked(); });
  OnClick(friends_, [this] { OpenFriendList(); });
  OnClick(chat_, [this] { OpenChat(); });
  close_cruise_->clicked.Connect(*this, [this] { CloseCruisePanel(); });
  AddListener(*this, level_toggle_, [this](bool on) { OnLevelToggled(on); }, false);
  // Set without a call to the listener just added, so that OnLevelToggled does not run while the
  // screen is still being set up.
  level_toggle_->SetOnSilently(false);
  OnClick(quick_finish_, [this] { QuickFinishLevel(); });
  OnClick(level_reward_, [this] { ShowLevelReport(select_commission_); });
  InitCameraButtons();
  RefFunction();
  InitNotice();
  OnClick(complete_mark_, [this] { ShowFirstCommissionReport(); });
  InitBuildTouchGroup();
  if (const auto gate = UAppliaction::Get<CastleGate>()) gate->AddListener(CastleGateEvent::CommissionFinish, *this);
  risker_red_->SetActive(false);
  risker_new_->SetActive(false);
  commission_button_->SetActive(false);
  OnClick(exit_out_land_, [] { UAppliaction::S().GoToCastle(UAppliaction::S().MyRaceType); });
  InitStory();
  InitNoticeBoard();
  SetWord(FindChild<Text>("FightNewText"), "UI_Castle_New");
  SetWord(FindChild<Text>("TribeNewDot/Text"), "UI_Castle_New");
  SetWord(FindChild<Text>("RiskerNewDot/Text"), "UI_Castle_New");
  SetWord(FindChild<Text>("BtnFriends/Text"), "UI_friendlist_str1");
  SetWord(FindChild<Text>("BtnChat/Text"), "UI_Chat_Button");
}

void UICastle::OnShow() {
  UUIAutoGenWindow::OnShow();
  online_reward_time_->SetActive(false);
  seven_days_time_->SetActive(false);
  ResetUICastle();
  ActiveSelfObject(exit_out_land_, bool(UAppliaction::Get<OutLandGate>()));
  UpdateTalkRiskerAvatar();
  RefTalkList(2);
  UpdateStoryData();
  UpdateCommision();
  if (InCastleScene()) ShowLevelCommissions(true);
  ShowBottom();
  InitCruise();
  ParseItem();
  UpdateVidozBtnBookEffect();
  SetVidozUIRunEffectLayer();
  RefreshVidozReddot();
  // Only asked for here: OnUpdate plays the slide-in in the first frame without a visible loading
  // screen, which would otherwise cover it.
  awaits_entrance_ = true;
  ShowRedCountTips();
  // RefreshCameraBtnStatus logs an error when it finds no camera, so it is left out until the gate
  // has one.
  if (CastleGate::CameraControllor()) RefreshCameraBtnStatus(false);
  RefreshActiveSevenReddot();
  RefreshOnlineRewardReddot();
  const int32_t new_buildings = ShowNewBuildingTip();
  if (!InCastleScene()) ActiveSelfObject(level_toggle_, false);
  GetObjFuncActive() ? ShowObjFunc() : HideObjFunc();
  UpdateHarpRedFlag();
  ShowNavTipsOnShow(new_buildings);
}

void UICastle::OnHide() {
  UUIAutoGenWindow::OnHide();
  if (const Ref<Joystick> stick = CruiseMgr::S().CruiseJoystick()) stick->OnPointerUp();
  if (level_toggle_->IsOn()) level_toggle_->SetOn(false);
  HideLevel(true);
  if (const auto gate = UAppliaction::Get<CastleGate>()) gate->RemoveListener(*this);
  OnDragRisker = false;
  CruiseTipShow = false;
  if (const Ref<Node> marker = CruiseTip()) marker->SetActive(false);
  CruiseMgr& roam = CruiseMgr::S();
  // A roam of the player's own ends with the screen, and so does a quest's roam that has done its
  // task. One with a defaultCruiseID other than -1 and an unfinished trigger goes on, and
  // InitCruise takes it up again at the next show.
  if (roam.InCruise() && (roam.defaultCruiseID == -1 || roam.IsCurTriggerFinished())) QuitCruise(true);
}

void UICastle::OnUpdate() {
  const Ref<UUILoading> loading = UUIManager::S().GetUIWindow<UUILoading>();
  if (awaits_entrance_ && !(loading && loading->IsVisable())) PlayShowAni();
  const float elapsed = Time::Delta();
  UpdateLevelData(elapsed);
  UpdateCruiseBtn();
  count_time_ += elapsed;
  // This clock goes back to 0 and drops the excess, so 1.02 seconds count as 1 and these refreshes
  // come slightly less often than once a second.
  if (count_time_ >= IntervalTime) {
    PlayTalkRiskerFaceAnimation();
    UpdateGoHomeBtn();
    UpdateRiskerRedDot();
    count_time_ = 0;
  }
  mainUpdate(elapsed);
  HoldNoticesWhileCovered();
  CruiseMgr::S().UpdateTrigger(elapsed);
  one_second_interval_time_ -= elapsed;
  // The clock starts at 0, so the first frame with any elapsed time refreshes the timers at once.
  // Adding 1, instead of setting 1, keeps the remainder: -0.01 becomes 0.99, and after a frame of
  // 3 seconds the refresh repeats in the next frames until the clock has caught up.
  if (one_second_interval_time_ < 0) {
    RefreshTimers();
    one_second_interval_time_ += 1;
  }
}

void UICastle::OnUpdateUIData() {
  UUIAutoGenWindow::OnUpdateUIData();
  RefTalkList(2);
  if (InCastleScene()) ShowLevelCommissions(false);
  UpdateVidozBtnBookEffect();
  UpdateHarpRedFlag();
  UpdateStoryData();
  UpdateRiskerRedDot();
  UpdateCommision();
}

void UICastle::OnUpdateLanaguage() {
  UUIAutoGenWindow::OnUpdateLanaguage();
  for (const LanguageText& text : kLanguageTexts) {
    // A control that is not found is skipped. The label is sought below the control, which lets
    // the same short path "Text" serve many rows.
    if (const Ref<Node> control = FindChild<Node>(text.control))
      SetWord(game::FindChild<Text>(control, text.label), text.key);
  }
}

bool UICastle::OnEvent(const CastleGateEventArgs&) {
  RefreshVidozReddot();
  return true;
}

// Goes back to the folded layout, in which the camera buttons stand in for the function buttons.
// EndOwnCruise and QuitCruise come through here before they call SwitchCruise(false).
void UICastle::ResetUICastle() {
  TweenLocalRotation(*nav_icon_, Vec3(0), kNavResetSeconds);
  ActiveSelfObject(nav_, true);
  talk_rows_.Root()->SetActive(true);
  notices_.Root()->SetActive(true);
  ActiveSelfObject(camera_buttons_, true);
  functions_->SetActive(false);
  // A walker's portrait left waiting to be dropped is put away with its button back, or the walk could not begin again.
  if (self_cruise_drag_->IsActive()) CloseCruisePanel();
}

// The list holds bare pointers and owns nothing. A second registration is ignored, so that an
// object does not get two updates in a frame.
void UICastle::RegisterUpdateObject(IUpdate& object) {
  if (std::ranges::count(list_update_objects_, &object) == 0) list_update_objects_.push_back(&object);
}

void UICastle::UnRegisterUpdateObject(IUpdate& object) {
  // Erasing during the walk would move the later objects down. With a, b and c in the list, b
  // leaving from its own update at index 1 would put c there, and the walk would go on at index 2
  // and miss it.
  if (updating_objects_) {
    std::ranges::replace(list_update_objects_, &object, nullptr);
  } else {
    std::erase(list_update_objects_, &object);
  }
}

void UICastle::mainUpdate(float elapsed_seconds) {
  // By index, with the length read again, so that an object registered on the way is updated at once. An object
  // often leaves the list from inside its own update, so its slot is only emptied then.
  updating_objects_ = true;
  // The destructor does the tidying, so that an exception out of an update cannot leave the flag
  // set. The flag is cleared first, then the emptied slots are closed up.
  struct CloseUp {
    UICastle& screen;
    ~CloseUp() {
      screen.updating_objects_ = false;
      std::erase(screen.list_update_objects_, nullptr);
    }
  } close_up{*this};
  for (size_t i = 0; i < list_update_objects_.size(); ++i) {
    if (IUpdate* object = list_update_objects_[i]) object->OnUpdate(elapsed_seconds);
  }
}

void UICastle::ShowBottom() {
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  if (gate && gate->DragEditorMode) {
    // What is laid out from the build menu keeps the bar away while its ring is up. Once the ring has gone without
    // its cancel or confirm, as when a window opened over it hides everything but this screen, nothing could finish
    // what it left on the ground: that is put away, and the bar comes back.
    const Ref<UIBuildingFunction> ring = UUIManager::S().GetUIWindow<UIBuildingFunction>();
    if (ring && ring->IsVisable()) return HideBottom();
    gate->PutAwayWhatIsPlaced();
    gate->DragEditorMode = false;
  }
  UpdateExploreBtnState();
  UpdateHarpRedFlag();
  // SwitchCruise clears this flag for the length of a roam, so laying out the bar in the middle of
  // one does not bring the commission button back.
  ActiveSelfObject(commission_button_, func_commissior_visible_);
  ActiveSelfObject(nav_, !CruiseMgr::S().InVisiting());
  story_->SetActive(!CruiseMgr::S().InVisiting());
  top_buttons_->SetActive(true);
  ActiveSelfObject(tribe_, SystemOpenManager::S().IsSystemOpenByID(Constants()->AFFFAIR));
  UpdateGoHomeBtn();
  UpdateOrderCommissionState();
}

// Leaves func_commissior_visible_ and DragEditorMode alone, because ShowBottom reads them to
// decide what may come back.
void UICastle::HideBottom() {
  commission_button_->SetActive(false);
  ActiveSelfObject(nav_, false);
  story_->SetActive(false);
  top_buttons_->SetActive(false);
}

void UICastle::PlayShowAni() {
  awaits_entrance_ = false;
  // A slide still running is brought to its end first. Otherwise SlideFrom would take a place
  // halfway along as the resting place, and the controls would stay there.
  my_sequence_.Complete();
  OnAnimBegin();
  Sequence show(*this);
  // The inserts at 0 start together with the appended slide, so the five take 0.4 seconds in all
  // instead of 2.
  show.Append(SlideFrom(settings_->Rect(), Axis::kY, kSettingsFromY))
      .Insert(0, SlideFrom(*top_buttons_->Get<UiRect>(), Axis::kX, kTopButtonsFromX))
      .Insert(0, SlideFrom(nav_->Rect(), Axis::kX, kNavFromX))
      .Insert(0, SlideFrom(*commission_box_->Get<UiRect>(), Axis::kY, kCommissionFromY))
      .Insert(0, SlideFrom(*talk_rows_.Root()->Get<UiRect>(), Axis::kX, kTalkFromX));
  my_sequence_ = show.OnComplete([this] {
    OnAllAniComplete();
    // The screen may have been hidden during the slide, and the top bar's style should then be
    // left to whatever is shown now.
    if (!Root() || !Root()->IsActive() || !IsVisable()) return;
    UITools::SetTopInfoStyle(CruiseMgr::S().InVisiting() ? TopInfoStyle::Visit : TopInfoStyle::StorageAndBaseInfo);
  });
}

void UICastle::FadeEffect(float seconds) {
  // An earlier fade is dropped, so that two tweens do not work on the same alpha. The mask then
  // covers the screen at once and is switched off when it has become clear.
  KillTweens(*back_mask_);
  ActiveSelfObject(back_mask_, true);
  SetColorAlpha(back_mask_, 1);
  TweenAlpha(*back_mask_, 0, seconds).OnComplete([this] {
    ActiveSelfObject(back_mask_, false);
    UITools::SetTopInfoStyle(TopInfoStyle::StorageAndBaseInfo);
  });
}

void UICastle::HideWidgetsWhenShowUUIDailog() {
  // Saved by the first of several calls only. A second dialog over the first would find everything
  // already hidden, and saving that would keep the widgets away for good.
  if (!widget_state_) {
    widget_state_ = WidgetState{._NavBtnVisible = nav_->GetNode().IsSelfActive(),
                                ._chatVisible = false,
                                ._objFuncVisible = GetObjFuncActive(),
                                .func_commissior_visible_ = commission_button_->IsSelfActive()};
  }
  fold_.Complete();
  ActiveSelfObject(nav_, false);
  functions_->SetActive(false);
  ActiveSelfObject(camera_buttons_, false);
  commission_button_->SetActive(false);
}

void UICastle::ShowWidgetsWhenHideUUIDailog() {
  if (!widget_state_) return;
  // Taking the state out empties it, so a second call does nothing and the next dialog saves
  // afresh.
  const WidgetState state = *std::exchange(widget_state_, std::nullopt);
  ActiveSelfObject(nav_, state._NavBtnVisible);
  functions_->SetActive(state._objFuncVisible);
  // Not saved but derived: the camera buttons come back only if the function buttons were folded
  // away.
  ActiveSelfObject(camera_buttons_, !state._objFuncVisible);
  commission_button_->SetActive(state.func_commissior_visible_);
}

}  // namespace game
