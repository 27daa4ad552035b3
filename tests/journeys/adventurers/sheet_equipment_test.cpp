/*
 * Plays the sheet of an adventurer through the client's own buttons and drags, and holds what the
 * windows show against what the test server has stored. A test seeds "ada", enters the castle and
 * then, save for the one on the roster line, reaches the sheet through OpenSheet. From there a
 * drag or a tap on a card moves a piece, and WornOnServer and InBagOnServer read the result from
 * the server. Client and server are checked separately, because the client's view may follow the
 * server's answer a little later. Tests that change the Equip table do so before the seed and the
 * login.
 */
#include <gmock/gmock.h>

#include <utility>

#include "engine/base/files.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/platform/screen.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/data/player_data_manager.h"
#include "game/risker/windows/roster/ui_adventurer_list.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/ui/ext/colors.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// The broadsword of the starter bag, which any fighter can wear.
constexpr int32_t kBroadsword = 2003;

// The sheet's equipment and biography tabs, played from the Heroes button.
class SheetEquipment : public Journey {
 protected:
  // Opens the sheet of that adventurer from its line of the roster, on that tab.
  void OpenSheet(int64_t id, std::string_view tab) {
    player.Tap("UICastle/BtnNav");
    player.Tap("UICastle/BtnFuncRisker");
    player.WaitFor("UIAdventurerList/AdventurerListItem/BtnDetails");
    player.WaitForInput();
    // The roster is searched by the adventurer's id, not by position, so the order of its lines
    // does not matter to the tests.
    const auto list = UUIManager::S().GetUIWindow<UIAdventurerList>();
    for (const auto& item : list->Grid()->gridItems()) {
      // The grid can hold empty entries, entries without data and inactive ones. They are passed
      // over before their data or their button is touched.
      if (!item || !item->Data || item->Data->ID() != id || !item->gameObject->IsActive()) continue;
      // The line may lie outside the visible part of the list, so it is scrolled into view and
      // given a moment to settle before its button is tapped.
      ScrollTo(player.Get<engine::ScrollView>("UIAdventurerList/ListScroll"), *item->gameObject);
      StepSeconds(0.3f);
      player.Tap(*item->gameObject->Find("BtnDetails"));
      break;
    }
    // If no line carried the id, the loop ended without a tap. It is this wait that then finds no
    // sheet.
    player.WaitFor("UIAdventurer/TextName");
    player.WaitForInput();
    player.Tap(std::string("UIAdventurer/") + std::string(tab));
    player.WaitForInput();
  }
  // Looked up anew at each call, so no test holds on to a window that has been closed and opened
  // again.
  Ref<UIAdventurer> Sheet() { return UUIManager::S().GetUIWindow<UIAdventurer>(); }
  // The bag's cell that shows a piece of that kind.
  std::string CellOf(int32_t config_id) {
    // The place in this list is also the number of the cell, padded to four digits: a piece at
    // index 3 is UIAdventurer/EquipCell_0003. A path is good only as long as the bag keeps its
    // order, so ask for it right before using it. Of several pieces of one kind the first is
    // taken.
    const auto& shown = Sheet()->EquipPanel().Shown();
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i]->EquipInfo->config_id() == config_id) return fmt::format("UIAdventurer/EquipCell_{:04}", i);
    }
    // Throwing ends the test here with a clear reason, rather than sending a tap or a drag to a
    // cell of another piece.
    throw std::runtime_error("the bag shows no such piece");
  }
  // Drags the piece from its bag cell to the middle of the named slot, then lets half a second
  // pass for the drop to be handled. Whether the piece was accepted is left to the caller to
  // check.
  void DragToSlot(int32_t config_id, std::string_view slot) {
    player.DragTo(CellOf(config_id), player.CenterOf(std::string("UIAdventurer/") + std::string(slot)), 12);
    StepSeconds(0.5f);
  }
  // Gives the kinds worn by one adventurer in the server's present record, or an empty list if
  // there is no record for that id. Reading it replaces saved_, so a pointer got earlier from
  // InBagOnServer must not be used afterwards.
  std::vector<int32_t> WornOnServer(int64_t id) {
    std::vector<int32_t> worn;
    saved_ = server.GetPlayer("ada");
    for (const auto& body : saved_.equipment_bodies()) {
      if (body.risker_id() != id) continue;
      for (const auto& piece : body.equipment_infos()) worn.push_back(piece.config_id());
    }
    return worn;
  }
  // Gives the first item of that kind in the main bag, or null if there is none; items kept
  // elsewhere do not count. The pointer leads into saved_ and lasts until either of the two server
  // helpers is called again.
  const proto::Item* InBagOnServer(int32_t config_id) {
    saved_ = server.GetPlayer("ada");
    for (const proto::Item& item : saved_.role().items()) {
      if (item.type() == config_id && item.barn_type() == proto::BT_MAIN) return &item;
    }
    return nullptr;
  }

  // A member rather than a local, so that the item returned by InBagOnServer outlives the call.
  server::Player saved_;
};

