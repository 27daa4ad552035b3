/*
 * Drives the castle's building window from end to end: a player is seeded on a test server, enters
 * the castle, taps buildings and drags the hammer, and the results are read back from the screen,
 * the client's data and the requests the server received. The base fixture holds the shared steps,
 * and two parameterised fixtures derived from it add runs per language and per number of busy
 * production lines. Config tables, seeded buildings and the language are set before the player
 * enters the castle; screen positions are read after that, since they depend on building views and
 * the camera.
 */
#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/canvas/text/text.h"
#include "engine/render/renderers/particle_emitter.h"
#include "engine/scene/scenes.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/env/audio/sound_id.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

class BuildingBrowse : public Journey {
 protected:
  // Compared with EditType in OpenPanel to choose between the two-tap and the one-tap way in.
  static constexpr int32_t kDecorationEdit = 3;
  static CastleGate& Gate() { return *Root().G<CastleGate>(); }

  // Where a building shows on the screen.
  static Vec2 OnScreen(int64_t id) {
    // The result holds for the camera as it stands at the call, so it has to be read again after
    // the camera moves. The building must already have a view in the castle, because the view is
    // used without a check.
    const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindBuilding(id);
    return Vec2(Gate().CameraControllor()->CastleCamera->WorldToScreen(view->WorldCenter()));
  }

  // Ids come in the order in which Buildings() is walked. The browsing test takes that order as
  // the one the up and down buttons follow.
  static std::vector<int64_t> BuildingsOfKind(int32_t kind) {
    std::vector<int64_t> ids;
    for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
      if (building->Config()->ID == kind) ids.push_back(id);
    }
    return ids;
  }

  // A decoration's tap shows its tip, and a tap on the tip opens its panel; an unbuilt building's tap opens the
  // panel at once.
  void OpenPanel(int64_t id) {
    player.TapBuilding(id);
    if (PlayerDataManager::S().GetBuildingById(id)->Config()->EditType == kDecorationEdit) {
      player.Tap("UUIDecoratorTips/BG");
    }
    player.WaitFor("UIBuildingView/CloseDetailBtn");
    // WaitFor ends when the close button appears; the extra second gives the window and camera
    // time to move on before callers read screen positions or drag.
    StepSeconds(1);
  }

  // The starter tables, with a house that stands at level 0 as the first one that the player builds, for nothing
  // but diamonds.
  void AddHousesNotYetBuilt(int32_t condition_of_level_one = 0) {
    // An alias to the member, so the edited text outlives this call and a test can change it
    // further before setting the table again.
    std::string& costs = costs_;
    // An unreadable file becomes an empty array, in which no house row is found, so the count
    // check below fails instead of the test running on wrong data.
    costs = ReadFile(SourceFolder() / "content/Configs/BuildingCost.json").value_or("[]");
    const std::string house_cost = R"("BuildingID": 3, "BuildingLevel": 1,)";
    int free_rows = 0;
    // Each pass edits text after the match, so the position stays valid, and the next search
    // starts one character further on to find the following row.
    for (size_t at = costs.find(house_cost); at != std::string::npos; at = costs.find(house_cost, at + 1)) {
      const size_t materials = costs.find("\"MaterialIDs\"", at);
      const size_t row_end = costs.find('}', at);
      // Materials must begin before the row's closing brace; otherwise the replacement would reach
      // into another row. ASSERT macros return from the function they stand in, which is why this
      // helper returns void.
      ASSERT_LT(materials, row_end);
      // Swaps everything from the materials key up to the brace for two empty lists, leaving the
      // rest of the row as it was.
      costs.replace(materials, row_end - materials, R"("MaterialIDs": [], "MaterialNums": [])");
      ++free_rows;
    }
    ASSERT_GT(free_rows, 0);
    SetTable<row::BuildingCost>(costs);

    std::string rows = ReadFile(SourceFolder() / "content/Configs/BuildingLevel.json").value_or("[]");
    if (condition_of_level_one > 0) {
      const std::string first = R"("ID": 3, "BuidlingID": 3, "Level": 1,)";
      const size_t at = rows.find(first);
      ASSERT_NE(at, std::string::npos);
      // Goes in right after the matched text, so a condition of 5 gives "Level": 1,
      // "LevelUpCondition": 5, followed by the row's other fields.
      rows.insert(at + first.size(), fmt::format(R"( "LevelUpCondition": {},)", condition_of_level_one));
    }
    // Searched after the insertion above, which would have shifted the position. The last bracket
    // closes the whole array, so the new row, with its leading comma, becomes the final element.
    const size_t end = rows.rfind(']');
    rows.insert(end, R"(, {"ID": 100, "BuidlingID": 3, "Level": 0, "ModelRes": "House_1", "CanMove": 0,
                           "FloatUIOffectY": 450, "BuildingArrow": 1, "TimeReduceIndex": 1})");
    SetTable<row::BuildingLevel>(rows);
  }

  void DragHammerTo(Vec2 place) {
    player.DragTo("UIBuildingView/LevelZeroShow/Hammer", place, 12);
    // Lets the drop take effect before callers look at requests, sounds or the window.
    StepSeconds(0.5);
  }

  PlayerSeed seed = server.Seed("ada");
  std::string costs_;  // the costs table as the unbuilt houses have it
};

