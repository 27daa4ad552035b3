// Random taps, drags, wheel turns and keys on whatever the castle shows. A short run is part of the suite; a longer
// one is, for instance, CASTELLAN_MONKEY_SEED=7 CASTELLAN_MONKEY_INPUTS=10000 build/test/game_tests
// --gtest_filter='Monkey.*'. A failure names the seed and the input that it came after; CASTELLAN_MONKEY_TRACE_FROM=N
// notes where the run stands after each input from the Nth on.
#include <fcntl.h>
#include <fmt/ranges.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <thread>

#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/events.h"
#include "engine/canvas/text/text.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/scenes.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/grid/castle_gate_utils.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/commission/windows/world/ui_world_map.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/ext/conversions.h"
#include "game/core/json/json_tool.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/guide/guide_runer.h"
#include "game/guide/run/guide_run_group.h"
#include "game/guide/run/guide_run_steps.h"
#include "game/net/net_client.h"
#include "game/net/request_handler.h"
#include "game/net/wire/frame.h"
#include "game/net/wire/message_handle_types.h"
#include "game/net/wire/message_json.h"
#include "game/net/wire/proto_tool.h"
#include "game/risker/castle_gu_zheng_view.h"
#include "game/risker/castle_prize_pool_cfg.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chatlib/chat_system.h"
#include "game/social/relations/friend_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/cutscene_mgr.h"
#include "game/ui/uui_manager.h"
#include "journeys/building/building_by_hand.h"
#include "journeys/hold/faults.h"
#include "journeys/hold/store_summary.h"
#include "server/player_store.h"
#include "server/realm.h"
#include "server/replies.h"
#include "server/rules/economy/goods.h"
#include "server/session.h"
#include "support/game/journey.h"
#include "support/server/chat_socket.h"
#include "support/server/starter_ids.h"
#include "support/server/test_client.h"

namespace test {
namespace {

using namespace game;

constexpr int kShortRun = 150;
constexpr std::string_view kNeighbour = "bo";
constexpr int32_t kHarpString = 9, kOrderFeature = 177, kStoryFeature = 14, kDiaryFeature = 15;
// A long run tells how far it has gone after each so many inputs, so that one that is still running can be followed.
constexpr int kInputsBetweenNotes = 500;
constexpr int32_t kDreamBeach = 1;
// Free ground by the crossing.
constexpr CellPoint kMineGround{26, 34}, kWorkshopGround{10, 34};
constexpr int kShortKills = 2;
constexpr size_t kMostInputsBetweenKills = 40;
constexpr double kSettleSeconds = 30;
// Inputs after which the same windows have been open long enough, and the monkey looks for the way out.
constexpr int kPatience = 30;
// Inputs after which a window that they opened is still new, and draws taps to its controls.
constexpr int kStillNew = 3;
// Inputs that a run plays on the beach before it takes the way home: the beach's main screen has few controls, and the
// way home among them would otherwise be tapped within the first few inputs there.
constexpr int kStayOnTheBeach = 1000;
// Inputs within which the game has told of a lost connection.
constexpr int kInputsToComeBack = 20;
// How near the middle of the screen a building is dragged before it is tapped, in pixels, and the longest drag.
constexpr float kNearTheMiddle = 120, kLongestDrag = 300;
constexpr Key kKeys[] = {Key::kEscape, Key::kEnter, Key::kSpace, Key::kTab, Key::kBackspace, Key::kLeft,
                         Key::kRight,  Key::kUp,    Key::kDown,  Key::kA,   Key::kZ,         Key::k1};

int EnvironmentNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// The window that a node belongs to: the class name of its outermost canvas.
std::string WindowOf(const Node& node) {
  std::string window;
  for (Ref<Node> at(const_cast<Node*>(&node)); at; at = at->Parent()) {
    if (const Ref<Canvas> canvas = at->Get<Canvas>(); canvas && canvas->IsRoot()) window = at->Name();
  }
  return window;
}

std::set<std::string> ShownWindows() {
  std::set<std::string> names;
  for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
    if (canvas->IsRoot()) names.insert(canvas->GetNode().Name());
  }
  return names;
}

// The layers, bars and marks of the castle's main screen that are always there.
bool IsAlwaysThere(const std::string& window) {
  static const std::set<std::string> kAlwaysThere = {"Focus",           "Front",         "Guide",
                                                     "Masks",           "Tips",          "UI_UICastle",
                                                     "UI_UIPlayerInfo", "UI_UUINPCIcon", "UI_UIRiskerTalkTip"};
  return kAlwaysThere.contains(window);
}

// The castle's main screen, with nothing open over it but what is always there.
bool IsTheMainScreen(const std::set<std::string>& windows) {
  return windows.contains("UI_UICastle") && std::ranges::all_of(windows, IsAlwaysThere);
}

// Where a control is drawn; those that the monkey chooses have been reached, so their places are up to date.
Vec2 CenterOf(const Node& node) { return node.Get<UiRect>()->ScreenBox().Center(); }

class Monkey : public BuildingByHand {
 protected:
  // Three taps in five go to a control that can be reached, and one in four of the rest to a thing of the world that
  // shows, such as a building, whose windows are reached that way; the rest go anywhere. Of the controls, those of a
  // kind that has been tapped least are chosen most, and once the same windows have been open for a while, the way
  // out of them comes first.
  void Tap() {
    if (Chance(0.6)) {
      if (const Ref<Node> control = ChooseControl()) {
        ++taps_of_kind_[KindOf(*control)];
        return TapAt(CenterOf(*control));
      }
    }
    if (Chance(0.1) && WalkToABuilding()) return;
    if (Chance(0.25)) {
      if (const std::vector<Vec2> things = ThingsOnScreen(); !things.empty())
        return TapAt(things[Below(things.size())]);
    }
    TapAt(AnyPoint());
  }

  // A control's kind: its path and the word on it, without the numbers of the rows and cells of a list, so that a
  // long list draws no more taps than a single button, while a button that says something else, such as the tip's
  // that throws away what the temporary warehouse holds where the warehouse's sells, is new; and the map that it is
  // tapped on. The castle's controls have been tapped for thousands of inputs when the run goes to the beach, where
  // the way home alone would otherwise be new and be chosen at once, so that the beach saw a handful of inputs.
  static std::string KindOf(const Node& node) {
    std::string kind = node.Path();
    if (const Ref<Node> label = node.FindBelow("Text"); label && label->Get<Text>())
      kind += fmt::format(" \"{}\"", label->Get<Text>()->GetText());
    std::erase_if(kind, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (UAppliaction::Get<OutLandGate>()) kind += " on the beach";
    return kind;
  }
  static bool LeadsOut(const Node& node) {
    const std::string name = engine::ToLower(node.Name());
    return std::ranges::any_of(std::array{"close", "back", "return", "exit"},
                               [&](std::string_view word) { return name.find(word) != std::string::npos; });
  }

  // The controls that take a tap where they are drawn, not covered nor off the screen, of those that `wanted` takes.
  std::vector<Ref<Node>> ReachableControls(const std::function<bool(const Node&)>& wanted) {
    std::vector<Ref<Node>> reachable;
    for (const Ref<Selectable>& control : FindComponents<Selectable>()) {
      if (!control->IsInteractable() || IsTooSoonToGoHome(control->GetNode()) || !wanted(control->GetNode())) continue;
      try {
        player.Reach(control->GetNode());
      } catch (const std::runtime_error&) {
        continue;
      }
      reachable.emplace_back(&control->GetNode());
    }
    return reachable;
  }
  static bool IsAWayOut(const Node& control) { return LeadsOut(control) && WindowOf(control) != "UI_UICastle"; }

  Ref<Node> ChooseControl() {
    const std::vector<Ref<Node>> reachable = ReachableControls([](const Node&) { return true; });
    std::vector<Ref<Node>> ways_out;
    std::ranges::copy_if(reachable, std::back_inserter(ways_out),
                         [](const Ref<Node>& control) { return IsAWayOut(*control); });
    if (!ways_out.empty() && inputs_in_the_same_windows_ > kPatience && Chance(0.5))
      return ways_out[Below(ways_out.size())];
    if (reachable.empty()) return {};
    std::vector<double> weights;
    for (const Ref<Node>& control : reachable) weights.push_back(1.0 / (1 + taps_of_kind_[KindOf(*control)]));
    return reachable[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
  }

  // On the beach, the way home is held back for a while, and so is the letter of a city that has nothing on any map
  // to explore yet, such as a new account's: it takes the player home to explore there.
  bool IsTooSoonToGoHome(const Node& control) const {
    if (stays_on_visits_ && control.Name() == "BtnGoHome") return true;
    if (!went_to_the_beach_at_ || inputs_made_ - *went_to_the_beach_at_ >= kStayOnTheBeach ||
        !UAppliaction::Get<OutLandGate>())
      return false;
    return control.Name() == "BtnExitOutLand" ||
           (control.Name() == "BtnLetter" && UIWorldMap::LastestMapId() == row::kCastleSceneId);
  }

  // From the castle's main screen, the ground is dragged until the building opened least, or a block of land not
  // open yet, is in the middle, and it is tapped, as a player looks for a building across the town. Land that is
  // being cleared is walked to first half the time, as a player who waits for it.
  bool WalkToABuilding() {
    if (!UAppliaction::Get<CastleGate>() || !IsTheMainScreen(ShownWindows()) ||
        !CastlePerceptionView::IsSingletonAvailable())
      return false;
    std::vector<std::pair<std::string, Vec3>> least, clearing;
    int fewest = std::numeric_limits<int>::max();
    const auto consider = [&](std::string place, Vec3 world) {
      const int taps = taps_of_place_[place];
      if (taps < fewest) least.clear(), fewest = taps;
      if (taps == fewest) least.emplace_back(std::move(place), world);
    };
    for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
      if (const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindBuilding(id))
        consider(fmt::format("building {}", id), view->WorldCenter());
    }
    CastlePerceptionView::S().Each<CastleRegionView>([&](const CastleRegionView& block) {
      const Ptr<const proto::BlockInfo> info = block.GetReginInfo();
      if (!info || info->block_status() == proto::BS_UNLOCKED) return false;
      if (info->block_status() == proto::BS_UNLOCKING) clearing.emplace_back("land", block.WorldTop());
      consider(fmt::format("land {}", info->config_id()), block.WorldTop());
      return false;
    });
    if (least.empty()) return false;
    const auto& [place, world] =
        !clearing.empty() && Chance(0.5) ? clearing[Below(clearing.size())] : least[Below(least.size())];
    ++taps_of_place_[place];
    const Vec2 middle = Vec2(Screen::Size()) * 0.5f;
    constexpr int kMostDrags = 6;
    for (int drag = 0; drag < kMostDrags; ++drag) {
      // A camera turned away from the town finds the place no more; the walk ends where it is.
      const std::optional<Vec2> seen = InFrontOfTheCamera(world);
      if (!seen) return true;
      if (glm::distance(*seen, middle) < kNearTheMiddle) return TapAt(*seen), true;
      const Vec2 shift = glm::clamp(middle - *seen, Vec2(-kLongestDrag), Vec2(kLongestDrag));
      Drag(middle - shift * 0.25f, middle + shift * 0.25f, 12);
      StepSeconds(1);
    }
    return true;
  }
  // From the castle's main screen, the build menu is opened by its buttons at one of its categories, and one of the
  // entries that it shows is drawn up out of it onto the ground, anywhere above the menu, as a player lays out a new
  // building, road or decoration, and often ticks it. What follows, the ring's turn, cancel or confirm, the shortage
  // offer and the builder chosen or declined, is left to the other inputs, which seldom open the menu and draw an
  // entry out of it by themselves.
  bool BuildFromTheMenu() {
    if (!UAppliaction::Get<CastleGate>() || !IsTheMainScreen(ShownWindows())) return false;
    try {
      if (!player.IsShown("UICastle/BtnFuncBuit")) player.Tap("UICastle/BtnNav");
      player.Tap("UICastle/BtnFuncBuit");
      player.WaitFor("UIBuilding/Entry_0000");
      // Three times in four the player goes through the categories, from one chosen at random, to one with an entry
      // that can be built, and draws out one of those; otherwise any entry of the category, locked or not.
      int categories = 0;
      while (player.IsShown(fmt::format("UIBuilding/ObjRightBtns/Category_{:04}", categories))) ++categories;
      const bool buildable_only = Chance(0.75);
      const size_t first = categories > 0 ? Below(categories) : 0;
      std::vector<Ref<Node>> entries;
      for (int tried = 0; tried < std::max(categories, 1) && entries.empty(); ++tried) {
        if (categories > 0) {
          player.Tap(fmt::format("UIBuilding/ObjRightBtns/Category_{:04}/BtnElt", (first + tried) % categories));
          StepSeconds(0.5f);
        }
        for (int row = 0; player.IsShown(fmt::format("UIBuilding/Entry_{:04}", row)); ++row) {
          const std::string path = fmt::format("UIBuilding/Entry_{:04}", row);
          if (buildable_only && player.IsShown(path + "/ImgLockRoot")) continue;
          try {
            player.Reach(path);
            entries.emplace_back(&player.Find(path));
          } catch (const std::runtime_error&) {
            // scrolled out of the menu's view
          }
        }
        if (!buildable_only) break;
      }
      if (entries.empty()) return true;
      const Vec2 from = player.Reach(*entries[Below(entries.size())]);
      const Vec2 size = Screen::Size();
      const Vec2 to{std::uniform_real_distribution<float>(size.x * 0.1f, size.x * 0.9f)(random_),
                    std::uniform_real_distribution<float>(size.y * 0.3f, size.y * 0.75f)(random_)};
      PressAt(from);
      Step();
      GlideTo(from + Vec2(0, 60), 6);
      GlideTo(from + Vec2(0, 260), 10);
      GlideTo(to, 12);
      Release();
      StepSeconds(0.5f);
      if (Gate().DragType() == CastleDragType::None) return true;
      ++laid_out_;
      // Half the time the player has made up their mind, and ticks it where it stands, free or not.
      const Ref<UIBuildingFunction> ring = UUIManager::S().GetUIWindow<UIBuildingFunction>();
      if (ring && !ring->Entries().empty() && Chance(0.5))
        player.Tap(fmt::format("UIBuildingFunction/ContentItem_{:04}", ring->Entries().size() - 1));
    } catch (const std::runtime_error&) {
      // the menu was covered or closed by what the last inputs began
    }
    return true;
  }

  static std::optional<Vec2> InFrontOfTheCamera(Vec3 world) {
    const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
    if (!camera || !camera->CastleCamera) return {};
    const Vec3 seen = camera->CastleCamera->WorldToScreen(world);
    if (seen.z <= 0) return {};
    return Vec2(seen.x, seen.y);
  }
  static std::optional<Vec2> InFrontOfTheCamera(int64_t building_id) {
    const Ref<CastleBuildingView> view = CastlePerceptionView::IsSingletonAvailable()
                                             ? CastlePerceptionView::S().FindBuilding(building_id)
                                             : Ref<CastleBuildingView>();
    if (!view) return {};
    return InFrontOfTheCamera(view->WorldCenter());
  }

  // A press held still on a thing of the world, or anywhere: it lifts a building to be moved, turned or packed up,
  // opens the ring of a road or a decoration, or is let go too soon for either.
  void Hold() {
    const std::vector<Vec2> things = ThingsOnScreen();
    PressAt(things.empty() || Chance(0.2) ? AnyPoint() : things[Below(things.size())]);
    StepSeconds(static_cast<double>(Below(15)) / 10);
    Release();
  }

  // A drag that starts on something that can be dragged, such as a recipe, a candidate or a list, and ends on
  // something else of its window, such as a line, a slot or another row; or, one in three, out of its window
  // anywhere on the screen, as a building is drawn out of the build menu onto the ground.
  void DragAcross() {
    std::vector<Ref<Node>> handles;
    for (const Ref<DragHandler>& handler : FindComponents<DragHandler>()) {
      Node& node = dynamic_cast<Component&>(*handler).GetNode();
      if (WindowOf(node).empty() || WindowOf(node) == "UI_UICastle") continue;
      try {
        player.Reach(node);
      } catch (const std::runtime_error&) {
        continue;
      }
      handles.emplace_back(&node);
    }
    if (handles.empty()) return Drag(AnyPoint(), AnyPoint(), 2 + static_cast<int>(Below(10)));
    const Ref<Node> from = handles[Below(handles.size())];
    std::vector<Vec2> targets;
    for (const Ref<Graphic>& graphic : FindComponents<Graphic>()) {
      if (graphic->TakesHits() && &graphic->GetNode() != from.get() && WindowOf(graphic->GetNode()) == WindowOf(*from))
        targets.push_back(CenterOf(graphic->GetNode()));
    }
    const Vec2 to = targets.empty() || Chance(1.0 / 3) ? AnyPoint() : targets[Below(targets.size())];
    Drag(CenterOf(*from), to, 8 + static_cast<int>(Below(10)));
  }

  // Where the buildings, people and marks of the map that is shown appear on the screen.
  static std::vector<Vec2> ThingsOnScreen() {
    const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
    if (!camera || !camera->CastleCamera || !CastlePerceptionView::IsSingletonAvailable() ||
        !CastlePerceptionView::S().IsReady()) {
      return {};
    }
    const Vec2 size = Screen::Size();
    std::vector<Vec2> things;
    CastlePerceptionView::S().Each<VisableElementView>([&](const VisableElementView& view) {
      const Vec3 seen = camera->CastleCamera->WorldToScreen(view.GetPosition());
      if (seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x < size.x && seen.y < size.y) {
        things.emplace_back(seen.x, seen.y);
      }
      return false;
    });
    return things;
  }

  // No control of the castle leads out of it yet, so the run goes to the beach once, from the main screen, as a traced
  // adventurer would take the player there, and plays on wherever its taps lead. From half way on, it goes at the
  // first input at which the castle has loaded and no lesson leads, since its taps may have led elsewhere for a while.
  void GoToTheBeachOnce() {
    const Ref<CastleGate> castle = UAppliaction::Get<CastleGate>();
    // A lesson holds the player in the castle until it ends.
    if (went_to_the_beach_at_ || !castle || !castle->InitCompleted() || UAppliaction::S().Runner().IsGuideRunning())
      return;
    went_to_the_beach_at_ = inputs_made_;
    UUIManager::S().HideAllWindowExceptSpecial();
    UICastle::ShowMainScreen();
    Root().GoToMap(kDreamBeach);
    player.WaitUntil("the beach", [] {
      const Ref<OutLandGate> beach = UAppliaction::Get<OutLandGate>();
      return beach && beach->InitCompleted() && !UUIManager::S().GetUIWindowByName("UUILoading");
    });
  }

  // The seeds play in four cities, so that what a new city keeps locked or empty is within the reach of some. Seeds
  // 4, 8, 12 and so on have a mine and a workshop besides the starter buildings, built from the menu and finished as a
  // player does it, so that their windows are within reach as well. Seeds 1, 5, 9 and so on come as a new account,
  // which makes its lord and partner and is led through the lessons; seeds 2, 6, 10 and so on begin in the adventurers'
  // city, grown to level 3, rich enough for new land and for finishing it at once, with every feature open and
  // commissions on its list; seeds 3, 7, 11 and so on in one whose warehouse, at its top level, has overflowed.
  void EnterTheCastle() {
    if (seed_ % 4 == 1) return ArriveAsANewPlayer();
    if (seed_ % 4 == 2) {
      TheAdventurersCity();
    } else if (seed_ % 4 == 3) {
      server.Seed("ada").Item(kClay, 400).Item(kPlank, 10).Gold(5000).Diamonds(500).With([](server::Context& context) {
        for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
          if (building.config_id() == kWarehouse) building.set_level(3);
        }
      });
    }
    player.EnterCastle("ada");
    if (seed_ % 4 != 0) return;
    Complete(Build("Mine", kMineGround), 1);
    Complete(Build("Workshop", kWorkshopGround), 1);
  }

