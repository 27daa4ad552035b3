/*
 * Shows one adventurer at a time and switches between the pages about them. SetRiskerInfo,
 * RefreshRiskerInfo and the arrows all end in SetRiskerData, which stores the adventurer in
 * riskerData and then redraws the equipment, figure, header, properties, skills and red dots from
 * it. TabSelect keeps the open page in _curTab and turns panels on and off to match. The arrows
 * walk riskerSortedList, which SetFilterCondition builds. InitModel has to create the three owned
 * panels before the tabs are set up, because choosing a page already uses them.
 */
#include "game/risker/windows/ui_adventurer.h"

#include <algorithm>
#include <string>

#include "game/avatar/avatar_manager.h"
#include "game/avatar/avatar_ui.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/env/audio/audio_mgr.h"
#include "game/net/call.h"
#include "game/risker/change_job_manager.h"
#include "game/risker/windows/ui_adventurer_change_job.h"
#include "game/risker/windows/ui_assign_risker_impl.h"
#include "game/risker/windows/uui_equip_tip.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_rename_box.h"

namespace game {
namespace {

constexpr Vec3 kFigurePosition{0, -118, -200};
constexpr float kFigureScale = 150;

// Any tab other than Lab and Fight lets everyone through.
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
    // The rename box may answer after the sheet has gone, so the callback holds a Ref and tests it
    // before use.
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
  SetWord(FindChild<Text>("TextPosition"), "UI_Risker_Chairman");
  SetWord(FindChild<Text>("TxtProperty"), "UI_Risker_Property");
  SetWord(FindChild<Text>("TxtSkillTitle"), "UI_Risker_Skill_Title");
  SetWord(FindChild<Text>("TxtNoSkill"), "UI_Risker_Skill_NoSkill");
  SetWord(FindChild<Text>("RightPowerTf"), "UI_Risker_Sort_Power");
  // The panels are made before InitTabs, which selects a page at once and so calls into
  // change_job_.
  equip_panel_ = MakeOwned<AdventurerEquipPanel>();
  equip_panel_->Init(*this);
  biography_panel_ = MakeOwned<AdventurerBiographyPanel>();
  biography_panel_->Init(*this);
  change_job_ = MakeOwned<UIAdventurerChangeJob>();
  change_job_->Init(*this, FindChild<Node>("ObjChangeJob"));
  InitTabs();
}

void UIAdventurer::ShowArrows() {
  // Two adventurers in the list are enough to show both arrows; a list of one, or the job-change
  // page, hides both.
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
      // A toggle also reports being switched off. Without this check, the one being left would
      // select its own page again.
      if (!on) return;
      AudioMgr::S().PlaySound(SoundID::EClick);
      TabSelect(tab);
    });
  }
  tab_info_->SetOn(true);
  // Selects the page even if setting the toggle raised no event; if it did, the page is already
  // current and this call returns at once.
  TabSelect(TabType::Detail);
}

void UIAdventurer::TabSelect(TabType tab) {
  // _curTab is empty until the first call, so the first page is always set up.
  if (_curTab == tab) return;
  // The equipment tip is a window of its own and would stay on screen after its page has gone.
  if (_curTab == TabType::Equip) UUIManager::S().TryToHideWindow<UUIEquipTip>();
  _curTab = tab;
  // All switchable panels are hidden first, and each case below then shows the ones it needs.
  // InfoRoot, for example, is shared by three pages.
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
      // Opening the equipment page eases its red flag; SetRedDots at the end of this method then
      // reads the new state.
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
  // Asks for the job-change properties of the adventurer on show, which is only possible if one
  // was set before the window appeared.
  if (riskerData) ChangeJobManager::S().RequestChangeJobProperty(riskerData->ID());
}

void UIAdventurer::OnUpdateUIData() {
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
  // Hiding the sheet does not take the tip along, as that is a separate window.
  UUIManager::S().TryToHideWindow<UUIEquipTip>();
}

// Rebuilds the list from the player's adventurers, skipping null entries and those outside the
// tab, then sorts it. The list is a snapshot: adventurers gained later are not in it until this
// runs again.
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

void UIAdventurer::ChangeNextRisker(bool next) {
  // If no order was set, or it came out empty, the arrows fall back to the full roster in default
  // order.
  if (riskerSortedList.empty()) SetFilterCondition(SortType::Default, RiskerListTabType::All);
  if (riskerSortedList.empty()) return;
  const auto size = static_cast<int>(riskerSortedList.size());
  // Stays -1 if the adventurer shown is not in the list. The next arrow then goes to the first
  // entry and the previous arrow to the last.
  int index = -1;
  for (int i = 0; i < size; ++i) {
    if (riskerData && riskerSortedList[static_cast<size_t>(i)]->ID() == riskerData->ID()) index = i;
  }
  // Steps wrap round at both ends: in a list of three, next from 2 gives 0 and previous from 0
  // gives 2.
  index = next ? (index + 1 >= size ? 0 : index + 1) : (index - 1 < 0 ? size - 1 : index - 1);
  SetRiskerInfo(riskerSortedList[static_cast<size_t>(index)]->ID());
  equip_panel_->InitEquip();
  if (_curTab == TabType::Biography) biography_panel_->ResetStory();
}

void UIAdventurer::SetRiskerInfo(int64_t risker_id) {
  const auto risker = PlayerDataManager::S().GetRiskerInfoById(risker_id);
  if (!risker) return;
  // Whether it is the same adventurer is worked out here, before SetRiskerData overwrites
  // riskerData.
  SetRiskerData(risker, riskerData && riskerData->ID() == risker_id);
}

