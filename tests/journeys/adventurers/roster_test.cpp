/*
 * Plays the roster and the adventurer's sheet as a player would, and compares the windows with the
 * game's own data and the server's. The usual path is Open, which goes from the castle to the
 * list, and then OpenSheetOf, which scrolls to one line and taps its details. The list makes lines
 * just for what is on view and reuses them, so a line is looked up again by its adventurer's id
 * whenever it is needed. Changes that the server must keep, such as a name or a dismissal, are
 * awaited there before the windows are checked.
 */
#include <gmock/gmock.h>

#include "engine/canvas/controls/scroll_view.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/base_recent.h"
#include "game/risker/windows/roster/ui_adventurer_list.h"
#include "game/risker/windows/sheet/adventurer_details_panel.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/ui/ext/panel_animations.h"
#include "game/ui/uui_manager.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

class Roster : public Journey {
 protected:
  // Waits for a line's button and then for input to be taken again, so that the next tap doesn't
  // fall into the window's opening.
  void Open() {
    player.Tap("UICastle/BtnNav");
    player.WaitFor("UICastle/BtnFuncRisker");
    player.Tap("UICastle/BtnFuncRisker");
    player.WaitFor("UIAdventurerList/AdventurerListItem/BtnDetails");
    player.WaitForInput();
  }
  Ref<UIAdventurerList> List() { return UUIManager::S().GetUIWindow<UIAdventurerList>(); }
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const auto& risker : List()->Listed()) names.push_back(risker->Name);
    return names;
  }
  // The line that shows that adventurer.
  engine::Node& RowOf(int64_t id) {
    for (const auto& item : List()->Grid()->gridItems()) {
      if (item && item->Data && item->Data->ID() == id && item->gameObject->IsActive()) return *item->gameObject;
    }
    throw std::runtime_error("no line shows the adventurer");
  }
  void OpenSheetOf(int64_t id) {
    ScrollTo(player.Get<engine::ScrollView>("UIAdventurerList/ListScroll"), RowOf(id));
    StepSeconds(0.3f);
    // The line is looked up a second time, because scrolling may have given the adventurer another
    // line than the one scrolled to.
    player.Tap(*RowOf(id).Find("BtnDetails"));
    player.WaitFor("UIAdventurer/TextName");
    player.WaitForInput();
  }
  std::string Shown() { return UUIManager::S().GetUIWindow<UIAdventurer>()->Shown()->Name; }
  // Reads the name from a fresh copy of the server's player. "(gone)" stands for an adventurer
  // that the player no longer has, so a dismissal can be awaited like any other change of name.
  std::string NameOnServer(int64_t id) {
    const server::Player saved = server.GetPlayer("ada");
    for (const auto& risker : saved.riskers()) {
      if (risker.risker_id() == id) return risker.name();
    }
    return "(gone)";
  }
};

TEST_F(Roster, TheHeroesButtonListsEveryAdventurerTheLeadFirstAndTheTabsSplitThem) {
  server.Seed("ada");
  player.EnterCastle("ada");
  Open();
  const auto& everyone = PlayerDataManager::S().PlayerRiskersInfo();
  ASSERT_EQ(List()->Listed().size(), everyone.size());
  EXPECT_TRUE(List()->Listed().front()->IsLead());
  player.Screenshot("roster_all");

  for (const auto [tab, job] : {std::pair{"Life", proto::LifeRisker}, std::pair{"Fight", proto::FightRisker}}) {
    SCOPED_TRACE(tab);
    player.Tap(std::string("UIAdventurerList/") + tab);
    player.WaitForInput();
    // The count is taken from all adventurers and compared with the list, and then each line's job
    // is checked. The first finds a missing adventurer, the second one who is on the wrong tab.
    size_t of_job = 0;
    for (const auto& [id, risker] : everyone) of_job += risker->Info().risker_job() == job;
    EXPECT_EQ(List()->Listed().size(), of_job);
    for (const auto& risker : List()->Listed()) EXPECT_EQ(risker->Info().risker_job(), job);
  }

  // The sort orders by what its label says.
  player.Tap("UIAdventurerList/All");
  player.Tap("UIAdventurerList/DropdownSort");
  player.WaitFor("UIAdventurerList/DropItemList");
  player.Screenshot("roster_sort");
  player.Tap("UIAdventurerList/DropGrid/Power");
  player.WaitUntilGone("UIAdventurerList/DropItemList");
  const auto& by_power = List()->Listed();
  // Strongest first. Equal powers may stand in either order, so neighbours are compared with "at
  // least".
  for (size_t i = 1; i < by_power.size(); ++i) EXPECT_GE(by_power[i - 1]->Power(), by_power[i]->Power());
  EXPECT_TRUE(player.Reads(player.Get<engine::Text>("UIAdventurerList/SortLabel").GetText(), "Power"));
}