  // A new account, which the server leaves without a role until the monkey has made one in the creation windows,
  // and whose castle then plays the shipped lessons.
  void ArriveAsANewPlayer() {
    WithTheShippedLessons();
    server.FoundAtLogin(false);
    player.LogIn("ada");
    player.WaitFor("UIChoseRace/BtnHumanChose");
  }

  // A city grown far enough that every window of the adventurers' half opens: the smithy stands, the harp has
  // strings, the order board, story, diary, tribes and friends are open, and a neighbour, a friend to visit unless
  // `befriended` says not yet.
  void TheAdventurersCity(bool befriended = true) {
    server.Seed("ada")
        .Level(3)
        .Gold(5000)
        .Item(kWood, 100)
        .Item(kHarpString, 10)
        .Diamonds(500)
        .Building(kSmithy)
        .Building(kHouse);
    for (const int32_t feature :
         {kCommissionFeature, kSmithyFeature, kHarpFeature, kOrderFeature, kStoryFeature, kDiaryFeature})
      server.Seed("ada").Feature(feature);
    OfferBattles();
    server.Seed(std::string(kNeighbour)).Level(2).With([](server::Context& context) {
      context.player.mutable_role()->set_name("Bo");
    });
    if (!befriended) return;
    TestClient neighbour = server.LogIn(std::string(kNeighbour));
    proto::C2S_ApplyFriend befriend;
    befriend.set_player_id(server.Seed("ada").Id());
    std::ignore = neighbour.Ask(befriend);
  }

  // The features that the castle's main screen opens, by the controls that the feature rows name: now and then one of
  // those that are open is opened by its control, so that a run goes through each window that a city has.
  bool OpenAFeature() {
    if (!UAppliaction::Get<CastleGate>() || !IsTheMainScreen(ShownWindows())) return false;
    std::vector<std::string> controls;
    for (const auto& feature : AllRows<row::Open>()) {
      if (!SystemOpenManager::S().IsSystemOpenByID(feature->ID)) continue;
      for (size_t i = 0; i < feature->UINames.size() && i < feature->Paths.size(); ++i) {
        const std::string path = feature->UINames[i] + "/" + feature->Paths[i];
        if (player.IsShown(path)) controls.push_back(path);
      }
    }
    if (controls.empty()) return false;
    try {
      TapAt(player.Reach(controls[Below(controls.size())]));
    } catch (const std::runtime_error&) {
      return false;  // covered, or not yet slid in
    }
    return true;
  }

  // The city's battle commissions as they stand once some have been fought: the wolves on offer, the bandits lost and
  // the cave won by two of its adventurers, both with their rewards still to be claimed from the list.
  void OfferBattles() {
    constexpr int32_t kWolves = 1001, kBandits = 1002, kCave = 1003;
    server.Seed("ada").With([](server::Context& context) {
      const auto add = [&](int32_t config_id, proto::CommissionStatusType status) {
        const auto row = context.tables.GetConfigByID<row::BattleCommission>(config_id);
        proto::CommissionInfo& commission = *context.player.add_commissions();
        commission.set_id(context.NewId());
        commission.set_config_id(config_id);
        commission.set_type(proto::CT_Battle_Commission);
        commission.set_status(status);
        commission.set_create_time(context.now);
        commission.set_spawn_id(row->MonsterSpawn);
        if (status == proto::CST_None) return;
        const bool won = status == proto::CST_SUCCESS_NotReward;
        commission.set_result_type(won ? proto::CRT_Success : proto::CRT_Failure);
        commission.set_reward_gold(won ? row->BaseGold : row->FailGold);
        commission.set_reward_exp(won ? row->BaseCityExp : row->FailCityExp);
        commission.set_reward_risker_exp(won ? row->BasePeopleExp : row->FailPeopleExp);
        commission.set_start_time(context.now - int64_t{row->TimeLimit} * 1000);
        commission.set_end_time(context.now);
        for (const proto::RiskerInfo& risker : context.player.riskers()) {
          if (commission.risker_id_size() < 2) commission.add_risker_id(risker.risker_id());
        }
      };
      add(kWolves, proto::CST_None);
      add(kBandits, proto::CST_FAIL_NotReward);
      add(kCave, proto::CST_SUCCESS_NotReward);
    });
  }

  // What is laid out or lifted is drawn to another place while its confirm is grey, and ticked once it is not, as a
  // player looks for room for it; a ring that is covered or out of view is left to the other inputs.
  void PlaceIt() {
    const Ref<UIBuildingFunction> ring = UUIManager::S().GetUIWindow<UIBuildingFunction>();
    const Ref<CastleBuildingView> placed = Gate().CurrentBuilding();
    if (!ring || !ring->IsVisable() || !placed) return Tap();
    const auto& entries = ring->Entries();
    const auto confirm = std::ranges::find(entries, std::string("Icon_Dui"), &Function::key);
    if (confirm == entries.end()) return Tap();
    bool out_of_reach = false;
    if (confirm->enable || Chance(0.1)) {
      try {
        return TapAt(player.Reach(fmt::format("UIBuildingFunction/ContentItem_{:04}", confirm - entries.begin())));
      } catch (const std::runtime_error&) {
        out_of_reach = true;  // covered, or under the edge of the screen
      }
    }
    const Vec2 size = Screen::Size();
    const Vec3 seen = CastleCameraControllor::CurrentControllor()->CastleCamera->WorldToScreen(placed->WorldCenter());
    const Vec2 at(seen.x, seen.y), middle = size * 0.5f;
    if (seen.z <= 0 || glm::distance(at, middle) > glm::length(middle) * (out_of_reach ? 0.3f : 0.8f)) {
      const Vec2 shift = glm::clamp(middle - at, Vec2(-kLongestDrag), Vec2(kLongestDrag));
      return Drag(middle - shift * 0.25f, middle + shift * 0.25f, 12);
    }
    const Vec2 to = middle + Vec2(std::uniform_real_distribution<float>(-0.35f, 0.35f)(random_) * size.x,
                                  std::uniform_real_distribution<float>(-0.3f, 0.3f)(random_) * size.y);
    PressAt(at);
    Step();
    GlideTo(to, 12);
    Release();
    StepSeconds(0.5f);
  }
  // What was opened over a building being laid out, such as the offer to buy what it lacks, is closed by Escape, as
  // a player closes it, until the building's ring is back with nothing over it.
  void CloseWhatCoversTheRing() {
    constexpr int kMostWindows = 6;
    const auto ring_shown = [] {
      const Ref<UIBuildingFunction> ring = UUIManager::S().GetUIWindow<UIBuildingFunction>();
      return ring && ring->IsVisable() && std::ranges::all_of(ShownWindows(), [](const std::string& window) {
               return IsAlwaysThere(window) || window == "UI_UIBuildingFunction";
             });
    };
    for (int press = 0; press < kMostWindows && IsPlacing() && !ring_shown(); ++press) {
      PressKey(Key::kEscape);
      StepSeconds(0.5f);
    }
  }
  // The tip of the city's figures covers the screen until a tap beside it, the ring's cancel and the main screen's
  // buttons among the rest; it stands in the middle of the screen while a building's ring is up, clear of the ring.
  void CloseTheCityTip() {
    if (!player.IsShown("UIPlayerInfo/BtnHideCityInfoTip")) return;
    const Box2 tip = player.Get<UiRect>("UIPlayerInfo/CityInfoTipBG").ScreenBox();
    const Box2 screen = player.Get<UiRect>("UIPlayerInfo/BtnHideCityInfoTip").ScreenBox();
    TapAt({(tip.max.x + screen.max.x) / 2, tip.Center().y});
    StepSeconds(0.5f);
  }
  static bool IsPlacing() {
    const Ref<CastleGate> castle = UAppliaction::Get<CastleGate>();
    return castle && castle->DragType() != CastleDragType::None;
  }

  // Long away from the main screen, the player looks for the way back: a close or back button of what is open, or
  // Escape.
  void GoBack() {
    const std::vector<Ref<Node>> ways_out = ReachableControls(IsAWayOut);
    if (ways_out.empty() || Chance(0.3)) return PressKey(Key::kEscape);
    TapAt(CenterOf(*ways_out[Below(ways_out.size())]));
  }

  // A window that one of the last few inputs opened draws the next tap to one of its controls, as a player looks at
  // what they opened: the way to the temporary warehouse, its goods, and what its tip does with them, lies through
  // windows that the patience that leads out of them would otherwise close before their controls are seen.
  bool LookAtWhatOpened() {
    const std::vector<Ref<Node>> controls = ReachableControls([&](const Node& control) {
      const auto opened = opened_at_.find(WindowOf(control));
      return opened != opened_at_.end() && inputs_made_ - opened->second <= kStillNew;
    });
    if (controls.empty()) return false;
    const Ref<Node> control = controls[Below(controls.size())];
    ++taps_of_kind_[KindOf(*control)];
    TapAt(CenterOf(*control));
    return true;
  }

