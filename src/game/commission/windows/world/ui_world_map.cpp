/*
 * Fills a list with one row for the castle and one for each MapData row, and turns a tap on a row
 * into travel or into the explore window. Rows other than the castle start locked; each OnShow
 * queries the commissions, and the reply runs UpdateBtns, which unlocks the maps that IsMapOffered
 * accepts. MapBtnOnClick then compares the tapped map with the current scene to choose what to do.
 */
#include "game/commission/windows/world/ui_world_map.h"

#include "engine/base/global.h"
#include "engine/canvas/canvas.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

REGISTER_WINDOW(UIWorldMap);

namespace {

constexpr int32_t kCastleMap = 0;

}  // namespace

// One flag shared by the whole program, returned by reference so that callers can both read and
// set it.
bool& UIWorldMap::popExploreMode() {
  struct Flag {
    bool is_set = false;
  };
  return Global<Flag>().is_set;
}

bool UIWorldMap::IsMapOffered(int32_t map_id) {
  return std::ranges::any_of(UIExploreMode::GetCurrentDataListByMap(map_id),
                             [](Ptr<const row::ExplorePointData> point) {
                               return bool(CommissionManager::S().GetCommission(point->UnlockGameID));
                             });
}

int32_t UIWorldMap::LastestMapId() {
  int32_t latest = 0;
  for (const auto map : AllRows<row::MapData>()) {
    // There is no early exit, so a later row replaces an earlier one: with maps 1, 2 and 3 in the
    // table and 1 and 3 offered, the result is 3. Table order decides, not the larger ID.
    if (IsMapOffered(map->ID)) latest = map->ID;
  }
  return latest;
}

// The castle comes first, then the maps in the table's order.
void UIWorldMap::InitModel() {
  SetWord(panel_name_, "Map_List_Title");
  // The null entry stands for the castle, which has no MapData row; the row callback below tests
  // for it.
  std::vector<Ptr<const row::MapData>> maps{nullptr};
  for (const auto map : AllRows<row::MapData>()) maps.push_back(map);
  rows_.Show(maps, [this](MapRow& row, Ptr<const row::MapData> map) {
    row.mapID = map ? map->ID : kCastleMap;
    row.unlock = !map;
    SetWord(row.MapName, map ? std::string_view(map->MapName) : std::string_view("MapName_00"));
    OnClick(row.MapNameBtn, [this, row = Ref(&row)] {
      if (row) MapBtnOnClick(*row);
    });
  });
  OnClick(close_, [this] {
    HideWindow();
    OpenExplore();
  });
}

void UIWorldMap::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::None);
  CommissionManager::S().QueryCommissions(proto::GET_NONE, [window = Ref(this)] {
    if (window) window->UpdateBtns();
  });
}

void UIWorldMap::UpdateBtns() {
  for (MapRow& row : rows_) {
    // The castle has no points to check and must stay unlocked, as InitModel left it.
    if (row.mapID == kCastleMap) continue;
    row.unlock = IsMapOffered(row.mapID);
    // Grey, but it still answers a tap, with why it cannot go.
    row.MapNameBtn->GetNode().GetOrAdd<CanvasGroup>()->SetGray(!row.unlock);
  }
}

void UIWorldMap::MapBtnOnClick(const MapRow& row) {
  if (!row.unlock) return UUITipDrawer::S().ShowNotifyWord("ExplorePoint_NotOpen_Map");
  const int32_t here = UAppliaction::S().SceneID();
  if (here == kCastleMap) {
    HideWindow();
    if (row.mapID == kCastleMap) return OpenExplore();
    // Set before the travel starts, so the flag is already there whenever the map finishes
    // loading.
    popExploreMode() = true;
    UAppliaction::S().GoToMap(row.mapID);
  } else if (here == row.mapID) {
    HideWindow();
    OpenExplore();
  } else if (row.mapID == kCastleMap) {
    HideWindow();
    UAppliaction::S().GoToCastle(UAppliaction::S().MyRaceType);
  }
}

void UIWorldMap::OpenExplore() {
  if (const auto explore = UUIManager::S().TryToCreateWindow<UIExploreMode>()) explore->ShowAsNavigationWindow();
}

}  // namespace game