// On the life tab the filter goes by what the adventurer is good at: a farmer under "Farmer", whatever the
// abilities' order, and one turned off leaves the "all" button off too.
TEST_F(Roster, TheLifeFiltersGoByWhatEachButtonSays) {
  server.Seed("ada");
  player.EnterCastle("ada");
  Open();
  player.Tap("UIAdventurerList/Life");
  player.Tap("UIAdventurerList/OpenFilterWindowBtn");
  player.WaitFor("UIAdventurerList/FilterWindow");
  player.Screenshot("roster_filter_life");
  const size_t life = List()->Listed().size();
  // An adventurer without a profession counts as no farmer, and the check on Profession() comes
  // first so that its type isn't read from null.
  const auto is_farmer = [](const RiskerInfoData& risker) {
    return risker.Profession() && risker.Profession()->ProfessionTypeID == 103;
  };
  size_t farmers = 0;
  for (const auto& risker : List()->Listed()) farmers += is_farmer(*risker);
  // Without a farmer the list would be the same before and after the filter, and the checks below
  // would pass without showing anything.
  ASSERT_GT(farmers, 0u) << "the starter village has a farmer";

  player.Tap("UIAdventurerList/LifeLayout/FilterBtnFarmer");
  player.WaitForInput();
  EXPECT_FALSE(player.IsShown("UIAdventurerList/FilterAllBtn/Select")) << "not all are on now";
  EXPECT_FALSE(player.IsShown("UIAdventurerList/LifeLayout/FilterBtnFarmer/Select"));
  EXPECT_EQ(List()->Listed().size(), life - farmers);
  for (const auto& risker : List()->Listed()) EXPECT_FALSE(is_farmer(*risker));

  // The farmers are still filtered out here, so the two filters work together on the list.
  player.Tap("UIAdventurerList/LifeWorkLayout/FilterBtnFree");
  player.WaitForInput();
  for (const auto& risker : List()->Listed()) EXPECT_FALSE(risker->IsFree()) << risker->Name << " is free";

  // Some filters are off now, so this tap turns all of them on and brings the whole life tab back.
  // The next tap on the same button finds all of them on and turns them all off.
  player.Tap("UIAdventurerList/FilterAllBtn");
  player.WaitForInput();
  EXPECT_TRUE(player.IsShown("UIAdventurerList/LifeLayout/FilterBtnFarmer/Select")) << "all on again";
  EXPECT_EQ(List()->Listed().size(), life);

  // With every button off nobody is left, and the cat says so.
  player.Tap("UIAdventurerList/FilterAllBtn");
  player.WaitForInput();
  EXPECT_THAT(List()->Listed(), testing::IsEmpty());
  player.Tap("UIAdventurerList/FilterWinClose");
  player.WaitForText("Nobody here fits. Try other filters.");
  EXPECT_TRUE(player.IsShown("UIAdventurerList/CatStand/Cat")) << "the cat keeps the list company";
  player.Screenshot("roster_empty");
}

