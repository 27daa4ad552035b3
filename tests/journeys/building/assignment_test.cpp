#include <gmock/gmock.h>

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/ui.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "journeys/building/building_by_hand.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// A builder is put on a house whose upgrade is under way: from the house's progress tip, in the assignment window.
class Assignment : public Journey {
 protected:
  void SetUp() override {
    house_ = seed_.Level(2).Gold(1000).Item(kWood, 20).Item(kStone, 20).BuildingAt(kHouse, 10, 34).BuildingId(kHouse);
    bram_ = seed_.RiskerId(kBram);
    seed_.With([&](server::Context& context) {
      server::SetValue(server::RiskerById(context, bram_), proto::BuildingProduction, kMasterBuilder);
    });
    TestClient ada = server.LogIn("ada");
    proto::C2S_UpBuilding upgrade;
    upgrade.set_id(house_);
    ASSERT_EQ(ada.Ask(upgrade).code().msg(), proto::OK);
  }

  static Ref<CastleBuildingView> House(int64_t id) { return CastlePerceptionView::S().FindBuilding(id); }
  proto::BuildingInfo OnServer() {
    return RecordOf(server.GetPlayer("ada").buildings(), &proto::BuildingInfo::id, house_);
  }
  proto::RiskerInfo BramOnServer() {
    return RecordOf(server.GetPlayer("ada").riskers(), &proto::RiskerInfo::risker_id, bram_);
  }

  // Selects what stands there and opens the assignment window from its progress tip.
  void OpenAssignmentAt(Vec3 world) {
    CastleCameraControllor::CurrentControllor()->SetLookAt(world);
    StepSeconds(1.5f);
    TapAt(OnScreen(world));
    StepSeconds(0.5f);
    player.Tap("bt_Assign_Risker");
  }
  // And chooses Bram.
  void ChooseBramAt(Vec3 world) {
    OpenAssignmentAt(world);
    player.ChooseCandidate("Bram");
    StepSeconds(0.5f);
  }
  int64_t MillisLeft() {
    return TimerManager::S().DiffTime(House(house_)->DataInfo->Info().end_time()).WholeMilliseconds();
  }
  // Bram's card in the open assignment window.
  std::string BramsCard() {
    for (int row = 0; player.IsShown(fmt::format("UIAssignRisker/Candidate_{:04}", row)); ++row) {
      const std::string path = fmt::format("UIAssignRisker/Candidate_{:04}", row);
      // A first card that offers to recruit has no name.
      if (player.IsShown(path + "/TextName") &&
          player.Reads(player.Text(path + "/TextName"), "Bram", Player::Wording::kStart))
        return path;
    }
    throw std::runtime_error("Bram is not a candidate");
  }
  // The time panel, title and all, stands below the day's clock and its weather.
  void ExpectClearOfTheClock(Box2 panel) {
    const Box2 weather = player.Find("UIPlayerInfo/Day3").Get<UiRect>()->ScreenBox();
    EXPECT_FALSE(weather.Overlaps(panel)) << "the time panel's title is not under the weather";
    const Box2 column = player.Find("UIAssignRisker/RightColumn").Get<UiRect>()->ScreenBox();
    EXPECT_GE(column.min.y, player.Find("UIAssignRisker/ImgOperBoder").Get<UiRect>()->ScreenBox().max.y)
        << "nor its button on the candidates";
  }
  void ChooseBram() {
    ASSERT_TRUE(House(house_));
    ChooseBramAt(House(house_)->WorldCenter());
  }

  static constexpr int32_t kMasterBuilder = 90;
  PlayerSeed seed_ = server.Seed("ada");
  int64_t house_ = 0;
  int64_t bram_ = 0;
};

