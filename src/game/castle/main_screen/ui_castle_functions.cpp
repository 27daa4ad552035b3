/*
 * Binds the castle screen's buttons to their windows and keeps labels, red dots, countdowns and
 * folding groups in step with the player's data. RefFunction attaches the handlers and
 * OpenFunctionByType decides where a press leads. The navigation button trades two groups: the
 * function group unfolds while the shortcut group folds away, and the reverse. fold_ holds the
 * function group's latest resize, and methods that depend on the open state complete it first.
 * ShowRedCountTips stores a sum in nav_count_ that ShowNavTipsOnShow reads, so it has to run
 * earlier for that mark to be current.
 */
#include "engine/base/text.h"
#include "engine/render/renderers/particle_emitter.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/windows/ui_building.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/commission/windows/world/ui_world_map.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/windows/ui_notice_board.h"
#include "game/core/ext/display_text.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/player_tribe_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/env/audio/audio_mgr.h"
#include "game/guide/guide_runer.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/vidoz_red_point_checker.h"
#include "game/ui/effects/run_effects.h"

namespace game {
namespace {

// Ties a feature and its caption key to the name of the child node that carries its button.
struct FunctionButton {
  FunctionData data;
  std::string_view button;
};
// An entry's position is also its slot in function_btns_, so a longer table needs as many slots
// there. The node names are looked up exactly as spelled here.
constexpr std::array<FunctionButton, 12> _functionList{{
    {{FunctionType::eRescuit, "UI_Risker_Rescuit"}, "BtnFuncRecurit"},
    {{FunctionType::eBuild, "CONSTRUCT_BUY_GOLD_OK"}, "BtnFuncBuit"},
    {{FunctionType::eCommission, "FUNCTION_COMMISSION"}, "BtnFuncCommissior"},
    {{FunctionType::eRiskerList, "UI_Castle_Risker"}, "BtnFuncRisker"},
    {{FunctionType::eVidOzBook, "UI_Castle_VidOzBook"}, "BtnVidOzBook"},
    {{FunctionType::eLetter, "UI_Castle_OutLand"}, "BtnLetter"},
    {{FunctionType::eHarp, "UI_Harp_Title"}, "BtnGoToHarp"},
    {{FunctionType::eTrib, "UI_Castle_BtnTribe"}, "BtnFuncTribe"},
    {{FunctionType::eOrder, "UI_Order"}, "BtnFuncOrder"},
    {{FunctionType::eNotice, "UI_Notice"}, "Notice"},
    {{FunctionType::eActiveSevenDays, "UI_Active_sevenDay"}, "BtnActiveSevenDays"},
    {{FunctionType::eOnlineReward, "UI_Active_onlineReward_str5"}, "BtnOnlineReward"},
}};

// The build menu's rows, and the kinds of building that each counts as new.
struct BuildingMenuData {
  BuildingMenuType menuType;
  std::string_view Name;
  std::array<int32_t, 3> show_types;  // 0 where there are fewer
};
// Matched to the menu rows by position: ShowNewBuildingTip indexes this array with row.Index(), so
// the rows must be built from this same array in this order.
constexpr std::array kBuildingMenu{
    BuildingMenuData{MFunction, "UI_BUILDING_FUNCTION", {EFunction}},
    BuildingMenuData{MProduct, "UI_BUILDING_PRODUCT", {EFood, EEquip}},
    BuildingMenuData{MBusiness, "UI_BUILDING_BUSINESS", {EBusiness}},
    BuildingMenuData{MDecorate, "UI_BUILDING_DECORATE", {ERoad, ETree, EOther}},
};

// Groups fold by width alone, between 520 and 0, at a constant height of 100.
constexpr Vec2 OpenSizeDelta{520, 100}, CloseSizeDelta{0, 100};
constexpr float showBtnsTime = 0.4f, hideBtnsTime = 0.2f;
constexpr float kNavOpenAngle = -135, kNavTurnOpenSeconds = 0.3f, kNavTurnShutSeconds = 0.2f;
constexpr float kNavInstantSeconds = 0.5f;
// The roam button rides 106 units higher while the function group is open.
constexpr float kRoamButtonOpenY = 158, kRoamButtonShutY = 52;
// The feature of the harp room.
constexpr int32_t kHarpFeature = 9;
constexpr float kDiaryGlowRadius = 38, kDiaryGlowSpeed = 180;

// As a page; these windows come by name, and a build that lacks one leaves the screen as it is.
void ShowNavigation(std::string_view window, ShowWindowParams how = {}) {
  UUIManager::S().TryToShowWindowByName(window, how);
}

// On the newest map that has something to explore, travelling there first if need be.
void OpenExploreMap() {
  UAppliaction& app = UAppliaction::S();
  const int32_t map_id = UIWorldMap::LastestMapId();
  if (app.SceneID() == map_id) return ShowNavigation("UIExploreMode");
  // Raised before the journey starts, so it is already set when the other scene loads. On the
  // right map the window opens directly and the flag is left alone.
  UIWorldMap::popExploreMode() = true;
  // The castle's own map, from another, opens once the way home has loaded the castle.
  if (map_id == row::kCastleSceneId) {
    app.GoToCastle(app.MyRaceType);
  } else {
    app.GoToMap(map_id);
  }
}

// The scene is recognised by its gate object: no OutLandGate means the player is elsewhere.
bool InOutLand() { return bool(UAppliaction::Get<OutLandGate>()); }

// A group without a CanvasGroup is simply not faded; the resize that callers start beside it still
// runs.
void FadeGroup(UiRect& group, float alpha, float seconds) {
  if (const Ref<CanvasGroup> fade = group.GetNode().Get<CanvasGroup>()) TweenAlpha(*fade, alpha, seconds);
}

void SetGroupAlpha(UiRect& group, float alpha) {
  if (const Ref<CanvasGroup> fade = group.GetNode().Get<CanvasGroup>()) fade->SetAlpha(alpha);
}

// Jumps to the starting size first, so the animation covers the whole distance whatever width the
// group had. The tween is returned for callers to add easing or a completion step.
Tween Resize(UiRect& group, Vec2 from, Vec2 to, float seconds) {
  group.SetSizeDelta(from);
  return TweenSizeDelta(group, to, seconds);
}

}  // namespace

void UICastle::RefFunction() {
  for (size_t i = 0; i < _functionList.size(); ++i) {
    const FunctionButton& entry = _functionList[i];
    function_btns_[i] = FindChild<Button>(entry.button);
    // A layout without this button leaves a null slot, and the remaining entries are still bound.
    if (!function_btns_[i]) continue;
    SetWord(game::FindChild<Text>(function_btns_[i]->GetNode(), "Text"), entry.data.NameKey);
    // Old handlers go first, since a repeated call would otherwise make one press open the feature
    // twice.
    function_btns_[i]->clicked.DisconnectAll();
    const FunctionType type = entry.data.Type;
    const std::string_view sound = type == FunctionType::eLetter ? SoundID::D3Touch_Risker : SoundID::EClick;
    OnClick(function_btns_[i], sound, [this, type] { OpenFunctionByType(type); });
  }
}

void UICastle::OpenFunctionByType(FunctionType type) {
  PlayerDataManager& player = PlayerDataManager::S();
  switch (type) {
    case FunctionType::eRescuit:
      return player.OpenRecruitRiskerAfterMsg(static_cast<ERecruitType>(0));
    case FunctionType::eHarp:
      return UAppliaction::S().GoToHarpRoom();
    case FunctionType::eVidOzBook:
      // The window opens from the callback, so nothing is shown until the query calls back.
      return player.QueryReceiveMapReward([] { ShowNavigation("UIVidoz", {.Masked = true}); });
    case FunctionType::eRiskerList:
      return ShowNavigation("UIAdventurerList", {.AutoClose = true, .Masked = true});
    case FunctionType::eCommission:
      return CommissionManager::S().OpenCommission();
    case FunctionType::eLetter:
      // The camera is preset at once, while the choice between opening the window and travelling
      // waits for the commission query to call back.
      UIExploreMode::PreSetCamera();
      return CommissionManager::S().QueryCommissions(proto::GET_NONE, [] { OpenExploreMap(); });
    case FunctionType::eTrib:
      return UUIManager::S().ShowWindowsAsync("UITribe", {}, {.AutoClose = true, .Masked = true});
    case FunctionType::eOrder:
      return CommissionManager::S().OpenOrderCommission();
    case FunctionType::eNotice:
      UINoticeBoard::Open();
      return ActiveSelfObject(notice_board_, false);
    case FunctionType::eActiveSevenDays:
      ShowNavigation("UIActivitySevenDays", {.AutoClose = true, .Masked = true});
      player.curDayClickOverActiveSeven = true;
      return;
    case FunctionType::eOnlineReward:
      return ShowNavigation("UIOnlineReward");
    default:  // the build button among them, which opens its menu through the press handler of InitBuildTouchGroup
      return;
  }
}

void UICastle::OpenFriendList() {
  ShowNavigation("UIFriendList", {.AutoClose = true});
  // The guide event is a side effect of this button's path; showing the window in another way
  // would not fire it.
  UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::OpenFriendListByBtnFriends);
}

