/*
 * Fills the scrolling roster of the player's adventurers and keeps it in step with the chosen tab,
 * filter and sort order. The window, the filter and the grid each hold the tab, so SelectTab
 * writes all three before it refreshes. A refresh runs through SortRisker, which gathers the
 * adventurers that pass the filter, sorts them and hands them to the grid, whose rows draw the
 * words, the gear and a figure. The grid keeps the figures by adventurer ID and moves them between
 * rows. IDs of new adventurers gather in newRiskers while the list is shown and are dealt with in
 * OnHide.
 */
#include "game/risker/windows/ui_adventurer_list.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/avatar/avatar_manager.h"
#include "game/avatar/avatar_ui.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/env/audio/audio_mgr.h"
#include "game/risker/windows/ui_adventurer.h"
#include "game/risker/windows/ui_assign_risker_impl.h"
#include "game/ui/ext/colors.h"
#include "game/ui/ui_tools.h"
#include "game/ui/widgets/graphics/ui_mask_clip.h"

namespace game {
namespace {

// The line's figure stands in its picture, facing the player.
constexpr Vec3 kRowFigurePosition{56, -56, -150};
constexpr float kRowFigureScale = 66;
constexpr float kSlotIconScale = 0.45f;
// Released figures are moved this far off instead of being destroyed, so that they can be used
// again.
constexpr Vec3 kParked{20000, 20000, 20000};

// Paths below the sort panel. InitModel wires the buttons from this table and ChooseSort sets
// their marks from it, so a further order needs an entry here and a case in SortName.
constexpr std::pair<const char*, SortType> kSorts[] = {{"DropGrid/Default", SortType::Default},
                                                       {"DropGrid/Level", SortType::Level},
                                                       {"DropGrid/Star", SortType::Star},
                                                       {"DropGrid/Quality", SortType::Quality},
                                                       {"DropGrid/Power", SortType::Power}};

// The result ends a text key: SortType::Level gives "UI_Risker_Sort_Level", used both on the sort
// button and on the label of the current order. A value outside the cases counts as "Default".
const char* SortName(SortType sort) {
  switch (sort) {
    case SortType::Default:
      return "Default";
    case SortType::Level:
      return "Level";
    case SortType::Star:
      return "Star";
    case SortType::Quality:
      return "Quality";
    case SortType::Power:
      return "Power";
  }
  return "Default";
}

using F = EAdventureBagFilter;
// The path starts at the filter panel. RefreshFilterMarks appends "/Select" to it to reach the
// button's mark, so each button needs a child of that name.
struct FilterButton {
  const char* path;
  F filter;
  const char* key;
};
// Work and free stand here twice with the same text keys, once for each tab, but with filter
// values of their own; path and filter have to stay paired.
constexpr FilterButton kFilterButtons[] = {
    {"FightLayout/FilterBtnNoJob", F::EF_NoJob, "UI_Filter_NoJob"},
    {"FightLayout/FilterBtnFighter", F::EF_Fighter, "UI_Filter_Fighter"},
    {"FightLayout/FilterBtnWizard", F::EF_Wizard, "UI_Filter_Wizard"},
    {"FightLayout/FilterBtnThief", F::EF_Thief, "UI_Filter_Thief"},
    {"FightLayout/FilterBtnArcher", F::EF_Archer, "UI_Filter_Archer"},
    {"FightLayout/FilterBtnPriest", F::EF_Priest, "UI_Filter_Priest"},
    {"LifeLayout/FilterBtnBuilder", F::EL_Builder, "UI_Filter_Builder"},
    {"LifeLayout/FilterBtnProducer", F::EL_Producer, "UI_Filter_Producer"},
    {"LifeLayout/FilterBtnSalesman", F::EL_Salesman, "UI_Filter_Salesman"},
    {"LifeLayout/FilterBtnFarmer", F::EL_Farmer, "UI_Filter_Farmer"},
    {"LifeLayout/FilterBtnGatherer", F::EL_Gatherer, "UI_Filter_Gatherer"},
    {"LifeLayout/FilterBtnCook", F::EL_Cook, "UI_Filter_Cook"},
    {"LifeWorkLayout/FilterBtnWork", F::EL_Work, "UI_Filter_Work"},
    {"LifeWorkLayout/FilterBtnFree", F::EL_Free, "UI_Filter_Free"},
    {"FightWorkLayout/FilterBtnWork", F::EF_Work, "UI_Filter_Work"},
    {"FightWorkLayout/FilterBtnFree", F::EF_Free, "UI_Filter_Free"},
};

// The order matters: equipment of type n goes to entry n - 1, so type 1 lands in EquipHelmet and
// type 6 in EquipShose.
constexpr const char* kSlots[] = {"EquipHelmet",   "EquipWeapon",    "EquipCoat",
                                  "EquipTrousers", "EquipOrnaments", "EquipShose"};

// A null node is passed over, so callers can hand in the result of a lookup as it comes.
void Show(Ref<Node> node, bool show) {
  if (node) node->SetActive(show);
}

template <class T>
Ref<T> Part(const Ref<Node>& root, std::string_view path) {
  return root ? FindChild<T>(root, path) : nullptr;
}

}  // namespace

REGISTER_WINDOW(UIAdventurerList);

RiskerGridItem::RiskerGridItem(Ref<Node> object, RiskerGrid& grid) : CustomItem(object, grid) {
  if (!gameObject) return;
  SetWord(Part<Text>(gameObject, "PowerText"), "UI_Risker_Sort_Power");
  SetWord(Part<Text>(gameObject, "CaptainTagTf"), "UI_Risker_Captain_Tag");
  SetWord(Part<Text>(gameObject, "NewTagTf"), "UI_Risker_New_Tag");
  Show(Part<Node>(gameObject, "RedDot"), false);
  // The listener is tied to the window, so a row built before the grid has its owner gets no
  // working details button. InitModel sets owner ahead of Init.
  if (grid.owner) {
    AddListener(*grid.owner, Part<Button>(gameObject, "BtnDetails"), [this] {
      // Data is read at the tap and not captured, so a reused row opens the adventurer it shows at
      // that moment.
      if (Data && this->grid->onDetails) this->grid->onDetails(Data);
    });
  }
}

void RiskerGridItem::Refresh(const Shared<RiskerInfoData>& risker) {
  // Compared before the call to the base, while Data still names the adventurer the row showed
  // last.
  const bool same = Data && risker && Data->ID() == risker->ID();
  CustomItem::Refresh(risker);
  if (!risker || !gameObject) return;
  const Ref<Node> picture = Part<Node>(gameObject, "Picture");
  // The figure is swapped only if the row changes its adventurer or has no figure yet; a refresh
  // of the same one just rewrites the words and icons.
  if (!same || !Character) {
    if (Character && grid) grid->ReleaseAvatarUI(Character);
    Character = grid ? grid->GetAvatarUI(risker, picture) : nullptr;
  }
  SetRiskerData(*risker);
}

// Expects a row whose layout holds the nodes under exactly these names; TextName, PowerNum,
// EXPSlider and OccupationTex are used straight from the lookup.
void RiskerGridItem::SetRiskerData(const RiskerInfoData& risker) {
  const Ref<Node>& row = gameObject;
  Part<Text>(row, "TextName")->SetText(risker.Name);
  Part<Text>(row, "PowerNum")->SetText(std::to_string(risker.Power()));
  SetWord(Part<Text>(row, "StateName"), risker.GetRiskerStateName());
  const int64_t next = risker.NextExp();
  // The cast comes before the division, so 30 of 120 gives 0.25 and not 0. A NextExp of 0 or less
  // leaves the bar empty instead of dividing by it.
  Part<Slider>(row, "EXPSlider")->SetValue(next > 0 ? static_cast<float>(risker.CurrentExp()) / next : 0.f);
  SetWord(Part<Text>(row, "TextLv"), "UI_Risker_Level_1", risker.Level());
  ShowQuality(Part<Image>(row, "Quality"), risker);
  if (const auto profession = risker.Profession()) {
    UITools::SetRiskerProfession(Part<Image>(row, "Occupation"), profession);
    SetWord(Part<Text>(row, "OccupationTex"), profession->ProfessionName);
  } else {
    // The row may have shown somebody else before, whose profession would otherwise stay on it.
    Part<Text>(row, "OccupationTex")->SetText("");
  }
  Show(Part<Node>(row, "CaptainTag"), risker.IsLead());
  Show(Part<Node>(row, "NewTag"), risker.IsNew);
  auto& marked = const_cast<RiskerInfoData&>(risker);
  // One dot serves two causes, equipment and job, so it stays lit until neither holds.
  Show(Part<Node>(row, "RedDot"),
       UIRedFlagTools::GetRiskInfoDataEquipRed(risker) || UIRedFlagTools::GetRiskerInfoDataJobRed(marked));
  RefreshSpecialProperty(risker);
  RefreshEquip(risker);
}

// A worker is known by its best working ability; a fighter shows none.
void RiskerGridItem::RefreshSpecialProperty(const RiskerInfoData& risker) {
  const Ref<Node> icon = Part<Node>(gameObject, "SpecialIcon");
  const bool fighter = risker.Info().risker_job() != proto::LifeRisker;
  Show(icon, !fighter);
  Show(Part<Node>(gameObject, "SpecialText"), !fighter);
  if (fighter) return;
  // Starting from the lowest value lets a property of 0 or below still be picked. Of 12, 30 and 30
  // the first 30 wins, as an equal value doesn't replace it.
  int32_t best = std::numeric_limits<int32_t>::min();
  // Stands if no property falls into the range below.
  auto type = proto::Intelligence;
  for (const proto::RiskerPropertyValue& property : risker.Info().properties()) {
    // Relies on the enum numbering the working abilities in one run between these two; a value
    // added outside the run takes no part.
    if (property.type() < proto::BuildingProduction || property.type() > proto::CurrentCollectProduction) continue;
    if (property.value() > best) best = property.value(), type = property.type();
  }
  UITools::SetRiskerProperty(Part<Image>(gameObject, "SpecialIcon"), type);
  // The enum value's own name ends the text key, so renaming it in the proto changes the key that
  // is looked up.
  SetWord(Part<Text>(gameObject, "SpecialText"), "UI_No_Risker_Property_" + proto::RiskerPropertyType_Name(type));
}

// Empties every slot first and then fills those that have a piece, so that gear taken off, or left
// from the row's former adventurer, doesn't linger.
void RiskerGridItem::RefreshEquip(const RiskerInfoData& risker) {
  for (const char* slot : kSlots) {
    const Ref<Node> node = Part<Node>(gameObject, slot);
    Part<Image>(node, "BgEmpty")->SetColor(HexToColor("F1E7D5FF"));
    Show(Part<Node>(node, "QualityIcon"), false);
    Show(Part<Node>(node, "ObjPrefab"), false);
  }
  for (const Shared<EquipData>& piece : risker.Equip()) {
    if (!piece) {
      Debuger::LogError("_equip[i] == null");
      continue;
    }
    const int32_t id = piece->EquipInfo ? piece->EquipInfo->config_id() : 0;
    // A piece without a Config gets type 0, which the range check turns away with a log entry.
    const int32_t type = piece->Config ? piece->Config->Type : 0;
    // Types 1 to 6 have a slot. A 0 or a 7 is logged and skipped, which keeps kSlots[type - 1]
    // inside the array.
    if (type < 1 || type > static_cast<int32_t>(std::size(kSlots))) {
      Debuger::LogErrorFormat("Equipment {0} is of the type {1}, which has no slot", id, type);
      continue;
    }
    const Ref<Node> node = Part<Node>(gameObject, kSlots[type - 1]);
    Part<Image>(node, "BgEmpty")->SetColor(HexToColor("EBDDC1FF"));
    Show(Part<Node>(node, "QualityIcon"), true);
    UITools::SetItemQuality2(Part<Image>(node, "QualityIcon"), id);
    Show(Part<Node>(node, "ObjPrefab"), true);
    UITools::SetItemIcon(Part<Image>(node, "ObjPrefab"), id, kSlotIconScale);
  }
}

RiskerGrid::RiskerGrid(Ref<Node> content) : CustomGrid(content) {
  cellWidth = 906;
  cellHeight = 122;
  gapHeight = 18;
  yOffset = 10;
}

std::unique_ptr<RiskerGridItem> RiskerGrid::CreateGridItem(Ref<Node> item_obj) {
  return std::make_unique<RiskerGridItem>(item_obj, *this);
}

Ref<Node> RiskerGrid::GetItemObj() { return gameObject()->Find("AdventurerListItem"); }

void RiskerGrid::OnUpdate() {
  // Read ahead of the base update, which may reset the flag once it has laid out the rows.
  const bool moved = mReposition;
  CustomGrid::OnUpdate();
  if (!moved) return;
  for (const auto& item : grid_items_) {
    if (!item || !item->gameObject) continue;
    // The clip area belongs to the place where the row stood, so after a move it has to be worked
    // out again or the figure would be cut in the wrong spot.
    if (const auto clip = FindChild<UIMaskClip>(item->gameObject, "Picture")) clip->SetDirty();
  }
}

// Keeps one figure for each adventurer ID, so taking it for one row removes it from wherever it
// stood. An ID without an entry, or whose entry has become null, gets a new figure that is stored
// for the next time. The risker must not be null; Refresh has returned by then if it is.
Ref<AvatarUI> RiskerGrid::GetAvatarUI(const Shared<RiskerInfoData>& risker, Ref<Node> parent) {
  if (!parent) return nullptr;
  const auto found = avatars_.find(risker->ID());
  if (found != avatars_.end() && found->second) {
    found->second->GetNode().SetParent(parent, Keep::kLocal);
    // The change of parent keeps the local position, so a parked figure would stay at 20000
    // without this.
    found->second->GetNode().SetLocalPosition(kRowFigurePosition);
    return found->second;
  }
  const Ref<AvatarUI> avatar = AvatarManager::S().GAvatarUI(risker, parent, kRowFigurePosition, FromEuler({0, 180, 0}),
                                                            Vec3(kRowFigureScale), "UI");
  avatars_[risker->ID()] = avatar;
  return avatar;
}

// Takes the figure out of its row and hangs it under the grid's parent. Its entry in avatars_
// stays, which is how GetAvatarUI finds it again.
void RiskerGrid::ReleaseAvatarUI(const Ref<AvatarUI>& avatar) {
  if (!avatar || !gameObject()->Parent()) return;
  avatar->GetNode().SetParent(gameObject()->Parent(), Keep::kLocal);
  avatar->GetNode().SetLocalPosition(kParked);
}

// Only notes the tab. OnShow applies it and forgets it, so the call has to come before the window
// is shown and counts for one showing.
void UIAdventurerList::OpenWithSetType(RiskerListTabType tab) { m_RefreshType = tab; }

void UIAdventurerList::ToggleChangeJob() {
  // Also decides which message SortRisker puts up when nobody passes the filter.
  canChangeJob = true;
  if (const auto toggle = FindChild<Toggle>("TogChangeJob")) toggle->SetOnSilently(true);
}

void UIAdventurerList::Refresh() {
  SortRisker();
  RefresFilterBtn();
}

void UIAdventurerList::InitModel() {
  SetWord(FindChild<Text>("TextFunName"), "UI_AdverturerList");
  filter_.Init();
  // The filter buttons only call SetFilterBtnCheck; their marks and the rows are brought up to
  // date from this event.
  filter_.AdventuererFilterTypeChangeEvent = [this] {
    RefreshFilterMarks();
    if (mGrid) mGrid->repositionNow(true);
    ScrollToTop();
    Refresh();
  };
  mGrid = std::make_unique<RiskerGrid>(content_->GetNode());
  mGrid->owner = this;
  mGrid->onDetails = [this](const Shared<RiskerInfoData>& risker) { OpenSheet(risker); };
  mGrid->Init();
  OnClick(close_, SoundID::EQuit, [this] { HideWindow(); });
  const std::pair<Control<Toggle>*, RiskerListTabType> tabs[] = {
      {&all_, RiskerListTabType::All}, {&life_, RiskerListTabType::Lab}, {&fight_, RiskerListTabType::Fight}};
  for (const auto& [toggle, tab] : tabs) {
    AddListener(*this, *toggle, [this, tab](bool on) {
      // A toggle also reports being switched off, and acting on that would select the tab just
      // left.
      if (on) SelectTab(tab);
    });
  }
  OnClick(sort_button_, SoundID::EClick, [this] {
    // Each of the two buttons closes the other's panel before it flips its own, so they don't lie
    // open together.
    ShowFilterPanel(false);
    ShowSortPanel(!sort_panel_->IsSelfActive());
  });
  OnClick(filter_button_, SoundID::EClick, [this] {
    ShowSortPanel(false);
    ShowFilterPanel(!filter_panel_->IsSelfActive());
  });
  OnClick(filter_close_, [this] { ShowFilterPanel(false); });
  OnClick(sort_close_, [this] { ShowSortPanel(false); });
  OnClick(filter_all_, SoundID::EClick, [this] { filter_.SetFilterBtnCheck(static_cast<int32_t>(F::All)); });
  SetWord(game::FindChild<Text>(filter_all_->GetNode(), "FilterAllBtnLabel"), "UI_Filter_All");
  for (const FilterButton& each : kFilterButtons) {
    const auto button = game::FindChild<Button>(filter_panel_, each.path);
    SetWord(game::FindChild<Text>(button->GetNode(), "Text"), each.key);
    const F filter = each.filter;
    OnClick(button, SoundID::EClick, [this, filter] { filter_.SetFilterBtnCheck(static_cast<int32_t>(filter)); });
  }
  for (const auto& [path, sort] : kSorts) {
    const auto button = game::FindChild<Button>(sort_panel_, path);
    SetWord(game::FindChild<Text>(button->GetNode(), "txt"), std::string("UI_Risker_Sort_") + SortName(sort));
    const SortType chosen = sort;
    OnClick(button, SoundID::EClick, [this, chosen] { ChooseSort(chosen); });
  }
  all_red_->SetActive(false);
  ShowFilterPanel(false);
  ShowSortPanel(false);
}

void UIAdventurerList::OnShow() {
  UUIAutoGenWindow::OnShow();
  // Later showings keep the tab last used, unless OpenWithSetType has asked for one.
  if (firstOpen) {
    firstOpen = false;
    all_->SetOnSilently(true);
    SelectTab(RiskerListTabType::All);
  }
  UITools::SetTopInfoStyle(TopInfoStyle::HC);
  // Comes after the first showing's All, so a requested tab wins.
  if (m_RefreshType) {
    ChangeTab(*m_RefreshType);
    m_RefreshType.reset();
  }
  // On a later showing without a requested tab nothing above has filled the list yet.
  SortRisker();
  UpdateRedDot();
}

void UIAdventurerList::OnUpdateUIData() {
  SortRisker();
  UpdateRedDot();
}

// The new tags are deleted only when no UIAdventurer window is there. Otherwise they stay, and
// SortRisker collects the IDs again at the next fill while IsNew still holds.
void UIAdventurerList::OnHide() {
  UUIAutoGenWindow::OnHide();
  if (!UUIManager::S().GetUIWindow<UIAdventurer>()) {
    for (const int64_t id : newRiskers) UIRedFlagTools::DeleteAdventererNewTag(id);
  }
  ShowFilterPanel(false);
  ShowSortPanel(false);
  newRiskers.clear();
}

// Moves the toggle silently and then selects the tab itself, so that the selection runs once and
// not a second time from the toggle's listener.
void UIAdventurerList::ChangeTab(RiskerListTabType tab) {
  const Control<Toggle>& toggle = tab == RiskerListTabType::Lab     ? life_
                                  : tab == RiskerListTabType::Fight ? fight_
                                                                    : all_;
  toggle->SetOnSilently(true);
  SelectTab(tab);
}

void UIAdventurerList::SelectTab(RiskerListTabType tab) {
  ScrollToTop();
  _tabType = tab;
  filter_.tabTyp = tab;
  mGrid->tabType = tab;
  mGrid->repositionNow(true);
  // The panel picks its layouts as it opens, so it is closed here rather than left with those of
  // the former tab.
  ShowFilterPanel(false);
  Refresh();
}

void UIAdventurerList::ChooseSort(SortType sort) {
  // The window's copy drives SortRisker and goes on to the sheet in OpenSheet; the grid has its
  // own, and the two must agree.
  sortType = sort;
  mGrid->sortType = sort;
  for (const auto& [path, each] : kSorts) {
    const auto button = game::FindChild<Node>(sort_panel_, path);
    Show(game::FindChild<Node>(button, "Selected"), each == sort);
  }
  ShowSortPanel(false);
  mGrid->repositionNow(true);
  ScrollToTop();
  Refresh();
}

// Rebuilds the rows from the player's data. Only adventurers that pass the filter are noted as
// seen, so a new one who was filtered out the whole time keeps the tag after OnHide.
void UIAdventurerList::SortRisker() {
  buffer_.clear();
  for (const auto& [id, risker] : PlayerDataManager::S().PlayerRiskersInfo()) {
    if (risker && filter_.IsFilterData(*risker)) buffer_.push_back(risker);
  }
  blank_->SetActive(buffer_.empty());
  if (buffer_.empty()) {
    SetWord(empty_tips_, canChangeJob ? "UI_AdventurerList_Cat_ChangeJob" : "UI_AdventurerList_Cat_Dialog");
  }
  SetWord(sort_label_, std::string("UI_Risker_Sort_") + SortName(sortType));
  RiskerInfoData::SortWithSortType(sortType, buffer_);
  mGrid->ClearAll();
  mGrid->AddRange(buffer_);
  for (const auto& risker : buffer_) {
    // The list is refilled many times in one showing, so an ID already noted is not added again.
    if (risker->IsNew && std::ranges::count(newRiskers, risker->ID()) == 0) newRiskers.push_back(risker->ID());
  }
}

// ShowFilterPanel has layouts for fighters and for workers but none for the All tab, so the button
// goes there.
void UIAdventurerList::RefresFilterBtn() { filter_button_->GetNode().SetActive(_tabType != RiskerListTabType::All); }

void UIAdventurerList::UpdateRedDot() {
  const UIRedFlagTools::MarksByJob marks = UIRedFlagTools::GetAdventuererListNewTag();
  life_new_->SetActive(marks.life.newFlag);
  // New takes precedence: with both flags set, only the new mark shows.
  life_red_->SetActive(!marks.life.newFlag && marks.life.redFlag);
  fight_new_->SetActive(marks.fight.newFlag);
  fight_red_->SetActive(!marks.fight.newFlag && marks.fight.redFlag);
}

void UIAdventurerList::ShowFilterPanel(bool show) {
  if (!show) return filter_panel_->SetActive(false);
  RefreshFilterMarks();
  const bool fight = _tabType == RiskerListTabType::Fight;
  if (_tabType == RiskerListTabType::All) {
    // The filter button can't lead here, as RefresFilterBtn hides it on this tab.
    Debuger::LogError("Error AdventurerList TabTyp");
  } else {
    fight_layout_->SetActive(fight);
    fight_work_layout_->SetActive(fight);
    life_layout_->SetActive(!fight);
    life_work_layout_->SetActive(!fight);
    SetWord(career_label_, fight ? "UI_Recuit_Job_NoColon" : "UI_Filter_GoodAt");
  }
  filter_panel_->SetActive(true);
}

void UIAdventurerList::ShowSortPanel(bool show) { sort_panel_->SetActive(show); }

void UIAdventurerList::RefreshFilterMarks() {
  filter_all_mark_->SetActive(filter_.IsCheck(F::All));
  for (const FilterButton& each : kFilterButtons) {
    Show(game::FindChild<Node>(filter_panel_, std::string(each.path) + "/Select"), filter_.IsCheck(each.filter));
  }
}

void UIAdventurerList::ScrollToTop() {
  if (scroll_) scroll_->ScrollToTop();
}

void UIAdventurerList::OpenSheet(const Shared<RiskerInfoData>& risker) {
  AudioMgr::S().PlaySound(SoundID::EClick);
  const auto sheet = UUIManager::S().TryToCreateWindow<UIAdventurer>();
  if (!sheet) return;
  // Order and tab go in ahead of the adventurer, and everything ahead of showing, so the sheet has
  // its whole setting when it appears.
  sheet->SetFilterCondition(sortType, _tabType);
  sheet->SetRiskerData(risker, false);
  sheet->ShowAsNavigationWindow();
}

}  // namespace game