TEST_F(Assignment, ABuilderIsChosenWalksToTheHouseAndWorksUntilItIsComplete) {
  player.EnterCastle("ada");
  const int64_t end_alone = OnServer().end_time();
  ChooseBram();
  EXPECT_EQ(player.Text("UIAssignRisker/TextAssignTips"), "Building skill speeds the work.");
  player.Screenshot("assignment_window");
  // The best choice reads at the smallest size of the game's text, with room between it and the level.
  const std::string best = "UIAssignRisker/Candidate_0000";
  ASSERT_TRUE(player.IsShown(best + "/ImgRecommand")) << "the first candidate is the best choice";
  EXPECT_GE(player.Get<Text>(best + "/TextRecommand").ShownFontSize(), 16);
  const Box2 badge = player.Get<UiRect>(best + "/ImgRecommand").ScreenBox();
  const Box2 level = player.Get<UiRect>(best + "/BgLV").ScreenBox();
  constexpr float kRoom = 4;
  EXPECT_TRUE(badge.max.x + kRoom <= level.min.x || badge.max.y + kRoom <= level.min.y ||
              level.max.y + kRoom <= badge.min.y)
      << "the best choice and the level stand apart";
  // The face fills the middle of the portrait, and the chin its lower part: the badge keeps to the hair above.
  const Box2 portrait = player.Get<UiRect>(best + "/BgRisker").ScreenBox();
  EXPECT_GE(badge.min.y, portrait.max.y - portrait.Size().y / 3) << "the best choice leaves the face free";
  const Box2 plate = player.Find("UIAssignRisker/ImgWaring").Get<UiRect>()->ScreenBox();
  const Box2 panel = player.Find("UIAssignRisker/ObjRightInfo").Get<UiRect>()->ScreenBox();
  EXPECT_FALSE(plate.Overlaps(panel)) << "the plate of the builder's fitness keeps clear of the time panel";
  EXPECT_GE(player.Find("UIAssignRisker/IconProduction").Get<UiRect>()->ScreenBox().min.x, panel.min.x);
  ExpectClearOfTheClock(panel);
  const Box2 card = player.Find("UIAssignRisker/ObjLeftInfo").Get<UiRect>()->ScreenBox();
  EXPECT_FALSE(card.Overlaps(player.Find("UIAssignRisker/ImgOperBoder").Get<UiRect>()->ScreenBox()))
      << "Bram's skill shows above the band of candidates";
  player.DragTo("UIAssignRisker/ImgRisker", {600, 300}, 12);
  StepSeconds(0.5f);
  EXPECT_FALSE(player.IsShown("UIAssignRisker/ObjWorkingRisker")) << "dragged out, Bram is let go";
  EXPECT_TRUE(player.IsShown("UIAssignRisker/ObjAddWorker"));
  EXPECT_FALSE(player.IsShown(BramsCard() + "/CurRisker")) << "his card is his own again";
  player.Screenshot("assignment_let_go");
  player.DragBy(BramsCard() + "/ImgPic", {60, -20}, 12);
  StepSeconds(0.5f);
  EXPECT_FALSE(player.IsShown("UIAssignRisker/ObjWorkingRisker")) << "dropped back on the band: nobody is chosen";
  player.DragTo(BramsCard() + "/ImgPic", {600, 300}, 12);
  Step();
  EXPECT_TRUE(player.IsShown("UIAssignRisker/ObjWorkingRisker")) << "dropped on the castle: Bram is chosen";
  // One tap straight after the drop starts the work, without waiting for the time panel to settle.
  TapAt(player.Reach("UIAssignRisker/BtnStartWork"));
  player.WaitUntilGone("UIAssignRisker", 2);
  player.WaitForText("The adventurer has gone to work.");

  EXPECT_LT(OnServer().end_time(), end_alone) << "a good builder is quicker";
  EXPECT_EQ(OnServer().risker_id(), bram_);
  EXPECT_EQ(House(house_)->DataInfo->Info().risker_id(), bram_);
  EXPECT_EQ(House(house_)->DataInfo->Info().end_time(), OnServer().end_time()) << "the client agrees";

  const Ref<CastleRiskerView> bram = CastlePerceptionView::S().FindOne<CastleRiskerView>(
      [&](const CastleRiskerView& view) { return view.CampType == proto::CT_Risker && view.Id() == bram_; });
  ASSERT_TRUE(bram);
  EXPECT_EQ(bram->Info->Info().risker_state(), proto::RST_Working);
  player.WaitUntil(
      "Bram is at the house",
      [&] { return !bram->IsMoving() && glm::distance(bram->GetNode().Position(), House(house_)->WorldBottom()) < 6; },
      90);
  player.Screenshot("assignment_at_work");

  player.WaitUntil("the time is up", [&] {
    return TimerManager::S().DiffTime(House(house_)->DataInfo->Info().end_time()).WholeMilliseconds() < 0;
  });
  EXPECT_EQ(bram->Info->Info().risker_state(), proto::RST_Working) << "it waits to be seen done";
  TapAt(OnScreen(House(house_)->WorldCenter()));
  player.WaitUntil("the house is complete", [&] { return OnServer().status() == proto::DEFAULT; }, 60);
  player.WaitUntil("Bram is free", [&] { return bram->Info->IsFree(); });
  EXPECT_EQ(BramOnServer().working_building_id(), 0);
}

