/*
 * Runs the building menu of the castle: categories, tabs and a race filter choose what is listed,
 * and an entry dragged out of the strip starts a construction. The chosen tab, _filtRateFunType,
 * is the leading state; the category is worked out from it. A change of choice goes through
 * RefreshList, whose coroutine builds the list, drops the strip, fills the rows through FillList
 * and lifts it again. Dragging goes from the entry to BeginDrag and DelayStartDrag, which hands
 * over to the castle and hides the menu. While shown, the menu keeps the castle's InBuilding flag
 * set.
 */
#include "game/castle/windows/ui_building.h"

#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/events.h"
#include "engine/canvas/ui_tweens.h"
#include "engine/input/input.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/grid/spawn_data.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/ui/ext/images.h"
#include "game/ui/ui_tools.h"
#include "game/ui/ui_utils.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/widgets/scroll_rect_scaling.h"

namespace game {
namespace {

// How long a drag waits before it asks again after the castle refused to start a construction.
constexpr float kRetrySeconds = 0.3f;
// Gives the camera time to move toward the building area before the piece is placed under the
// pointer.
constexpr float kFocusWaitSeconds = 0.1f;
constexpr float kFocusDamping = 40;
constexpr Color kCountColour{0, 0.714f, 1, 1}, kGreyColour{0.5f, 0.5f, 0.5f, 1};
// The back button rises into place, the categories come in from the right, and a list that changes drops out of
// sight and comes back up.
constexpr float kBackFromY = 35, kBackSlideSeconds = 0.4f;
constexpr float kCategoriesFromX = 100, kCategoriesSlideSeconds = 0.3f;
constexpr std::string_view kCategoriesTweenId = "RightTweenID";
constexpr float kListDrop = -180, kListDropSeconds = 0.1f, kListRiseSeconds = 0.2f, kListElasticity = 0.1f;
// More entries than this fill the strip from its left end; fewer stand in its middle.
constexpr size_t kCentredEntries = 5;
constexpr Color kShortColour{1, 0.3f, 0.3f, 1}, kWhite{1, 1, 1, 1};

struct MenuRow {
  BuildingMenuType type;
  std::string_view name;
};
// ShowNewBuildingTip looks up the type of a row by its index in this table, so rows and entries
// must keep the same order. The same goes for the two tab tables below.
constexpr MenuRow _rightFiltrate[] = {{MFunction, "UI_BUILDING_FUNCTION"},
                                      {MProduct, "UI_BUILDING_PRODUCT"},
                                      {MBusiness, "UI_BUILDING_BUSINESS"},
                                      {MDecorate, "UI_BUILDING_DECORATE"}};
struct TabRow {
  BuildingShowType type;
  std::string_view name;
};
constexpr TabRow _ProductFiltrate[] = {{EFood, "UI_BUILDING_FOOD"}, {EEquip, "UI_BUILDING_EQUIP"}};
// Shown as pictures in place of words: see `DecorationTabSprite`.
constexpr TabRow _DecorationFiltrate[] = {{EPackUp, ""}, {ERoad, ""}, {ETree, ""}, {EOther, ""}};

// The name of the sprite that a decoration tab shows.
std::string_view DecorationTabSprite(BuildingShowType tab) {
  switch (tab) {
    case ERoad:
      return "DecorationItem_road";
    case ETree:
      return "DecorationItem_tree";
    case EOther:
      return "DecorationItem_others";
    case Ebox:
    case EPackUp:
      return "DecorationItem_box";
    default:
      return "";
  }
}

// The tab that a category opens on.
BuildingShowType FirstTabOf(BuildingMenuType category) {
  // The decorations open on the roads, although the packed-up tab comes first in their strip.
  switch (category) {
    case MProduct:
      return EFood;
    case MBusiness:
      return EBusiness;
    case MDecorate:
      return ERoad;
    default:
      return EFunction;
  }
}

// The inverse of choosing a tab: tells which category a tab belongs to, and keeps the given one
// for a tab that fits none.
BuildingMenuType MenuOfTab(BuildingShowType tab, BuildingMenuType otherwise) {
  if (tab == EFunction) return MFunction;
  if (tab == EBusiness) return MBusiness;
  // Depends on the order of the enum: every tab from ERoad on counts as a decoration. The product
  // tabs are tested after this, so their values must stay below ERoad.
  if (tab >= ERoad) return MDecorate;
  if (tab == EFood || tab == EEquip) return MProduct;
  return otherwise;
}

bool FitsRace(const row::BuildingData& config, int32_t race) {
  // Two separate questions, with -1 as the wildcard in both: whether the player's race may have
  // the building, and whether it belongs under the chosen race filter. With a filter of 1 only
  // buildings with a ShowRace of 1 remain, and of those only the ones open to the player's race.
  const int32_t mine = static_cast<int32_t>(UAppliaction::S().MyRaceType);
  return (config.Race == -1 || config.Race == mine) && (race == -1 || config.ShowRace == race);
}

}  // namespace

REGISTER_WINDOW(UIBuilding);

// The build list.

BuildListData UIBuilding::GetBuildingData(const row::BuildingData& config) {
  // The entry points at the config row and does not copy it, so the row must outlive the list and
  // the rows of the strip that are filled from it.
  BuildListData data;
  data.Config = &config;
  data.Level = FindBuildingLevel(config.ID, 1);
  // Without a first level no cost or requirement can be worked out. The building is still listed,
  // as locked and with a reason, and Level stays null, which later readers have to check.
  if (!data.Level) {
    Debuger::LogErrorFormat("No first level of building {0}", config.ID);
    data.Reson = UAppliaction::S().Item("UI_BUILDING_LOCK_MAX_NUM");
    data.OrderValue = kLocked;
    return data;
  }
  data.Reson = GetBuildingUnLockReason(config, *data.Level, data.OrderValue);
  data.NeedCityLevel = ConfigMgrHelp::BuildingLevelMinCityLevel(data.Level->ID);
  data.ShowLock = data.Reson.empty();
  return data;
}

std::vector<BuildListData> UIBuilding::GetBuildings(BuildingShowType type, int32_t race) {
  std::vector<BuildListData> list;
  // The packed-up tab lists what the player has in store and not what the config offers, so the
  // ShowCondition is not asked here.
  if (type == EPackUp) {
    for (const proto::FreeGoodsInfo& free : BuildingMgr::S().FreeBuildings()) {
      const auto config = FindRow<row::BuildingData>(free.config_id());
      if (!config) {
        Debuger::LogError("Strange ID: " + std::to_string(free.config_id()));
        continue;
      }
      // An entry whose stock has run down to none is left out.
      if (free.nums() < 1 || !FitsRace(*config, race)) continue;
      list.push_back(GetBuildingData(*config));
    }
    // Greatest prosperity gain first. The sort is stable, so equal gains keep the order of the
    // stored list, and an entry without a level counts as 0.
    std::ranges::stable_sort(list, std::greater{},
                             [](const BuildListData& each) { return each.Level ? each.Level->AddProsperity : 0; });
    return list;
  }
  for (const auto config : AllRows<row::BuildingData>()) {
    // ENone lists the buildings of every tab.
    if (type != ENone && config->MenuType != type) continue;
    if (!FitsRace(*config, race) || !ConfigMgrHelp::MatchCondition(config->ShowCondition)) continue;
    list.push_back(GetBuildingData(*config));
  }
  // Higher OrderValue first, then higher Rank, then the lower city level: of two buildings equal
  // in the first two, one that needs city level 2 stands before one that needs 5.
  std::ranges::stable_sort(list, [](const BuildListData& a, const BuildListData& b) {
    if (a.OrderValue != b.OrderValue) return a.OrderValue > b.OrderValue;
    if (a.Config->Rank != b.Config->Rank) return a.Config->Rank > b.Config->Rank;
    return a.NeedCityLevel < b.NeedCityLevel;
  });
  return list;
}

// The window.

void UIBuilding::FilterRow::OnCreate() {
  // The button is hooked once, while on_select is replaced each time the rows are shown. A row
  // that has not been given one yet ignores the click.
  OnClick(button, [this] {
    if (on_select) on_select();
  });
}

void UIBuilding::InitModel() {
  decoration_tabs_->SetActive(false);
  SetWord(drag_notice_, "DragNotice");
  // For races other than human the filter is set up here. Its first entry, -1, lets every race
  // through.
  if (UAppliaction::S().MyRaceType != proto::RT_Human) {
    left_filtrate_ = {{-1, "UI_Risker_Race"}, {1, "UI_Risker_Race_1"}, {0, "UI_Risker_Race_0"}};
  }
  OnClick(mask_, [this] {
    // A click that comes while CurDrag is still set belongs to a drag of the camera. It uses up
    // the flag and leaves the menu open.
    if (std::exchange(CurDrag, false)) return;
    if (const auto castle = UAppliaction::Get<CastleGate>()) castle->OnClickEmpty();
    AutoHide();
  });
  // The resting places are read before any slide has moved the parts. The slides end at these
  // values; read later, they could catch a part in the middle of its way.
  back_y_ = back_place_->AnchoredPosition().y;
  categories_x_ = category_place_->AnchoredPosition().x;
  list_y_ = list_->Rect().AnchoredPosition().y;
  OnClick(back_, SoundID::EQuit, [this] {
    if (const auto castle = UAppliaction::Get<CastleGate>()) castle->OnClickEmpty();
    AutoHide();
  });
  // A click on anything but a "DragImage" node closes the building tip. A click that selects no
  // node leaves it alone.
  OnClickOverUI = [this](bool, Ref<Node> selected) {
    if (selected && selected->Name() != "DragImage") tip_->GetNode().SetActive(false);
  };
  OnMouseDrag(*this, mask_, [this](DragState state, PointerEvent& event) {
    const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor();
    if (state == DragState::DragMoving && camera) {
      // The offset is the negated pointer movement, so that the ground goes along with the finger.
      // Vertical movement on the screen becomes movement along z.
      camera->MoveOffset({-event.delta.x, 0, -event.delta.y});
      CurDrag = true;
    }
    if (state == DragState::End) CurDrag = false;
  });
  // The subscription ends with the window.
  if (const auto castle = UAppliaction::Get<CastleGate>()) castle->TapEmpty.Connect(*this, [this] { AutoHide(); });
}

void UIBuilding::AutoHide() {
  // The mask, the back button and the castle's TapEmpty all lead here. A call while the menu is
  // not visible ends before the sound.
  if (!IsVisable()) return;
  AudioMgr::S().PlaySound(SoundID::EQuit);
  HideWindow(true, false);
}

// Draws the filters first and then the list. The tab handed to CallBackBuildingFiltrate is the
// current one, so SetFiltRateFunType returns at once and the call comes down to a refresh. Open
// must therefore have set the tab before the window is shown.
void UIBuilding::OnShow() {
  UUIAutoGenWindow::OnShow();
  AudioMgr::S().PlaySound(SoundID::EShowMenu);
  BuildingFiltrate();
  RaceFiltrate();
  CallBackBuildingFiltrate(_filtRateFunType);
  if (const auto castle = UAppliaction::Get<CastleGate>()) castle->InBuilding = true;
  UITools::SetTopInfoStyle(TopInfoStyle::StorageAndBaseInfo);
  SlideInBack();
  // The middle of the screen stands in for the pointer, as nothing is being dragged yet.
  ChangeLookAtPos(Vec2(UUIManager::S().Size()) * 0.5f);
  if (const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor()) camera->ChangeCameraViewTo2D();
  // While a road editor is on, the mask lets touches through, so they are not taken by the menu's
  // own click and drag handlers.
  mask_->GetNode().Get<Graphic>()->SetTakesHits(!BuildingMgr::S().AnyRoadEditorState());
  tip_->GetNode().SetActive(false);
}

void UIBuilding::OnHide() {
  UUIAutoGenWindow::OnHide();
  // Only the lights go out. HighType and HighIndex stay, so the next FillList lights the entry
  // again.
  for (EntryRow& row : entries_) row.SetHighlight(false);
  if (const auto castle = UAppliaction::Get<CastleGate>()) {
    if (const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor()) camera->RefreshCameraViewStatus();
    castle->InBuilding = false;
    // The roads and decorations are edited only among the menu's tabs: however the menu goes, unless for a piece
    // being placed, a tap on a building opens it again.
    if (castle->DragType() == CastleDragType::None) BuildingMgr::S().ResetAllRoadEditorState();
  }
}

// Turns the camera to the building area unless the ground under the given screen point is already
// unlocked. The result says whether the camera was sent off, and DelayStartDrag waits only in that
// case.
bool UIBuilding::ChangeLookAtPos(Vec2 mouse_position) {
  const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor();
  const auto castle = UAppliaction::Get<CastleGate>();
  if (!camera || !castle) return false;
  if (const std::optional<Vec3> ground = camera->GroundUnder(mouse_position);
      ground && CastleGridManager::S().IsUnlockByPos(*ground, true)) {
    return false;
  }
  // The focus point is one of the castle's spawn points, so without spawn data there is no place
  // to look at.
  if (!castle->spawnData) return false;
  camera->TargetLookAtPos = castle->GetSpawnPointByType(SpawnType::eBuildingMenuFocus, -1);
  camera->SetMoveDamping(kFocusDamping);
  return true;
}

// Returns null if the window could not be created. The category comes first because it resets the
// tab to its own first one, and a given tab then replaces that: MProduct with EEquip passes
// through EFood and ends on EEquip. Since the category is worked out from the tab when the menu is
// shown, the tab wins if the two do not match.
Ref<UIBuilding> UIBuilding::Open(BuildingMenuType category, std::optional<BuildingShowType> tab) {
  const Ref<UIBuilding> menu = UUIManager::S().TryToCreateWindow<UIBuilding>();
  if (!menu) return nullptr;
  if (category != MNone) menu->ChangeBuildingMenu(category);
  if (tab) menu->_filtRateFunType = *tab;
  menu->ShowAsNavigationWindow(/*auto_close=*/false, /*mask=*/false, /*translucent=*/false);
  return menu;
}

// Switches the tab strips and goes to the first tab of the category, but redraws neither rows nor
// list; callers do that afterwards. MNone is only stored and leaves strips and tab as they are.
void UIBuilding::ChangeBuildingMenu(BuildingMenuType type) {
  filt_menu_type_ = type;
  if (type == MNone) return;
  product_tabs_->SetActive(type == MProduct);
  decoration_tabs_->SetActive(type == MDecorate);
  SetFiltRateFunType(FirstTabOf(type));
}

// Sets the tab directly and so leaves the road and decoration editors as they are, unlike
// CallBackBuildingFiltrate.
void UIBuilding::ChangeBuildingFiltrate(BuildingShowType type) {
  _filtRateFunType = type;
  BuildingFiltrate();
  RefreshList();
}

// Refreshes the list but not the marks on the tabs, which is why the tab handler calls
// BuildingFiltrate after it.
void UIBuilding::CallBackBuildingFiltrate(BuildingShowType type) {
  SetFiltRateFunType(type);
  RefreshList();
}

// Keeps the editors in step with the tab. The road tab turns on the road editor whatever is
// selected; on other tabs a current building with a MixType of 2 turns on the decoration editor,
// and otherwise all of them are reset. Choosing the current tab again changes nothing.
void UIBuilding::SetFiltRateFunType(BuildingShowType type) {
  if (type == _filtRateFunType) return;
  _filtRateFunType = type;
  BuildingMgr& editors = BuildingMgr::S();
  const auto castle = UAppliaction::Get<CastleGate>();
  const Ref<CastleBuildingView> current = castle ? castle->CurrentBuilding() : nullptr;
  if (type == ERoad) {
    editors.SetRoadEditorState(BuildingMgr::kRoadEditor, true);
  } else if (current && current->Config() && current->Config()->MixType == 2) {
    editors.SetRoadEditorState(BuildingMgr::kDecorationEditor, true);
  } else {
    editors.ResetAllRoadEditorState();
  }
}

// Redraws the categories and both tab strips from the current tab. It has to run after each change
// of tab, because the marks are set only while the rows are shown.
void UIBuilding::BuildingFiltrate() {
  filt_menu_type_ = MenuOfTab(_filtRateFunType, filt_menu_type_);
  categories_.Show(_rightFiltrate, [this](FilterRow& row, const MenuRow& menu) {
    SetWord(row.label, menu.name);
    row.chose->SetActive(menu.type == filt_menu_type_);
    // The type is captured by value, since the handler runs long after this loop has ended.
    row.on_select = [this, type = menu.type] {
      AudioMgr::S().PlaySound(SoundID::EToggleChangeClick);
      CallBackBuildingMenu(type);
    };
  });
  // Strips are only switched on here; hiding the one that does not belong is left to
  // ChangeBuildingMenu.
  if (filt_menu_type_ == MDecorate) decoration_tabs_->SetActive(true);
  if (filt_menu_type_ == MProduct) product_tabs_->SetActive(true);
  const auto select_tab = [this](FilterRow& row, const TabRow& tab) {
    row.chose->SetActive(tab.type == _filtRateFunType);
    row.on_select = [this, type = tab.type] {
      AudioMgr::S().PlaySound(SoundID::EToggleChangeClick);
      CallBackBuildingFiltrate(type);
      BuildingFiltrate();
    };
  };
  decorations_.Show(_DecorationFiltrate, [&](DecorationTab& row, const TabRow& tab) {
    row.label->SetText(tab.name);
    // Decoration tabs show a picture, so their label is hidden.
    row.label->GetNode().SetActive(false);
    row.icon->SetSpriteByName(DecorationTabSprite(tab.type));
    select_tab(row, tab);
  });
  products_.Show(_ProductFiltrate, [&](FilterRow& row, const TabRow& tab) {
    SetWord(row.label, tab.name);
    select_tab(row, tab);
  });
  SlideInCategories();
}

void UIBuilding::RaceFiltrate() {
  // Each entry pairs a race ID with the key of its word. The choice stays in filt_rate_race_ after
  // the menu is hidden, so the same race is marked when it is shown again.
  race_rows_.Show(left_filtrate_, [this](FilterRow& row, const auto& race) {
    SetWord(row.label, race.second);
    row.chose->SetActive(race.first == filt_rate_race_);
    row.on_select = [this, id = race.first] {
      AudioMgr::S().PlaySound(SoundID::EToggleChangeClick);
      for (FilterRow& each : race_rows_) each.chose->SetActive(false);
      filt_rate_race_ = id;
      RefreshList();
    };
  });
}

void UIBuilding::SlideInBack() {
  UiRect& back = *back_place_;
  KillTweens(back.GetNode());
  // Each slide starts from a fixed height and ends at the recorded one, so that showing the menu
  // again and again does not shift the button.
  back.SetAnchoredPosition({back.AnchoredPosition().x, kBackFromY});
  TweenAnchoredPosition(back, Axis::kY, back_y_, kBackSlideSeconds).SetEase(Ease::kOutBack);
}

void UIBuilding::SlideInCategories() {
  UiRect& categories = *category_place_;
  // A slide still running under this ID is brought to its end first, so that two of them do not
  // pull at the same position when categories are changed quickly.
  CompleteTweens(kCategoriesTweenId);
  categories.SetAnchoredPosition({kCategoriesFromX, categories.AnchoredPosition().y});
  TweenAnchoredPosition(categories, Axis::kX, categories_x_, kCategoriesSlideSeconds)
      .SetEase(Ease::kOutBack)
      .SetId(std::string(kCategoriesTweenId));
}

// The order matters: ChangeBuildingMenu sets the tab, BuildingFiltrate reads the category and
// marks back from that tab, and the list is then built for it.
void UIBuilding::CallBackBuildingMenu(BuildingMenuType type) {
  ChangeBuildingMenu(type);
  BuildingFiltrate();
  RefreshList();
}

// A refresh that is still under way gives way to the new one.
void UIBuilding::RefreshList() {
  std::exchange(refresh_, {}).Stop();
  // Tab and race are passed by value, so a run keeps to the choice it was started with. A later
  // choice starts a run of its own.
  refresh_ = StartCoroutine(*this, BuildingFiltRate(this, _filtRateFunType, filt_rate_race_));
}

Coroutine UIBuilding::BuildingFiltRate(Ref<UIBuilding> window, BuildingShowType type, int32_t race) {
  const std::vector<BuildListData> list = GetBuildings(type, race);
  UiRect& strip = window->list_->Rect();
  CompleteTweens(strip.GetNode());
  TweenAnchoredPosition(strip, Axis::kY, window->list_y_ + kListDrop, kListDropSeconds);
  co_await Seconds(kListDropSeconds);

  // Taken anew with each refresh as a screen point. OnDrag compares the pointer's height with it
  // to tell when a locked entry has been pulled out of the list.
  window->out_of_scroll_view_flg_pos_ = window->out_of_list_->LocalToScreen(Vec2(0));
  ScrollView& scroll = *window->list_;
  // Scrolling gets no momentum or spring while the content is exchanged and rises. Both are given
  // back at the end, and if this run is stopped, by the run that replaces it.
  scroll.inertia = false;
  scroll.elasticity = 0;
  if (const Ref<UiRect> content = scroll.Content()) {
    // Five entries are centred, six start at the left end.
    content->SetPivot({list.size() > kCentredEntries ? 0.f : 0.5f, 1});
  }
  window->FillList(list, type);
  if (const Ref<ScrollRectScaleChildern> scaling = scroll.GetNode().Get<ScrollRectScaleChildern>()) scaling->Reset();
  TweenAnchoredPosition(strip, Axis::kY, window->list_y_, kListRiseSeconds).SetEase(Ease::kOutBack);
  co_await Seconds(kListRiseSeconds);
  scroll.inertia = true;
  scroll.elasticity = kListElasticity;
}

void UIBuilding::FillList(const std::vector<BuildListData>& list, BuildingShowType type) {
  const std::vector<int32_t>& fresh = PlayerDataManager::S().newBuildingList();
  entries_.Show(list, [&](EntryRow& row, const BuildListData& data) {
    // Asked before SetBuidlingOld is called for the same building, so the entry can still carry
    // its badge on the showing that marks it old.
    const bool is_new = std::ranges::find(fresh, data.Config->ID) != fresh.end();
    const bool show_lock = data.OrderValue == kLocked ? true : data.ShowLock;
    row.window = this;
    row.Fill(data, show_lock, is_new, type == EPackUp);
    // Being listed is enough to make a building old, except for a RedFlagType of 1, whose entries
    // are not marked here.
    if (data.Config->RedFlagType != 1) PlayerDataManager::S().SetBuidlingOld(data.Config->ID);
  });
  // An empty packed-up tab has nothing to drag: its hint says that nothing waits there.
  SetWord(drag_notice_, list.empty() && type == EPackUp ? "UI_BuildingPackUpNone" : "DragNotice");
  // Counted after the fill, so that the badges take in the buildings that it has just marked old.
  ShowNewBuildingTip();
  // The highlight goes by position, and the rows now stand for other buildings, so it has to be
  // worked out again.
  if (HighType != ENone) ApplyHighlight();
}

// Counts new buildings for the badges of categories and tabs. Only those that can be built and
// that the player has never had are counted. Two new ones under EFood and one under EEquip give
// badges of 2 and 1 on the tabs and 3 on the product category.
void UIBuilding::ShowNewBuildingTip() {
  std::map<int32_t, int32_t> counts;
  const PlayerDataManager& store = PlayerDataManager::S();
  for (const int32_t id : store.newBuildingList()) {
    const auto config = FindRow<row::BuildingData>(id);
    if (config && UIRedFlagTools::IsCanBuild(id, false) && !store.BuildsType().contains(id)) ++counts[config->MenuType];
  }
  const auto badge = [](FilterRow& row, int32_t count) {
    row.badge->SetActive(count > 0);
    row.badge_count->SetText(std::to_string(count));
  };
  const auto menu_count = [&](BuildingMenuType menu) {
    switch (menu) {
      case MFunction:
        // Indexing the map adds a 0 for a tab without new buildings, so no lookup can fail.
        return counts[EFunction];
      case MProduct:
        return counts[EFood] + counts[EEquip];
      case MBusiness:
        return counts[EBusiness];
      case MDecorate:
        return counts[ERoad] + counts[ETree] + counts[EOther];
      default:
        return 0;
    }
  };
  for (FilterRow& row : categories_) badge(row, menu_count(_rightFiltrate[row.Index()].type));
  for (FilterRow& row : products_) badge(row, counts[_ProductFiltrate[row.Index()].type]);
  for (FilterRow& row : decorations_) badge(row, counts[_DecorationFiltrate[row.Index()].type]);
  for (FilterRow& row : race_rows_) badge(row, 0);
}

// Updates the counts in place, without the drop and rise of a full refresh.
void UIBuilding::UpdateBuildingCount(int32_t build_id) {
  for (EntryRow& row : entries_) {
    if (row._buildData && row._buildData->ID == build_id) row.UpdateValue();
  }
}

void UIBuilding::ShowBuildingTip(const row::BuildingData& data, UiRect& entry, bool show) {
  constexpr Vec2 kBesideEntry{95, 95};
  tip_->GetNode().SetActive(show);
  if (!show) return;
  SetWord(tip_name_, data.Name);
  SetWord(tip_desc_, data.Desc);
  SetWord(tip_area_, "UI_BUILDING_AREA", data.SizeX, data.SizeY);
  // The tip is first put on the entry and then shifted. The other way round, setting the position
  // would wipe out the shift.
  tip_->GetNode().SetPosition(entry.GetNode().Position());
  tip_->SetAnchoredPosition(tip_->AnchoredPosition() + kBesideEntry);
}

// Entries.

void UIBuilding::EntryRow::OnCreate() {
  // The resting place of the picture, read before any press has moved it; OnPress bobs around it
  // and returns to it.
  picture_place = picture->GetNode().Get<UiRect>()->AnchoredPosition();
  light.emplace(picture);
  OnMouseDrag(*this, drag_area, [this](DragState state, PointerEvent& event) { OnDrag(state, event); });
  OnMousePressClick(*this, drag_area, [this](ClickState state) { OnPress(state); });
}

// A pressed picture shrinks a little and bobs until it is let go.
void UIBuilding::EntryRow::OnPress(ClickState state) {
  constexpr float kPressedScale = 0.8f, kBobHeight = 50, kBobSeconds = 0.5f;
  // A repeated state is ignored, or a second press event would start another endless bob on top of
  // the first.
  if (state == _curState || !window || !_buildData) return;
  _curState = state;
  UiRect& rect = *picture->GetNode().Get<UiRect>();
  if (state == ClickState::EClickDown) {
    window->ShowBuildingTip(*_buildData, *Rect(), true);
    TweenScale(rect.GetNode(), Vec3(kPressedScale), kBobSeconds);
    TweenAnchoredPosition(rect, Axis::kY, picture_place.y + kBobHeight, kBobSeconds).SetLoops(-1, LoopKind::kYoyo);
  } else if (state == ClickState::EClickUp) {
    // The bob loops without end, so it has to be stopped here, and place and size are then set
    // back by hand.
    KillTweens(rect.GetNode());
    KillTweens(rect);
    rect.SetAnchoredPosition(picture_place);
    rect.GetNode().SetLocalScale(Vec3(1));
  }
}

void UIBuilding::EntryRow::SetHighlight(bool lit) {
  // There is no light before OnCreate has made one from the picture.
  if (!light) return;
  if (lit) return light->SetImageLightAndBig();
  light->UnSetImage();
  // The grey look is applied again after the light is taken off, so that a locked entry still
  // looks locked.
  SetGray();
}

// The wish is stored as well as applied, so it can be made before the list is filled: FillList
// applies it again. ENone takes the highlight away.
void UIBuilding::SetImageHighLight(BuildingShowType type, int index) {
  HighType = type;
  HighIndex = index;
  ApplyHighlight();
}

void UIBuilding::ApplyHighlight() {
  for (EntryRow& row : entries_) {
    // The index is the place in the sorted list, and it counts only while the tab it was meant for
    // is open.
    row.SetHighlight(HighType != ENone && HighType == _filtRateFunType && row.Index() == HighIndex);
  }
}

void UIBuilding::EntryRow::Fill(const BuildListData& data, bool show_lock, bool is_new, bool is_pack_up) {
  const row::BuildingData& config = *data.Config;
  const PlayerDataManager& store = PlayerDataManager::S();
  _buildData = data.Config;
  _lockTip = data.Reson;
  // An empty reason is what makes an entry buildable; price, lock, grey look and dragging all
  // follow from this flag.
  _canBuild = _lockTip.empty();
  SetWord(name, config.Name);
  SetBuildIconRes(picture, config);
  // Reads _buildData, so it must come after that has been set above.
  UpdateValue();
  num_image->SetActive(!show_lock && !is_pack_up);

  bool affordable = true;
  price_icon->GetNode().SetActive(true);
  if (config.EditType == proto::BET_Road) {
    SetWord(price, "UI_FREE");
    price->SetColor(kWhite);
    price_icon->GetNode().SetActive(false);
  } else if (const auto cost = store.GetBuildingCost(config.ID, 0); cost && !cost->MaterialIDs.empty()) {
    // Price and affordability go by the first material of the cost alone.
    const int32_t material = cost->MaterialIDs[0];
    const int64_t need = cost->MaterialNums.Or(0);
    affordable = store.GetItemNumByType(material) >= need;
    // A material without an item row shows its amount alone.
    price_icon->GetNode().SetActive(bool(FindRow<row::Item>(material)));
    UITools::SetItemSprite(price_icon, material);
    price->SetText(fmt::format("{}", need));
    price->SetColor(affordable ? kWhite : kShortColour);
  }
  free_count->GetNode().SetActive(false);
  const bool ever_had = store.BuildsType().contains(config.ID);
  // The usual badge is for a building that is new, buildable and never owned. A RedFlagType of 1
  // adds a second way below: the badge also shows when the player can build it, can pay for it and
  // has none at present, new or not.
  new_badge->SetActive(!ever_had && is_new && _canBuild);
  if (config.RedFlagType == 1 && _canBuild && affordable && store.BuildingHaveNumber(config.ID) <= 0) {
    new_badge->SetActive(true);
  }
  drag_tip->SetActive(_canBuild);
  lock_root->SetActive(!_canBuild);
  price_root->SetActive(_canBuild);
  lock_text->SetText(_lockTip);
  num->SetColor(_canBuild ? kCountColour : kGreyColour);
  // Pieces in store are placed again without paying, so their count takes the place of the price.
  // A locked entry keeps its reason instead.
  if (const int32_t free = BuildingMgr::S().GetFreeBuildCount(config.ID); _canBuild && free >= 1) {
    free_count->GetNode().SetActive(true);
    SetWord(free_count, "UI_BuildingPackUpCount", free);
    price_root->SetActive(false);
  }
  // ShowLock is set only when there is no reason, so together with the first condition the icon
  // appears just for entries of order kLocked that have one.
  lock_icon->SetActive(!_canBuild && show_lock);
  const int32_t prosperity_gain = data.Level ? data.Level->AddProsperity : 0;
  prosperity->SetActive(prosperity_gain > 0);
  if (prosperity_gain > 0) SetWord(prosperity_num, "UI_BuildingPackAddProsperity", prosperity_gain);
  SetGray();
}

// Shows how many are owned out of how many the player's level allows, such as 2 of 5. Roads have
// no count, and neither has a building whose limit is Max_Building or not above zero.
void UIBuilding::EntryRow::UpdateValue() {
  if (!_buildData || _buildData->MenuType == ERoad) return num->GetNode().SetActive(false);
  const PlayerDataManager& store = PlayerDataManager::S();
  const int32_t allowed = ConfigMgrHelp::BuildingCanNumber(_buildData->ID, store.RoleLevel());
  const bool shown = allowed != ConfigMgrHelp::Max_Building && allowed > 0;
  num->GetNode().SetActive(shown);
  if (shown) SetWord(num, "UI_Castle_Num_Dot", store.BuildingHaveNumber(_buildData->ID), allowed);
}

void UIBuilding::EntryRow::SetGray() {
  SetGrayState(picture, !_canBuild);
  gray->SetActive(!_canBuild);
}

void UIBuilding::EntryRow::OnDrag(DragState state, const PointerEvent& event) {
  if (!window) return;
  switch (state) {
    case DragState::Start:
      // Arms the notice for this drag. It is disarmed once shown, so further moves do not repeat
      // it.
      if (!_canBuild) _canShowTip = true;
      return;
    case DragState::DragMoving:
      // The tip from the press gives way as soon as the pointer moves.
      if (_buildData) window->ShowBuildingTip(*_buildData, *Rect(), false);
      if (_canBuild) {
        if (!window->IsOverUI(event.position)) window->BeginDrag(*this);
        return;
      }
      // A locked entry says once in a drag why it stays, when it is drawn up out of the list.
      if (_canShowTip && event.position.y > window->out_of_scroll_view_flg_pos_.y) {
        _canShowTip = false;
        UUITipDrawer::S().ShowNotify(_lockTip);
        if (_buildData) window->ShowBuildingTip(*_buildData, *Rect(), false);
      }
      return;
    case DragState::End:
      return;
  }
}

bool UIBuilding::IsOverUI(Vec2 position) const { return !UIUtils::IsOverUI(position, border_->GetNode().Name()); }

// One start at a time: the moves that come while a start waits are the same drag.
void UIBuilding::BeginDrag(EntryRow& item) {
  // lastTime is set only when the castle refuses a start. After a refusal at 10 seconds, moves are
  // ignored until 10.3.
  if (Time::Now() < lastTime + kRetrySeconds || !item._buildData || starting_) return;
  // Set before the coroutine is started, because the coroutine clears it. Set afterwards, it could
  // stay on if the start went through without waiting, and no drag would begin again.
  starting_ = true;
  // Only the ID goes along, as the row may be filled with another building during the wait.
  StartCoroutine(*this, DelayStartDrag(this, item._buildData->ID));
}

Coroutine UIBuilding::DelayStartDrag(Ref<UIBuilding> window, int32_t build_id) {
  if (window->ChangeLookAtPos(Input::MousePosition())) co_await Seconds(kFocusWaitSeconds);
  // Cleared before the first way out, so that every outcome allows another drag.
  window->starting_ = false;
  const auto castle = UAppliaction::Get<CastleGate>();
  if (!castle) co_return;
  // The pointer is read again here, since it may have moved during the wait.
  if (castle->BeginConstruct(build_id, Input::MousePosition(), window->_filtRateFunType, true, false)) {
    castle->DragEditorMode = true;
    // Hidden only after the construction has begun: OnHide asks the castle's DragType and resets
    // the editors if nothing is being placed.
    window->HideWindow(false, false);
  } else {
    window->lastTime = Time::Now();
  }
}

}  // namespace game