  // A message box that asks, to throw away goods or to pay diamonds, holds the screen, and is mostly read and
  // answered, yes or no alike, once it has opened: the same few buttons of every box have been tapped so often that
  // they would otherwise seldom be chosen, and the question left to the next key or tap beside it, which closes it as
  // it opens.
  bool AnswerTheQuestion() {
    const auto is_a_question = [](const std::string& window) { return window.find("MessageBox") != std::string::npos; };
    if (std::ranges::none_of(ShownWindows(), is_a_question)) return false;
    const std::vector<Ref<Node>> answers =
        ReachableControls([&](const Node& control) { return is_a_question(WindowOf(control)); });
    if (answers.empty()) return StepSeconds(0.5), true;
    ++answers_;
    TapAt(CenterOf(*answers[Below(answers.size())]));
    return true;
  }

  // Besides the inputs of any moment, a building that is laid out draws most of them until it is placed; on the main
  // screen, one input in ten opens the build menu and one in twenty walks to a building; and a while away from it,
  // one in four look for the way back.
  void Act() {
    if (IsPlacing() && Chance(0.5)) return PlaceIt();
    if (Chance(0.8) && AnswerTheQuestion()) return;
    if (Chance(0.6) && LookAtWhatOpened()) return;
    if (inputs_away_from_the_main_screen_ > kPatience && Chance(0.25)) return GoBack();
    if (Chance(0.1) && BuildFromTheMenu()) return;
    if (Chance(0.05) && WalkToABuilding()) return;
    if (Chance(0.05) && OpenAFeature()) return;
    switch (Below(10)) {
      case 0:
      case 1:
      case 2:
      case 3:
        return Tap();
      case 4:
        if (Chance(0.25)) return Hold();
        return Drag(AnyPoint(), AnyPoint(), 2 + static_cast<int>(Below(10)));
      case 5:
        return DragAcross();
      case 6:
        return Drag(AnyPoint(), AnyPoint(), 6, Key::kMouseRight);
      case 7:
        return TurnWheel(static_cast<float>(Below(5)) - 2);
      case 8:
        return PressKey(kKeys[Below(std::size(kKeys))]);
      default:
        return StepSeconds(static_cast<double>(Below(30)) / 10);
    }
  }

  Vec2 AnyPoint() {
    const Vec2 size = Screen::Size();
    return {std::uniform_real_distribution<float>(0, size.x)(random_),
            std::uniform_real_distribution<float>(0, size.y)(random_)};
  }
  size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

  // Some requests go whatever they cost, and the server's refusal comes back as a tip: an adventurer's talk sends the
  // answer that was tapped, and a road or a fence is drawn as far as the player likes and confirmed as it stands. That
  // is the game's word to a player who lacks the price, as long as the client's own store says so too.
  bool IsRefusedForWantOfThePrice(const std::string& error) {
    const auto is = [&](proto::ErrorMessage code, const google::protobuf::Descriptor* reply) {
      return error == fmt::format("Code={} -->{}", NameOf(code), FullName(reply));
    };
    if (is(proto::EC40, proto::S2C_RiskerEvent::descriptor())) return AnAnswerLacksItsPrice();
    if (is(proto::GoldNotEnough, proto::S2C_ConstructRoad::descriptor()) ||
        is(proto::EC40, proto::S2C_ConstructRoad::descriptor()))
      return ALineLacksItsPrice();
    return false;
  }
  bool AnAnswerLacksItsPrice() {
    const std::vector<proto::C2S_RiskerEvent> answers = server.Requests<proto::C2S_RiskerEvent>();
    if (answers.empty()) return false;
    const auto event = FindRow<row::RiskerEvent>(answers.back().risker_event_id());
    if (!event) return false;
    const auto at = static_cast<size_t>(answers.back().risker_event_logic_id());
    const auto lacks = [&](const auto& items, const auto& counts) {
      return at < items.size() && at < counts.size() && items[at] > 0 &&
             PlayerDataManager::S().GetItemNumByType(items[at]) < counts[at];
    };
    return lacks(event->OptionItemOneId, event->OptionItemOneCount) ||
           lacks(event->OptionItemTwoId, event->OptionItemTwoCount);
  }
  // Each piece of the line that is not laid there already costs a new one's price.
  bool ALineLacksItsPrice() {
    const std::vector<proto::C2S_ConstructRoad> lines = server.Requests<proto::C2S_ConstructRoad>();
    if (lines.empty()) return false;
    const PlayerDataManager& store = PlayerDataManager::S();
    const auto cost = store.GetBuildingCost(lines.back().config(), 0);
    if (!cost) return false;
    int64_t new_pieces = 0;
    for (const proto::Position& at : lines.back().road_potions()) {
      new_pieces += std::ranges::none_of(store.Buildings(), [&](const auto& building) {
        const proto::BuildingInfo& info = building.second->Info();
        return info.config_id() == lines.back().config() && info.position().pos().x() == at.pos().x() &&
               info.position().pos().y() == at.pos().y() && info.position().pos().zone_id() == at.pos().zone_id();
      });
    }
    for (size_t i = 0; i < cost->MaterialIDs.size() && i < cost->MaterialNums.size(); ++i) {
      if (store.GetItemNumByType(cost->MaterialIDs[i]) < new_pieces * cost->MaterialNums[i]) return true;
    }
    return false;
  }

  // What a failed run leaves for whoever follows its seed: the city, as the client and the server have it, every
  // request it sent, and the windows up.
  void TellTheStateAtTheFailure() {
    std::cout << fmt::format("The city at level {} has these buildings:\n", PlayerDataManager::S().RoleLevel());
    for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
      std::cout << fmt::format("  building {}: kind {}, level {} (row {}), status {}\n", id, building->Config()->ID,
                               building->Level(), building->LevelConfig()->ID,
                               static_cast<int>(building->GetBuildingStatus()));
    }
    std::cout << "The server has them where they stand:\n";
    const server::Player ada = server.GetPlayer("ada");
    for (const proto::BuildingInfo& building : ada.buildings()) {
      std::cout << fmt::format("  building {}: kind {} at {}\n", building.id(), building.config_id(),
                               MessageToLogText(building.position()));
    }
    std::cout << "The requests that it sent:\n";
    for (const auto& frame : server.RequestFrames()) {
      const std::unique_ptr<ProtoMessage> request = ProtoTool::GetMessage(frame);
      std::cout << fmt::format("  {} {}\n", request->GetDescriptor()->name(), MessageToLogText(*request));
    }
    std::cout << fmt::format("The windows shown: {}\n", ShownWindows());
  }

  // Once a run, in its first half, the connection drops as a train goes into a tunnel: the game logs in again over a
  // new one, and what it says of the lost one is no error of the run.
  void LoseTheConnection() {
    connection_lost_at_ = inputs_made_;
    server.DropConnections();
  }

  bool IsOfTheLostConnection(const std::string& error) const {
    return connection_lost_at_ && inputs_made_ - *connection_lost_at_ < kInputsToComeBack &&
           error.find("Disconnect:") != std::string::npos;
  }

  // One input; an error is told at once, so that the seed and the input count lead to it.
  void Input() {
    ++inputs_made_;
    Act();
    ASSERT_FALSE(HasFatalFailure());
    for (const std::string& error : log.TakeErrors()) {
      if (IsRefusedForWantOfThePrice(error) || IsOfTheLostConnection(error)) continue;
      const std::vector<std::string> requests = server.RequestNames();
      constexpr size_t kLastRequests = 6;
      ADD_FAILURE() << "unexpected error: " << error << "\nafter the requests "
                    << fmt::format("{}", fmt::join(requests.end() - std::min(requests.size(), kLastRequests),
                                                   requests.end(), ", "));
    }
    if (HasFailure()) TellTheStateAtTheFailure();
    ASSERT_FALSE(HasFailure());
    NoteWindows();
    std::set<std::string> shown = ShownWindows();
    for (const std::string& window : shown) {
      if (!last_windows_.contains(window)) opened_at_[window] = inputs_made_;
    }
    std::erase_if(opened_at_, [&](const auto& opened) { return !shown.contains(opened.first); });
    inputs_in_the_same_windows_ = shown == last_windows_ ? inputs_in_the_same_windows_ + 1 : 0;
    inputs_away_from_the_main_screen_ = IsTheMainScreen(shown) ? 0 : inputs_away_from_the_main_screen_ + 1;
    last_windows_ = std::move(shown);
  }

  // The process dies here, with the server in it: the next start finds the files as they are on disk now, and beside
  // each of the server's a draft that a save had half written.
  void Kill() {
    const TempFolder client_disk, server_disk;
    Copy(Home(), client_disk.Path());
    Copy(server.Home(), server_disk.Path());
    StopEngine();
    server.Stop();
    Copy(client_disk.Path(), Home());
    Copy(server_disk.Path(), server.Home());
    for (const auto& file : std::filesystem::recursive_directory_iterator(server.Home())) {
      if (!file.is_regular_file()) continue;
      const std::string bytes = engine::ReadFile(file.path()).value_or("");
      engine::SaveFile(file.path().string() + ".saving-killed", std::string_view(bytes).substr(0, bytes.size() / 2));
    }
    server.Start();
  }
  static void Copy(const engine::FilePath& from, const engine::FilePath& to) {
    for (const auto& entry : std::filesystem::directory_iterator(to)) std::filesystem::remove_all(entry.path());
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
  }

  // The windows that have been seen open, to tell how far a run went: a building's window by the kind of building it
  // shows, and the beach's screens apart from the castle's.
  void NoteWindows() {
    const std::string_view map = UAppliaction::Get<OutLandGate>() ? " on the beach" : "";
    const Ref<UIBuildingView> building = UUIManager::S().GetUIWindow<UIBuildingView>();
    for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
      if (!canvas->IsRoot()) continue;
      std::string name = canvas->GetNode().Name();
      if (building && canvas == building->GetRootCanvas()) {
        const auto kind = FindRow<row::BuildingData>(building->GetBuildingDataID());
        name += fmt::format(" of {}", kind ? UAppliaction::S().Item(kind->Name) : "none");
      }
      ++windows_seen_[name + std::string(map)];
    }
  }

  // How far the run went, as one line: the windows reached, with the inputs made while each was open, and the
  // requests sent of each type.
  void Summarise() {
    std::map<std::string, int> requests;
    const std::vector<std::string> names = server.RequestNames();
    for (size_t i = requests_before_; i < names.size(); ++i) ++requests[names[i]];
    const std::string beach =
        (went_to_the_beach_at_ ? fmt::format("to the beach at input {}", *went_to_the_beach_at_) : "not to the beach") +
        (connection_lost_at_ ? fmt::format(", the connection lost at input {}", *connection_lost_at_) : "");
    int walks = 0;
    for (const auto& [place, taps] : taps_of_place_) walks += taps;
    std::cout << fmt::format(
        "seed {}, {} inputs, {}; {} walks to a building or land, {} laid out from the build menu, {} questions "
        "answered; {} windows reached: {}; {} request types sent: {}\n",
        seed_, inputs_, beach, walks, laid_out_, answers_, windows_seen_.size(), windows_seen_, requests.size(),
        requests);
  }

  // Where the run stands, for the notes that follow a long one: the lessons' steps, whether input is held, and what
  // shows.
  std::string Whereabouts() const {
    std::vector<std::string> lessons;
    for (const auto& group : UAppliaction::S().Runner().RunGroup()) {
      const auto step = group->Current();
      lessons.push_back(group->Guid() + "/" + (step ? step->Guid() : std::string("-")));
    }
    return fmt::format("lessons {}, input {}, windows {}", lessons, UUIManager::S().IsInputBlocked() ? "held" : "free",
                       ShownWindows());
  }

  std::map<std::string, int> windows_seen_;
  std::map<std::string, int> taps_of_kind_;
  std::map<std::string, int> taps_of_place_;  // the walks to each building and block of land
  int laid_out_ = 0;                          // buildings drawn out of the build menu onto the ground
  int answers_ = 0;                           // questions of message boxes answered
  std::set<std::string> last_windows_;
  std::map<std::string, int> opened_at_;  // the input after which each window that is shown opened
  int inputs_in_the_same_windows_ = 0;
  int inputs_away_from_the_main_screen_ = 0;
  std::optional<int> went_to_the_beach_at_;
  std::optional<int> connection_lost_at_;
  int inputs_made_ = 0;
  bool stays_on_visits_ = false;  // leaves the way home of a visit to the steps of a journey
  size_t requests_before_ = 0;    // those of entering the castle
  const int seed_ = EnvironmentNumber("CASTELLAN_MONKEY_SEED", 1);
  const int inputs_ = EnvironmentNumber("CASTELLAN_MONKEY_INPUTS", kShortRun);
  // From this input on, each is noted, to follow a seed up to its failure.
  const int trace_from_ = EnvironmentNumber("CASTELLAN_MONKEY_TRACE_FROM", std::numeric_limits<int>::max());
  std::mt19937 random_{static_cast<uint32_t>(seed_)};
};

TEST_F(Monkey, RandomInputsBreakNothingAndLeaveTheStoreAsTheServerHasIt) {
  ASSERT_NO_FATAL_FAILURE(EnterTheCastle());
  const int lose_the_connection_at = inputs_ / 8 + static_cast<int>(Below(std::max(1, inputs_ * 3 / 8)));
  requests_before_ = server.RequestNames().size();
  for (int input = 0; input < inputs_; ++input) {
    SCOPED_TRACE(fmt::format("seed {}, input {}", seed_, input));
    if (input >= inputs_ / 2) ASSERT_NO_FATAL_FAILURE(GoToTheBeachOnce());
    if (input == lose_the_connection_at) LoseTheConnection();
    if ((input > 0 && input % kInputsBetweenNotes == 0) || input >= trace_from_)
      std::cout << fmt::format("seed {}, {} inputs made; {}", seed_, input, Whereabouts()) << std::endl;
    ASSERT_NO_FATAL_FAILURE(Input());
  }
  Summarise();
  SCOPED_TRACE(fmt::format("seed {}, at rest", seed_));
  Release();
  EXPECT_TRUE(StepUntil([] { return !UUIManager::S().IsInputBlocked(); }, kSettleSeconds)) << "input stays masked";
  EXPECT_EQ(StoreSummary(), ServerSummary(server.GetPlayer("ada")));
}