TEST_F(SheetEquipment, TheSwordGoesOnTheWeaponSlotAndNowhereElseAndThePowerCountsUp) {
  auto seed = server.Seed("ada");
  const int64_t lead = seed.RiskerId(kLead);
  player.EnterCastle("ada");
  OpenSheet(lead, "ToggleEquip");
  EXPECT_GE(Sheet()->EquipPanel().Shown().size(), 1u);
  // Cells are numbered from 0, so 0024 is the twenty-fifth. The bag needs just one piece for the
  // check above, yet its grid of cells has to be there.
  EXPECT_TRUE(player.IsShown("UIAdventurer/EquipCell_0024")) << "the bag shows at least 25 cells";
  player.Screenshot("sheet_equipment");
  // Read before anything is worn, because both the gain and the later fall are measured against
  // this number.
  const int32_t power = Sheet()->Shown()->Power();

  DragToSlot(kBroadsword, "SlotHelmet");
  player.WaitForText("That piece does not go in this slot.");
  // This has to stand before the drop on the weapon slot, which does send a request.
  EXPECT_THAT(server.Requests<proto::C2S_WearEquipment>(), testing::IsEmpty()) << "nothing is sent";
  EXPECT_NE(InBagOnServer(kBroadsword), nullptr);

  DragToSlot(kBroadsword, "SlotWeapon");
  // The server's record is polled until the request has been carried out; the power on the client
  // is waited for by itself further down.
  player.WaitUntil("the server dresses the lead",
                   [&] { return testing::Value(WornOnServer(lead), testing::Contains(kBroadsword)); });
  // Wearing moves the piece: it must not be in the bag and on the body at once.
  EXPECT_EQ(InBagOnServer(kBroadsword), nullptr);
  player.WaitUntil("the power counts up", [&] { return Sheet()->Shown()->Power() > power; });
  EXPECT_TRUE(player.IsShown("UIAdventurer/PowerChangeRoot")) << "the gain rises beside the power";
  // The text is the bare difference with a plus sign: from 100 to 112 it would read "+12".
  EXPECT_EQ(player.Text("UIAdventurer/PowerChangeTf1"), fmt::format("+{}", Sheet()->Shown()->Power() - power));
  // Cutting the colour down to three parts leaves the alpha out, so the check holds however opaque
  // the text is at that moment.
  EXPECT_EQ(glm::vec3(player.Get<engine::Text>("UIAdventurer/PowerChangeTf1").GetColor().ToVec4()),
            glm::vec3(HexToColor("f59c1cff").ToVec4()))
      << "in the colour of a gain";
  player.Screenshot("sheet_power_change");
  // The adventurer's data already has the new power, while the number in the header may still be
  // counting towards it, hence a wait and not a plain comparison.
  player.WaitUntil("the header shows it", [&] {
    return player.Get<engine::Text>("UIAdventurer/PowerTf").GetText() == std::to_string(Sheet()->Shown()->Power());
  });
  const auto& dressed = Sheet()->Figure()->EquipIds;
  EXPECT_TRUE(std::ranges::any_of(dressed, [](const auto& part) { return part.second == kBroadsword; }))
      << "the figure holds the sword";
  EXPECT_NE(InBagOnServer(1023), nullptr) << "the squire's sword is back in the bag";
  // The check before asked the server; this one asks the client's own list, which has to gain the
  // displaced piece too.
  EXPECT_TRUE(std::ranges::any_of(Sheet()->EquipPanel().Shown(),
                                  [](const auto& piece) { return piece->EquipInfo->config_id() == 1023; }));
  player.WaitUntilGone("UIAdventurer/PowerChangeRoot");
  player.Screenshot("sheet_equipment_dressed");

  // Its card tells what it is, and takes it off again.
  player.Tap("UIAdventurer/SlotWeapon");
  // Tapping a worn piece opens the left card by itself. The right card belongs to a bag piece that
  // is weighed against a worn one, as in the next test.
  player.WaitFor("UUIEquipTip/EquipLeft/Btn1_0000");
  EXPECT_FALSE(player.IsShown("UUIEquipTip/EquipRight"));
  player.Screenshot("equip_tip_worn");
  player.Tap("UUIEquipTip/EquipLeft/Btn1_0000");
  player.WaitUntil("the server takes it off", [&] { return InBagOnServer(kBroadsword) != nullptr; });
  EXPECT_THAT(WornOnServer(lead), testing::Not(testing::Contains(kBroadsword)));
  player.WaitUntil("the power falls back", [&] { return Sheet()->Shown()->Power() == power; });
}