// The sheet's arrows go round the roster's order; another adventurer takes a new name, which the server keeps,
// and the lead cannot be renamed.
TEST_F(Roster, TheSheetStepsRoundTheListAndRenamesOthersButNotTheLead) {
  server.Seed("ada");
  player.EnterCastle("ada");
  Open();
  // A copy of the order as it was when the sheet was opened. The arrows are checked against it
  // even if the list changes meanwhile.
  const auto order = List()->Listed();
  ASSERT_GE(order.size(), 2u);
  OpenSheetOf(order.front()->ID());
  player.Screenshot("sheet_lead");
  EXPECT_FALSE(player.Get<engine::Button>("UIAdventurer/BtnRename").IsInteractable())
      << "the lead's is the role's name";
  EXPECT_TRUE(player.IsShown("UIAdventurer/Position"));

  player.Tap("UIAdventurer/ArrowLeft");
  EXPECT_EQ(Shown(), order.back()->Name) << "back from the first is the last";
  player.Tap("UIAdventurer/ArrowRight");
  EXPECT_EQ(Shown(), order.front()->Name) << "on from the last is the first";
  player.Tap("UIAdventurer/ArrowRight");
  EXPECT_EQ(Shown(), order[1]->Name);
  EXPECT_FALSE(player.IsShown("UIAdventurer/Position"));

  // The second in the list, whom the arrows have just reached. The lead comes first and can't be
  // renamed, so this is somebody else.
  const int64_t id = order[1]->ID();
  player.Tap("UIAdventurer/BtnRename");
  player.WaitFor("UUIRenameBox/InputName");
  // Three blanks count as no name. The game itself turns them down and keeps the box open for
  // another try.
  player.TypeInto("UUIRenameBox/InputName", "   ");
  player.Tap("UUIRenameBox/Bt_OK");
  player.WaitForText("Please type a name.");
  EXPECT_TRUE(player.IsShown("UUIRenameBox")) << "an empty name is not sent";
  player.TypeInto("UUIRenameBox/InputName", "<b>Pip</b>");
  player.Screenshot("rename_box");
  player.Tap("UUIRenameBox/Bt_OK");
  StepSeconds(0.5f);
  EXPECT_NE(NameOnServer(id), "<b>Pip</b>") << "markup is refused";
  // Takes the errors logged so far and expects exactly one, for the reply to the rename. The
  // refused markup thus came back from the server, unlike the blank name above.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("S2C_UpdateRiskerName")));

  player.Tap("UIAdventurer/BtnRename");
  player.WaitFor("UUIRenameBox/InputName");
  player.TypeInto("UUIRenameBox/InputName", "Pip");
  player.Tap("UUIRenameBox/Bt_OK");
  // The server is awaited first and the sheet second, so a failure tells whether the name was not
  // kept or merely not shown.
  player.WaitUntil("the server keeps the name", [&] { return NameOnServer(id) == "Pip"; });
  player.WaitUntil("the sheet shows it",
                   [&] { return player.Get<engine::Text>("UIAdventurer/TextName").GetText() == "Pip"; });
}

TEST_F(Roster, DismissingAnAdventurerAsksFirstAndTheServerLetsItGo) {
  // The seed is kept to ask for Bram's id, which the test needs both to open his line and to look
  // him up on the server.
  auto seed = server.Seed("ada");
  const int64_t bram = seed.RiskerId(kBram);
  player.EnterCastle("ada");
  Open();
  const size_t before = List()->Listed().size();
  OpenSheetOf(bram);
  player.Tap("UIAdventurer/BtnClickOut");
  player.WaitFor("UUIMessageBox/Bt_OK");
  EXPECT_NE(NameOnServer(bram), "(gone)") << "nothing happens before the answer";
  player.Screenshot("dismiss_confirm");
  player.Tap("UUIMessageBox/Bt_OK");
  player.WaitUntil("the server lets him go", [&] { return NameOnServer(bram) == "(gone)"; });
  player.WaitUntilGone("UIAdventurer");
  // The list has to shrink by exactly one without being closed and opened again.
  player.WaitUntil("the roster follows", [&] { return List()->Listed().size() == before - 1; });
}