// Two players on one server. The monkey plays Ada; her neighbour Bo, a second client, now and then writes to her,
// walks into her city, steps about and goes home again. Now and then Ada makes her way back to her main screen and
// writes to him in the chat, or visits his city by the friend list, walks in his town with the stick, and leaves by one
// of the ways that a visit has: the way home, a visit to Cy, a friend of hers who is away, or a new start of the game.
// The two are not friends at first: the first visit is asked for by one of them and answered by the other, Ada from
// Bo's card in her chat on odd seeds, Bo from his client on even ones. While Ada is in his city, Bo may go off line,
// and come back at his next turn. At the end, each has heard every line that the other wrote. A longer run is, for
// instance, CASTELLAN_MONKEY_SEED=3 CASTELLAN_MONKEY_INPUTS=10000 with --gtest_filter='TwoPlayers.*'.
class TwoPlayers : public Monkey {
 protected:
  // Inputs between Bo's turns, at most.
  static constexpr size_t kMostInputsBetweenTurns = 40;
  static constexpr CellRect kTheTown{4, 28, 36, 24};
  static constexpr std::string_view kFriendAway = "cy";
  static constexpr std::string_view kAdasLine = "Ada's line ", kBosLine = "Bo's line ";

  // Ada's city; Bo, who is not her friend yet; and Cy, who is, and who is away.
  void TwoNeighbours() {
    TheAdventurersCity(/*befriended=*/false);
    server.Seed(std::string(kFriendAway)).Level(2).With([](server::Context& context) {
      context.player.mutable_role()->set_name("Cy");
    });
    TestClient cy = server.LogIn(std::string(kFriendAway));
    proto::C2S_ApplyFriend befriend;
    befriend.set_player_id(ada_);
    ASSERT_EQ(cy.Ask(befriend).code().msg(), proto::OK);
  }

  void BoComesOnLine() {
    bo_game_ = std::make_unique<TestClient>(server.LogIn(std::string(kNeighbour)));
    bo_game_->Ask(proto::C2S_RequestChatLoginToken());
    bo_chat_ = std::make_unique<ChatSocket>(server.ChatPort());
    const JsonValue answer =
        bo_chat_->LogIn(bo_, bo_game_->Pushes<proto::Task_ChatLoginToken>().back().token()).Item("type");
    ASSERT_EQ(answer.AsString(), "login");
    // What Ada wrote while he was away.
    bo_chat_->Send(ChatPacket("get_player_offline_msglist"));
    BoListens();
    bo_walking_ = false;
    // Where Bo may step, read off the ground of Ada's castle the first time, while it stands: later, she may be on
    // her way to his city or back, with no ground loaded.
    if (!spots_.empty()) return;
    for (const CellPoint cell : kTheTown.Cells()) spots_.push_back(CellMiddle(cell));
  }

  // Bo closes the game, his chat with it, and walks in no city any more; what his chat had been sent by then, it has
  // heard.
  void BoGoesOffLine() {
    BoListens();
    bo_chat_.reset();
    bo_game_.reset();
    bo_walking_ = false;
    ++absences_during_a_visit_;
  }
  bool BoIsOnLine() const { return bool(bo_game_); }
  // Bo, her new friend, writes a dozen lines of his own, and Ada writes hers behind the answers to them.
  void AdaWritesBehindManyOfBosOwn() {
    constexpr int kLinesOfHisOwn = 12;
    ASSERT_NO_FATAL_FAILURE(TwoNeighbours());
    player.EnterCastle("ada");
    ASSERT_NO_FATAL_FAILURE(BoComesOnLine());
    AdasTurn([this] { BecomeFriends(); });
    for (int line = 0; line < kLinesOfHisOwn; ++line) BoWrites();
    AdasTurn([this] { AdaWritesToBo(); });
  }
  static bool AdaIsIn(int64_t city) { return CruiseMgr::S().InVisiting() && CruiseMgr::S().IntervieweeID() == city; }

  // One of Bo's turns; a connection that the run has dropped is made again, as Bo's client would. Away, he comes back.
  void BoTakesATurn() {
    ++turns_;
    if (!BoIsOnLine()) return BoComesOnLine();
    const size_t turn = Below(6);
    // In a city that she visits, Ada mostly does what a visit offers.
    if (turn == 3 || (turn == 4 && CruiseMgr::S().InVisiting() && Chance(0.5)))
      return AdasTurn([this] { AdaVisitsOrComesHome(); });
    if (turn == 4) return AdasTurn([this] { AdaWritesToBo(); });
    BoTries([&] {
      if (turn == 5 && AdaIsIn(bo_)) return BoGoesOffLine();
      if (turn >= 2) return BoWalks();
      BoWrites();
    });
  }

  // What Bo does; a connection that the server has ended is made again, and what his chat had been sent by then, it
  // has heard.
  void BoTries(const std::function<void()>& what) {
    try {
      what();
    } catch (const std::runtime_error& error) {
      std::cout << fmt::format("Bo's turn {} ended early: {}\n", turns_, error.what());
      ++broken_turns_;
      BoListens();
      BoComesOnLine();
    }
  }

  // Ada, wherever the monkey has left her in her castle or in his, makes her way back to the main screen, as a player
  // who means to visit or to write closes what is open, and does it there. What a lost connection or a window that
  // the monkey opened cuts short is left as it stands.
  void AdasTurn(const std::function<void()>& what) {
    if (!UAppliaction::Get<CastleGate>()) return;
    constexpr int kMostWaysBack = 8;
    for (int way = 0; way < kMostWaysBack && !IsTheMainScreen(ShownWindows()); ++way) {
      CloseTheCityTip();
      CloseWhatCoversTheRing();
      CancelWhatIsPlaced();
      GoBack();
      StepSeconds(0.5f);
    }
    if (!IsTheMainScreen(ShownWindows())) return;
    CloseTheCityTip();
    StepSeconds(4);  // the top buttons slide in
    try {
      what();
    } catch (const std::runtime_error& error) {
      std::cout << fmt::format("Ada's turn {} ended early: {}\n", turns_, error.what());
      ++broken_turns_;
    }
  }

  // Bo's client sends the message as it is, whatever it holds.
  void BoSends(const std::string& chat_info) {
    JsonValue receivers(JsonType::Array);
    receivers.Append(std::to_string(ada_));
    bo_chat_->Send(ChatPacket("say_playerlist", {{"player_list", receivers}, {"chat_info", chat_info}}));
  }

  void BoWrites() {
    static const std::array kLines = {"Hello, neighbour!", "Come and see my new farm 🌾", "要不要一起去海边？",
                                      "A long line that goes on and on about wolves, bandits, "
                                      "caves, harps and the price of bread in the capital."};
    JsonValue message(JsonType::Object);
    message.SetItem("chatType", 4);
    message.SetItem("chatContent", fmt::format("{}{}: {}", kBosLine, lines_written_ + 1, kLines[Below(kLines.size())]));
    message.SetItem("sourceId", bo_);
    message.SetItem("sourceName", "Bo");
    message.SetItem("destGuid", ada_);
    message.SetItem("level", 2);
    BoSends(JsonWriter::Write(message));
    ++lines_written_;
  }

  // The number of a line that says it is the writer's, or none.
  static std::optional<int> LineNumber(std::string_view text, std::string_view writer) {
    const size_t at = text.find(writer);
    if (at == std::string_view::npos) return std::nullopt;
    return std::atoi(std::string(text.substr(at + writer.size(), 12)).c_str());
  }

  // What Bo's chat has been told since he last listened: each of Ada's lines, as it comes or as it waited for him.
  void BoListens() {
    while (const std::optional<JsonValue> packet = bo_chat_->Next()) HearAdasLines(*packet);
  }
  void HearAdasLines(const JsonValue& packet) {
    const auto hear = [&](const JsonValue& chat_info) {
      if (!chat_info.IsString()) return;
      if (const std::optional<int> line = LineNumber(chat_info.AsString(), kAdasLine)) heard_by_bo_.insert(*line);
    };
    const std::string type = packet.Item("type").IsString() ? packet.Item("type").AsString() : "";
    if (type == "say") hear(packet.Item("chat_info"));
    if (type == "get_player_offline_msglist") {
      for (const JsonValue& each : packet.Item("msg_list").Elements()) hear(each.Item("chat_info"));
    }
  }

  // Into Ada's city, a step about it, or home again.
  void BoWalks() {
    const auto somewhere = [&] { return spots_[Below(spots_.size())]; };
    if (!bo_walking_) {
      proto::C2S_EnterOtherPlayerCity enter;
      enter.set_other_player_id(ada_);
      *enter.mutable_position() = ToPVector3(somewhere(), CruiseMgr::RateInt);
      bo_walking_ = bo_game_->Ask(enter).code().msg() == proto::OK;
      visits_by_bo_ += bo_walking_;
    } else if (Chance(0.6)) {
      proto::Action_Move move;
      *move.mutable_from() = ToPVector3(somewhere(), CruiseMgr::RateInt);
      *move.mutable_forward() = ToPVector3(Vec3(0, 0, 1), CruiseMgr::RateInt);
      bo_game_->socket.Write(
          ProtoTool::Create(MessageClass::Action, Message::kNoSeqIndex, ContentType::Protobuf, move).ToBytes());
      bo_game_->CatchUp();
    } else {
      std::ignore = bo_game_->Ask(proto::C2S_ExitOtherPlayerCity());
      bo_walking_ = false;
    }
  }

  // At home, a visit to Bo by the friend list, once they are friends; in a city that she visits, a walk in its town,
  // or the way out of it by one of those that a visit has.
  void AdaVisitsOrComesHome() {
    if (!CruiseMgr::S().InVisiting()) {
      if (!FriendManager::S().IsFriend(bo_)) return BecomeFriends();
      return VisitByTheFriendList("Bo");
    }
    switch (Below(5)) {
      case 0:
      case 1:
        return WalkInTheTown();
      case 2:
        ++left_for_another_city_;
        if (AdaIsIn(bo_) && CruiseMgr::S().GetCruiseByID(cy_) && Chance(0.5)) return VisitByTheCard(cy_);
        return VisitByTheFriendList(AdaIsIn(bo_) ? "Cy" : "Bo");
      case 3:
        return ComeHomeByANewStart();
      default:
        return ComeHomeByTheButton();
    }
  }

  void VisitBo() { VisitByTheFriendList("Bo"); }
  void VisitCy() { VisitByTheFriendList("Cy"); }
  void VisitByTheFriendList(const std::string& name) {
    player.Tap("UICastle/BtnFriends");
    player.WaitFor("UIFriendList/FriendListTableTemplate_0000");
    for (int row = 0; player.IsShown(fmt::format("UIFriendList/FriendListTableTemplate_{:04}", row)); ++row) {
      const std::string path = fmt::format("UIFriendList/FriendListTableTemplate_{:04}", row);
      if (player.Text(path + "/TextName") != name) continue;
      const int64_t host = name == "Bo" ? bo_ : cy_;
      player.Tap(path + "/BtnVisit");
      player.WaitUntil(fmt::format("in {}'s city", name), [host] { return AdaIsIn(host); });
      player.WaitForCastle();
      ++visits_by_ada_;
      return;
    }
    throw std::runtime_error(name + " is not on the friend list");
  }

  // By the card of one who strolls through the town that she walks in, once she walks there: a robot's comes at a tap,
  // another walker's from the head that the tap shows.
  void VisitByTheCard(int64_t host) {
    if (!CruiseMgr::S().GetCruiseByID(host)) WalkInTheTown();
    const Ref<CastleRiskerView> walker = CruiseMgr::S().GetCruiseByID(host);
    if (!walker) throw std::runtime_error("nobody to visit by the card");
    // The camera follows her own walker; one who strolls out of its view is tapped as the town's tap handler has it.
    const std::optional<Vec2> seen = InFrontOfTheCamera(walker->GetPosition() + Vec3(0, 0.6f, 0));
    if (seen && Box2(Vec2(0), Vec2(Screen::Size())).Contains(*seen)) {
      TapAt(*seen);
    } else {
      Gate().OnTapRisker(*walker);
    }
    Step(2);
    if (player.IsShown("UUICruiseHead/ImgBg")) player.Tap("UUICruiseHead/ImgBg");
    player.Tap("UUICruisePlayerInfo/BtnVisit");
    player.WaitUntil("in the walker's city", [host] { return AdaIsIn(host); });
    player.WaitForCastle();
    ++visits_by_ada_;
  }

  void ComeHomeByTheButton() {
    player.Tap("UICastle/BtnGoHome");
    player.WaitUntil("home", [] { return !CruiseMgr::S().InVisiting(); });
    player.WaitForCastle();
    ++homecomings_;
  }

  // The game is closed in the middle of the visit, and the next start is at home.
  void ComeHomeByANewStart() {
    player.Restart();
    player.WaitForCastle();
    if (CruiseMgr::S().InVisiting()) throw std::runtime_error("a new start goes on with the visit");
    ++new_starts_;
  }

  // By the walk button of the visit and the portrait of her lead, dropped on the middle of the screen, and then the
  // stick, pushed one way for a while.
  void WalkInTheTown() {
    if (!CruiseMgr::S().InCruise()) {
      // A tap of the monkey's may have shown the portrait already.
      if (!player.IsShown("UICastle/CruiseRisker")) player.Tap("UICastle/BtnCruise");
      player.WaitFor("UICastle/CruiseRisker");
      player.DragTo("UICastle/CruiseRisker", Vec2(Screen::Size()) / 2.f, 12);
      player.WaitUntil("the walk", [] { return CruiseMgr::S().InCruise() && CruiseMgr::S().Character(); });
    }
    const Vec2 middle = player.Reach("UICastle/Joystick");
    const float turn = std::uniform_real_distribution<float>(0, 6.28f)(random_);
    PressAt(middle);
    Step();
    MoveMouse(middle + 60.f * Vec2(std::cos(turn), std::sin(turn)));
    StepSeconds(1 + static_cast<double>(Below(3)));
    Release();
    ++walks_by_ada_;
  }

  // Asked by one and answered by the other: the server takes the application at once, and the other learns of it as
  // time passes.
  void BecomeFriends() {
    if (seed_ % 2 == 1) {
      AdaAsksBo();
    } else {
      proto::C2S_ApplyFriend befriend;
      befriend.set_player_id(ada_);
      if (bo_game_->Ask(befriend).code().msg() != proto::OK) throw std::runtime_error("Bo cannot ask Ada");
    }
    player.WaitUntil("Bo is Ada's friend", [&] { return FriendManager::S().IsFriend(bo_); });
    asked_by_ = seed_ % 2 == 1 ? "Ada" : "Bo";
  }