void UICastle::OpenChat() { ShowNavigation("UIChat", {.AutoClose = true}); }

void UICastle::InitBuildTouchGroup() {
  // The exemption goes by node name, so renaming BuildMenuBtn in the layout would make a click on
  // it shut the popup too. A click that hits no node also shuts it.
  OnClickOverUI = [this](bool, Ref<Node> clicked) {
    if (!clicked || clicked->Name() != "BuildMenuBtn") build_menu_->SetActive(false);
  };
  build_menu_rows_.Show(kBuildingMenu, [this](BuildMenuRow& row, const BuildingMenuData& entry) {
    row._type = entry.menuType;
    SetWord(row.label, entry.Name);
    row.button->clicked.DisconnectAll();
    OnClick(row.button, [type = entry.menuType] { UIBuilding::Open(type); });
  });
  // The build button's one handler: a hard press shows the categories, an ordinary click the menu.
  OnMouse3DTouch(*this, build_, [this](bool is_hard_press) {
    if (is_hard_press) {
      build_menu_->SetActive(true);
    } else {
      UIBuilding::Open();
    }
  });
}

// Undoes one thing per call and returns true if it did: first a long press in the castle, then the
// build popup, then the open function group. The base class gets its turn only when none of these
// applied.
bool UICastle::CloseOpenTip() {
  if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>(); gate && gate->CancelLongPress()) return true;
  if (build_menu_ && build_menu_->IsActive()) {
    build_menu_->SetActive(false);
    return true;
  }
  fold_.Complete();  // buttons still folding away are gone for the key that follows
  if (!GetObjFuncActive()) return UUIAutoGenWindow::CloseOpenTip();
  nav_->clicked.Emit();  // folds them away as the cross does
  return true;
}