// A worker's overview shows what it is best at; the attributes page lists every one in order, each telling of itself
// when tapped; the third page tells what it did of late.
TEST_F(Roster, TheSheetsPagesTellWhatAnAdventurerIs) {
  auto seed = server.Seed("ada");
  const int64_t hazel = seed.RiskerId(kHazel);
  player.EnterCastle("ada");
  Open();
  OpenSheetOf(hazel);
  const Shared<RiskerInfoData> shown = UUIManager::S().GetUIWindow<UIAdventurer>()->Shown();
  ASSERT_EQ(shown->Info().risker_job(), proto::LifeRisker);
  const auto best = AdventurerDetailsPanel::SetLifeRiskerAbility(*shown);
  ASSERT_FALSE(best.empty());
  EXPECT_TRUE(player.IsShown("UIAdventurer/ObjLifeRiskerProerties"));
  EXPECT_FALSE(player.IsShown("UIAdventurer/ObjFightRiskerProerties"));
  EXPECT_EQ(player.Text("UIAdventurer/Ability_0000/TxtAbilityVal"), std::to_string(shown->Item(best.front())));
  // One or two abilities can be the best. The second line is shown when there are two, so the test
  // follows the data and doesn't count on Hazel's particular values.
  EXPECT_EQ(player.IsShown("UIAdventurer/Ability_0001"), best.size() == 2);
  EXPECT_TRUE(player.IsShown("UIAdventurer/TxtNoSpecialty"));
  EXPECT_FALSE(player.IsShown("UIAdventurer/NeedTf")) << "the sheet does not tell the needs";
  player.Screenshot("sheet_worker_overview");

  player.Tap("UIAdventurer/TogDetails");
  player.WaitFor("UIAdventurer/PanelDetails");
  EXPECT_FALSE(player.IsShown("UIAdventurer/PanelInfo"));
  // Lines count from 0, so Property_0006 is the seventh and last, and Property_0007 must not be
  // there.
  EXPECT_TRUE(player.IsShown("UIAdventurer/Property_0006"));
  EXPECT_FALSE(player.IsShown("UIAdventurer/Property_0007")) << "seven working abilities";
  EXPECT_EQ(player.Text("UIAdventurer/Property_0002/TxtValue"), std::to_string(shown->Item(proto::GoldProduction)))
      << "the third is trade";
  player.Tap("UIAdventurer/Property_0000");
  player.WaitForText(UAppliaction::S().Item("UI_Risker_Tips_BuildingProduction"));
  player.Screenshot("sheet_attribute_tip");

  player.Tap("UIAdventurer/TogRecent");
  player.WaitFor("UIAdventurer/PanelRecent");
  // Builds the expected text as one line for each entry, each ended by a line break. Without any
  // entries the page must be empty.
  std::string recent;
  for (const auto& entry : shown->Recent()) recent += entry->ToRiskerString() + "\n";
  EXPECT_EQ(player.Text("UIAdventurer/TxtDetailsRecent"), recent);
}

// Following an adventurer closes the roster and the sheet and turns the castle's camera to it; a sleeper is left in
// peace.
TEST_F(Roster, FollowingAnAdventurerTurnsTheCameraToItButASleeperIsLeftAlone) {
  auto seed = server.Seed("ada");
  const int64_t bram = seed.RiskerId(kBram);
  player.EnterCastle("ada");
  Open();
  OpenSheetOf(bram);
  const Shared<RiskerInfoData> shown = UUIManager::S().GetUIWindow<UIAdventurer>()->Shown();
  const proto::RiskerStateType state = shown->Info().risker_state();
  // Puts the adventurer to sleep in the game's own data, without telling the server. The old state
  // was saved above and is put back before the second try, which has to succeed with the same
  // adventurer.
  shown->MutableInfo().set_risker_state(proto::RST_Rest);
  player.Tap("UIAdventurer/BtnTrack");
  player.WaitForText("Sleeping adventurers are best left alone.");
  EXPECT_TRUE(player.IsShown("UIAdventurer")) << "the sheet stays";

  shown->MutableInfo().set_risker_state(state);
  player.Tap("UIAdventurer/BtnTrack");
  player.WaitUntilGone("UIAdventurer");
  player.WaitUntilGone("UIAdventurerList");
  const Ref<CastleRiskerView> view = CastlePerceptionView::S().FindRisker(bram);
  ASSERT_TRUE(view);
  player.WaitUntil("the camera follows him", [&] {
    const Ref<Node> target = CastleGate::CameraControllor()->Target();
    // Compares the nodes themselves and not their positions: the camera has to hold the body of
    // this very figure as its target, so that it keeps up when he walks.
    return target && target.get() == view->GetBone(BoneType::BODY).get();
  });
}