  // From the card that a tap on Bo's head in their conversation opens, once he has written to her.
  void AdaAsksBo() {
    BoWrites();
    OpenTheChatWithBo();
    std::string last;
    player.WaitUntil("Bo's line", [&] {
      for (int i = 0; player.IsShown(fmt::format("UIChat/ChatItem_{:04}", i)); ++i) {
        if (player.IsShown(fmt::format("UIChat/ChatItem_{:04}/Headframe", i)))
          last = fmt::format("UIChat/ChatItem_{:04}/Headframe", i);
      }
      return !last.empty();
    });
    player.Tap(last);
    player.Tap("UIChat/BtnAddFriend");
    player.WaitUntil("Bo is a friend", [&] { return FriendManager::S().IsFriend(bo_); });
    player.Tap("UIChat/ClosePersonCard");
  }

  // The chat's private conversation with Bo, by his head among those of the partners that the chat shows, in
  // whatever order the monkey has left them; a head that it closed comes back from the people of the chat.
  void OpenTheChatWithBo() {
    player.Tap("UICastle/BtnChat");
    player.WaitFor("UIChat/InputBg");
    player.Tap("UIChat/TogRoot_0001");
    StepSeconds(0.5f);
    if (!HeadOf("Bo")) {
      BringTheHeadOf("Bo");
      player.WaitUntil("Bo's head", [&] { return HeadOf("Bo").has_value(); });
    }
    player.Tap(*HeadOf("Bo") + "/HeadEntry");
  }
  std::optional<std::string> HeadOf(std::string_view name) {
    for (int i = 0; player.IsShown(fmt::format("UIChat/Head_{:04}", i)); ++i) {
      const std::string head = fmt::format("UIChat/Head_{:04}", i);
      if (player.Text(head + "/HeadName") == name) return head;
    }
    return std::nullopt;
  }
  // From the chat's list of friends.
  void BringTheHeadOf(std::string_view name) {
    player.Tap("UIChat/BtnFriendlistOpen");
    player.Tap("UIChat/RelationTab_0001");
    std::string row;
    player.WaitUntil(fmt::format("{} is listed", name), [&] {
      for (int i = 0; i < 10 && row.empty(); ++i) {
        const std::string each = fmt::format("UIChat/Relation_{:04}", i);
        if (player.IsShown(each) && player.Text(each + "/TextName") == name) row = each;
      }
      return !row.empty();
    });
    player.Tap(row);
    player.Tap("UIChat/PersonlistClose");
  }

  // Bo's client hears it, now or, if he is away, once he is back.
  void AdaWritesToBo() {
    if (!ChatDataManager::S().IsLoggedIn()) return;
    OpenTheChatWithBo();
    const int line = ++lines_by_ada_;
    player.TypeInto("UIChat/InputBg", fmt::format("{}{}", kAdasLine, line));
    player.Tap("UIChat/BtnSent");
    constexpr int kTries = 10;
    for (int tries = 0; tries < kTries && BoIsOnLine() && !heard_by_bo_.contains(line); ++tries) {
      Step(5);
      if (const std::optional<JsonValue> packet = bo_chat_->Next()) HearAdasLines(*packet);
    }
  }

  // The numbers of Bo's lines that Ada's conversation with him holds.
  std::set<int> HeardByAda() const {
    std::set<int> heard;
    for (const Shared<SData_Chat>& chat : ChatManager::S().GetChatListByChannel2(ChatType::Private, bo_)) {
      if (chat->sourceId != bo_) continue;
      if (const std::optional<int> line = LineNumber(chat->chatContent, kBosLine)) heard.insert(*line);
    }
    return heard;
  }

  // The numbers of the lines written and not heard, which a long run's sets are too long to show.
  static std::string Unheard(const std::set<int>& written, const std::set<int>& heard) {
    std::vector<int> unheard;
    std::ranges::set_difference(written, heard, std::back_inserter(unheard));
    return fmt::format("{}", unheard);
  }

  // Bo back on line if he is away; each has heard all that the other wrote, or, where Ada's conversation has let its
  // oldest go, all since; and each is the other's friend, Bo on line to her.
  void ExpectAllHeardAndBothFriends() {
    if (!BoIsOnLine()) ASSERT_NO_FATAL_FAILURE(BoComesOnLine());
    BoListens();
    std::set<int> written_by_ada;
    for (int line = 1; line <= lines_by_ada_; ++line) written_by_ada.insert(line);
    EXPECT_EQ(heard_by_bo_, written_by_ada)
        << "Bo hears each of Ada's lines; unheard: " << Unheard(written_by_ada, heard_by_bo_);
    std::set<int> heard = HeardByAda();
    std::ignore = StepUntil([&] { return (heard = HeardByAda()).contains(lines_written_) || lines_written_ == 0; },
                            kSettleSeconds);
    std::set<int> written_by_bo;
    const bool full =
        ChatManager::S().GetChatListByChannel2(ChatType::Private, bo_).size() >= ChatManager::PRIVATE_MAX_CHAT_SIZE;
    for (int line = full && !heard.empty() ? *heard.begin() : 1; line <= lines_written_; ++line)
      written_by_bo.insert(line);
    EXPECT_EQ(heard, written_by_bo) << "Ada hears each of Bo's lines; unheard: " << Unheard(written_by_bo, heard);
    if (asked_by_.empty()) return;
    const proto::S2C_QueryFriend bos_friends = bo_game_->Ask(proto::C2S_QueryFriend());
    EXPECT_THAT(bos_friends.friend_info(), testing::Contains(testing::Property(&proto::FriendInfo::player_id, ada_)))
        << "Ada is Bo's friend";
    EXPECT_TRUE(StepUntil(
        [&] {
          const auto bo = FriendManager::S().GetFriendById(bo_);
          return bo && bo->IsOnline();
        },
        kSettleSeconds))
        << "Ada has Bo among her friends, on line";
  }

  const int64_t ada_ = server.Seed("ada").Id();
  const int64_t bo_ = server.Seed(std::string(kNeighbour)).Id();
  const int64_t cy_ = server.Seed(std::string(kFriendAway)).Id();
  std::unique_ptr<TestClient> bo_game_;
  std::unique_ptr<ChatSocket> bo_chat_;
  bool bo_walking_ = false;
  std::vector<Vec3> spots_;
  std::set<int> heard_by_bo_;
  std::string asked_by_;  // who asked for the friendship, once it is made
  int turns_ = 0, broken_turns_ = 0, lines_written_ = 0, visits_by_bo_ = 0, visits_by_ada_ = 0, homecomings_ = 0,
      lines_by_ada_ = 0, walks_by_ada_ = 0, left_for_another_city_ = 0, new_starts_ = 0, absences_during_a_visit_ = 0;
};

TEST_F(TwoPlayers, AFriendWhoWritesAndVisitsBreaksNothingAndEachStoreIsAsTheServerHasIt) {
  ASSERT_NO_FATAL_FAILURE(TwoNeighbours());
  player.EnterCastle("ada");
  ASSERT_NO_FATAL_FAILURE(BoComesOnLine());
  const int lose_the_connection_at = inputs_ / 8 + static_cast<int>(Below(std::max(1, inputs_ * 3 / 8)));
  requests_before_ = server.RequestNames().size();
  size_t next_turn = Below(kMostInputsBetweenTurns);
  for (int input = 0; input < inputs_; ++input) {
    SCOPED_TRACE(fmt::format("seed {}, input {}", seed_, input));
    if (input == lose_the_connection_at) LoseTheConnection();
    if (static_cast<size_t>(input) == next_turn) {
      ASSERT_NO_FATAL_FAILURE(BoTakesATurn());
      next_turn += 1 + Below(kMostInputsBetweenTurns);
    }
    if ((input > 0 && input % kInputsBetweenNotes == 0) || input >= trace_from_)
      std::cout << fmt::format("seed {}, {} inputs made; {}", seed_, input, Whereabouts()) << std::endl;
    ASSERT_NO_FATAL_FAILURE(Input());
  }
  Summarise();
  std::cout << fmt::format(
      "{} turns, {} cut short; the friendship asked by {}; Bo wrote {} lines and walked into Ada's city {} times, "
      "and went off line {} times while she was in his; Ada visited {} times, walked {} times in the town she "
      "visited, left for another city {} times, came home by the button {} times and by a new start {} times, and "
      "wrote {} lines, of which Bo heard {}\n",
      turns_, broken_turns_, asked_by_.empty() ? "nobody" : asked_by_, lines_written_, visits_by_bo_,
      absences_during_a_visit_, visits_by_ada_, walks_by_ada_, left_for_another_city_, homecomings_, new_starts_,
      lines_by_ada_, heard_by_bo_.size());
  SCOPED_TRACE(fmt::format("seed {}, at rest", seed_));
  Release();
  EXPECT_TRUE(StepUntil([] { return !UUIManager::S().IsInputBlocked(); }, kSettleSeconds)) << "input stays masked";
  if (CruiseMgr::S().InVisiting()) {
    player.Tap("UICastle/BtnGoHome");
    player.WaitUntil("home", [] { return !CruiseMgr::S().InVisiting(); });
    player.WaitForCastle();
  }
  ExpectAllHeardAndBothFriends();
  EXPECT_EQ(StoreSummary(), ServerSummary(server.GetPlayer("ada")));
  EXPECT_GT(turns_, 0);
}

// Each thing that two players do around a visit, in turn, with a few of the monkey's inputs after each: the friendship
// asked and answered, a visit, Bo away and back while Ada walks in his town and writes to him, a visit from the visit
// to Cy by his card and by the friend list, home by the button, and a visit left by a new start.
TEST_F(TwoPlayers, EachWayIntoAndOutOfAVisitHoldsAmongRandomInputs) {
  constexpr int kInputsAfterEach = 3;
  stays_on_visits_ = true;
  ASSERT_NO_FATAL_FAILURE(TwoNeighbours());
  player.EnterCastle("ada");
  ASSERT_NO_FATAL_FAILURE(BoComesOnLine());
  const auto in_turn = [this](std::function<void()> what) { return [this, what] { AdasTurn(what); }; };
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"friends", in_turn([this] { BecomeFriends(); })},
      {"in Bo's city", in_turn([this] { VisitBo(); })},
      {"Bo away", [&] { BoGoesOffLine(); }},
      {"a line while he is away", in_turn([this] { AdaWritesToBo(); })},
      {"a walk in his town", in_turn([this] { WalkInTheTown(); })},
      {"Bo back", [&] { BoComesOnLine(); }},
      {"another walk", in_turn([this] { WalkInTheTown(); })},
      {"in Cy's city by his card", in_turn([this] { VisitByTheCard(cy_); })},
      {"home by the button", in_turn([this] { ComeHomeByTheButton(); })},
      {"in Bo's city again", in_turn([this] { VisitBo(); })},
      {"in Cy's city", in_turn([this] { VisitCy(); })},
      {"home by a new start", in_turn([this] { ComeHomeByANewStart(); })},
      {"a line from Bo", [&] { BoWrites(); }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(step());
    EXPECT_EQ(broken_turns_, 0);
    if (name == "in Bo's city") EXPECT_TRUE(AdaIsIn(bo_));
    if (name.starts_with("in Cy's city")) EXPECT_TRUE(AdaIsIn(cy_));
    if (name == "a walk in his town") {
      EXPECT_TRUE(CruiseMgr::S().GetCruiseByID(cy_)) << "Cy, who is away, strolls as a robot";
      EXPECT_FALSE(CruiseMgr::S().GetCruiseByID(bo_)) << "but Bo is no robot of his own town";
    }
    if (name.starts_with("home")) EXPECT_FALSE(CruiseMgr::S().InVisiting());
    for (int input = 0; input < kInputsAfterEach; ++input) ASSERT_NO_FATAL_FAILURE(Input());
  }
  EXPECT_GE(walks_by_ada_, 2);
  ExpectAllHeardAndBothFriends();
  EXPECT_EQ(StoreSummary(), ServerSummary(server.GetPlayer("ada")));
}

// A house that Ada left laid out, with the tip of her city's figures open over its ring, is put away on her way back
// to the main screen, and what she writes there reaches Bo.
TEST_F(TwoPlayers, TheWayBackToTheMainScreenClosesTheCityTipOverARing) {
  ASSERT_NO_FATAL_FAILURE(TwoNeighbours());
  player.EnterCastle("ada");
  ASSERT_NO_FATAL_FAILURE(BoComesOnLine());
  BringIntoView(CellMiddle(kMineGround));
  OpenBuildMenu();
  DragOutOfTheMenu("House", kMineGround);
  CastleCameraControllor::CurrentControllor()->SetLookAt(CellMiddle(kMineGround));
  StepSeconds(1.5f);
  ASSERT_FALSE(IsEditingDone());
  player.Tap("UIPlayerInfo/BtnShowCityInfoTip");
  ASSERT_TRUE(player.IsShown("UIPlayerInfo/BtnHideCityInfoTip"));
  ASSERT_NO_THROW(AdasTurn([this] { AdaWritesToBo(); }));
  EXPECT_EQ(broken_turns_, 0);
  EXPECT_TRUE(IsEditingDone());
  EXPECT_THAT(heard_by_bo_, testing::ElementsAre(1));
}

// A line of Ada's that reaches Bo's chat behind the answers to many of his own is heard before he goes off line.
TEST_F(TwoPlayers, ALineThatReachedBoIsHeardThoughHeGoesOffLineSoonAfter) {
  ASSERT_NO_FATAL_FAILURE(AdaWritesBehindManyOfBosOwn());
  BoGoesOffLine();
  EXPECT_EQ(broken_turns_, 0);
  ExpectAllHeardAndBothFriends();
  EXPECT_EQ(lines_by_ada_, 1);
}

// A line of Ada's that waits, unread, in Bo's chat when the server ends his game's connection is heard: his client
// makes the connection again, and has read what his chat had by then.
TEST_F(TwoPlayers, ALineThatWaitsForBoIsHeardThoughTheServerEndsHisConnection) {
  ASSERT_NO_FATAL_FAILURE(AdaWritesBehindManyOfBosOwn());
  server.DropConnections();
  BoTries([this] { BoWalks(); });
  EXPECT_EQ(broken_turns_, 1);
  ExpectAllHeardAndBothFriends();
  EXPECT_EQ(lines_by_ada_, 1);
}

