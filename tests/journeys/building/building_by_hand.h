// What the journeys of building share: where the castle's cells show on the screen, the build menu worked with the
// mouse, and new buildings laid out and finished by hand.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "engine/canvas/text/text.h"
#include "engine/platform/screen.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace test {

class BuildingByHand : public Journey {
 protected:
  static constexpr int32_t kZone = 1;
  static constexpr const char* kDecorations = "UIBuilding/Category_0003";
  static constexpr const char* kPackedUp = "UIBuilding/DecorationItem/Tab_0000";
  static constexpr const char* kOtherDecorations = "UIBuilding/DecorationItem/Tab_0003";
  static constexpr const char* kConfirm = "UIBuildingFunction/ContentItem_0002";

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
    TapTwiceAndLoseTheConnection(at);
    player.WaitUntil(what, done);
    StepSeconds(1);
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("Disconnect")));
  }
  // Two taps there, the connection lost after them, and the request that the server held back let go.
  void TapTwiceAndLoseTheConnection(engine::Vec2 at) {
    TapAt(at);
    Step(2);
    TapAt(at);
    Step(2);
    server.DropConnections();
    server.Release();
  }
  static bool IsEditingDone() { return Gate().DragType() == game::CastleDragType::None; }
  // A building left lifted or laid out is put back, or away, by the cancel of its ring.
  void CancelWhatIsPlaced() {
    const engine::Ref<game::UIBuildingFunction> ring = game::UUIManager::S().GetUIWindow<game::UIBuildingFunction>();
    if (!ring || !ring->IsVisable() || IsEditingDone()) return;
    const auto& entries = ring->Entries();
    const auto cancel = std::ranges::find(entries, std::string("Icon_Cuo"), &game::Function::key);
    if (cancel == entries.end()) return;
    const std::string button = fmt::format("UIBuildingFunction/ContentItem_{:04}", cancel - entries.begin());
    // The ring hangs under what is placed, which may have been left at the edge of the view or past it: the player
    // brings it back into the middle first.
    const engine::Ref<game::CastleBuildingView> placed = Gate().CurrentBuilding();
    const auto can_reach = [&] {
      try {
        player.Reach(button);
        return true;
      } catch (const std::runtime_error&) {
        return false;
      }
    };
    if (placed && !can_reach()) {
      Gate().CameraControllor()->SetLookAt(placed->WorldCenter());
      StepSeconds(1);
      // A building that was being put down meanwhile stands by now, with nothing left to cancel.
      if (IsEditingDone()) return;
    }
    player.Tap(button);
  }

  // The menu's card of the building of that name.
  engine::Node& MenuCard(std::string_view name) {
    constexpr int kMostEntries = 12;
    for (int i = 0; i < kMostEntries; ++i) {
      const std::string path = fmt::format("UIBuilding/Entry_{:04}", i);
      if (player.IsShown(path + "/TextName") && player.Reads(player.TextOf(path + "/TextName"), name))
        return player.Find(path);
    }
    throw std::runtime_error(fmt::format("{} is not in the menu", name));
  }

  // Presses the entry of that name, draws it up out of the menu and on to the cell, and lets go.
  void DragOutOfTheMenu(std::string_view name, game::CellPoint cell) { DragOutOfTheMenu(MenuCard(name), cell); }
  void DragOutOfTheMenu(engine::Node& entry, game::CellPoint cell) {
    const engine::Vec2 from = player.Reach(entry);
    PressAt(from);
    Step();
    GlideTo(from + engine::Vec2(0, 60), 6);
    GlideTo(from + engine::Vec2(0, 260), 10);
    GlideTo(CellOnScreen(cell), 12);
    Release();
    StepSeconds(0.5f);
  }

  static engine::Ref<game::CastleBuildingView> ViewOfBuilding(int64_t id) {
    return game::CastlePerceptionView::S().FindBuilding(id);
  }
  // Drags the ground until the place is in the middle of the screen.
  void BringIntoView(engine::Vec3 world) {
    const engine::Vec2 middle = engine::Vec2(engine::Screen::Size()) * 0.5f;
    for (int attempt = 0; attempt < 6 && glm::distance(OnScreen(world), middle) > 120; ++attempt) {
      const engine::Vec2 shift = glm::clamp(middle - OnScreen(world), engine::Vec2(-300), engine::Vec2(300));
      Drag(middle - shift * 0.25f, middle + shift * 0.25f, 12);
      StepSeconds(1);
    }
  }
  void TapBuilding(int64_t id) {
    const engine::Ref<game::CastleBuildingView> view = ViewOfBuilding(id);
    ASSERT_TRUE(view) << id;
    BringIntoView(view->WorldCenter());
    TapAt(OnScreen(view->WorldCenter()));
    StepSeconds(1);
  }

  // Finds the entry of that name on the tabs of the build menu, draws it out on to the cell and confirms it; gives
  // the new building's id once its construction time is over.
  int64_t Build(std::string_view name, game::CellPoint cell) {
    std::set<int64_t> before;
    for (const auto& [id, building] : game::PlayerDataManager::S().Buildings()) before.insert(id);
    BringIntoView(CellMiddle(cell));
    if (!player.IsShown("UICastle/BtnFuncBuit")) player.Tap("UICastle/BtnNav");
    player.Tap("UICastle/BtnFuncBuit");
    player.WaitFor("UIBuilding/Entry_0000");
    StepSeconds(0.5f);
    engine::Node* entry = FindEntry(name);
    if (!entry) throw std::runtime_error(fmt::format("{} is not in the build menu", name));
    DragOutOfTheMenu(*entry, cell);
    player.Tap(kConfirm);
    player.WaitUntil("it is laid out", [] { return Gate().DragType() == game::CastleDragType::None; });
    DeclineABuilder();
    StepSeconds(16);
    for (const auto& [id, building] : game::PlayerDataManager::S().Buildings()) {
      if (!before.contains(id)) return id;
    }
    throw std::runtime_error(fmt::format("no {} was built", name));
  }
  engine::Node* FindEntry(std::string_view name) {
    for (int tab = 0; player.IsShown(fmt::format("UIBuilding/ObjRightBtns/Category_{:04}", tab)); ++tab) {
      player.Tap(fmt::format("UIBuilding/ObjRightBtns/Category_{:04}/BtnElt", tab));
      StepSeconds(0.5f);
      if (engine::Node* entry = ShownEntry(name)) return entry;
      for (int kind = 0; player.IsShown(fmt::format("UIBuilding/ProductItem/Tab_{:04}", kind)); ++kind) {
        player.Tap(fmt::format("UIBuilding/ProductItem/Tab_{:04}/BtnElt", kind));
        StepSeconds(0.5f);
        if (engine::Node* entry = ShownEntry(name)) return entry;
      }
    }
    return nullptr;
  }
  engine::Node* ShownEntry(std::string_view name) {
    for (int row = 0; player.IsShown(fmt::format("UIBuilding/Entry_{:04}", row)); ++row) {
      engine::Node& entry = player.Find(fmt::format("UIBuilding/Entry_{:04}", row));
      if (player.Reads(entry.Find("TextName")->Get<engine::Text>()->GetText(), name)) return &entry;
    }
    return nullptr;
  }
  // A finished construction or upgrade is completed by a tap on the building.
  void Complete(int64_t id, int32_t level) {
    TapBuilding(id);
    player.WaitUntil("it stands", [&] {
      const engine::Ref<game::CastleBuildingView> view = ViewOfBuilding(id);
      return view && view->DataInfo->GetBuildingStatus() == proto::DEFAULT && view->DataInfo->Level() == level;
    });
  }
  // New work asks for a builder; this player lets it go at its own pace.
  void DeclineABuilder() {
    player.Tap("UIAssignRisker/BtnClose");
    player.WaitUntilGone("UIAssignRisker");
  }
};

}  // namespace test