// Tallies new buildings by MenuType, then gives each row the sum of its kinds: two new EFood and
// one EEquip put 3 on the product row. Ids without a config row are skipped, and the build popup
// is hidden as a side effect.
int32_t UICastle::ShowNewBuildingTip() {
  build_menu_->SetActive(false);
  std::map<int32_t, int32_t> counts;
  for (const int32_t building_id : PlayerDataManager::S().newBuildingList()) {
    if (const auto building = FindRow<row::BuildingData>(building_id)) ++counts[building->MenuType];
  }
  int32_t last = 0;
  for (BuildMenuRow& row : build_menu_rows_) {
    // Restarts for each row, so the value returned after the loop is the final row's count.
    last = 0;
    for (const int32_t show_type : kBuildingMenu[row.Index()].show_types) {
      // Zero is padding, not a kind. Looking up a kind with nothing new inserts a 0 in the map,
      // which leaves the sum unchanged.
      if (show_type != 0) last += counts[show_type];
    }
    row.tips->SetActive(last > 0);
    row.count->SetText(std::to_string(last));
  }
  return last;
}

void UICastle::ShowRedCountTips() {
  const int32_t count = UIRedFlagTools::GetNewBuildsCount();
  build_tips_->SetActive(count > 0);
  build_tips_count_->SetText(std::to_string(count));
  const PlayerDataManager& player = PlayerDataManager::S();
  const bool tribe_is_new = PlayerTribeManager::S().HaveNew();
  // Better equipment adds 1 even if both flags are set, and a new tribe entry adds 1: three new
  // builds, both equipment flags and a new tribe entry give 5. The label gets a fixed word instead
  // of this sum, and ShowNavTipsOnShow only tests whether it is above zero.
  nav_count_ =
      count + (player.HaveBetterEquipForFight || player.HaveBetterEquipForLife ? 1 : 0) + (tribe_is_new ? 1 : 0);
  SetWord(nav_tips_count_, "UI_Castle_New");
  tribe_new_->SetActive(tribe_is_new);
}

