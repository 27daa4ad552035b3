/*
 * Shows one adventurer on a sheet of four tabs and sends its new name to the server. InitModel
 * builds the panels and binds the buttons, and SetRiskerData then takes the adventurer and redraws
 * figure, feelings, header and details from it. The arrows, the roster and outside refreshes end
 * in SetRiskerData too. The Set... helpers read riskerData without a null check, so it must be set
 * before they run. Callbacks that may come back late hold a Ref to the sheet and test it before
 * they touch it.
 */
#include "game/risker/windows/sheet/ui_adventurer.h"

#include <algorithm>
#include <string>

#include "engine/tween/node_tweens.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/core/time/timer_manager.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/env/audio/audio_mgr.h"
#include "game/net/call.h"
#include "game/risker/change_job_manager.h"
#include "game/risker/windows/jobs/ui_adventurer_change_job.h"
#include "game/risker/windows/roster/ui_adventurer_list.h"
#include "game/risker/windows/sheet/uui_equip_tip.h"
#include "game/risker/windows/work/ui_assign_risker_impl.h"
#include "game/ui/ext/colors.h"
#include "game/ui/input/ui_event_listener.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_rename_box.h"

namespace game {
namespace {

constexpr Vec3 kFigurePosition{0, -118, -200};
constexpr float kFigureScale = 150;
constexpr Vec3 kPetPosition{-0.51f, 0, 0};
constexpr float kPetScale = 0.6f;
constexpr size_t kShownFeelings = 4;
// The power's change rises (or sinks) by this much into place, waits, and goes on as far while it fades.
constexpr float kPowerChangeY = 250, kPowerChangeRise = 30;
// Seconds: a full run takes 0.5 to come in, 1.5 standing still and 0.5 to go out, 2.5 in all.
constexpr float kPowerChangeMove = 0.5f, kPowerChangeWait = 1.5f;
constexpr std::string_view kRiseBg = "f59c1c96", kRiseText = "f59c1cff";
constexpr std::string_view kFallBg = "ef424896", kFallText = "ef4248ff";
// Tips stand a little above what was pressed.
constexpr float kTipRaise = 0.3f;

// A tab other than Lab and Fight lets every adventurer through.
bool OnTab(const RiskerInfoData& risker, RiskerListTabType tab) {
  if (tab == RiskerListTabType::Lab) return risker.Info().risker_job() == proto::LifeRisker;
  if (tab == RiskerListTabType::Fight) return risker.Info().risker_job() == proto::FightRisker;
  return true;
}

}  // namespace

REGISTER_WINDOW(UIAdventurer);

void UIAdventurer::InitModel() {
  OnClick(close_, SoundID::EClick, [this] { HideWindow(); });
  OnClick(left_, SoundID::EClick, [this] { ChangeNextRisker(false); });
  OnClick(right_, SoundID::EClick, [this] { ChangeNextRisker(true); });
  OnClick(heart_, SoundID::EClick, [] { UUITipDrawer::S().ShowNotifyWord("UI_MessageBox_Function_NotOpen"); });
  OnClick(rename_, SoundID::EClick, [this] {
    if (!riskerData || riskerData->IsLead()) return;
    // The box answers whenever the player confirms, and the sheet may be gone by then, so the
    // callback tests its Ref first.
    UUIRenameBox::ShowRenameBox([sheet = Ref(this)](const std::string& name) {
      if (sheet) sheet->RequestRename(name);
    });
  });
  OnClick(kick_, SoundID::EClick, [this] {
    if (!riskerData) return;
    PlayerDataManager::S().KickRisker(riskerData, [sheet = Ref(this)] {
      if (sheet) sheet->HideWindow();
    });
  });
  OnClick(track_, SoundID::EClick, [this] { TrackRisker(); });
  SetWord(FindChild<Text>("TextPosition"), "UI_Risker_Chairman");
  SetWord(FindChild<Text>("RightPowerTf"), "UI_Risker_Sort_Power");
  SetWord(FindChild<Text>("OccupationRTf"), "UI_Recuit_Job_NoColon");
  SetWord(power_change_word_, "UI_uiadd_str1");
  // Read once here, before an animation has moved the node. Each run ends by putting the node back
  // at this place.
  power_change_home_ = power_change_root_->Get<UiRect>()->AnchoredPosition();
  details_ = MakeOwned<AdventurerDetailsPanel>();
  details_->Init(FindChild<Node>("Info"),
                 {{"TogInfo", "TxtInfo", "PanelInfo"},
                  {"TogDetails", "TxtProperty", "PanelDetails"},
                  {"TogRecent", "TxtRecent", "PanelRecent"}},
                 Root());
  InitTips();
  // Dragging turns the figure; a tap has it wave.
  const Ref<UIEventListener> turn = UIEventListener::Get(figure_);
  turn->onDrag = [sheet = Ref(this)](PointerEvent& event) {
    if (!sheet || !sheet->character) return;
    Node& figure = sheet->character->GetNode();
    // The new turn is multiplied on the left, so it goes about the parent's vertical axis and not
    // the figure's own, which is tilted. The sign is flipped: a drag with delta.x of 10 gives an
    // angle of -10.
    figure.SetLocalRotation(AngleAxis(-event.delta.x, {0, 1, 0}) * figure.LocalRotation());
  };
  turn->onClick = [sheet = Ref(this)](Node&) {
    if (sheet && sheet->character) sheet->character->SetTrigger("Ani_Waving");
  };
  equip_panel_ = MakeOwned<AdventurerEquipPanel>();
  equip_panel_->Init(*this);
  biography_panel_ = MakeOwned<AdventurerBiographyPanel>();
  biography_panel_->Init(*this);
  change_job_ = MakeOwned<UIAdventurerChangeJob>();
  change_job_->Init(*this, FindChild<Node>("ObjChangeJob"));
  // This must come last: InitTabs selects the first tab, and TabSelect already calls into
  // change_job_ and, for the biography, biography_panel_.
  InitTabs();
}

// Each tip is a pair of title and description. An empty title leaves the tip without one, and an
// empty description means no tip at all, which is how these functions answer while there is no
// adventurer.
void UIAdventurer::InitTips() {
  BindTip(power_tip_, [] { return std::pair{std::string(), UAppliaction::S().Item("UI_Risker_Tips_Power")}; });
  BindTip(exp_tip_, [this] {
    if (!riskerData) return std::pair{std::string(), std::string()};
    return std::pair{std::string(), UAppliaction::S().FormatWord("UI_Risker_ExpSlider_Tip", riskerData->Level(),
                                                                 riskerData->CurrentExp(), riskerData->NextExp())};
  });
  const auto profession = [this] {
    const auto job = riskerData ? riskerData->Profession() : nullptr;
    if (!job) return std::pair{std::string(), std::string()};
    return std::pair{UAppliaction::S().Item(job->ProfessionName), UAppliaction::S().Item(job->ProfessionDesc)};
  };
  BindTip(occupation_->GetNode().Get<Button>(), profession);
  BindTip(right_occupation_->GetNode().Get<Button>(), profession);
  BindTip(quality_->GetNode().Get<Button>(), [this] {
    if (!riskerData) return std::pair{std::string(), std::string()};
    return std::pair{std::string(), UAppliaction::S().Item("UI_Risker_Tips_Quality")};
  });
  BindTip(state_icon_->GetNode().Get<Button>(), [this] {
    const auto status = riskerData ? riskerData->GetRiskerUIStatus() : nullptr;
    if (!status) return std::pair{std::string(), std::string()};
    return std::pair{UAppliaction::S().Item(status->Name), UAppliaction::S().Item(status->Desc)};
  });
  BindTip(mood_->GetNode().Get<Button>(), [this] {
    if (!riskerData) return std::pair{std::string(), std::string()};
    const int32_t value = riskerData->Item(proto::RiskerSatisfaction);
    int index = 0;
    // No image is passed because just the mood's index is wanted here. It completes the text key:
    // index 2 gives "UI_Risker_Satisfaction2".
    UITools::SetRiskerMood(nullptr, value, false, index);
    return std::pair{UAppliaction::S().Item("UI_Risker_Satisfaction" + std::to_string(index)),
                     UAppliaction::S().FormatWord("UI_Risker_SatisfactionValue", value)};
  });
}

// The text is made at the press and not at binding, so one binding made in InitModel serves
// whichever adventurer is shown later.
void UIAdventurer::BindTip(Ref<Button> button, std::function<std::pair<std::string, std::string>()> tip) {
  OnClick(button, [this, button, tip = std::move(tip)] {
    const auto [name, desc] = tip();
    ShowDescTip(name, desc, Ref<Node>(&button->GetNode()));
  });
}

// The first press of the sheet's life is heard.
void UIAdventurer::ShowDescTip(const std::string& name, const std::string& desc, Ref<Node> anchor) {
  // Tested before the first-press flag, so a press that has nothing to tell does not use up the
  // sound.
  if (!anchor || desc.empty()) return;
  if (isFirstPress) {
    isFirstPress = false;
    AudioMgr::S().PlaySound(SoundID::EClick);
  }
  auto builder = UUISimpleItemInfo::Builder().SetParent(Root()).SetDesc(desc).SetPosition(anchor, Vec2(0, kTipRaise));
  if (!name.empty()) builder.SetTitle(name);
  builder.Build();
}

// The handler reads the row's `feeling` and `tipParent` when it is pressed. SetFeeling fills both
// on each redraw, so a row that now shows another feeling needs no new handler.
void UIAdventurer::FeelingRow::OnCreate() {
  OnClick(button, SoundID::EClick, [this] {
    const auto row = FindRow<row::PeopleFeeling>(feeling.feel_id());
    if (!row) return;
    UUISimpleItemInfo::Builder()
        .SetParent(tipParent)
        .SetTitle(UAppliaction::S().Item(row->Name))
        .SetDesc(UAppliaction::S().Item(row->DescID))
        .SetPosition(Root(), Vec2(0))
        .Build();
  });
}

// Needs two or more adventurers in the list. With a single one, a step would lead back to the same
// sheet, and the job-change page hides the arrows whatever the list holds.
void UIAdventurer::ShowArrows() {
  const bool arrows = riskerSortedList.size() > 1 && _curTab != TabType::ChangeJob;
  left_->GetNode().SetActive(arrows);
  right_->GetNode().SetActive(arrows);
}

void UIAdventurer::InitTabs() {
  const std::pair<Control<Toggle>*, TabType> tabs[] = {{&tab_info_, TabType::Detail},
                                                       {&tab_equip_, TabType::Equip},
                                                       {&tab_biography_, TabType::Biography},
                                                       {&tab_change_job_, TabType::ChangeJob}};
  for (const auto& [toggle, tab] : tabs) {
    AddListener(*this, *toggle, [this, tab](bool on) {
      // A toggle also reports being switched off. Acting on that would select the page that is
      // being left.
      if (!on) return;
      AudioMgr::S().PlaySound(SoundID::EClick);
      TabSelect(tab);
    });
  }
  tab_info_->SetOn(true);
  // Makes sure a page is chosen even if setting the toggle told no listener. If it did, TabSelect
  // finds the tab already current and returns at once.
  TabSelect(TabType::Detail);
}

void UIAdventurer::TabSelect(TabType tab) {
  if (_curTab == tab) return;
  // Must run before _curTab is overwritten, since it asks which page is being left. The comparison
  // tip belongs to the equipment page and would otherwise stay over the next one.
  if (_curTab == TabType::Equip) UUIManager::S().TryToHideWindow<UUIEquipTip>();
  _curTab = tab;
  // Hiding everything first means a case names just what it shows. InfoRoot is shared by three of
  // the pages, so hiding only the old page's own panels would not be enough.
  for (const char* panel : {"Info", "Biography", "ObjEquip", "InfoRoot", "RoleEquipGrid"}) {
    if (const auto node = FindChild<Node>(panel)) node->SetActive(false);
  }
  const auto show = [this](const char* panel) {
    if (const auto node = FindChild<Node>(panel)) node->SetActive(true);
  };
  switch (tab) {
    case TabType::Detail:
      show("Info"), show("InfoRoot");
      break;
    case TabType::Equip:
      show("RoleEquipGrid"), show("ObjEquip"), show("InfoRoot");
      // Opening this page counts as having seen the equipment hint. The flags are eased for the
      // whole roster, but just when the adventurer on the sheet has one.
      if (riskerData && UIRedFlagTools::GetRiskInfoDataEquipRed(*riskerData)) {
        UIRedFlagTools::EaseAllRiskerEquipRedFlag();
      }
      break;
    case TabType::Biography:
      show("Biography"), show("InfoRoot");
      biography_panel_->ResetStory();
      break;
    case TabType::ChangeJob:
      break;
  }
  // The job-change page has a panel of its own over the sheet's columns.
  change_job_->ShowChangeJob(tab == TabType::ChangeJob);
  // Comes after the switch so that a flag eased there is read again and its dot goes out at once.
  SetRedDots();
}

void UIAdventurer::SetRedDots() {
  equip_red_->SetActive(riskerData && UIRedFlagTools::GetRiskInfoDataEquipRed(*riskerData));
  job_red_->SetActive(riskerData && UIRedFlagTools::GetRiskerInfoDataJobRed(*riskerData));
}

void UIAdventurer::RefreshEquipGridInfo(const Shared<EquipData>& piece) { equip_panel_->RefreshEquipGridInfo(piece); }

void UIAdventurer::HideBtnCloseTipBg(bool clear_selection) { equip_panel_->HideBtnCloseTipBg(clear_selection); }

void UIAdventurer::OnShow() {
  UUIAutoGenWindow::OnShow();
  equip_panel_->InitEquip();
  UITools::SetTopInfoStyle(TopInfoStyle::HC);
  // Following an adventurer goes through the castle gate, so the button is hidden while an
  // OutLandGate is there.
  track_->GetNode().SetActive(!UAppliaction::S().G<OutLandGate>());
  if (riskerData) ChangeJobManager::S().RequestChangeJobProperty(riskerData->ID());
  details_->HideNeed();
}

void UIAdventurer::OnUpdateUIData() {
  // riskerData is a shared pointer and stays valid after the roster has dropped the adventurer.
  // Testing it cannot reveal a dismissal, so the roster is asked by ID.
  if (!riskerData) return;
  // A dismissed adventurer leaves the sheet with it.
  if (!PlayerDataManager::S().GetRiskerInfoById(riskerData->ID())) {
    HideWindow();
    return;
  }
  SetRedDots();
}

void UIAdventurer::OnHide() {
  UUIAutoGenWindow::OnHide();
  UUIManager::S().TryToHideWindow<UUIEquipTip>();
  power_change_ani_.Complete();
}

// A sleeper is left in peace.
void UIAdventurer::TrackRisker() {
  if (!riskerData) return;
  if (riskerData->Info().risker_state() == proto::RST_Rest) {
    UUITipDrawer::S().ShowNotifyWord("UI_Room_Risker_State_Sleeping_Forbid_Track");
    return;
  }
  // Taken before the windows hide, so that what follows no longer depends on the sheet.
  const int64_t id = riskerData->ID();
  UUIManager::S().TryToHideWindow<UIAdventurerList>();
  HideWindow();
  if (const Ref<CastleGate> gate = UAppliaction::S().G<CastleGate>()) gate->TraceRisker(id);
}

// Takes a snapshot of the roster. The arrows walk this list until the next call, so somebody who
// joins later is not in it and somebody dismissed may still be.
void UIAdventurer::SetFilterCondition(SortType sort, RiskerListTabType tab) {
  sortType = sort;
  filterType = tab;
  riskerSortedList.clear();
  for (const auto& [id, risker] : PlayerDataManager::S().PlayerRiskersInfo()) {
    if (risker && OnTab(*risker, tab)) riskerSortedList.push_back(risker);
  }
  RiskerInfoData::SortWithSortType(sort, riskerSortedList);
  ShowArrows();
}

// Steps round in a circle. With three in the list, next from index 2 gives 0 and previous from
// index 0 gives 2. If the shown adventurer is not in the list, index stays -1: next then starts at
// 0, and previous reaches -2 and so wraps to the last. A sheet opened without a roster order gets
// the default one first.
void UIAdventurer::ChangeNextRisker(bool next) {
  if (riskerSortedList.empty()) SetFilterCondition(SortType::Default, RiskerListTabType::All);
  if (riskerSortedList.empty()) return;
  const auto size = static_cast<int>(riskerSortedList.size());
  int index = -1;
  for (int i = 0; i < size; ++i) {
    if (riskerData && riskerSortedList[static_cast<size_t>(i)]->ID() == riskerData->ID()) index = i;
  }
  index = next ? (index + 1 >= size ? 0 : index + 1) : (index - 1 < 0 ? size - 1 : index - 1);
  SetRiskerInfo(riskerSortedList[static_cast<size_t>(index)]->ID());
  // SetRiskerData hands the panel the worn pieces but does not have it draw them, so slots and bag
  // are drawn here.
  equip_panel_->InitEquip();
  if (_curTab == TabType::Biography) biography_panel_->ResetStory();
}

void UIAdventurer::SetRiskerInfo(int64_t risker_id) {
  const auto risker = PlayerDataManager::S().GetRiskerInfoById(risker_id);
  if (!risker) return;
  // The comparison has to be made with the old riskerData, before SetRiskerData replaces it. An ID
  // that the roster does not know leaves the sheet unchanged.
  SetRiskerData(risker, riskerData && riskerData->ID() == risker_id);
}

void UIAdventurer::RefreshRiskerInfo(const Shared<RiskerInfoData>& risker) {
  if (risker && riskerData && riskerData->ID() == risker->ID()) SetRiskerData(risker, true);
}

// `same_risker` decides whether a change of power is counted up or down on screen or simply
// written. riskerData is set first because the helpers below read it.
void UIAdventurer::SetRiskerData(const Shared<RiskerInfoData>& risker, bool same_risker) {
  if (!risker) return;
  riskerData = risker;
  if (risker->IsNew) UIRedFlagTools::DeleteAdventererNewTag(risker->ID());
  equip_panel_->SetEquipOnRisker(risker->Equip());
  // Comes before SetRiskerHeader, which plays the animation of the adventurer's state on the
  // figure. In the other order the trigger would go to the previous adventurer's figure.
  SetRiskerModel();
  SetFeeling();
  SetRiskerTitle();
  SetButtonGroup();
  SetRiskerHeader(same_risker);
  details_->SetRiskerData(risker);
  SetRedDots();
}

void UIAdventurer::SetRiskerHeader(bool same_risker) {
  const RiskerInfoData& risker = *riskerData;
  if (const auto profession = risker.Profession()) {
    UITools::SetRiskerProfession(occupation_, profession);
    UITools::SetRiskerProfession(right_occupation_, profession);
    SetWord(profession_name_, profession->ProfessionName);
  } else {
    SetText(profession_name_, "");
  }
  level_->SetText(std::to_string(risker.Level()));
  // A rise is heard for the same adventurer only: going from level 4 to 5 sounds, while stepping
  // from a level 4 adventurer to another at level 5 does not.
  if (oldriskerData && oldriskerData->ID() == risker.ID() && oldriskerData->Level() < risker.Level()) {
    AudioMgr::S().PlaySound(SoundID::ERiskerLevelup);
  }
  // A separate object is built instead of keeping the shared pointer. If the data were updated in
  // place, that pointer would compare the adventurer with itself and no rise would show.
  oldriskerData = MakeShared<RiskerInfoData>(risker.Info());
  name_->SetText(risker.Name);
  right_power_->SetText(std::to_string(risker.Power()));
  const int64_t next = risker.NextExp();
  // 30 of 120 gives 0.25. Without a next level to reach the bar is empty, which also avoids a
  // division by zero.
  exp_->SetValue(next > 0 ? static_cast<float>(risker.CurrentExp()) / static_cast<float>(next) : 0.f);
  ShowQuality(quality_, risker, /*big=*/true);
  if (same_risker) {
    ShowPowerChangeAni(risker.Power(), PrePower);
  } else {
    // A count still running for the previous adventurer must end before the text is set, or it
    // would go on writing that adventurer's power over this one's.
    power_change_ani_.Complete();
    power_->SetText(std::to_string(risker.Power()));
  }
  // Set after the branch, because ShowPowerChangeAni needs the value shown before.
  PrePower = risker.Power();
  SetRiskerState();
  SetSatisfaction();
}

// From 120 to 150 the label reads "+30"; its node comes in from y 220 to 250 and leaves towards
// 280. From 150 to 120 it reads "-30", the step is negative, and the node goes from 280 to 250 to
// 220. When nothing has changed it returns before it disturbs a run in progress.
void UIAdventurer::ShowPowerChangeAni(int32_t power, int32_t previous) {
  const int32_t delta = power - previous;
  if (delta == 0) return;
  // Two runs would move the same node and write the same number, so the earlier one is finished
  // first.
  power_change_ani_.Complete();
  const bool rise = delta >= 0;
  const Color bg = HexToColor(rise ? kRiseBg : kFallBg), text = HexToColor(rise ? kRiseText : kFallText);
  SetText(power_change_, rise ? "+" + std::to_string(delta) : std::to_string(delta));
  const Ref<UiRect> root = power_change_root_->Get<UiRect>();
  const float step = rise ? kPowerChangeRise : -kPowerChangeRise;
  const Vec2 home = power_change_home_;
  // The background is scaled by its own alpha and so stays translucent at full strength, while
  // both texts become fully opaque.
  const auto fade = [this, bg, text](float alpha) {
    power_change_bg_->SetColor(bg.WithAlpha(bg.a * alpha));
    power_change_word_->SetColor(text.WithAlpha(alpha));
    power_change_->SetColor(text.WithAlpha(alpha));
  };
  fade(0);
  root->SetAnchoredPosition({home.x, kPowerChangeY - step});
  power_change_root_->SetActive(true);
  const auto place = [root, home](float y) { root->SetAnchoredPosition({home.x, y}); };
  engine::Sequence sequence(*this);
  // Join runs the counting number alongside the first move, so both take the same half second. The
  // interval and the way out follow one after the other. The closing callback writes the exact
  // power, hides the node and puts it back home for the next run.
  sequence
      .Append(TweenProgress(*this, kPowerChangeMove,
                            [place, fade, step](float t) {
                              place(kPowerChangeY - step + step * t);
                              fade(t);
                            }))
      .Join(TweenNumber(*this, previous, power, kPowerChangeMove,
                        [this](int32_t shown) { power_->SetText(std::to_string(shown)); }))
      .AppendInterval(kPowerChangeWait)
      .Append(TweenProgress(*this, kPowerChangeMove,
                            [place, fade, step](float t) {
                              place(kPowerChangeY + step * t);
                              fade(1 - t);
                            }))
      .AppendCallback([this, power, home] {
        power_->SetText(std::to_string(power));
        power_change_root_->SetActive(false);
        power_change_root_->Get<UiRect>()->SetAnchoredPosition(home);
      });
  // Kept so that the next change, a switch of adventurer or hiding the sheet can complete the run
  // early.
  power_change_ani_ = sequence;
}

void UIAdventurer::SetRiskerState() {
  const RiskerInfoData& risker = *riskerData;
  SetWord(state_name_, risker.GetRiskerStateName());
  if (const auto frame = state_name_->GetNode().Parent()) frame->SetActive(true);
  UITools::SetRiskerStateIcon(state_icon_, risker.Info().risker_state());
  // Must follow the call that sets the icon, since it asks whether a sprite was found. A strolling
  // adventurer shows no icon even if there is one.
  state_icon_->GetNode().SetActive(risker.Info().big_state() != proto::RBST_Stroll && bool(state_icon_->GetSprite()));
  const auto status = risker.GetRiskerUIStatus();
  if (status && !status->Animation.empty() && character) character->SetTrigger(status->Animation);
}

void UIAdventurer::SetSatisfaction() {
  int index = 0;
  UITools::SetRiskerMood(mood_, riskerData->Item(proto::RiskerSatisfaction), false, index);
}

// At most four; those that last a while count down once a second.
void UIAdventurer::SetFeeling() {
  std::vector<proto::RiskerFeeling> shown;
  // A feeling without a config row is passed over and does not use up one of the places. The row
  // can therefore be read below without a null check.
  for (const proto::RiskerFeeling& feeling : riskerData->Info().risker_feelings()) {
    if (shown.size() >= kShownFeelings) break;
    if (FindRow<row::PeopleFeeling>(feeling.feel_id())) shown.push_back(feeling);
  }
  // Holds just the feelings with a time in their config, the ones that the countdown has to visit.
  // The others keep the full fill they are given here.
  _feelings.clear();
  feelings_.Show(shown, [this](FeelingRow& row, const proto::RiskerFeeling& feeling) {
    row.feeling = feeling;
    row.tipParent = Root();
    const auto config = FindRow<row::PeopleFeeling>(feeling.feel_id());
    row.icon->SetSprite(ResourcesManager::S().LoadIcon(config->Icon));
    row.fill->SetFillAmount(1);
    if (config->Time != 0) _feelings.push_back(feeling);
  });
  // The old countdown is stopped before a new one starts, otherwise two loops would work on the
  // same rows. No loop is started when nothing runs out.
  feelings_task_.Stop();
  if (!_feelings.empty()) feelings_task_ = StartCoroutine(*this, CountDownFeelings(Ref(this)));
}

Coroutine UIAdventurer::CountDownFeelings(Ref<UIAdventurer> sheet) {
  // The sheet may have gone during the one-second wait, so the Ref is tested on every round before
  // it is used. The loop ends by itself once the last timed feeling has run out.
  while (sheet && !sheet->_feelings.empty()) {
    for (int i = 0; i < sheet->feelings_.Count(); ++i) {
      FeelingRow& row = sheet->feelings_[i];
      if (!std::ranges::any_of(sheet->_feelings, [&](const proto::RiskerFeeling& each) {
            return each.feel_id() == row.feeling.feel_id();
          })) {
        continue;
      }
      const auto span = static_cast<float>(row.feeling.end_time() - row.feeling.start_time());
      // The feeling's times are in milliseconds and SecondsUntil gives seconds, hence the factor.
      // With 15 seconds left of a span of 60000, the fill is 15 * 1000 / 60000 = 0.25. A span of
      // zero counts as run out.
      const float left = span > 0 ? TimerManager::S().SecondsUntil(row.feeling.end_time()) * 1000 / span : 0;
      row.fill->SetFillAmount(std::clamp(left, 0.f, 1.f));
    }
    // Done after the drawing, so that a feeling that has just ended is still drawn once more, at
    // 0, before it is dropped and its row is skipped.
    std::erase_if(sheet->_feelings,
                  [](const proto::RiskerFeeling& each) { return TimerManager::S().IsTimeOut(each.end_time()); });
    co_await Seconds(1);
  }
}

void UIAdventurer::SetRiskerTitle() { position_->SetActive(riskerData->IsLead()); }

// The lead keeps the role's name; some may never be sent away.
void UIAdventurer::SetButtonGroup() {
  const RiskerInfoData& risker = *riskerData;
  const auto base = FindRow<row::PeopleBaseGenerate>(risker.Info().config_id());
  // An adventurer without a config row counts as one that may be dismissed; with a row, isRemove
  // of 1 or more forbids it.
  kick_->GetNode().SetActive(!risker.IsLead() && (!base || base->isRemove < 1));
  rename_->SetInteractable(!risker.IsLead());
  rename_icon_->SetActive(!risker.IsLead());
}

void UIAdventurer::SetRiskerModel() {
  // The figure is kept while the same adventurer stays on the sheet, so a refresh does not build
  // it again or lose the turn the player gave it. If no figure could be made last time, the second
  // test lets this call try again.
  if (lastRiskerId == riskerData->ID() && character) return;
  if (character) character->GetNode().Destroy();
  character = AvatarManager::S().GAvatarUI(riskerData, figure_, kFigurePosition, FromEuler({4, 180, 0}),
                                           Vec3(kFigureScale), "UI");
  if (character) {
    character->WeaponVisible(true);
    if (const int32_t pet = CastlePerceptionView::PetId(riskerData->Info().config_id()); pet > 0) {
      if (const auto npc = FindRow<row::NpcBase>(pet)) {
        // The pet is made under the figure's node, so its position and scale are relative to the
        // figure.
        const Ref<Node> model =
            AvatarManager::S().GUIModelByLooksGroup(npc->LooksGroupID, Ref<Node>(&character->GetNode()), "UI");
        if (model) {
          model->SetLocalPosition(kPetPosition);
          model->SetLocalScale(Vec3(kPetScale));
        }
      }
    }
  }
  lastRiskerId = riskerData->ID();
}

void UIAdventurer::RequestRename(const std::string& name) {
  if (!riskerData) return;
  proto::C2S_UpdateRiskerName request;
  request.set_name(name);
  request.set_risker_id(riskerData->ID());
  // The ID and the name are captured by value, because by the time of the reply the sheet may be
  // closed or show somebody else.
  Call(request, [sheet = Ref(this), id = riskerData->ID(), name](const proto::S2C_UpdateRiskerName& reply) {
    if (!IsOk(reply.code())) return;
    const auto risker = PlayerDataManager::S().GetRiskerInfoById(id);
    if (risker) {
      // Both places are updated: the header draws from Name, while a RiskerInfoData built from
      // Info takes the proto's data. This happens even when the sheet has gone.
      risker->Name = name;
      risker->MutableInfo().set_name(name);
    }
    UUITipDrawer::S().ShowNotifyWord("UI_Risker_RefSucced");
    // From here on only the sheet is touched, so it must still exist and still show the adventurer
    // that was renamed.
    if (!sheet || !sheet->riskerData || sheet->riskerData->ID() != id) return;
    sheet->name_->SetText(name);
    if (sheet->character) sheet->character->SetTrigger("Ani_Waving");
  });
}

}  // namespace game