void UIAdventurer::RefreshRiskerInfo(const Shared<RiskerInfoData>& risker) {
  if (risker && riskerData && riskerData->ID() == risker->ID()) SetRiskerData(risker, true);
}

void UIAdventurer::SetRiskerData(const Shared<RiskerInfoData>& risker, bool same_risker) {
  if (!risker) return;
  // Stored first, since the methods called below read riskerData and not the parameter.
  riskerData = risker;
  if (risker->IsNew) UIRedFlagTools::DeleteAdventererNewTag(risker->ID());
  equip_panel_->SetEquipOnRisker(risker->Equip());
  SetRiskerModel();
  SetRiskerHeader(same_risker);
  SetSecondProperty();
  SetSkill();
  SetRedDots();
}

void UIAdventurer::SetRiskerHeader(bool same_risker) {
  const RiskerInfoData& risker = *riskerData;
  if (const auto profession = risker.Profession()) {
    UITools::SetRiskerProfession(occupation_, profession);
    SetWord(profession_name_, profession->ProfessionName);
  }
  level_->SetText(std::to_string(risker.Level()));
  // preLevel may belong to the adventurer shown before, so the sound needs the same one: a refresh
  // from level 5 to 6 plays it, while a step from one at 5 to another at 9 does not.
  if (same_risker && preLevel < risker.Level()) AudioMgr::S().PlaySound(SoundID::ERiskerLevelup);
  preLevel = risker.Level();
  name_->SetText(risker.Name);
  const int64_t next = risker.NextExp();
  // With no experience needed for a next level the bar is empty, which also avoids a division by
  // zero. Otherwise 30 of 120 gives 0.25.
  exp_->SetValue(next > 0 ? static_cast<float>(risker.CurrentExp()) / next : 0.f);
  ShowQuality(quality_, risker, /*big=*/true);
  power_->SetText(std::to_string(risker.Power()));
  PrePower = risker.Power();
  SetWord(state_name_, risker.GetRiskerStateName());
  position_->SetActive(risker.IsLead());
  rename_->SetInteractable(!risker.IsLead());
  rename_icon_->SetActive(!risker.IsLead());
  const auto base = FindRow<row::PeopleBaseGenerate>(risker.Info().config_id());
  // The lead can't be dismissed, nor can anyone whose row has isRemove at 1 or more. An adventurer
  // without a row can.
  kick_->GetNode().SetActive(!risker.IsLead() && (!base || base->isRemove < 1));
}

void UIAdventurer::SetRiskerModel() {
  // A refresh of the same adventurer keeps the figure. If none could be made last time, character
  // is null and it is tried again.
  if (lastRiskerId == riskerData->ID() && character) return;
  // The old figure is destroyed before its reference is replaced, or it would stay in the scene
  // beside the new one.
  if (character) character->GetNode().Destroy();
  character = AvatarManager::S().GAvatarUI(riskerData, figure_, kFigurePosition, FromEuler({4, 180, 0}),
                                           Vec3(kFigureScale), "UI");
  if (character) character->WeaponVisible(true);
  lastRiskerId = riskerData->ID();
}

void UIAdventurer::SetSecondProperty() {
  // Any job other than LifeRisker gets the fight properties.
  const bool life = riskerData->Info().risker_job() == proto::LifeRisker;
  std::vector<proto::RiskerPropertyType> types;
  if (life) {
    types.assign(LifeRiskerProperties.begin(), LifeRiskerProperties.end());
  } else {
    types.assign(FightRiskerProperties.begin(), FightRiskerProperties.end());
  }
  properties_.Show(types, [&](PropertyRow& row, proto::RiskerPropertyType type) {
    row.name->SetText(ConfigMgrHelp::GetRiskerPropertyName(type));
    row.value->SetText(std::to_string(riskerData->Item(type)));
  });
}

// A skill that has no row, as one told of by another player may, is left out.
void UIAdventurer::SetSkill() {
  std::string names;
  for (const int32_t id : riskerData->Info().skills()) {
    const auto skill = FindRow<row::Skill>(id);
    if (!skill) {
      Debuger::LogErrorFormat("There is no id {0} in Skill table! ", id);
      continue;
    }
    // The gap goes in only after a name is there, so a first skill without a row leaves no blank
    // at the front.
    if (!names.empty()) names += "  ";
    names += UAppliaction::S().Item(skill->SkillName);
  }
  skills_->SetText(names);
  skills_->GetNode().SetActive(!names.empty());
  // Tests the text and not the skill list, so an adventurer whose skills all lack rows also shows
  // the no-skill label.
  no_skill_->SetActive(names.empty());
}

void UIAdventurer::RequestRename(const std::string& name) {
  if (!riskerData) return;
  proto::C2S_UpdateRiskerName request;
  request.set_name(name);
  request.set_risker_id(riskerData->ID());
  // Id and name are captured by value, because by the time of the reply the sheet may be closed or
  // show someone else.
  Call(request, [sheet = Ref(this), id = riskerData->ID(), name](const proto::S2C_UpdateRiskerName& reply) {
    if (!IsOk(reply.code())) return;
    const auto risker = PlayerDataManager::S().GetRiskerInfoById(id);
    if (risker) {
      // The name is held twice, in Name and in the adventurer's message, and both are changed so
      // that they agree.
      risker->Name = name;
      risker->MutableInfo().set_name(name);
    }
    UUITipDrawer::S().ShowNotifyWord("UI_Risker_RefSucced");
    // The stored name is updated in any case; only the text and the wave need the sheet to be open
    // on the same adventurer.
    if (!sheet || !sheet->riskerData || sheet->riskerData->ID() != id) return;
    sheet->name_->SetText(name);
    if (sheet->character) sheet->character->SetTrigger("Ani_Waving");
  });
}

}  // namespace game