TEST_F(BuildingBrowse, UpAndDownStepRoundTheDecorationsOfAKindWhileTheCameraFollows) {
  player.EnterCastle("ada");
  const std::vector<int64_t> flowers = BuildingsOfKind(kFlowerBed);
  const int count = static_cast<int>(flowers.size());
  // With two flower beds, the one before and the one after would be the same, and the test could
  // not tell down from up.
  ASSERT_GE(count, 3);
  // The browsing starts from the flower bed that the pointer reaches best: the one that stands clearest of the rest.
  const auto clearance = [&](int64_t id) {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [other, building] : PlayerDataManager::S().Buildings()) {
      if (other == id || !CastlePerceptionView::S().FindBuilding(other)) continue;
      nearest = std::min(nearest, glm::distance(OnScreen(id), OnScreen(other)));
    }
    return nearest;
  };
  const int first = static_cast<int>(std::ranges::max_element(flowers, {}, clearance) - flowers.begin());
  // Wraps in both directions. The remainder of a negative number is negative in C++, so count is
  // added before the second remainder: with first 0, step -1 and count 3, -1 becomes 2, the last
  // flower bed.
  const auto flower = [&](int step) { return flowers[((first + step) % count + count) % count]; };
  OpenPanel(flower(0));
  EXPECT_EQ(player.Text("UIBuildingView/TextDecBuildingName"), "Flower Bed");
  const auto level = PlayerDataManager::S().GetBuildingById(flower(0))->LevelConfig();
  EXPECT_EQ(player.Text("UIBuildingView/TextAddition"), std::to_string(level->AddProsperity));
  EXPECT_FALSE(player.IsShown("UIBuildingView/ImgTitle"));
  EXPECT_FALSE(player.IsShown("UIBuildingView/ProductWheel"));
  player.Screenshot("decoration_browser");

  player.Tap("UIBuildingView/BtnDown");
  StepSeconds(2);
  // The spot on the screen where the camera puts the decoration being browsed. Later checks expect
  // each newly chosen flower bed to land within 8 pixels of it, which shows that the camera moved
  // along.
  const Vec2 looked_at = OnScreen(flower(-1));
  EXPECT_GT(glm::distance(OnScreen(flower(0)), looked_at), 20) << "down goes to the one before";
  player.Tap("UIBuildingView/BtnUp");
  StepSeconds(2);
  EXPECT_LT(glm::distance(OnScreen(flower(0)), looked_at), 8) << "and up comes back";
  player.Tap("UIBuildingView/BtnUp");
  StepSeconds(2);
  EXPECT_LT(glm::distance(OnScreen(flower(1)), looked_at), 8);
  // One tap has already led to flower(1), so count - 1 more reach flower(count), which wraps to
  // flower(0). With 3 flower beds that is two more taps.
  for (int step = 2; step <= count; ++step) {
    player.Tap("UIBuildingView/BtnUp");
    StepSeconds(2);
  }
  EXPECT_LT(glm::distance(OnScreen(flower(0)), looked_at), 8) << "round past the last, back to the first";
  player.Tap("UIBuildingView/CloseDetailBtn");
  player.WaitUntilGone("UIBuildingView/CloseDetailBtn");

  const std::vector<int64_t> fountains = BuildingsOfKind(kFountain);
  ASSERT_EQ(fountains.size(), 1u);
  OpenPanel(fountains.front());
  EXPECT_EQ(player.Text("UIBuildingView/TextDecBuildingName"), "Fountain");
  EXPECT_FALSE(player.IsShown("UIBuildingView/BtnUp")) << "the only one of its kind";
  EXPECT_FALSE(player.IsShown("UIBuildingView/BtnDown"));
}