void UICastle::OnBtnNavClicked() {
  // Ends a fold still running, so that the test below sees a settled group and not one halfway
  // through closing.
  fold_.Complete();
  if (!GetObjFuncActive()) {
    // Button visibility is settled before the group unfolds. In the out land the build, harp and
    // roam buttons are hidden; elsewhere the harp also needs its feature to be open.
    ActiveSelfObject(build_, !InOutLand());
    ActiveSelfObject(harp_, !InOutLand() && SystemOpenManager::S().IsSystemOpenByID(kHarpFeature));
    if (InOutLand()) ActiveSelfObject(self_cruise_, false);
    AudioMgr::S().PlaySound(SoundID::EUI_CastleBtnNav_Open);
    ActiveSelfObject(exit_out_land_, false);
    TweenLocalRotation(*nav_icon_, {0, 0, kNavOpenAngle}, kNavTurnOpenSeconds);
    nav_tips_->SetActive(false);
    TweenAnchoredPosition(self_cruise_->Rect(), Axis::kY, kRoamButtonOpenY, kNavTurnOpenSeconds)
        .SetEase(Ease::kOutBack);
    ActiveSelfObject(camera_buttons_, false);
    talk_rows_.Root()->SetActive(false);
    ShowObjFuncBtns();
    HideLeftThreeBtns();
    return;
  }
  AudioMgr::S().PlaySound(SoundID::EUI_CastleBtnNav_Close);
  TweenLocalRotation(*nav_icon_, Vec3(0), kNavTurnShutSeconds);
  // Has to come before HideObjFuncBtns: SetBtnNavTips lights the mark only while the group still
  // counts as open, which it does at this point.
  RefreshBtnNavTips();
  TweenAnchoredPosition(self_cruise_->Rect(), Axis::kY, kRoamButtonShutY, kNavTurnShutSeconds);
  talk_rows_.Root()->SetActive(true);
  ShowLeftThreeBtns();
  // The exit and camera buttons return only when the fold has ended, after functions_ has been
  // switched off.
  HideObjFuncBtns([this] {
    ActiveSelfObject(exit_out_land_, InOutLand());
    ActiveSelfObject(camera_buttons_, true);
  });
}

// The node is activated before the tweens so that the unfolding is visible. The kOutBack ease runs
// slightly past the width of 520 before settling on it.
void UICastle::ShowObjFuncBtns() {
  functions_->SetActive(true);
  FadeGroup(*function_group_, 1, showBtnsTime);
  fold_ = Resize(*function_group_, CloseSizeDelta, OpenSizeDelta, showBtnsTime).SetEase(Ease::kOutBack);
}