// A bag piece beside a worn one is weighed on two cards, and the button on the right puts it on; a worn piece dragged
// onto one of its kind in the bag changes place with it.
TEST_F(SheetEquipment, APieceIsWeighedOnItsCardPutOnSwappedBackByADragAndLeftInTheBagByADismissal) {
  auto seed = server.Seed("ada");
  const int64_t rowena = seed.RiskerId(kRowena);
  player.EnterCastle("ada");
  OpenSheet(rowena, "ToggleEquip");
  player.Tap(CellOf(kBroadsword));
  player.WaitFor("UUIEquipTip/EquipRight/BtnRight_0000");
  EXPECT_TRUE(player.IsShown("UUIEquipTip/EquipLeft/yizhuangbei")) << "the left card is the worn bow";
  // Beside a second card, the worn piece does not offer the button that it has when its card is
  // opened alone.
  EXPECT_FALSE(player.IsShown("UUIEquipTip/EquipLeft/Btn1_0000"));
  player.Screenshot("equip_tip_compare");
  player.Tap("UUIEquipTip/EquipRight/BtnRight_0000");
  player.WaitUntil("the server dresses her",
                   [&] { return testing::Value(WornOnServer(rowena), testing::Contains(kBroadsword)); });
  // The drag below begins on the sheet, so the cards must be out of its way first.
  player.WaitUntilGone("UUIEquipTip");

  // Dragged from its slot onto the bow in the bag, the sword changes place with it.
  StepSeconds(0.5f);
  // CellOf throws if the bow is not yet shown in the bag, so the pause above gives the client time
  // to list it.
  player.DragTo("UIAdventurer/SlotWeapon", player.CenterOf(CellOf(1063)), 12);
  player.WaitUntil("the bow is worn again",
                   [&] { return testing::Value(WornOnServer(rowena), testing::Contains(1063)); });
  EXPECT_NE(InBagOnServer(kBroadsword), nullptr);
  player.WaitUntil("the bag shows the sword", [&] {
    return std::ranges::any_of(Sheet()->EquipPanel().Shown(),
                               [](const auto& piece) { return piece->EquipInfo->config_id() == kBroadsword; });
  });
  ASSERT_NE(player.TryFind("UIAdventurer/SlotWeapon"), nullptr);

  // Dismissed, she leaves what she wore in the bag, and the sword is as it was made.
  player.Tap("UIAdventurer/BtnClickOut");
  // Dismissing her asks for confirmation first, and nothing is expected to change before this tap.
  player.Tap("UUIMessageBox/Bt_OK");
  // The closing of the sheet is the sign that the dismissal went through, so the server is read
  // after it.
  player.WaitUntilGone("UIAdventurer");
  EXPECT_NE(InBagOnServer(1063), nullptr) << "her bow returns to the bag";
  EXPECT_NE(InBagOnServer(1061), nullptr) << "and her coat";
  // The pointer leads into saved_, so no other server read may come between here and its last use.
  const proto::Item* sword = InBagOnServer(kBroadsword);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->equipment_info().properties_size(), 1) << "with what it was made with";
}

TEST_F(SheetEquipment, APieceAboveTheLevelIsRefusedWithoutAsking) {
  std::string json = engine::ReadFile(engine::SourceFolder() / "content/Configs/Equip.json").value();
  const std::string sword =
      R"("ID": 2003, "Name": "Equip_Start_Broadsword", "Desc": "Equip_Start_Broadsword_Desc", "LevelLimit": 1)";
  // The text must match the file to the letter, spaces included. If the row is written
  // differently, the test stops here, before replace is given a position that does not exist.
  ASSERT_NE(json.find(sword), std::string::npos);
  // The last character of the match, the 1, is dropped and "10" is put in its place, so
  // "LevelLimit": 1 becomes "LevelLimit": 10. The seeded lead has to be below that level for the
  // refusal to come.
  json.replace(json.find(sword), sword.size(), std::string(sword, 0, sword.size() - 1) + "10");
  SetTable<row::Equip>(json);
  auto seed = server.Seed("ada");
  player.EnterCastle("ada");
  OpenSheet(seed.RiskerId(kLead), "ToggleEquip");
  DragToSlot(kBroadsword, "SlotWeapon");
  player.WaitForText("The adventurer's level is too low for this piece.");
  // The message alone would not tell who refused. With no request recorded, it was the client that
  // decided.
  EXPECT_THAT(server.Requests<proto::C2S_WearEquipment>(), testing::IsEmpty());
  EXPECT_NE(InBagOnServer(kBroadsword), nullptr);
}