// However long the roster, it makes only the lines that the list shows and one more, and each adventurer's figure
// once, however far it is scrolled.
TEST_F(Roster, TwoHundredAdventurersScrollOnAFewLines) {
  auto seed = server.Seed("ada");
  // Runs through seven consecutive ids from kHazel on: i = 0 to 6 gives each kind once, and i = 7
  // starts again with Hazel.
  for (int i = 0; i < 200; ++i) seed.Risker(kHazel + i % 7);
  player.EnterCastle("ada");
  Open();
  RiskerGrid& grid = *List()->Grid();
  ASSERT_GE(grid.Datas().size(), 200u);
  const size_t lines = grid.gridItems().size();
  // 352 / 140 is about 2.5, so three lines fill the viewport, and up to four are in sight when
  // both edges cut through one. One in reserve makes five, however many adventurers there are.
  EXPECT_LE(lines, 5u) << "a viewport of 352 shows three lines of 140";
  auto& scroll = player.Get<engine::ScrollView>("UIAdventurerList/ListScroll");
  // Jumps up and down the list, to both ends and to the middle twice. The number of lines has to
  // stay the same after every jump, so that scrolling moves the lines about and makes no new ones.
  for (const float to : {0.8f, 0.5f, 0.1f, 0.f, 0.5f, 1.f}) {
    scroll.SetNormalizedPosition(engine::kAxisY, to);
    StepSeconds(0.2f);
    EXPECT_EQ(grid.gridItems().size(), lines);
  }
  player.Screenshot("roster_scrolled");
  EXPECT_LE(grid.AvatarCount(), grid.Datas().size()) << "one figure per adventurer at most";
  const size_t figures = grid.AvatarCount();
  // Position 1 is the top. The figures made there at the start must be used again, so the count
  // doesn't grow when the list comes back to them.
  scroll.SetNormalizedPosition(engine::kAxisY, 1);
  StepSeconds(0.2f);
  EXPECT_EQ(grid.AvatarCount(), figures) << "back at the top, the first figures are used again";
}

// The roster, its panels and the sheet at the two sizes, in both languages.
TEST_F(Roster, TheWindowsReadInBothLanguagesAtEverySize) {
  server.Seed("ada");
  player.EnterCastle("ada");
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    // The castle was entered before the loop set the language, so the game restarts for English as
    // well as for Chinese.
    player.Restart();
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      engine::Screen::SetSize(size);
      Open();
      player.Screenshot(fmt::format("roster_{}_{}", language, size.x));
      player.Tap("UIAdventurerList/Fight");
      player.Tap("UIAdventurerList/OpenFilterWindowBtn");
      player.WaitFor("UIAdventurerList/FilterWindow");
      player.Screenshot(fmt::format("roster_filter_{}_{}", language, size.x));
      player.Tap("UIAdventurerList/FilterWinClose");
      player.Tap("UIAdventurerList/DropdownSort");
      player.WaitFor("UIAdventurerList/DropItemList");
      player.Screenshot(fmt::format("roster_sort_{}_{}", language, size.x));
      player.Tap("UIAdventurerList/DropWinClose");
      // The round has switched to the fighters' tab, which is undone here, so that the sheet is
      // opened from the whole list and the next round finds it as usual.
      player.Tap("UIAdventurerList/All");
      // The second in the list and not the lead, because the round goes on to the rename box and
      // the lead's rename button takes no taps.
      OpenSheetOf(List()->Listed()[1]->ID());
      player.Screenshot(fmt::format("sheet_{}_{}", language, size.x));
      player.Tap("UIAdventurer/TogDetails");
      player.WaitFor("UIAdventurer/PanelDetails");
      player.Screenshot(fmt::format("sheet_attributes_{}_{}", language, size.x));
      player.Tap("UIAdventurer/TogRecent");
      player.WaitFor("UIAdventurer/PanelRecent");
      player.Screenshot(fmt::format("sheet_recent_{}_{}", language, size.x));
      // Goes back from the recent page to the first one before the rename button is tapped.
      player.Tap("UIAdventurer/TogInfo");
      player.Tap("UIAdventurer/BtnRename");
      player.WaitFor("UUIRenameBox/InputName");
      player.Screenshot(fmt::format("rename_{}_{}", language, size.x));
      player.Tap("UUIRenameBox/Bt_Cancel");
      player.WaitUntilGone("UUIRenameBox");
      // The sheet lies over the roster and is closed first. Both have to be gone before Open
      // starts again from the castle's button.
      player.Tap("UIAdventurer/Close");
      player.WaitUntilGone("UIAdventurer");
      player.Tap("UIAdventurerList/Close");
      player.WaitUntilGone("UIAdventurerList");
      StepSeconds(1);
    }
    // Puts the default size back, so that the restart for the next language doesn't begin on the
    // wide screen.
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
  }
}

}  // namespace
}  // namespace test