// The monkey may close Bo's head in the chat and bring another's, which then comes first; what Ada writes to Bo
// reaches him.
TEST_F(TwoPlayers, WhatAdaWritesToBoReachesHimThoughAnotherHeadComesFirst) {
  ASSERT_NO_FATAL_FAILURE(TwoNeighbours());
  player.EnterCastle("ada");
  ASSERT_NO_FATAL_FAILURE(BoComesOnLine());
  AdasTurn([this] { BecomeFriends(); });
  AdasTurn([this] {
    OpenTheChatWithBo();
    player.Tap(*HeadOf("Bo") + "/PrivateClose");
    BringTheHeadOf("Cy");
    BringTheHeadOf("Bo");
    player.Tap("UIChat/Close");
  });
  ASSERT_EQ(broken_turns_, 0);
  AdasTurn([this] { AdaWritesToBo(); });
  EXPECT_EQ(broken_turns_, 0);
  ExpectAllHeardAndBothFriends();
  EXPECT_EQ(lines_by_ada_, 1);
}

// Lines of Bo's that have reached Ada's game are in her conversation with him afterwards, however soon after they came
// she goes: by a new start before the game has read them or while they wait to be shown one by one, or into his city.
TEST_F(TwoPlayers, LinesThatReachAdaJustBeforeSheGoesAreInHerConversationAfter) {
  constexpr int kLinesEachTime = 20;
  ASSERT_NO_FATAL_FAILURE(TwoNeighbours());
  player.EnterCastle("ada");
  ASSERT_NO_FATAL_FAILURE(BoComesOnLine());
  AdasTurn([this] { BecomeFriends(); });
  const auto open_the_friend_list = [this] {
    StepSeconds(4);  // the top buttons slide in
    player.Tap("UICastle/BtnFriends");
    player.WaitFor("UIFriendList/FriendListTableTemplate_0000");
  };
  const auto visit_bo = [this] {
    for (int row = 0; player.IsShown(fmt::format("UIFriendList/FriendListTableTemplate_{:04}", row)); ++row) {
      const std::string path = fmt::format("UIFriendList/FriendListTableTemplate_{:04}", row);
      if (player.Text(path + "/TextName") == "Bo") player.Tap(path + "/BtnVisit");
    }
    player.WaitUntil("in Bo's city", [this] { return AdaIsIn(bo_); });
    player.WaitForCastle();
  };
  struct Departure {
    std::string name;
    std::function<void()> before;  // before Bo writes
    bool read = false;             // whether the game reads the lines before she goes
    std::function<void()> go;
  };
  const std::vector<Departure> departures = {
      {"a new start before they are read", [] {}, false, [this] { ComeHomeByANewStart(); }},
      {"a new start while they wait to be shown", [] {}, true, [this] { ComeHomeByANewStart(); }},
      {"a visit while they wait to be shown", open_the_friend_list, true, visit_bo},
  };
  for (const Departure& departure : departures) {
    SCOPED_TRACE(departure.name);
    player.WaitUntil("Ada's chat", [] { return ChatDataManager::S().IsLoggedIn(); });
    departure.before();
    for (int line = 0; line < kLinesEachTime; ++line) BoWrites();
    Client* const chat = dynamic_cast<Client*>(ChatDataManager::S().Client());
    ASSERT_TRUE(chat);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (chat->Queued() < kLinesEachTime && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GE(chat->Queued(), kLinesEachTime) << "Bo's lines reach Ada's game";
    if (departure.read) Step();
    departure.go();
    std::set<int> written;
    for (int line = 1; line <= lines_written_; ++line) written.insert(line);
    const std::set<int> heard = HeardByAda();
    EXPECT_EQ(heard, written) << "unheard: " << Unheard(written, heard);
  }
}

// Bo's client sends Ada messages that are empty, of the wrong kinds, as long as the service lets through, and full of
// ids that name nothing; the monkey plays between them. Ada's chat then opens on his conversation, and what she writes
// still reaches him.
class ChatFaults : public MeetsFaults<TwoPlayers> {};

TEST_F(ChatFaults, EveryChatMessageSentEmptyAndWithUnknownIdsLeavesTheGamePlayable) {
  constexpr int kInputsBetween = 5;
  const std::string longest = "[-2#" + std::string(8000, 'A');
  const std::vector<std::string> messages = {
      "{}",
      "[]",
      "null",
      "",
      R"({"chatContent": ""})",
      R"({"dataGuid": 0, "chatType": 0, "chatContent": "", "sourceId": 0, "sourceName": "", "destName": "",
          "destGuid": 0, "headID": 0, "level": 0, "leagueName": "", "locationExtraDataStr": "", "timeStamp": "",
          "srcSex": 0, "title": "", "bubbleId": 0, "hasRead": false})",
      R"({"dataGuid": 99999999999, "chatContent": "[-2#AAAA] [-3#x] [-99#y] [-7#]", "sourceName": "Bo",
          "destGuid": 987654321, "headID": 99999, "level": 9999, "srcSex": 7, "bubbleId": 99999, "title": "99999",
          "timeStamp": "not a time"})",
      R"({"chatContent": 5, "sourceName": null, "level": "high", "bubbleId": -1})",
      JsonWriter::Write([&] {
        JsonValue message(JsonType::Object);
        message.SetItem("chatContent", longest);
        message.SetItem("sourceName", "Bo");
        return message;
      }())};
  ASSERT_NO_FATAL_FAILURE(TheAdventurersCity());
  player.EnterCastle("ada");
  ASSERT_NO_FATAL_FAILURE(BoComesOnLine());
  for (const std::string& message : messages) {
    SCOPED_TRACE(message.substr(0, 80));
    BoSends(message);
    for (int input = 0; input < kInputsBetween; ++input) {
      Act();
      ASSERT_FALSE(HasFatalFailure());
      GatherErrors();
    }
  }
  BoWrites();
  ExpectPlayableOnceTheFaultsEnd();
  UUIManager::S().HideAllWindowExceptSpecial();
  UICastle::ShowMainScreen();
  StepSeconds(4);  // the top buttons slide in
  player.WaitUntil("the chat is logged in", [] { return ChatDataManager::S().IsLoggedIn(); });
  player.Tap("UICastle/BtnChat");
  player.WaitFor("UIChat/InputBg");
  player.Tap("UIChat/TogRoot_0001");
  player.WaitFor("UIChat/Head_0000/HeadEntry");
  player.Tap("UIChat/Head_0000/HeadEntry");
  StepSeconds(1);
  player.TypeInto("UIChat/InputBg", "Still here");
  player.Tap("UIChat/BtnSent");
  bool reached = false;
  for (int tries = 0; tries < 40 && !reached; ++tries) {
    Step(5);
    const std::optional<JsonValue> packet = bo_chat_->Next();
    reached = packet && packet->Item("type").AsString() == "say" &&
              packet->Item("chat_info").AsString().find("Still here") != std::string::npos;
  }
  EXPECT_TRUE(reached) << "what Ada writes reaches Bo";
  GatherErrors();
  EXPECT_THAT(exceptions_, testing::IsEmpty());
  std::cout << fmt::format("errors logged: {}\n", errors_);
  EXPECT_EQ(StoreSummary(), ServerSummary(server.GetPlayer("ada")));
}

// A longer run is CASTELLAN_MONKEY_KILLS=100.
TEST_F(Monkey, AKillAtAnyMomentOfPlayLosesNothingThatTheServerAcknowledged) {
  const int kills = EnvironmentNumber("CASTELLAN_MONKEY_KILLS", kShortKills);
  player.EnterCastle("ada");
  for (int kill = 0; kill < kills; ++kill) {
    const auto inputs = static_cast<int>(Below(kMostInputsBetweenKills));
    for (int input = 0; input < inputs; ++input) {
      SCOPED_TRACE(fmt::format("seed {}, kill {}, input {}", seed_, kill, input));
      ASSERT_NO_FATAL_FAILURE(Input());
    }
    SCOPED_TRACE(fmt::format("seed {}, kill {} after {} inputs", seed_, kill, inputs));
    const std::string acknowledged = server.GetPlayer("ada").DebugString();
    Kill();
    ASSERT_EQ(server.GetPlayer("ada").DebugString(), acknowledged);
    player.Restart();
    for (const std::string& error : log.TakeErrors()) ADD_FAILURE() << "unexpected error: " << error;
    ASSERT_FALSE(HasFailure());
  }
  Release();
  EXPECT_TRUE(StepUntil([] { return !UUIManager::S().IsInputBlocked(); }, kSettleSeconds)) << "input stays masked";
  EXPECT_EQ(StoreSummary(), ServerSummary(server.GetPlayer("ada")));
}

// Set by SIGUSR1, as tools/kill-test sends it.
std::atomic<bool> kill_at_the_next_save = false;

// Plays on, until the process is killed, where the last run left off: on the files of CASTELLAN_TEST_HOME, as
// tools/kill-test sets it (see KeptFolder). The monkey's inputs are mixed with what a player does on purpose: an
// upgrade, a collection, a new building, a building turned where it stands. Before them, a run goes through one of the
// passages of a session of play (see Passage). Whenever the server has saved more changes, a line of
// <home>/acknowledged names the account and gives their count and a digest of the player as the server has it, which
// the next start must find, or a later change. In the suite, a short run on fresh files must leave the disk as its last
// line says.
class Survivor : public Monkey {
 protected:
  static constexpr std::string_view kAccount = "survivor";
  static constexpr std::string_view kGateWelcome = "GateWelcome";
  static constexpr int kCutscenesPlayed = 3;
  static constexpr double kLongestCutscene = 30, kLongestGathering = 120, kFightWatched = 20;

  // What a run goes through first, by its seed, so that kills land in the middle of each: the character of a new
  // account is made, which the run then plays; a battle commission is sent out and fought; the harp is played; a
  // cutscene plays; or nothing. <home>/passages notes, in whole lines, where each begins and ends.
  enum class Passage { kCreation, kFight, kHarp, kCutscene, kNone };
  static constexpr int kPassages = 5;
  static constexpr std::array<std::string_view, kPassages> kPassageNames = {
      "character creation", "a commission's fight", "a draw on the harp", "a cutscene", "nothing"};
  // Where a new building may go: the middle of free ground of 5 by 5 cells, in the part of the castle that is open at
  // first, so that a road may pass beside it.
  static constexpr CellRect kOpenAtFirst{4, 28, 36, 24};

  ~Survivor() override {
    close(notes_);
    close(passages_);
  }

  // The count of changes, a digest of all that was saved, and what shows how the castle has grown: figures, and the
  // last request that changed the player, with a digest that tells one such request from the next.
  static std::string NoteOf(const server::Player& player) {
    game::MessageStream stream;
    stream.Write(player.last_change().request());
    const std::optional<Message> request = stream.Read();
    const std::string last_request =
        request ? fmt::format("{}/{:08x}", server::ServiceOf(*request).request->GetDescriptor()->name(),
                              std::hash<std::string>()(player.last_change().request()) & 0xffff'ffff)
                : "none";
    return fmt::format("{} {} {:016x} buildings {} gold {} adventurers {} after {}", player.account(), player.changes(),
                       std::hash<std::string>()(server::Snapshot(player)), player.buildings_size(),
                       server::CountOf(player, kGold), player.riskers_size(), last_request);
  }

  // Before each frame, once all that was sent has been answered. A line is written whole, by one call, so that a kill
  // leaves whole lines.
  void BeforeFrame() override {
    Monkey::BeforeFrame();
    NoteWhatTheServerSaved();
  }
  void NoteWhatTheServerSaved() {
    std::optional<server::Player> saved;
    server.Run([&](server::Realm& realm) {
      const engine::Ptr<const server::Player> player = realm.Players().FindAccount(account_);
      if (player && player->changes() != noted_changes_) saved = *player;
    });
    if (!saved) return;
    noted_changes_ = saved->changes();
    const std::string line = NoteOf(*saved) + "\n";
    if (write(notes_, line.data(), line.size()) != std::ssize(line)) ADD_FAILURE() << "cannot write " << notes_path_;
  }
  std::string LastNote() const {
    const std::string notes = engine::ReadFile(notes_path_).value_or("");
    const std::vector<std::string_view> lines = engine::Split(notes, '\n');
    return lines.size() < 2 ? "" : std::string(lines[lines.size() - 2]);
  }

  // Each ends early where the castle has it otherwise, as when the gold is short or the ground taken, and the main
  // screen comes back.
  void ByHand() {
    const Ref<CastleGate> castle = UAppliaction::Get<CastleGate>();
    if (!castle || !castle->InitCompleted() || PlayerDataManager::S().Buildings().empty()) return;
    std::vector<int64_t> ids;
    for (const auto& [id, building] : PlayerDataManager::S().Buildings()) ids.push_back(id);
    const int64_t id = ids[Below(ids.size())];
    const size_t choice = Below(4);
    TheMainScreen();
    try {
      switch (choice) {
        case 0:
          Upgrade(id);
          break;
        case 1:
          Collect(id);
          break;
        case 2:
          BuildSomething();
          break;
        default:
          TurnABuilding();
      }
    } catch (const std::runtime_error& error) {
      std::cout << fmt::format("{} ended early: {}\n",
                               std::array{"an upgrade", "a collection", "a building", "a turn"}[choice], error.what());
    }
    TheMainScreen();
  }
  void TheMainScreen() {
    CloseTheCityTip();
    CloseWhatCoversTheRing();
    CancelWhatIsPlaced();
    UUIManager::S().HideAllWindowExceptSpecial();
    UICastle::ShowMainScreen();
    StepSeconds(1);
  }
  // From a level-up mark, which shows over a building near the middle of the screen once its upgrade can be paid for.
  void Upgrade(int64_t id) {
    const Ref<CastleBuildingView> view = ViewOfBuilding(id);
    if (!view) return;
    Gate().CameraControllor()->SetLookAt(view->WorldCenter());
    StepSeconds(1);
    if (!player.IsShown("CanvasTip/ItemIcon")) return;
    player.Tap("CanvasTip/ItemIcon");
    player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
    if (player.IsShown("UIAssignRisker/BtnClose")) DeclineABuilder();
  }
  // The rent of a house, the takings of a shop, or a finished building, by a tap on it.
  void Collect(int64_t id) {
    const Ref<CastleBuildingView> view = ViewOfBuilding(id);
    if (!view) return;
    Gate().CameraControllor()->SetLookAt(view->WorldCenter());
    StepSeconds(1);
    const std::optional<Vec2> seen = InFrontOfTheCamera(id);
    if (!seen) return;
    TapAt(*seen);
    StepSeconds(1);
    for (const char* button : {"UIRooms/BtnCollect", "UUIBuildingSale/BtnCollect"}) {
      if (player.IsShown(button)) player.Tap(button);
    }
  }

  // A house, a mine or a workshop, as long as the city's level allows another. The camera is turned back first,
  // whichever way the monkey left it.
  void BuildSomething() {
    std::vector<CellPoint> free;
    std::vector<CellPoint> covered;
    for (const CellPoint cell : kOpenAtFirst.Cells()) {
      if (!CastleGateUtils::HadCovered(CellRect(cell.X - 2, cell.Y - 2, 5, 5), kZone, covered)) free.push_back(cell);
    }
    if (free.empty()) return;
    const CellPoint ground = free[Below(free.size())];
    Gate().CameraControllor()->SetLookAt(CellMiddle(ground));
    StepSeconds(1);
    Build(std::array{"House", "Mine", "Workshop"}[Below(3)], ground);
  }

  // A building that stands and may be moved is lifted by a long press, turned a quarter at a time until it stands
  // free, and put down: a change that neither the city's level nor its gold ever stops. Roads and decorations that
  // join into rows go to their editors instead.
  void TurnABuilding() {
    std::vector<int64_t> movable;
    for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
      const auto kind = building->Config();
      const auto level = building->LevelConfig();
      if (kind && level && level->CanMove && !kind->IsLock && kind->EditType != proto::BET_Road &&
          !BuildingMgr::CanMix(kind->ID) && building->GetBuildingStatus() == proto::DEFAULT && ViewOfBuilding(id))
        movable.push_back(id);
    }
    if (movable.empty()) throw std::runtime_error("no building may be moved");
    const int64_t id = movable[Below(movable.size())];
    Gate().CameraControllor()->SetLookAt(ViewOfBuilding(id)->WorldCenter());
    StepSeconds(1);
    const std::optional<Vec2> seen = InFrontOfTheCamera(id);
    if (!seen) throw std::runtime_error("the building is out of sight");
    PressAt(*seen);
    StepSeconds(1);
    Release();
    Step(2);
    const Ref<UIBuildingFunction> ring = UUIManager::S().GetUIWindow<UIBuildingFunction>();
    if (Gate().DragType() != CastleDragType::MoveBuildingDrag || !ring)
      throw std::runtime_error("the press lifted nothing");
    // Turn, cancel and confirm are the last three buttons.
    const auto button = [&](size_t from_the_end) {
      return fmt::format("UIBuildingFunction/ContentItem_{:04}", ring->Entries().size() - from_the_end);
    };
    constexpr int kTurnsToGoRound = 4;
    for (int turn = 0; turn < kTurnsToGoRound; ++turn) {
      player.Tap(button(3));
      if (ring->Entries().back().enable) break;
    }
    player.Tap(button(ring->Entries().back().enable ? 1 : 2));
    player.WaitUntil("it is put down", [] { return Gate().DragType() == CastleDragType::None; });
  }