TEST_F(Assignment, WhenTheTimeRunsOutWithTheWindowOpenItSaysTheWorkIsDoneAndTheHouseIsCompleted) {
  player.EnterCastle("ada");
  OpenAssignmentAt(House(house_)->WorldCenter());
  player.WaitUntil(
      "the time is up",
      [&] { return TimerManager::S().DiffTime(House(house_)->DataInfo->Info().end_time()).WholeMilliseconds() < 0; },
      120);
  player.WaitForText("This building is ready. Finish it now?");
  EXPECT_TRUE(player.IsShown("UIAssignRisker"));
  EXPECT_EQ(player.Text("UIAssignRisker/TextTime"), "0s");
  player.Screenshot("assignment_time_up");
  player.Tap("UUIMessageBox/Bt_OK");
  player.WaitUntilGone("UIAssignRisker");
  player.WaitUntil("the house is complete", [&] { return OnServer().status() == proto::DEFAULT; }, 60);
  EXPECT_EQ(OnServer().risker_id(), 0) << "nobody was sent to work that was done";
}

// In the work's last second both times read 0s already, but the work cannot be finished yet: the window says that it
// is done only once it is, and then its Finish completes the house; a builder chosen in that second is put to work.
TEST_F(Assignment, TheWorkIsOfferedToBeFinishedOnlyOnceItsTimeIsUpAndThenTheFinishCompletesIt) {
  player.EnterCastle("ada");
  OpenAssignmentAt(House(house_)->WorldCenter());
  player.WaitUntil("the last second", [&] { return MillisLeft() < 900; }, 120);
  while (!player.IsShown("UUIMessageBox/Bt_OK")) {
    ASSERT_GT(MillisLeft(), -2'000) << "the window says that the work is done";
    Step();
  }
  EXPECT_LE(MillisLeft(), 0) << "not before it is";
  player.Tap("UUIMessageBox/Bt_OK");
  player.WaitUntil("the house is complete", [&] { return OnServer().status() == proto::DEFAULT; }, 5);
}

TEST_F(Assignment, ABuilderChosenInTheWorksLastSecondIsPutToWork) {
  player.EnterCastle("ada");
  OpenAssignmentAt(House(house_)->WorldCenter());
  player.WaitUntil("the last second", [&] { return MillisLeft() < 900; }, 120);
  player.ChooseCandidate("Bram");
  EXPECT_EQ(player.Text("UIAssignRisker/TextBeforeTime"), "0s");
  EXPECT_EQ(player.Text("UIAssignRisker/TextAfterTime"), "0s");
  ASSERT_GT(MillisLeft(), 0);
  TapAt(player.Reach("UIAssignRisker/BtnStartWork"));
  player.WaitUntil("Bram is at work", [&] { return OnServer().risker_id() == bram_; }, 2);
  player.WaitUntilGone("UIAssignRisker");
}

// Chosen just before the work ends, a builder's time runs down with the clock, and never reads longer than the time
// without him: also one who brings no speed, and also while the figures are still being counted down.
TEST_F(Assignment, TheChosenBuildersTimeRunsDownWithTheClockAsTheWorkEnds) {
  player.EnterCastle("ada");
  OpenAssignmentAt(House(house_)->WorldCenter());
  const auto millis_left = [&] {
    return TimerManager::S().DiffTime(House(house_)->DataInfo->Info().end_time()).WholeMilliseconds();
  };
  player.WaitUntil("three seconds are left", [&] { return millis_left() < 3'000; }, 120);
  player.ChooseCandidate("Tobin");  // no better at building than anybody
  const auto seconds = [&](std::string_view path) { return std::stoi(player.Text(path)); };
  while (millis_left() > -1'000) {
    Step();
    if (!player.IsShown("UIAssignRisker/TextAfterTime")) continue;
    ASSERT_LE(seconds("UIAssignRisker/TextAfterTime"), seconds("UIAssignRisker/TextBeforeTime"))
        << player.Text("UIAssignRisker/TextBeforeTime") << " > " << player.Text("UIAssignRisker/TextAfterTime")
        << " with " << millis_left() << " ms left";
  }
  player.WaitForText("This building is ready. Finish it now?");
}

// The bar of a chosen builder's time fills as that time runs down, while the work itself keeps its own pace until he is
// set to it: once his time reads 0s, his bar is full.
TEST_F(Assignment, TheChosenBuildersBarFillsAsHisTimeRunsDown) {
  player.EnterCastle("ada");
  ChooseBram();
  const auto& bar = player.Get<Slider>("UIAssignRisker/SliderAddTime");
  const float chosen_at = bar.Value();
  player.WaitUntil("Bram's time is up", [&] { return player.Text("UIAssignRisker/TextTime") == "0s"; }, 120);
  ASSERT_GT(MillisLeft(), 0) << "the work is still under way";
  EXPECT_GT(bar.Value(), chosen_at);
  EXPECT_GT(bar.Value(), 0.98f);
}

TEST_F(Assignment, TheTimePanelFitsBesideTheClockInChinese) {
  UAppliaction::SetKey("languageCode", "zh");
  player.EnterCastle("ada");
  OpenAssignmentAt(House(house_)->WorldCenter());
  player.Tap("UIAssignRisker/Candidate_0000/SelectRiskerBtn");
  StepSeconds(1.5f);
  EXPECT_TRUE(player.IsShown("UIAssignRisker/ObjAddTime")) << "the tallest panel: with a builder chosen";
  ExpectClearOfTheClock(player.Find("UIAssignRisker/ObjRightInfo").Get<UiRect>()->ScreenBox());
  player.Screenshot("assignment_window_zh");
}

TEST_F(Assignment, ADoubleTapAndALostConnectionAssignOnceAndAgreeAfterARestart) {
  player.EnterCastle("ada");
  ChooseBram();
  server.Hold<proto::C2S_AssignRisker>();
  const Vec2 start = player.Reach("UIAssignRisker/BtnStartWork");
  TapAt(start);
  Step(2);
  TapAt(start);
  Step(2);
  server.DropConnections();
  server.Release();
  player.WaitUntil("Bram is assigned", [&] { return House(house_)->DataInfo->Info().risker_id() == bram_; });
  StepSeconds(1);
  EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("Disconnect")));
  const proto::BuildingInfo assigned = OnServer();
  EXPECT_EQ(assigned.risker_id(), bram_);
  EXPECT_EQ(House(house_)->DataInfo->Info().end_time(), assigned.end_time());

  player.Restart();
  ASSERT_TRUE(House(house_));
  EXPECT_EQ(House(house_)->DataInfo->Info().risker_id(), bram_);
  EXPECT_EQ(House(house_)->DataInfo->Info().end_time(), assigned.end_time()) << "sped up once";
  EXPECT_EQ(PlayerDataManager::S().GetRiskerInfoById(bram_)->Info().working_building_id(), house_);
  EXPECT_EQ(OnServer().end_time(), assigned.end_time());
}

// One who was knocked out in a fight strolls no more until his health is back: he is busy, and neither a tap nor a
// drag makes him the builder, which the server would refuse.
TEST_F(Assignment, AKnockedOutAdventurerIsNotOfferedAsABuilder) {
  constexpr int64_t kDownForAMinute = 60'000;
  seed_.With([&](server::Context& context) {
    proto::RiskerInfo& bram = server::RiskerById(context, bram_);
    bram.set_risker_state(proto::RST_DEAD);
    proto::RiskerDeadPropertyValue& recovery = *bram.mutable_risker_dead_property_value();
    recovery.mutable_risker_property_value()->set_risker_id(bram_);
    recovery.mutable_risker_property_value()->set_type(proto::Hp);
    recovery.set_start_time(context.now);
    recovery.set_end_time(context.now + kDownForAMinute);
  });
  player.EnterCastle("ada");
  OpenAssignmentAt(House(house_)->WorldCenter());
  player.WaitFor("UIAssignRisker/Candidate_0000");
  StepSeconds(0.5f);
  const std::string card = BramsCard();
  EXPECT_FALSE(player.IsShown(card + "/SelectRiskerBtn"));
  EXPECT_TRUE(player.IsShown(card + "/WorkingTips"));
  EXPECT_FALSE(player.IsShown(card + "/ImgRecommand")) << "nor is he the best choice";
  player.DragTo(card + "/ImgPic", {600, 300}, 12);
  StepSeconds(0.5f);
  EXPECT_FALSE(player.IsShown("UIAssignRisker/ObjWorkingRisker"));
  EXPECT_THAT(server.Requests<proto::C2S_AssignRisker>(), testing::IsEmpty());
}

TEST_F(Assignment, LandThatIsBeingClearedGetsABuilderFromItsProgressTip) {
  constexpr int32_t kMeadow = 2;
  TestClient ada = server.LogIn("ada");
  proto::C2S_UnLockBlock unlock;
  unlock.set_block_id(kMeadow);
  ASSERT_EQ(ada.Ask(unlock).code().msg(), proto::OK);
  player.EnterCastle("ada");
  const Ref<CastleRegionView> meadow = CastlePerceptionView::S().FindOneI<CastleRegionView>(
      [&](const CastleRegionView& view) { return view.GetReginInfo() && view.GetReginInfo()->config_id() == kMeadow; });
  ASSERT_TRUE(meadow);
  ChooseBramAt(meadow->WorldTop());
  player.Tap("UIAssignRisker/BtnStartWork");
  player.WaitUntilGone("UIAssignRisker");
  player.WaitForText("The adventurer has gone to work.");

  const server::Player stored = server.GetPlayer("ada");
  const auto block = std::ranges::find(stored.blocks(), kMeadow, &proto::BlockInfo::config_id);
  ASSERT_NE(block, stored.blocks().end());
  EXPECT_EQ(block->risker_id(), bram_);
  EXPECT_EQ(BramOnServer().risker_state(), proto::RST_UNLOCK_BLOCK);
  EXPECT_EQ(PlayerDataManager::S().GetReginInoDataByID(kMeadow)->blockInfo.risker_id(), bram_) << "the client agrees";
  EXPECT_EQ(PlayerDataManager::S().GetReginInoDataByID(kMeadow)->blockInfo.end_time(), block->end_time());
}

// A house laid out by hand asks for a builder; the player chooses one and leaves the window open until the house's
// time has run out.
class NewHouse : public BuildingByHand {
 protected:
  static constexpr CellPoint kFreeGround{10, 49};

  int64_t LayOutAHouseAndChooseBram() {
    std::set<int64_t> before;
    for (const auto& [id, building] : PlayerDataManager::S().Buildings()) before.insert(id);
    OpenBuildMenu();
    DragOutOfTheMenu("House", kFreeGround);
    player.Tap(kConfirm);
    player.WaitUntil("it is laid out", IsEditingDone);
    player.ChooseCandidate("Bram");
    StepSeconds(0.5f);
    for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
      if (!before.contains(id)) return id;
    }
    throw std::runtime_error("no house was laid out");
  }
  static int64_t MillisLeft(int64_t house) {
    return TimerManager::S()
        .DiffTime(PlayerDataManager::S().GetBuildingById(house)->Info().end_time())
        .WholeMilliseconds();
  }
  proto::BuildingInfo OnServer(int64_t house) {
    return RecordOf(server.GetPlayer("ada").buildings(), &proto::BuildingInfo::id, house);
  }
};