TEST_F(BuildingBrowse, TheHammerDroppedOnTheHouseNotYetBuiltBuildsItWithDiamondsAndOnTheGroundDoesNothing) {
  AddHousesNotYetBuilt();
  const int64_t house = seed.Building(kHouse, 0).BuildingId(kHouse);
  player.EnterCastle("ada");
  OpenPanel(house);
  EXPECT_TRUE(player.IsShown("UIBuildingView/LevelZeroShow"));
  EXPECT_FALSE(player.IsShown("UIBuildingView/ObjLeftInfo"));
  EXPECT_FALSE(player.IsShown("UIBuildingView/BtnInfo"));
  // One reading of the scale proves nothing; a second one 0.3 seconds later must differ for the
  // hammer to be pulsing.
  const float pulse = player.Find("UIBuildingView/LevelZeroShow/Hammer").LocalScale().x;
  StepSeconds(0.3);
  EXPECT_NE(player.Find("UIBuildingView/LevelZeroShow/Hammer").LocalScale().x, pulse)
      << "the first house to build has its hammer pulse";
  player.Screenshot("build_hammer");

  // A point near the screen's corner, away from the house, so the drop sends no request and the
  // hammer stays on show.
  DragHammerTo({8, 8});
  EXPECT_TRUE(server.Requests<proto::C2S_UpBuilding>().empty()) << "nothing hit";
  EXPECT_TRUE(player.IsShown("UIBuildingView/LevelZeroShow"));

  // Set before the drop so that it meets this request. The refused request still counts as
  // received, which is why one is expected here and two after the next drop.
  server.RefuseNext<proto::C2S_UpBuilding>();
  DragHammerTo(OnScreen(house));
  ASSERT_EQ(server.Requests<proto::C2S_UpBuilding>().size(), 1u);
  EXPECT_EQ(Audio::PlayingCount(SoundID::EBuildingComplete), 0) << "a refusal is no success";
  EXPECT_TRUE(player.IsShown("UIBuildingView/LevelZeroShow"));
  log.TakeErrors();

  DragHammerTo(OnScreen(house));
  const auto requests = server.Requests<proto::C2S_UpBuilding>();
  ASSERT_EQ(requests.size(), 2u);
  // Index 0 is the refused attempt; index 1 is the one that went through.
  EXPECT_EQ(requests[1].id(), house);
  EXPECT_TRUE(requests[1].is_use_diamonds());
  EXPECT_EQ(Audio::PlayingCount(SoundID::EBuildingComplete), 1);
  player.WaitUntilGone("UIBuildingView/CloseDetailBtn");
  // The status is checked on both sides: in the player saved on the server and in the client's own
  // copy.
  const server::Player saved = server.GetPlayer("ada");
  const auto built = std::ranges::find(saved.buildings(), house, &proto::BuildingInfo::id);
  ASSERT_NE(built, saved.buildings().end());
  EXPECT_EQ(built->status(), proto::UP) << "being built";
  EXPECT_EQ(PlayerDataManager::S().GetBuildingById(house)->GetBuildingStatus(), proto::UP);
}

TEST_F(BuildingBrowse, AHouseThatTakesNoTimeToBuildStandsAtOnceWithItsCompletionShow) {
  AddHousesNotYetBuilt();
  // Starts from the costs already freed of materials, so setting the table a second time keeps
  // that change.
  std::string costs = costs_;
  const std::string third_house = R"("BuildingID": 3, "BuildingLevel": 1, "BuildingNum": 3, "BuildingTime": 15)";
  const size_t at = costs.find(third_house);
  ASSERT_NE(at, std::string::npos);
  // The matched text ends in the two digits 15; replacing just those leaves "BuildingTime": 0.
  costs.replace(at + third_house.size() - 2, 2, "0");
  SetTable<row::BuildingCost>(costs);
  const int64_t house = seed.Building(kHouse, 0).BuildingId(kHouse);
  player.EnterCastle("ada");
  OpenPanel(house);
  // Counted just before the drop, so emitters already in the scene do not pass for the completion
  // show.
  const size_t effects = FindComponents<ParticleEmitter>().size();
  DragHammerTo(OnScreen(house));
  EXPECT_GT(FindComponents<ParticleEmitter>().size(), effects) << "the building shows that it is complete";
  player.WaitUntilGone("UIBuildingView/CloseDetailBtn");
  // With no building time the house is at level 1 with the default status straight away, where the
  // timed house in the earlier test is left with the status UP.
  EXPECT_EQ(PlayerDataManager::S().GetBuildingById(house)->Level(), 1);
  EXPECT_EQ(PlayerDataManager::S().GetBuildingById(house)->GetBuildingStatus(), proto::DEFAULT);
}

TEST_F(BuildingBrowse, AnUnmetConditionIsToldWhenTheHammerIsDroppedAndNothingIsSent) {
  AddHousesNotYetBuilt(/*condition_of_level_one=*/5);
  const int64_t house = seed.Building(kHouse, 0).BuildingId(kHouse);
  player.EnterCastle("ada");
  OpenPanel(house);
  DragHammerTo(OnScreen(house));
  // The 5 in the message is the condition written into the level 1 row above.
  player.WaitForText("city level 5");
  EXPECT_TRUE(server.Requests<proto::C2S_UpBuilding>().empty());
}

