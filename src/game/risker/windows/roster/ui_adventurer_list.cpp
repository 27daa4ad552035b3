/*
 * Keeps the roster window: tab, filter flags and sort order meet in SortRisker, which gathers the
 * matching adventurers from the player's data into buffer_, sorts them and hands them to the grid.
 * A change of tab or order stores the new choice first and then ends in Refresh, which gathers the
 * list again. The grid's lines borrow figures from a cache keyed by adventurer ID, so a figure can
 * move between lines rather than be made again. The filter and sort panels report back through
 * callbacks, which keep the arrows and the tap catcher in step.
 */
#include "game/risker/windows/roster/ui_adventurer_list.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/env/audio/audio_mgr.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/risker/windows/work/ui_assign_risker_impl.h"
#include "game/ui/ext/colors.h"
#include "game/ui/ui_tools.h"
#include "game/ui/widgets/graphics/ui_mask_clip.h"

namespace game {
namespace {

// The line's figure stands in its picture, facing the player.
constexpr Vec3 kRowFigurePosition{56, -56, -150};
constexpr float kRowFigureScale = 66;
constexpr Vec3 kParked{20000, 20000, 20000};
constexpr int32_t kMascotNpc = 998;
constexpr Vec3 kMascotPosition{-100, -180, -100};
constexpr float kMascotScale = 400;

// The tab's label on and off, and the arrows of the two panels' buttons, down while shut and up while open.
constexpr std::string_view kTabOn = "FFF4DCFF", kTabOff = "B09677FF";
constexpr Vec3 kArrowShut{0, 0, -90}, kArrowOpen{0, 0, 90};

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
  if (grid.owner) {
    // Data is read at the tap, not at the binding, because one line serves different adventurers
    // as it is refreshed.
    AddListener(*grid.owner, Part<Button>(gameObject, "BtnDetails"), [this] {
      if (Data && this->grid->onDetails) this->grid->onDetails(Data);
    });
  }
}

void RiskerGridItem::Refresh(const Shared<RiskerInfoData>& risker) {
  // Worked out before the base Refresh, after which Data may already be the new adventurer and the
  // comparison would tell nothing.
  const bool same = Data && risker && Data->ID() == risker->ID();
  CustomItem::Refresh(risker);
  if (!risker || !gameObject) return;
  const Ref<Node> picture = Part<Node>(gameObject, "Picture");
  // The same adventurer keeps its figure, so a refresh of the numbers alone moves nothing. A line
  // whose figure could not be made has a null Character and tries again at its next refresh.
  if (!same || !Character) {
    if (Character && grid) grid->ReleaseAvatarUI(Character);
    Character = grid ? grid->GetAvatarUI(risker, picture) : nullptr;
  }
  SetRiskerData(*risker);
}

void RiskerGridItem::SetRiskerData(const RiskerInfoData& risker) {
  const Ref<Node>& row = gameObject;
  Part<Text>(row, "TextName")->SetText(risker.Name);
  Part<Text>(row, "PowerNum")->SetText(std::to_string(risker.Power()));
  SetWord(Part<Text>(row, "StateName"), risker.GetRiskerStateName());
  const int64_t next = risker.NextExp();
  // At a next of 0 or less the bar is empty and the division is skipped. The cast keeps the
  // fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
  Part<Slider>(row, "EXPSlider")->SetValue(next > 0 ? static_cast<float>(risker.CurrentExp()) / next : 0.f);
  SetWord(Part<Text>(row, "TextLv"), "UI_Risker_Level_1", risker.Level());
  ShowQuality(Part<Image>(row, "Quality"), risker);
  if (const auto profession = risker.Profession()) {
    UITools::SetRiskerProfession(Part<Image>(row, "Occupation"), profession);
    SetWord(Part<Text>(row, "OccupationTex"), profession->ProfessionName);
  } else {
    Part<Text>(row, "OccupationTex")->SetText("");
  }
  Show(Part<Node>(row, "CaptainTag"), risker.IsLead());
  Show(Part<Node>(row, "NewTag"), risker.IsNew);
  auto& marked = const_cast<RiskerInfoData&>(risker);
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
  // Starting from the lowest int32_t lets a zero or negative ability win when nothing is greater.
  // The comparison is strict, so of equal values the first listed stays: 5, 9, 9 takes the second
  // entry. With no property in the range, Intelligence is what the line shows.
  int32_t best = std::numeric_limits<int32_t>::min();
  auto type = proto::Intelligence;
  for (const proto::RiskerPropertyValue& property : risker.Info().properties()) {
    // The working abilities are a run of enum numbers with both ends included, so a value numbered
    // between the two joins the contest by its number alone.
    if (property.type() < proto::BuildingProduction || property.type() > proto::CurrentCollectProduction) continue;
    if (property.value() > best) best = property.value(), type = property.type();
  }
  UITools::SetRiskerProperty(Part<Image>(gameObject, "SpecialIcon"), type);
  SetWord(Part<Text>(gameObject, "SpecialText"), "UI_No_Risker_Property_" + proto::RiskerPropertyType_Name(type));
}

void RiskerGridItem::RefreshEquip(const RiskerInfoData& risker) {
  if (!equips_) equips_.emplace(Part<Node>(gameObject, "EquipGrid"));
  equips_->Refresh(risker.Equip());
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
  // Read before the base update, which may clear the flag.
  const bool moved = mReposition;
  CustomGrid::OnUpdate();
  if (!moved) return;
  for (const auto& item : grid_items_) {
    if (!item || !item->gameObject) continue;
    // The lines may have moved, and a mask clip that is not marked dirty could go on cutting the
    // picture at the old place.
    if (const auto clip = FindChild<UIMaskClip>(item->gameObject, "Picture")) clip->SetDirty();
  }
}

Ref<AvatarUI> RiskerGrid::GetAvatarUI(const Shared<RiskerInfoData>& risker, Ref<Node> parent) {
  if (!parent) return nullptr;
  const auto found = avatars_.find(risker->ID());
  // An entry whose Ref is null counts as missing; the figure is then made anew and takes over the
  // entry.
  if (found != avatars_.end() && found->second) {
    // The figure may come from its parking place or from another line, so both parent and local
    // position are set again.
    found->second->GetNode().SetParent(parent, Keep::kLocal);
    found->second->GetNode().SetLocalPosition(kRowFigurePosition);
    return found->second;
  }
  const Ref<AvatarUI> avatar = AvatarManager::S().GAvatarUI(risker, parent, kRowFigurePosition, FromEuler({0, 180, 0}),
                                                            Vec3(kRowFigureScale), "UI");
  avatars_[risker->ID()] = avatar;
  return avatar;
}

// The figure goes under the content's parent rather than staying in a line that is to show someone
// else. It stays in avatars_, so GetAvatarUI can bring it back without making another.
void RiskerGrid::ReleaseAvatarUI(const Ref<AvatarUI>& avatar) {
  if (!avatar || !gameObject()->Parent()) return;
  avatar->GetNode().SetParent(gameObject()->Parent(), Keep::kLocal);
  avatar->GetNode().SetLocalPosition(kParked);
}

void UIAdventurerList::OpenWithSetType(RiskerListTabType tab) {
  m_RefreshType = tab;
  m_IsRefreshType = true;
}

void UIAdventurerList::ToggleChangeJob() {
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
  filter_.AdventuererFilterTypeChangeEvent = [this] {
    filter_window_->Refresh();
    if (mGrid) mGrid->repositionNow(true);
    ScrollToTop();
    Refresh();
  };
  filter_window_ = MakeOwned<AdventurerFilterWindow>();
  filter_window_->Init(filter_panel_, filter_, [this] { RefreshPanelMarks(); });
  sort_window_ = MakeOwned<AdventurerSortWindow>();
  // Init ends in Show(false), which already calls the second callback. sort_window_ is assigned by
  // then, so RefreshPanelMarks finds both panels.
  sort_window_->Init(sort_panel_, [this](SortType sort) { ChooseSort(sort); }, [this](bool) { RefreshPanelMarks(); });
  sort_window_->Select(sortType);
  mGrid = std::make_unique<RiskerGrid>(content_->GetNode());
  // owner and onDetails come before Init, because a line binds its details button in its
  // constructor and does so only if the grid has an owner.
  mGrid->owner = this;
  mGrid->onDetails = [this](const Shared<RiskerInfoData>& risker) { OpenSheet(risker); };
  mGrid->Init();
  OnClick(close_, SoundID::EQuit, [this] { HideWindow(); });
  const std::pair<Control<Toggle>*, RiskerListTabType> tabs[] = {
      {&all_, RiskerListTabType::All}, {&life_, RiskerListTabType::Lab}, {&fight_, RiskerListTabType::Fight}};
  for (const auto& [toggle, tab] : tabs) {
    AddListener(*this, *toggle, [this, tab](bool on) {
      // A toggle going off is reported too. It only recolours the labels, and the one going on
      // loads its tab, so a switch loads the list once.
      ColourTabLabels();
      if (on) SelectTab(tab);
    });
  }
  SetWord(all_label_, "UI_Risker_Job_All");
  SetWord(life_label_, "UI_Risker_Job_Life");
  SetWord(fight_label_, "UI_Risker_Job_Fight");
  SetWord(FindChild<Text>("TxtIdleRisker"), "UI_Risker_FreeRisker");
  SetWord(FindChild<Text>("TxtChangeJob"), "UI_Risker_Sort_ChangeJob");
  for (const char* mark : {"LifeNewText", "FightNewText"}) SetWord(FindChild<Text>(mark), "UI_Risker_New_Tag");
  OnClick(sort_button_, SoundID::EClick, [this] {
    ShowFilterPanel(false);
    ShowSortPanel(!sort_window_->IsShown());
  });
  OnClick(filter_button_, SoundID::EClick, [this] {
    ShowSortPanel(false);
    ShowFilterPanel(!filter_window_->IsShown());
  });
  OnClick(outside_, [this] {
    ShowFilterPanel(false);
    ShowSortPanel(false);
  });
  all_red_->SetActive(false);
  ShowFilterPanel(false);
  ShowSortPanel(false);
}

void UIAdventurerList::OnShow() {
  UUIAutoGenWindow::OnShow();
  if (firstOpen) {
    firstOpen = false;
    all_->SetOnSilently(true);
    SelectTab(RiskerListTabType::All);
  }
  UITools::SetTopInfoStyle(TopInfoStyle::HC);
  // Comes after the first-open step, so a tab asked for through OpenWithSetType wins over All.
  if (m_IsRefreshType) {
    ChangeTab(m_RefreshType);
    m_IsRefreshType = false;
  }
  ColourTabLabels();
  SortRisker();
  UpdateRedDot();
}

void UIAdventurerList::OnUpdateUIData() {
  SortRisker();
  UpdateRedDot();
}

void UIAdventurerList::OnHide() {
  UUIAutoGenWindow::OnHide();
  // While an adventurer's sheet exists the new tags are kept. The IDs are dropped from newRiskers
  // either way, and SortRisker collects the listed ones still marked new at the next show.
  if (!UUIManager::S().GetUIWindow<UIAdventurer>()) {
    for (const int64_t id : newRiskers) UIRedFlagTools::DeleteAdventererNewTag(id);
  }
  ShowFilterPanel(false);
  ShowSortPanel(false);
  newRiskers.clear();
}

void UIAdventurerList::ChangeTab(RiskerListTabType tab) {
  const Control<Toggle>& toggle = tab == RiskerListTabType::Lab     ? life_
                                  : tab == RiskerListTabType::Fight ? fight_
                                                                    : all_;
  // Silent, so SelectTab runs once, by the call below; the labels need their own call for the same
  // reason.
  toggle->SetOnSilently(true);
  ColourTabLabels();
  SelectTab(tab);
}

void UIAdventurerList::ColourTabLabels() {
  const std::pair<Control<Toggle>*, Control<Text>*> tabs[] = {
      {&all_, &all_label_}, {&life_, &life_label_}, {&fight_, &fight_label_}};
  for (const auto& [toggle, label] : tabs) (*label)->SetColor(HexToColor((*toggle)->IsOn() ? kTabOn : kTabOff));
}

void UIAdventurerList::SelectTab(RiskerListTabType tab) {
  ScrollToTop();
  _tabType = tab;
  // Window, filter and grid each hold the tab. They are set before Refresh, since SortRisker asks
  // the filter which adventurers to list.
  filter_.tabTyp = tab;
  mGrid->tabType = tab;
  mGrid->repositionNow(true);
  ShowFilterPanel(false);
  Refresh();
}

void UIAdventurerList::ChooseSort(SortType sort) {
  sortType = sort;
  mGrid->sortType = sort;
  ShowSortPanel(false);
  mGrid->repositionNow(true);
  ScrollToTop();
  Refresh();
}

void UIAdventurerList::SortRisker() {
  buffer_.clear();
  for (const auto& [id, risker] : PlayerDataManager::S().PlayerRiskersInfo()) {
    if (risker && filter_.IsFilterData(*risker)) buffer_.push_back(risker);
  }
  blank_->SetActive(buffer_.empty());
  if (buffer_.empty()) {
    SetWord(empty_tips_, canChangeJob ? "UI_AdventurerList_Cat_ChangeJob" : "UI_AdventurerList_Cat_Dialog");
    InitCat();
  }
  SetWord(sort_label_, AdventurerSortWindow::SortKey(sortType));
  RiskerInfoData::SortWithSortType(sortType, buffer_);
  // The grid is emptied first, or the new list would be added after the old one.
  mGrid->ClearAll();
  mGrid->AddRange(buffer_);
  for (const auto& risker : buffer_) {
    // This runs again at each sort, filter or data change, so the count keeps an ID from being
    // added twice. An adventurer that was not listed before the window hides is not collected, and
    // OnHide leaves its new tag alone.
    if (risker->IsNew && std::ranges::count(newRiskers, risker->ID()) == 0) newRiskers.push_back(risker->ID());
  }
}

// Made once; each time the list is empty it acts out the last of the warehouse's moods, if it stands idle.
void UIAdventurerList::InitCat() {
  if (!cat_) {
    const auto npc = FindRow<row::Npc>(kMascotNpc);
    if (!npc) return;
    // The figure keeps the size of its looks; its stand gives the size in the window.
    const Ref<Node> stand = Node::Create("CatStand", cat_anchor_);
    stand->SetLocalTransform(kMascotPosition, FromEuler({0, 180, 0}), Vec3(kMascotScale));
    stand->SetLayerOfTree(cat_anchor_->Layer());
    cat_ = AvatarManager::S().GUIModelByLooksGroup(npc->AvatarGroup, stand, "UI");
    if (!cat_) return;
    cat_animator_ = cat_->GetInTree<Animator>();
  }
  // A local string, because the pieces below are views into it and would dangle if it were a
  // temporary.
  const std::string moods = Constants()->WAREHOUSE_UIACTION;
  const std::vector<std::string_view> entries = Split(moods, '|');
  const std::vector<std::string_view> fields =
      entries.empty() ? std::vector<std::string_view>{} : Split(entries.back(), ',');
  // The second field of the last entry: "a,Wave|b,Sleep" gives "Sleep". An entry without a comma,
  // or no entry, gives an empty trigger, and nothing is played.
  const std::string_view trigger = fields.size() > 1 ? fields[1] : "";
  if (!trigger.empty() && cat_animator_ && cat_animator_->IsInState("Ani_Idle")) cat_animator_->SetTrigger(trigger);
}

void UIAdventurerList::RefresFilterBtn() { filter_button_->GetNode().SetActive(_tabType != RiskerListTabType::All); }

void UIAdventurerList::UpdateRedDot() {
  const UIRedFlagTools::MarksByJob marks = UIRedFlagTools::GetAdventuererListNewTag();
  life_new_->SetActive(marks.life.newFlag);
  // New goes before the red dot: with both flags set, the dot stays hidden.
  life_red_->SetActive(!marks.life.newFlag && marks.life.redFlag);
  fight_new_->SetActive(marks.fight.newFlag);
  fight_red_->SetActive(!marks.fight.newFlag && marks.fight.redFlag);
}

void UIAdventurerList::ShowFilterPanel(bool show) {
  if (show) {
    filter_window_->Show(_tabType);
    // The filter panel's callback hears of hides alone, so after a show the marks are refreshed
    // here. The sort panel reports both itself.
    RefreshPanelMarks();
  } else {
    filter_window_->Hide();
  }
}

void UIAdventurerList::ShowSortPanel(bool show) { sort_window_->Show(show); }

void UIAdventurerList::RefreshPanelMarks() {
  // A callback can come while one panel is not made yet, as InitModel sets up the filter panel
  // before it makes the sort panel.
  if (!filter_window_ || !sort_window_) return;
  filter_arrow_->SetLocalRotation(FromEuler(filter_window_->IsShown() ? kArrowOpen : kArrowShut));
  sort_arrow_->SetLocalRotation(FromEuler(sort_window_->IsShown() ? kArrowOpen : kArrowShut));
  outside_->GetNode().SetActive(filter_window_->IsShown() || sort_window_->IsShown());
}

void UIAdventurerList::ScrollToTop() {
  if (scroll_) scroll_->ScrollToTop();
}

void UIAdventurerList::OpenSheet(const Shared<RiskerInfoData>& risker) {
  AudioMgr::S().PlaySound(SoundID::EClick);
  const auto sheet = UUIManager::S().TryToCreateWindow<UIAdventurer>();
  if (!sheet) return;
  sheet->SetFilterCondition(sortType, _tabType);
  sheet->SetRiskerData(risker, false);
  sheet->ShowAsNavigationWindow();
}

}  // namespace game