  // Enters the castle through the passage of this run.
  void EnterThroughThePassage() {
    const Passage passage = static_cast<Passage>(seed_ % kPassages);
    if (passage == Passage::kCreation) account_ = Newcomer();
    NotePassage("begins", passage);
    try {
      switch (passage) {
        case Passage::kCreation:
          CreateTheCharacter();
          break;
        case Passage::kFight:
          server.Seed(account_).Feature(kCommissionFeature);
          player.EnterCastle(account_);
          FightABattle();
          break;
        case Passage::kHarp:
          GiveAHarp();
          player.EnterCastle(account_);
          PlayTheHarp();
          break;
        case Passage::kCutscene:
          player.EnterCastle(account_);
          PlayCutscenes();
          break;
        case Passage::kNone:
          player.EnterCastle(account_);
      }
    } catch (const std::runtime_error& error) {
      std::cout << fmt::format("{} ended early: {}\n", kPassageNames[static_cast<size_t>(passage)], error.what());
    }
    NotePassage("ends", passage);
  }
  void NotePassage(std::string_view what, Passage passage) {
    const std::string line = fmt::format("{} {}\n", what, kPassageNames[static_cast<size_t>(passage)]);
    if (write(passages_, line.data(), line.size()) != std::ssize(line))
      ADD_FAILURE() << "cannot write " << passages_path_;
  }

  // The first of the new accounts that has no character yet: one whose creation a kill cut short is made again.
  std::string Newcomer() {
    for (int number = 1;; ++number) {
      const std::string account = fmt::format("newcomer{}", number);
      bool has_role = false;
      server.Run([&](server::Realm& realm) {
        const engine::Ptr<const server::Player> saved = realm.Players().FindAccount(account);
        has_role = saved && saved->has_role();
      });
      if (!has_role) return account;
    }
  }
  // The race, a look thrown by the dice with its name, the partner, and into the new castle.
  void CreateTheCharacter() {
    server.FoundAtLogin(false);
    player.LogIn(account_);
    player.WaitFor("UIChoseRace/BtnHumanChose");
    player.WaitUntilGone("UUILoading");
    StepSeconds(1);
    player.Tap("UIChoseRace/BtnHumanChose");
    player.WaitFor("UICreateCharacter/Next");
    StepSeconds(1);
    player.Tap(Chance(0.5) ? "UICreateCharacter/Female" : "UICreateCharacter/Male");
    player.Tap("UICreateCharacter/Shaizi");
    player.Tap("UICreateCharacter/Next");
    player.WaitFor("UIChosePartner/StarGame");
    StepSeconds(1);
    player.Tap("UIChosePartner/StarGame");
    player.WaitForCastle();
  }

  // A battle that is under way is watched; otherwise what waits to be claimed is claimed, and the first battle on
  // offer is sent out with two of the candidates, who gather at its flag and fight.
  void FightABattle() {
    if (!BattleUnderWay()) SendABattleOut();
    player.WaitUntil(
        "the fight's clock runs", [&] { return BattleUnderWay() && BattleUnderWay()->end_time() > 0; },
        kLongestGathering);
    StepSeconds(kFightWatched);
  }
  std::optional<proto::CommissionInfo> BattleUnderWay() {
    const server::Player saved = server.GetPlayer(account_);
    for (const proto::CommissionInfo& each : saved.commissions()) {
      if (each.type() == proto::CT_Battle_Commission && each.status() == proto::CST_Doing) return each;
    }
    return {};
  }
  void SendABattleOut() {
    if (!player.IsShown("UICastle/BtnFuncCommissior")) player.Tap("UICastle/BtnNav");
    player.Tap("UICastle/BtnFuncCommissior");
    player.WaitFor("UICommissionMain/Close");
    const auto row = [](int at) { return fmt::format("UICommissionMain/CommissionItem_{:04}", at); };
    for (int at = 0; player.IsShown(row(at)); ++at) {
      if (player.IsShown(row(at) + "/ButtonGetReward")) player.Tap(row(at) + "/ButtonGetReward");
    }
    int offered = 0;
    while (player.IsShown(row(offered)) && !player.IsShown(row(offered) + "/ButtonReceive")) ++offered;
    player.Tap(row(offered) + "/ButtonReceive");
    player.WaitFor("UIEntrustDetail/TeamItem_0000");
    player.WaitForInput();
    constexpr int kTeam = 2;
    for (int candidate = 0, place = 0; candidate < kTeam; ++candidate) {
      const auto slot = [](int at) { return fmt::format("UIEntrustDetail/TeamItem_{:04}", at); };
      while (player.IsShown(slot(place)) && !player.IsShown(slot(place) + "/Empty")) ++place;
      const std::string figure = fmt::format("UIEntrustDetail/RiskerItem_{:04}/Figure", candidate);
      if (!player.IsShown(slot(place)) || !player.IsShown(figure)) break;
      player.DragTo(figure, player.Get<UiRect>(slot(place)).ScreenBox().Center());
      player.WaitFor(slot(place) + "/Property");
    }
    player.Tap("UIEntrustDetail/BtnStart");
    if (player.IsShown("UUIMessageBox/Bt_OK")) player.Tap("UUIMessageBox/Bt_OK");  // a weak team asks first
    player.WaitUntil("the battle is under way", [&] { return BattleUnderWay().has_value(); });
    player.WaitUntilGone("UIEntrustDetail");
    TheMainScreen();
  }

  // A city of the third level has the harp; it is given the strings for a tune.
  void GiveAHarp() {
    constexpr int32_t kHarpLevel = 3, kHarpString = 9, kStrings = 10;
    server.Seed(account_).Item(kHarpString, kStrings);  // founds a city that is not there yet
    if (server::CityLevelOf(server.GetPlayer(account_)) < kHarpLevel) server.Seed(account_).Level(kHarpLevel);
  }
  // A tune is begun, stroked across every string and ended, and what it called is taken.
  void PlayTheHarp() {
    player.Tap("UICastle/BtnNav");
    player.Tap("UICastle/BtnGoToHarp");
    player.WaitFor("UISummon/BtnSingle");
    StepSeconds(0.5f);
    player.Tap("UISummon/BtnSingle");
    const auto zither = [] {
      const Ref<CastleGate> castle = UAppliaction::Get<CastleGate>();
      return castle && castle->PrizeCfg && castle->PrizeCfg->guZheng ? castle->PrizeCfg->guZheng.get() : nullptr;
    };
    player.WaitUntil("the harp can be played", [&] { return zither() && zither()->IsPlaying(); });
    StepSeconds(0.1f);
    const WireRect first = zither()->Rects().front(), last = zither()->Rects().back();
    const float y = static_cast<float>(first.y) + static_cast<float>(first.height) / 2;
    PressAt({static_cast<float>(first.x) - 4, y});
    GlideTo({static_cast<float>(last.x + last.width + 4), y}, static_cast<int>(zither()->Rects().size()) * 2);
    Release();
    player.Tap("UISummon/BtnEndPlay");
    player.WaitFor("UISummon/SingleSureRow", 10);
    player.Tap("UISummon/BtnSingleSure");
    player.WaitFor("UISummon/BtnSingle");
    player.Tap("UISummon/Close");
    player.WaitUntilGone("UISummon");
  }

  // The guard's welcome at the gate, as a roaming story plays it, several times over.
  void PlayCutscenes() {
    for (int played = 0; played < kCutscenesPlayed; ++played) {
      const auto ended = std::make_shared<bool>(false);
      CutsceneMgr::S().PlayCutscene(kGateWelcome, [ended] { *ended = true; });
      // A line of talk waits for a tap, as a player reads it and taps on.
      for (double waited = 0; !*ended && waited < kLongestCutscene; waited += 1) {
        StepSeconds(1);
        if (!*ended) TapAt(Vec2(Screen::Size()) * 0.5f);
      }
      if (!*ended) throw std::runtime_error("the cutscene did not end");
      player.WaitForInput();
    }
  }

  // Once signalled, the process kills itself at the next request whose change the server saves, when it has handed
  // the reply to the socket: the game never reads it, and the play never notes the change.
  void KillAtTheNextSaveWhenSignalled() {
    static_assert(std::atomic<bool>::is_always_lock_free);
    signal(SIGUSR1, [](int) { kill_at_the_next_save = true; });
    server.Run([](server::Realm& realm) {
      realm.intercept = [&realm, test_server = std::move(realm.intercept)](server::Session& session,
                                                                           const game::Message& frame) {
        if (test_server(session, frame)) return true;
        if (!kill_at_the_next_save) return false;
        const auto saved = [&] {
          int64_t changes = 0;
          for (const server::Player* player : realm.Players().All()) changes += player->changes();
          return changes;
        };
        const int64_t before = saved();
        realm.Serve(session, frame);
        if (saved() > before) raise(SIGKILL);
        return true;
      };
    });
  }