// The node stays active during the 0.2 seconds of folding and goes off in the completion step;
// switching it off at once would cut the animation. The callback is copied into that step because
// it runs after this method has returned, and it may be empty.
void UICastle::HideObjFuncBtns(std::function<void()> then) {
  FadeGroup(*function_group_, 0, hideBtnsTime);
  fold_ = Resize(*function_group_, OpenSizeDelta, CloseSizeDelta, hideBtnsTime).OnComplete([this, then] {
    functions_->SetActive(false);
    if (then) then();
  });
}

void UICastle::ShowLeftThreeBtns() {
  shortcut_group_->GetNode().SetActive(true);
  FadeGroup(*shortcut_group_, 1, showBtnsTime);
  // Not stored in fold_, which tracks the function group alone.
  Resize(*shortcut_group_, CloseSizeDelta, OpenSizeDelta, showBtnsTime).SetEase(Ease::kOutBack);
}

void UICastle::HideLeftThreeBtns() {
  FadeGroup(*shortcut_group_, 0, hideBtnsTime);
  Resize(*shortcut_group_, OpenSizeDelta, CloseSizeDelta, hideBtnsTime).OnComplete([this] {
    // Switched off only at the end, as in HideObjFuncBtns, so the fade and the shrinking can be
    // seen.
    shortcut_group_->GetNode().SetActive(false);
  });
}

// Puts the open state in place without a fold or a sound; only the icon turns gradually. Unlike
// OnBtnNavClicked it leaves the camera buttons, talk rows, exit button and the build and harp
// visibility alone. Both groups are tested separately, so one already in the right state is not
// touched.
void UICastle::ShowObjFunc() {
  fold_.Complete();
  if (shortcut_group_->GetNode().IsSelfActive()) {
    shortcut_group_->GetNode().SetActive(false);
    SetGroupAlpha(*shortcut_group_, 0);
    shortcut_group_->SetSizeDelta(CloseSizeDelta);
  }
  if (!GetObjFuncActive()) {
    functions_->SetActive(true);
    TweenLocalRotation(*nav_icon_, {0, 0, kNavOpenAngle}, kNavInstantSeconds);
    nav_tips_->SetActive(false);
    SetGroupAlpha(*function_group_, 1);
    self_cruise_->Rect().SetAnchoredPosition({self_cruise_->Rect().AnchoredPosition().x, kRoamButtonOpenY});
    function_group_->SetSizeDelta(OpenSizeDelta);
  }
}

// The counterpart of ShowObjFunc: sets the closed state at once, testing each group on its own.
void UICastle::HideObjFunc() {
  fold_.Complete();
  if (!shortcut_group_->GetNode().IsSelfActive()) {
    shortcut_group_->GetNode().SetActive(true);
    SetGroupAlpha(*shortcut_group_, 1);
    shortcut_group_->SetSizeDelta(OpenSizeDelta);
  }
  if (GetObjFuncActive()) {
    nav_tips_->SetActive(false);
    // The icon may still be turning from an earlier opening; a live tween would overwrite the
    // angle set next.
    KillTweens(*nav_icon_);
    nav_icon_->SetLocalEuler(Vec3(0));
    SetGroupAlpha(*function_group_, 0);
    // Back where the shut group leaves it, so that it does not float above a hidden group.
    self_cruise_->Rect().SetAnchoredPosition({self_cruise_->Rect().AnchoredPosition().x, kRoamButtonShutY});
    function_group_->SetSizeDelta(CloseSizeDelta);
    functions_->SetActive(false);
  }
}

// Can only open, never close: it does nothing while the group is open. Emitting the signal runs
// the same handlers as a real press.
void UICastle::CallBtnNavClick() {
  if (!GetObjFuncActive() && nav_) nav_->clicked.Emit();
}

// Judges by the dots as they now stand, not by player data, so those have to be refreshed
// beforehand. Buildings and the harp count only in the castle scene.
void UICastle::RefreshBtnNavTips() {
  // A dot can be active itself inside a hidden button, so the parent is checked as well.
  const bool harp = harp_dot_->IsSelfActive() && harp_dot_->Parent()->IsSelfActive();
  const bool any = risker_new_->IsSelfActive() || tribe_new_->IsSelfActive() || risker_red_->IsSelfActive();
  SetBtnNavTips(InCastleScene() ? any || build_tips_->IsSelfActive() || harp : any);
}

