// What the journeys of building share: where the castle's cells show on the screen, and the build menu worked with
// the mouse.
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "support/game/journey.h"

namespace test {

class BuildingByHand : public Journey {
 protected:
  static constexpr int32_t kZone = 1;
  static constexpr const char* kDecorations = "UIBuilding/Category_0003";
  static constexpr const char* kPackedUp = "UIBuilding/DecorationItem/Tab_0000";
  static constexpr const char* kOtherDecorations = "UIBuilding/DecorationItem/Tab_0003";

  static game::CastleGate& Gate() { return *Root().G<game::CastleGate>(); }

  static engine::Vec3 CellMiddle(game::CellPoint cell) {
    engine::Vec3 corner;
    EXPECT_TRUE(game::CastleGridManager::S().TryGetWorldPos(kZone, cell.X, cell.Y, corner));
    return corner + engine::Vec3(0.75f, 0, 0.75f);
  }
  static engine::Vec2 CellOnScreen(game::CellPoint cell) { return OnScreen(CellMiddle(cell)); }

  // From the main screen's buttons, unless the menu is open already.
  void OpenBuildMenu() {
    if (!player.IsShown("UIBuilding")) {
      player.Tap("UICastle/BtnNav");
      player.Tap("UICastle/BtnFuncBuit");
    }
    player.WaitFor("UIBuilding/Entry_0000");
    StepSeconds(0.5f);
  }
  // A category or a tab of the menu, and time for its list to come.
  void ChooseInMenu(std::string_view path) {
    player.Tap(path);
    StepSeconds(0.5f);
  }

  // Taps there twice while the server holds the request back, then loses the connection, and waits until the game
  // has come through it and is done.
  template <class Request>
  void DoubleTapThroughALostConnection(engine::Vec2 at, std::string_view what, const std::function<bool()>& done) {
    server.Hold<Request>();
    TapAt(at);
    Step(2);
    TapAt(at);
    Step(2);
    server.DropConnections();
    server.Release();
    player.WaitUntil(what, done);
    StepSeconds(1);
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("Disconnect")));
  }
  static bool IsEditingDone() { return Gate().DragType() == game::CastleDragType::None; }

  // The menu's card of the building of that name.
  engine::Node& MenuCard(std::string_view name) {
    constexpr int kMostEntries = 12;
    for (int i = 0; i < kMostEntries; ++i) {
      const std::string path = fmt::format("UIBuilding/Entry_{:04}", i);
      if (player.IsShown(path + "/TextName") && player.TextOf(path + "/TextName") == name) return player.Find(path);
    }
    throw std::runtime_error(fmt::format("{} is not in the menu", name));
  }

  // Presses the entry of that name, draws it up out of the menu and on to the cell, and lets go.
  void DragOutOfTheMenu(std::string_view name, game::CellPoint cell) {
    const engine::Vec2 from = player.Reach(MenuCard(name));
    PressAt(from);
    Step();
    GlideTo(from + engine::Vec2(0, 60), 6);
    GlideTo(from + engine::Vec2(0, 260), 10);
    GlideTo(CellOnScreen(cell), 12);
    Release();
    StepSeconds(0.5f);
  }
};

}  // namespace test
