#pragma once

#include "game/ui/lists/ui_table_manager.h"
#include "game/ui/window.h"

namespace game {

// Lists the castle and the lands beyond it, and travels there; each map opens on its explore window.
class UIWorldMap : public UUIAutoGenWindow {
 public:
  // Set to open the explore window once the map that the player is sent to has loaded.
  static bool& popExploreMode();
  // The last map, in the table's order, with a point whose commission the player has been offered; 0 for none.
  static int32_t LastestMapId();
  // Whether the map has a point whose commission the player has been offered.
  static bool IsMapOffered(int32_t map_id);

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  struct MapRow : UITableItem {
    Control<Button> MapNameBtn{this, "."};  // the row is the button
    Control<Text> MapName{this, "MapName"};
    bool unlock = false;
    int32_t mapID = 0;
  };

  void UpdateBtns();
  void MapBtnOnClick(const MapRow& row);
  void OpenExplore();

  Control<Button> close_{this, "Close"};
  Control<Text> panel_name_{this, "PanelName"};
  UITableManager<MapRow> rows_{this, "Content"};
};

}  // namespace game