// With the group shut, a call turns the mark off whatever the flag says.
void UICastle::SetBtnNavTips(bool flag) { nav_tips_->SetActive(GetObjFuncActive() && flag); }

// Asks the data managers directly, unlike RefreshBtnNavTips, so most dots need not be up to date.
// Outside the castle scene only risker and tribe news count.
void UICastle::ShowNavTipsOnShow(int32_t new_buildings) {
  const UIRedFlagTools::Marks marks = UIRedFlagTools::UICastAdventurerRedOrNewFlag();
  const bool tribe = PlayerTribeManager::S().HaveNew();
  const bool people = marks.newFlag || marks.redFlag || tribe;
  const bool harp = UIRedFlagTools::SummonRedFlag() && harp_dot_->Parent()->IsSelfActive();
  const bool on = InCastleScene() ? new_buildings > 0 || harp || people || nav_count_ > 0 : people;
  // While the shortcuts are hidden the mark keeps its present state.
  if (shortcuts_->IsSelfActive()) nav_tips_->SetActive(on);
}

void UICastle::UpdateHarpRedFlag() { harp_dot_->SetActive(UIRedFlagTools::SummonRedFlag()); }

void UICastle::UpdateRiskerRedDot() {
  const UIRedFlagTools::Marks marks = UIRedFlagTools::UICastAdventurerRedOrNewFlag();
  risker_new_->SetActive(marks.newFlag);
  // The new mark wins: when both flags are set, only risker_new_ shows.
  risker_red_->SetActive(!marks.newFlag && marks.redFlag);
}

void UICastle::RefreshActiveSevenReddot() { seven_days_dot_->SetActive(PlayerDataManager::S().HasRewardActiveSeven()); }

void UICastle::RefreshOnlineRewardReddot() { online_reward_dot_->SetActive(PlayerDataManager::S().HasOnlineReward()); }

// Reads an item id and a needed amount from one config string: "12|5" gives 12 and 5. With fewer
// than two pieces both become -1, and a piece that is not a number becomes -1 by itself.
void UICastle::ParseItem() {
  const std::vector<std::string_view> pieces = Split(Constants()->VidOz_Dairy_Item, '|');
  const bool has_both = pieces.size() >= 2;
  vidoz_item_ = has_both ? ParseNumber<int32_t>(pieces[0]).value_or(-1) : -1;
  vidoz_need_ = has_both ? ParseNumber<int32_t>(pieces[1]).value_or(-1) : -1;
}

void UICastle::UpdateVidozBtnBookEffect() {
  const PlayerDataManager& player = PlayerDataManager::S();
  const int64_t pages = player.GetItemNumByType(vidoz_item_);
  // An unchanged page count ends the call here, so frequent calls do not rebuild the glow or
  // recheck the dot.
  if (pages == last_tear_count_) return;
  // With 5 pages needed, 4 remove the glow, 5 create it and 6 keep the one already there.
  // Unlocking every line removes it whatever the count.
  if (pages < vidoz_need_ || player.IsAllVidozLinesUnlocked()) {
    if (const Ref<UIRunEffect> glow = diary_->GetNode().Get<UIRunEffect>()) glow->DestroyNow();
    // Cleared together with the effect, because the creation branch runs only while this is null.
    vidoz_btn_run_effect_ = nullptr;
  } else if (diary_->GetNode().IsSelfActive() && !vidoz_btn_run_effect_) {
    vidoz_btn_run_effect_ = UIRunEffect::CreateRectEffect(diary_, kDiaryGlowRadius, kDiaryGlowSpeed, {}, 0);
    SetVidozUIRunEffectLayer();
  }
  RefreshVidozReddot();
  last_tear_count_ = pages;
}