TEST_F(BuildingBrowse, TheHammerAndTheDecorationsFitInChinese) {
  AddHousesNotYetBuilt();
  const int64_t house = seed.Building(kHouse, 0).BuildingId(kHouse);
  UAppliaction::SetKey("languageCode", "zh");
  player.EnterCastle("ada");
  OpenPanel(house);
  player.Screenshot("build_hammer_zh");
  player.Tap("UIBuildingView/CloseDetailBtn");
  // The first window has to be gone before the next building is tapped, or waiting for the same
  // close button could succeed on the old one.
  player.WaitUntilGone("UIBuildingView/CloseDetailBtn");
  OpenPanel(BuildingsOfKind(kLantern).front());
  player.Screenshot("decoration_browser_zh");
}

// The longest name's meal does not fit its bubble on the building's window: the bubble ends in an ellipsis, and the
// list that the scroll opens holds the whole sentence.
class MealBubble : public BuildingBrowse, public testing::WithParamInterface<const char*> {};

TEST_P(MealBubble, TooLongForItsBubbleItEndsInAnEllipsisAndTheListHoldsItAll) {
  PlayerSeed seed = server.Seed("ada");
  UAppliaction::SetKey("languageCode", GetParam());
  player.EnterCastle("ada");
  const int64_t bakery = BuildingsOfKind(kBakery).front();
  // At work, so that the window shows its log instead of a warning.
  PutOneLineAtWork(bakery, seed.RiskerId(kHazel), kBread, 60);
  const auto riskers = PlayerDataManager::S().AllRisker();
  // Compares names by size(); where several are equally long, the first is taken.
  const auto longest = *std::ranges::max_element(riskers, {}, [](const auto& r) { return r->Name.size(); });
  proto::S2C_RiskerEatFood meal;
  meal.set_hunger_status(1);  // full
  meal.set_building_id(bakery);
  meal.add_eat_food_data()->set_food_id(kApplePie);
  meal.add_eat_food_data()->set_food_id(kCarrotSoup);
  // Added before the window opens, so that the window finds the meal as the building's latest
  // entry.
  RecentManager::S().AddRecent(MakeShared<RecentEating>(longest->ID(), meal));
  OpenPanel(bakery);
  const std::string sentence = PlayerDataManager::S().GetBuildingById(bakery)->Recent().front()->ToBuildingString();
  auto& bubble = player.Get<engine::Text>("UIBuildingView/TextBubbleTips1");
  // The text component still holds the full sentence; the shortening shows only in the mesh it
  // builds, which the next check measures.
  ASSERT_EQ(bubble.GetText(), sentence);
  // Each drawn letter takes four vertices, so positions divided by 4 gives the letters drawn. A
  // sentence of 40 letters with 120 positions has 30 drawn, which means it was cut.
  EXPECT_LT(bubble.BuiltMesh().positions.size() / 4, bubble.Letters().size()) << "fits whole: " << sentence;
  // The language is part of the name, so the two runs do not overwrite each other's picture.
  player.Screenshot(fmt::format("building_meal_bubble_{}", GetParam()));
  player.Tap("UIBuildingView/BtnListRecents");
  EXPECT_THAT(player.TextOf("UIBuildingView/TextRecentDone"), testing::HasSubstr(sentence));
  player.Screenshot(fmt::format("building_meal_list_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MealBubble, testing::Values("en", "zh"));

// The hint to drag a recipe onto a line shows while a line of the bakery's two stands idle, and not while both work.
class DragHint : public BuildingBrowse, public testing::WithParamInterface<int> {};

TEST_P(DragHint, ShowsOnlyWhileALineStandsIdle) {
  const int busy = GetParam();
  PlayerSeed seed = server.Seed("ada");
  const int64_t bakery = seed.BuildingId(kBakery);
  const int64_t baker = seed.RiskerId(kHazel);
  // Puts the baker in charge of the bakery in the saved player, before the castle is entered and
  // the client loads it.
  seed.With([&](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      if (building.id() == bakery) building.set_production_risker_id(baker);
    }
  });
  // Lines are numbered from 1: busy 0 seeds none, 1 seeds the first line, 2 seeds both.
  for (int index = 1; index <= busy; ++index) seed.Made(bakery, index, kBread, baker);
  player.EnterCastle("ada");
  // The expectation below counts a hint as due when busy is under 2, which is right only for a
  // bakery with exactly two lines.
  ASSERT_EQ(PlayerDataManager::S().GetBuildingById(bakery)->ProductionList().size(), 2u);
  OpenPanel(bakery);
  // Expected for 0 and 1 busy lines, and not for 2.
  EXPECT_EQ(player.IsShown("UIBuildingView/ProductDrugTips"), busy < 2);
  if (busy == 2) player.Screenshot("building_every_line_busy");
}

INSTANTIATE_TEST_SUITE_P(BusyLines, DragHint, testing::Values(0, 1, 2));

}  // namespace
}  // namespace test