// The box that says the house is ready comes by itself over the window and half over Start work; a tap on what shows
// of that button, the player's first after the time ran out, leaves the box standing, and its Yes finishes the house.
TEST_F(NewHouse, ATapOnStartWorkOnceTheTimeHasRunOutKeepsTheOfferToFinishTheHouse) {
  player.EnterCastle("ada");
  const int64_t house = LayOutAHouseAndChooseBram();
  player.WaitUntil("the time is up", [&] { return MillisLeft(house) < 0; }, 120);
  player.WaitForText("This building is ready. Finish it now?");
  StepSeconds(2);  // the player reads it, and reaches for Start work all the same
  const Box2 start = player.Get<UiRect>("UIAssignRisker/BtnStartWork").ScreenBox();
  const Box2 box = player.Get<UiRect>("UUIMessageBox/Panel").ScreenBox();
  ASSERT_LT(box.max.x, start.max.x) << "a part of Start work shows beside the box";
  TapAt({(std::max(box.max.x, start.min.x) + start.max.x) / 2, start.Center().y});
  Step(2);
  ASSERT_TRUE(player.IsShown("UUIMessageBox/Bt_OK")) << "the first tap swept the offer to finish the house away";
  EXPECT_TRUE(player.IsShown("UIAssignRisker"));
  EXPECT_THAT(server.Requests<proto::C2S_AssignRisker>(), testing::IsEmpty()) << "nobody is sent to work that is done";
  // The back key still puts it away, as it does any box; the builder window asks again, as its time is still up.
  PressKey(Key::kBack);
  player.WaitUntilGone("UUIMessageBox/Bt_OK");
  EXPECT_TRUE(player.IsShown("UIAssignRisker"));
  player.Tap("UIAssignRisker/BtnStartWork");
  player.WaitFor("UUIMessageBox/Bt_OK");
  player.Tap("UUIMessageBox/Bt_OK");
  player.WaitUntilGone("UIAssignRisker");
  player.WaitUntil("the house is complete", [&] { return OnServer(house).status() == proto::DEFAULT; }, 60);
}

}  // namespace
}  // namespace test