void UICastle::SetVidozUIRunEffectLayer() {
  const Ref<Node> trail = vidoz_btn_run_effect_ ? vidoz_btn_run_effect_->Instance() : nullptr;
  if (!trail) return;
  for (const Ref<ParticleEmitter>& sparks : trail->GetAllInTree<ParticleEmitter>()) {
    // One above the root canvas, so that the particles draw over it. A newly created effect needs
    // this again.
    sparks->sorting_order = GetRootCanvas()->SortingOrder() + 1;
  }
}

void UICastle::RefreshVidozReddot() { diary_dot_->SetActive(VidozRedPointChecker::CheckScentenceAvailable()); }

void UICastle::UpdateOrderCommissionState() {
  const bool is_new = UIRedFlagTools::OrderCommissionNewFlag();
  order_new_->SetActive(is_new);
  // As with the riskers, the new mark hides the completion mark, so at most one shows.
  order_complete_->SetActive(UIRedFlagTools::OrderCommissionCanCompleteFlag() && !is_new);
}

void UICastle::UpdateExploreBtnState() {
  const bool open =
      SystemOpenManager::S().IsSystemOpenByID(Constants()->NEWMAP_HUMAN_OPENID) && !CruiseMgr::S().InVisiting();
  ActiveSelfObject(explore_, open);
  // Both badges are cleared here because the state check that would set them is skipped.
  if (!open) {
    explore_new_->SetActive(false);
    explore_box_->SetActive(false);
    return;
  }
  int32_t recommended = 0;
  // Also fills in recommended, which the next line compares with the player's strength.
  const int32_t state = UIExploreMode::StateCheck(recommended);
  // The comparison is strict: with 900 recommended, a power of 900 shows no badge and 901 does.
  explore_new_->SetActive(state == 1 && static_cast<float>(recommended) < CheckFightPower());
  explore_box_->SetActive(state == 2);
}

// Adds up the three strongest riskers: powers of 50, 80, 20 and 70 give 200. With fewer than three
// all are added, and with none the result is 0. The 64-bit sum keeps three large values from
// overflowing.
float UICastle::CheckFightPower() {
  std::vector<int32_t> powers;
  for (const auto& risker : PlayerDataManager::S().AllRisker()) powers.push_back(risker->Power());
  std::ranges::sort(powers, std::greater<>());
  int64_t sum = 0;
  for (size_t i = 0; i < std::min<size_t>(3, powers.size()); ++i) sum += powers[i];
  return static_cast<float>(sum);
}

void UICastle::RefreshTimers() {
  PlayerDataManager& player = PlayerDataManager::S();
  const TimeSpan now = TimerManager::S().ServerTick();
  // Draws one countdown and takes its flag by reference: once the end is reached, the player's own
  // flag is cleared and the label and plate go away. With in_minutes set, ToTimeString2 formats
  // the text while an hour or more remains, and ToTimeString below that.
  const auto show = [now](bool& needed, TimeSpan end, Text& label, Node& plate, bool in_minutes) {
    const TimeSpan remain = end - now;
    const bool is_running = needed && remain.TotalSeconds() > 0;
    if (needed && !is_running) needed = false;
    label.SetText(!is_running ? "" : in_minutes && remain.Hours() >= 1 ? ToTimeString2(remain) : ToTimeString(remain));
    plate.SetActive(is_running);
    return is_running;
  };
  // Remembered before the call that may clear the flag, so the reward dot is refreshed once, in
  // the pass where the countdown runs out, and not in each later one.
  const bool was_online = player.needRefreshTimeOnlineReward;
  show(player.needRefreshTimeOnlineReward, player.onlineRewardEndTime, *online_reward_text_, *online_reward_time_,
       false);
  if (was_online && !player.needRefreshTimeOnlineReward) RefreshOnlineRewardReddot();
  show(player.needRefreshTimeActiveSeven, player.nextTimesRewardTime, *seven_days_text_, *seven_days_time_, true);
}

}  // namespace game