  const engine::FilePath notes_path_ = Home() / "acknowledged";
  const int notes_ = open(notes_path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  const engine::FilePath passages_path_ = Home() / "passages";
  const int passages_ = open(passages_path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  int64_t noted_changes_ = -1;
  std::string account_{kAccount};
};

TEST_F(Survivor, PlaysOnWhereTheLastRunLeftOffAndNotesEachChangeThatTheServerSaved) {
  constexpr double kByHand = 0.1;
  KillAtTheNextSaveWhenSignalled();
  EnterThroughThePassage();
  // However the city stands, a run saves a change of its own early on.
  const Ref<CastleGate> castle = UAppliaction::Get<CastleGate>();
  if (castle && castle->InitCompleted()) {
    TheMainScreen();
    try {
      TurnABuilding();
    } catch (const std::runtime_error& error) {
      std::cout << fmt::format("the first turn ended early: {}\n", error.what());
    }
    TheMainScreen();
  }
  for (int input = 0; input < inputs_; ++input) {
    SCOPED_TRACE(fmt::format("seed {}, input {}", seed_, input));
    if (Chance(kByHand)) ByHand();
    ASSERT_NO_FATAL_FAILURE(Input());
  }
  server.Settle(Net().Client().get());
  NoteWhatTheServerSaved();
  EXPECT_THAT(server.Requests<proto::C2S_MoveBuilding>(), testing::Not(testing::IsEmpty())) << "nothing was turned";
  const server::PlayerStore disk(server.Home() / "players");
  ASSERT_TRUE(disk.FindAccount(account_));
  EXPECT_EQ(LastNote(), NoteOf(*disk.FindAccount(account_)));
}

using Fault = TestServer::Fault;

// The game stays playable when the server answers oddly: no exception, input free again, and a store that still
// agrees with the server where the server answered truly.
class Faults : public MeetsFaults<Monkey> {
 protected:
  void PlayThroughFaults(int inputs, Fault fault = Fault::kNone) {
    for (int input = 0; input < inputs; ++input) {
      SCOPED_TRACE(fmt::format("seed {}, input {}", seed_, input));
      Act();
      ASSERT_FALSE(HasFatalFailure());
      if (fault == Fault::kLateAnswer && Net().HasPendingRequests()) {
        WaitOutTheClient();
        server.Release();
      }
      GatherErrors();
    }
  }
  void ExpectPlayable() {
    ExpectPlayableOnceTheFaultsEnd();
    std::cout << fmt::format("errors logged: {}\n", errors_);
  }
};

class FaultyMonkey : public Faults, public testing::WithParamInterface<Fault> {};

TEST_P(FaultyMonkey, TheFirstRequestOfEachTypeMeetsTheFaultAndTheGameStaysPlayable) {
  player.EnterCastle("ada");
  server.FaultFirstOfEachType(GetParam());
  PlayThroughFaults(inputs_, GetParam());
  const std::set<std::string> faulted = server.FaultedTypes();
  ExpectPlayable();
  if (IsAnsweredTruly(GetParam())) EXPECT_EQ(StoreSummary(), ServerSummary(server.GetPlayer("ada")));
  EXPECT_FALSE(faulted.empty());
  std::cout << fmt::format("{} request types met the fault: {}\n", faulted.size(), faulted);
}

std::string NameOf(const testing::TestParamInfo<Fault>& fault) {
  constexpr std::array kNames{"None", "Refused", "AnsweredLate", "ConnectionLost", "EmptyReply", "UnknownIds"};
  return kNames[static_cast<size_t>(fault.param)];
}

INSTANTIATE_TEST_SUITE_P(, FaultyMonkey,
                         testing::Values(Fault::kRefusal, Fault::kLateAnswer, Fault::kLostConnection,
                                         Fault::kEmptyReply, Fault::kUnknownIds),
                         NameOf);

// A round of play in a fixed order that goes where random taps seldom do: each control of the main screen, each
// building's window, and the beach's screen, and each control of every window that those open, once. The first
// request of each type that the round sends meets the fault; the round then goes on, served, as a player would.
class Round : public Faults, public testing::WithParamInterface<Fault> {
 protected:
  static constexpr int kDepth = 3;

  // A moment of play after each tap, in which a late answer comes after the client has given up waiting for it.
  void Play() {
    StepSeconds(1);
    if (GetParam() == Fault::kLateAnswer && Net().HasPendingRequests()) {
      WaitOutTheClient();
      server.Release();
    }
    GatherErrors();
    ++taps_;
  }

  // Taps each control of the window that can be reached, until the window is gone, and goes through each window that
  // a tap opens.
  void GoThrough(const std::string& window, int depth) {
    gone_through_.insert(window);
    std::vector<Ref<Node>> controls;
    for (const Ref<Selectable>& control : FindComponents<Selectable>()) {
      if (control->IsInteractable() && WindowOf(control->GetNode()) == window)
        controls.emplace_back(&control->GetNode());
    }
    for (const Ref<Node>& control : controls) {
      if (!ShownWindows().contains(window) || !InTheGame()) return;
      if (!control || !control->IsActive()) continue;
      const std::set<std::string> before = ShownWindows();
      try {
        TapAt(player.Reach(*control));
      } catch (const std::runtime_error&) {
        continue;  // covered, or off the screen
      }
      Play();
      if (depth == 0) continue;
      for (const std::string& opened : ShownWindows()) {
        if (!before.contains(opened) && !gone_through_.contains(opened)) GoThrough(opened, depth - 1);
      }
    }
  }

  static bool InTheGame() { return bool(UAppliaction::Get<SceneGate>()); }

  // Where a tap or a fault led out of the game, the player logs in again.
  void BackInTheCastle() {
    if (UAppliaction::Get<OutLandGate>()) {
      Root().GoToCastle(Root().MyRaceType);  // as the way home does, which a tip of the round may cover
    } else if (!UAppliaction::Get<CastleGate>() && player.IsShown("UILogin/bt_login")) {
      player.Tap("UILogin/bt_login");
    }
    if (!UAppliaction::Get<CastleGate>()) player.EnterCastle("ada");
    player.WaitForCastle();
    UUIManager::S().HideAllWindowExceptSpecial();
    // The features that a round's new level opens are told of one after another, each as the last one's window goes.
    // Each comes some frames after the last one's window has gone.
    for (int told = 0; told < 10; ++told) {
      Step(10);
      if (!player.IsShown("UUIFuncUnlock") && !player.IsShown("UICityLevelUp")) break;
      UUIManager::S().HideAllWindowExceptSpecial();
    }
    UICastle::ShowMainScreen();
    Step(2);
  }

  void TheMainScreen() { GoThrough("UI_UICastle", kDepth); }

  void EachBuilding() {
    std::vector<int64_t> ids;
    for (const auto& [id, building] : PlayerDataManager::S().Buildings()) ids.push_back(id);
    for (const int64_t id : ids) {
      BackInTheCastle();
      const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindBuilding(id);
      if (!view) continue;
      CastleGate::CameraControllor()->SetLookAt(view->WorldTop());
      StepSeconds(2);
      const Vec3 seen = CastleGate::CameraControllor()->CastleCamera->WorldToScreen(view->WorldCenter());
      const std::set<std::string> before = ShownWindows();
      TapAt({seen.x, seen.y});
      Play();
      for (const std::string& opened : ShownWindows()) {
        if (!before.contains(opened)) GoThrough(opened, kDepth);
      }
    }
  }

  void TheBeach() {
    BackInTheCastle();
    Root().GoToMap(kDreamBeach);
    const auto is_there = [] {
      const Ref<OutLandGate> beach = UAppliaction::Get<OutLandGate>();
      return beach && beach->InitCompleted() && !UUIManager::S().GetUIWindowByName("UUILoading");
    };
    for (int moment = 0; moment < kDepth && !is_there(); ++moment) Play();
    player.WaitUntil("the beach", is_there);
    gone_through_.erase("UI_UICastle");
    GoThrough("UI_UICastle", kDepth);
  }

  // A house from the build menu on free ground, finished by a tap once it stands.
  void BuildAHouse(CellPoint house) {
    BackInTheCastle();
    Gate().CameraControllor()->SetLookAt(CellMiddle(house));
    StepSeconds(2);
    OpenBuildMenu();
    DragOutOfTheMenu("House", house);
    player.Tap(kConfirm);
    Play();
    if (player.IsShown("UIAssignRisker/BtnClose")) player.Tap("UIAssignRisker/BtnClose");
    StepSeconds(16);
    UUIManager::S().TryToHideWindow<UIBuildingFunction>();
    Step(2);
    TapAt(CellOnScreen({house.X + 1, house.Y + 1}));
    Play();
  }

  // A road of four pieces.
  void LayARoad(CellPoint road) {
    const CellPoint road_end{road.X + 3, road.Y};
    BackInTheCastle();
    Gate().CameraControllor()->SetLookAt(CellMiddle(road));
    StepSeconds(2);
    OpenBuildMenu();
    ChooseInMenu(kDecorations);
    DragOutOfTheMenu("Dirt Road", road);
    player.Tap(kConfirm);
    StepSeconds(1.5f);
    PressAt(CellOnScreen(road));
    GlideTo(CellOnScreen(road_end), 12);
    Release();
    Step(2);
    player.Tap("UIBuildingFunction/ContentItem_0001");
    Play();
  }

  // The farm's first candidate goes to work, and the first recipe is dropped on the first line.
  void MakeSomethingAtTheFarm() {
    BackInTheCastle();
    const Ref<CastleBuildingView> farm = CastlePerceptionView::S().FindOne<CastleBuildingView>(
        [](const CastleBuildingView& view) { return view.Config() && view.Config()->ID == kFarm; });
    if (!farm) return;
    Gate().CameraControllor()->SetLookAt(farm->WorldTop());
    StepSeconds(2);
    TapAt(OnScreen(farm->WorldCenter()));
    Play();
    player.WaitFor("UIBuildingView/ObjGoods");
    if (player.IsShown("UIBuildingView/BtnAddWorker")) {
      player.Tap("UIBuildingView/BtnAddWorker");
      player.Tap("UIAssignRisker/Candidate_0000/SelectRiskerBtn");
      player.Tap("UIAssignRisker/BtnStartWork");
      Play();
    }
    const Vec2 line = player.Reach(player.Find("UIBuildingView/Line_0000/ImgGoods"));
    player.DragTo("UIBuildingView/Recipe_0000/ImgGoods", line, 12);
    Play();
  }

  // Where a fault has left the game somewhere that the step does not expect, the step ends there, and the round goes
  // on with the next.
  void Try(std::string_view step, const std::function<void()>& play) {
    try {
      play();
    } catch (const std::runtime_error& error) {
      std::cout << fmt::format("{} ended early: {}\n", step, error.what());
    }
    ASSERT_THAT(exceptions_, testing::IsEmpty());
  }

  std::set<std::string> gone_through_;
  int taps_ = 0;
};

TEST_P(Round, EveryRequestOfARoundMeetsTheFaultAndTheGameIsPlayedOn) {
  player.EnterCastle("ada");
  server.FaultFirstOfEachType(GetParam());
  Try("the farm", [&] { MakeSomethingAtTheFarm(); });
  Try("the main screen", [&] { TheMainScreen(); });
  Try("the buildings", [&] { EachBuilding(); });
  Try("a house", [&] { BuildAHouse({10, 49}); });
  Try("a road", [&] { LayARoad({10, 36}); });
  Try("the beach", [&] { TheBeach(); });
  const std::set<std::string> faulted = server.FaultedTypes();
  ExpectPlayable();
  std::cout << fmt::format("{} taps in the windows {}; {} request types met the fault: {}\n", taps_, gone_through_,
                           faulted.size(), faulted);

  // And the round is played again, with nothing in the way.
  gone_through_.clear();
  BackInTheCastle();
  TheMainScreen();
  EachBuilding();
  LayARoad({10, 38});
  Try("the farm", [&] { MakeSomethingAtTheFarm(); });  // unless a round's tap has begun its upgrade
  ExpectPlayable();
  if (IsAnsweredTruly(GetParam())) EXPECT_EQ(StoreSummary(), ServerSummary(server.GetPlayer("ada")));
}

INSTANTIATE_TEST_SUITE_P(, Round,
                         testing::Values(Fault::kRefusal, Fault::kLateAnswer, Fault::kLostConnection,
                                         Fault::kEmptyReply, Fault::kUnknownIds),
                         NameOf);

class FaultsBeforeTheCastle : public Faults, public testing::WithParamInterface<Fault> {};

// Whatever the first request of each type meets from the start of the game until the castle has loaded, the player
// gets in: at once, once the client has asked again, or by the button of the notice or of the login window.
TEST_P(FaultsBeforeTheCastle, ThePlayerStillGetsInAndTheCastleIsAsTheServerHasIt) {
  constexpr int kWaits = 5;  // the account, its login and the city may each answer late
  server.FaultFirstOfEachType(GetParam());
  player.Launch("ada");
  for (int wait = 0; wait < kWaits; ++wait) {
    WaitOutTheClient();
    if (GetParam() == Fault::kLateAnswer) server.Release();
    if (player.IsShown("UUIMessageBox/Bt_OK")) player.Tap("UUIMessageBox/Bt_OK");
    if (player.IsShown("UILogin/bt_login")) player.Tap("UILogin/bt_login");
  }
  const std::set<std::string> faulted = server.FaultedTypes();
  server.FaultFirstOfEachType(Fault::kNone);
  GatherErrors();
  player.WaitForCastle();
  ExpectPlayable();
  EXPECT_THAT(faulted, testing::Contains("C2S_QueryCityInfo"));
  if (IsAnsweredTruly(GetParam())) EXPECT_EQ(StoreSummary(), ServerSummary(server.GetPlayer("ada")));
  std::cout << fmt::format("{} request types met the fault while the castle loaded: {}\n", faulted.size(), faulted);
}

INSTANTIATE_TEST_SUITE_P(, FaultsBeforeTheCastle,
                         testing::Values(Fault::kRefusal, Fault::kLateAnswer, Fault::kLostConnection,
                                         Fault::kEmptyReply, Fault::kUnknownIds),
                         NameOf);

TEST_F(Faults, EveryPushSentEmptyAndWithUnknownIdsLeavesTheGamePlayable) {
  static const std::vector<const ProtoMessage*> kMessages = {
#define MESSAGE(id, name) &proto::name::default_instance(),
#include "game/net/wire/message_ids.inc"
#undef MESSAGE
  };
  // Diamonds for the house at the end, whose wood an empty push that clears the warehouse has taken from the store; and
  // a city at level 3, which allows that house after those that the inputs between the pushes may have built.
  server.Seed("ada").Level(3).Diamonds(500);
  player.EnterCastle("ada");
  int pushes = 0;
  for (const ProtoMessage* message : kMessages) {
    const std::string& name = message->GetDescriptor()->name();
    if (!name.starts_with("Task_") && !name.starts_with("Notify_")) continue;
    SCOPED_TRACE(message->GetDescriptor()->name());
    const std::unique_ptr<ProtoMessage> push(message->New());
    server.Push("ada", *push);
    GiveUnknownIds(*push);
    server.Push("ada", *push);
    ++pushes;
    ASSERT_NO_FATAL_FAILURE(PlayThroughFaults(3));
  }
  EXPECT_GT(pushes, 0);
  ExpectPlayable();
  // A house is still built from the menu, and what the pushes left behind lets the next start in, as the server has
  // the castle.
  CloseWhatCoversTheRing();
  CancelWhatIsPlaced();
  UUIManager::S().HideAllWindowExceptSpecial();
  UICastle::ShowMainScreen();
  Step(2);
  std::set<int64_t> before;
  for (const auto& [id, building] : PlayerDataManager::S().Buildings()) before.insert(id);
  BringIntoView(CellMiddle(kMineGround));  // free, as no mine was built
  OpenBuildMenu();
  DragOutOfTheMenu("House", kMineGround);
  // Dragged near the edge of the screen, the house takes the camera with it, which the inputs before may have left so
  // close that it runs on past the ground: the ground is brought back into view for the house's ring.
  CastleCameraControllor::CurrentControllor()->SetLookAt(CellMiddle(kMineGround));
  StepSeconds(1.5f);
  player.Tap(kConfirm);
  if (player.IsShown("UUIAssetNotEnoughTip/BtnSure")) player.Tap("UUIAssetNotEnoughTip/BtnSure");
  player.WaitUntil("it is laid out", IsEditingDone);
  DeclineABuilder();
  int64_t house = 0;
  for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
    if (!before.contains(id)) house = id;
  }
  const server::Player ada = server.GetPlayer("ada");
  EXPECT_NE(std::ranges::find(ada.buildings(), house, &proto::BuildingInfo::id), ada.buildings().end());
  player.Restart();
  player.WaitForCastle();
  GatherErrors();
  EXPECT_EQ(StoreSummary(), ServerSummary(server.GetPlayer("ada")));
  EXPECT_THAT(exceptions_, testing::IsEmpty());
}

}  // namespace
}  // namespace test