// A worn piece whose row names no slot is left out of its adventurer's line, and said; the rest show.
TEST_F(SheetEquipment, APieceOfNoSlotIsLeftOutOfTheRosterLine) {
  std::string json = engine::ReadFile(engine::SourceFolder() / "content/Configs/Equip.json").value();
  const std::string coat = R"("Type": 3, "EquipPart": 3, "Quality": 1, "Durability": 100, "ProfessionID": "8")";
  ASSERT_NE(json.find(coat), std::string::npos) << "the farmer's coat";
  // Just Type changes, from 3 to 9, while EquipPart stays 3: it is Type that leaves the piece
  // without a slot.
  json.replace(json.find(coat), coat.size(),
               R"("Type": 9, "EquipPart": 3, "Quality": 1, "Durability": 100, "ProfessionID": "8")");
  SetTable<row::Equip>(json);
  server.Seed("ada");
  player.EnterCastle("ada");
  player.Tap("UICastle/BtnNav");
  player.Tap("UICastle/BtnFuncRisker");
  player.WaitFor("UIAdventurerList/AdventurerListItem/BtnDetails");
  EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("which has no slot")));
  const auto list = UUIManager::S().GetUIWindow<UIAdventurerList>();
  for (const auto& item : list->Grid()->gridItems()) {
    // Farmers are picked by their career, so the check covers whichever of them have a line on
    // show.
    if (!item || !item->Data || item->Data->Info().career() != kFarmer || !item->gameObject->IsActive()) continue;
    EXPECT_FALSE(item->gameObject->FindBelow("EquipCoat")->Find("ObjPrefab")->IsActive()) << "no slot shows the coat";
    // The tool proves that the skipped coat does not stop the rest of the line from being filled.
    EXPECT_TRUE(item->gameObject->FindBelow("EquipWeapon")->Find("ObjPrefab")->IsActive()) << "the tool shows";
  }
}

// The biography asks the server for the stories once the store has none, and says when there are none to tell.
TEST_F(SheetEquipment, ABiographyWithoutStoriesSaysSo) {
  auto seed = server.Seed("ada");
  player.EnterCastle("ada");
  OpenSheet(seed.RiskerId(kHazel), "ToggleBiography");
  player.WaitForText("No story has been told of this adventurer yet.");
  // Counted once the text is shown, when the answer has come: an empty answer must not make the
  // client ask again.
  EXPECT_EQ(server.Requests<proto::C2S_QueryFreeStory>().size(), 1u);
  EXPECT_FALSE(player.IsShown("UIAdventurer/StoryBg"));
  player.Screenshot("sheet_biography");
}

// The equipment tab, its cards and the biography at the two sizes, in both languages.
TEST_F(SheetEquipment, TheTabsReadInBothLanguagesAtEverySize) {
  auto seed = server.Seed("ada");
  const int64_t rowena = seed.RiskerId(kRowena);
  player.EnterCastle("ada");
  for (const char* language : {"en", "zh"}) {
    // Set before the restart, so that the client comes up in this language.
    UAppliaction::SetKey("languageCode", language);
    player.Restart();
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      // The size changes while the sheet is closed, so the windows are opened and laid out at the
      // new size.
      engine::Screen::SetSize(size);
      OpenSheet(rowena, "ToggleEquip");
      player.Screenshot(fmt::format("sheet_equipment_{}_{}", language, size.x));
      // Each arrow is paired with the slot it could run into, and their shown boxes must stay
      // apart.
      for (const auto& [arrow, slot] : {std::pair{"ArrowLeft", "SlotCoat"}, std::pair{"ArrowRight", "SlotShose"}}) {
        EXPECT_FALSE(ShownBox(player.Find(fmt::format("UIAdventurer/{}", arrow)))
                         .Overlaps(ShownBox(player.Find(fmt::format("UIAdventurer/{}", slot)))))
            << arrow << " and " << slot;
      }
      player.Tap(CellOf(kBroadsword));
      player.WaitFor("UUIEquipTip/EquipRight/BtnRight_0000");
      player.Screenshot(fmt::format("equip_tip_{}_{}", language, size.x));
      // The back key puts away the cards alone; the sheet stays open for the biography tab.
      PressKey(engine::Key::kBack);
      player.WaitUntilGone("UUIEquipTip");
      player.Tap("UIAdventurer/ToggleBiography");
      player.WaitForInput();
      player.Screenshot(fmt::format("sheet_biography_{}_{}", language, size.x));
      // Both windows are closed again, because OpenSheet starts from the castle's buttons in the
      // next round.
      player.Tap("UIAdventurer/Close");
      player.WaitUntilGone("UIAdventurer");
      player.Tap("UIAdventurerList/Close");
      player.WaitUntilGone("UIAdventurerList");
      StepSeconds(1);
    }
    // Put back after the second size, so that the next restart, or whatever follows the test,
    // begins at the default size.
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
  }
}

}  // namespace
}  // namespace test
