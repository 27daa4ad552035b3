/*
 * Plays through what a city's shop and house earn, against a test server whose state is seeded
 * first. A test writes a sale or a rent into the seed, enters the castle as "ada", opens the
 * building by a tap or directly, and then lets time pass in steps. Results are read from two
 * sides: what the windows show, and what PlayerDataManager holds after the server has answered.
 * Purse counts are read just before the tap that should change them, so that the difference
 * belongs to that tap alone.
 */
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/canvas/ui.h"
#include "game/castle/production/windows/ui_rooms.h"
#include "game/castle/production/windows/uui_building_sale.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/uui_manager.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// Seeding has to come before EnterCastle for a test that wants the castle to load with its sale or
// rent already under way. The helpers differ in how the window comes up: OpenByTap goes through
// the castle and brings the building panel with it, while Open shows one window by itself.
class Earnings : public Journey {
 protected:
  // The gold written into the seeded sale. Collecting that sale must raise the purse by exactly
  // this much.
  static constexpr int32_t kCycleGold = 170;
  // In milliseconds, as it is added to the server's clock. Tests divide it by 1000 for
  // StepSeconds, so 12000 becomes 12 seconds.
  static constexpr int64_t kCycleLeft = 12000;

  // The shop of a new city, with Finn at work in it.
  int64_t EnterWithShopkeeper() {
    PlayerSeed seed = server.Seed("ada");
    const int64_t shop = PutShopkeeperIn(seed);
    player.EnterCastle("ada");
    return shop;
  }
  // Takes the caller's seed and does not enter the castle, so that a test can go on seeding, a
  // house's rent for instance, before the player comes in.
  int64_t PutShopkeeperIn(PlayerSeed& seed) {
    const int64_t shop = seed.BuildingId(kShop);
    seed.Selling(shop, seed.RiskerId(kFinn), kCycleGold, kCycleLeft);
    return shop;
  }

  // As the player opens it: a tap on the building in the castle.
  void OpenByTap(int64_t building_id, std::string_view window) {
    player.TapBuilding(building_id);
    player.WaitFor(window);
    // The awaited node can be there while its window is still moving; the half second lets it
    // settle before a test measures boxes or taps.
    StepSeconds(0.5f);
  }
  // Finn goes to work in the shop, chosen in its window as a player chooses him.
  void HireFinnByHand(int64_t shop) {
    OpenByTap(shop, "UIBuildingView/BtnAddWorker");
    player.Tap("UIBuildingView/BtnAddWorker");
    player.ChooseCandidate("Finn");
    // Returns without waiting for the server's answer. Callers wait for the notice or for the
    // sale's button before they check anything.
    player.Tap("UIAssignRisker/BtnStartWork");
  }

  // The window's type is deduced from the binding method: passing
  // &UUIBuildingSale::SetBuildingInfo makes Window a UUIBuildingSale. The building is bound before
  // the window is shown, so it opens with its data in place.
  template <class Window>
  Ref<Window> Open(int64_t building_id, void (Window::*bind)(const Shared<BuildingInfoData>&)) {
    const Ref<Window> window = UUIManager::S().TryToCreateWindow<Window>();
    ((*window).*bind)(PlayerDataManager::S().GetBuildingById(building_id));
    window->ShowAsDialog(/*auto_close=*/true);
    StepSeconds(0.5f);
    return window;
  }
};

TEST_F(Earnings, TheShopSellsAndItsGoldIsCollectedOnceTheCycleIsOver) {
  const int64_t shop = EnterWithShopkeeper();
  OpenByTap(shop, "UUIBuildingSale/BtnAccelerate");
  // While the cycle runs the window offers to speed it up; the button to collect takes over once
  // the time is up.
  EXPECT_FALSE(player.IsShown("UUIBuildingSale/BtnCollect"));
  EXPECT_TRUE(player.IsShown("UUIBuildingSale/BtnAccelerate"));
  EXPECT_TRUE(player.FigureClippedTo("UIBuildingView/ImgRisker")) << "not where the card was as it slid in";
  player.Screenshot("shop_selling");

  const int64_t gold = PlayerDataManager::S().GetItemNumByType(kGold);
  // 12 seconds, the whole of what was seeded. Opening the window has already used up some of it,
  // and the wait that follows covers what the steps leave over.
  StepSeconds(kCycleLeft / 1000);
  player.WaitFor("UUIBuildingSale/BtnCollect");
  player.Tap("UUIBuildingSale/BtnCollect");
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(kGold), gold + kCycleGold);
  // The keeper is still at work, so collecting starts a new cycle, and the building has an amount
  // to come again instead of 0.
  EXPECT_GT(PlayerDataManager::S().GetBuildingById(shop)->Info().production_gold(), 0) << "the next cycle began";
  player.WaitForText(fmt::format("Collected {} gold.", kCycleGold));
  EXPECT_FALSE(player.ShowsText("went into the warehouse")) << "gold goes to the purse";
  player.Screenshot("shop_collected");
}

// While a shopkeeper is chosen, the shop's panel takes the place of the assignment window's own, above its buttons.
TEST_F(Earnings, WhileAShopkeeperIsChosenThePanelsStandClearOfOneAnother) {
  const int64_t shop = EnterWithShopkeeper();
  OpenByTap(shop, "UUIBuildingSale/BtnAccelerate");
  // Looks the node up at each call, because the panels move between the measurements.
  const auto box = [&](std::string_view path) { return player.Find(path).Get<UiRect>()->ScreenBox(); };
  // Everything that places the panel, and its width. The height is left out, so a change in height
  // alone does not count as a move.
  const auto placement = [&] {
    const UiRect& profit = player.Get<UiRect>("UUIBuildingSale/Profit");
    return std::tuple(profit.AnchorMin(), profit.AnchorMax(), profit.Pivot(), profit.AnchoredPosition(),
                      profit.Size().x);
  };
  // Taken before the assignment window opens. It is compared exactly at the end, so the panel has
  // to get its old values back and not merely come near them.
  const auto laid_out = placement();
  player.Tap("UIBuildingView/ImgClickChange");
  player.WaitFor("UIAssignRisker/Candidate_0000");
  // Time for the panels to reach their places; boxes measured on the way would say nothing about
  // the final layout.
  StepSeconds(1.5f);
  player.Screenshot("shop_assign");
  const Box2 panel = box("UUIBuildingSale/Profit");
  for (const char* other : {"UIAssignRisker/RightColumn", "UIAssignRisker/ImgOperBoder", "UIAssignRisker/BtnClose",
                            "UIPlayerInfo/Day3", "UIBuildingView/ObjLeftInfo"}) {
    EXPECT_FALSE(panel.Overlaps(box(other))) << "the shop's panel runs into " << other;
  }
  EXPECT_FALSE(box("UIBuildingView/ObjLeftInfo").Overlaps(box("UIAssignRisker/ImgOperBoder")));
  player.Tap("UIAssignRisker/BtnStartWork");
  player.WaitUntilGone("UIAssignRisker");
  StepSeconds(0.5f);
  EXPECT_TRUE(placement() == laid_out) << "the panel is back in its place";
  EXPECT_TRUE(player.IsShown("UUIBuildingSale/TextInfoTitle"));
}

// A shop with nobody in it says so on its panel, but not while its worker list is open: there the panel says which
// ability counts, and news from the server, such as gold coming in, brings back no line that would push it down over
// the list's buttons.
TEST_F(Earnings, AnEmptyShopsPanelStaysClearOfTheWorkerListsButtonsWhenNewsComesIn) {
  const int64_t shop = server.Seed("ada").BuildingId(kShop);
  player.EnterCastle("ada");
  OpenByTap(shop, "UIBuildingView/BtnAddWorker");
  EXPECT_TRUE(player.IsShown("UUIBuildingSale/TextNoStart"));
  player.Tap("UIBuildingView/BtnAddWorker");
  player.WaitFor("UIAssignRisker/Candidate_0000");
  // Seeding while the player is inside is what makes the news. The test waits until the client
  // holds the 1234 gold, since a check made sooner would pass before anything had arrived.
  server.Seed("ada").Gold(1234);
  player.WaitUntil("the gold is in", [] { return PlayerDataManager::S().GetItemNumByType(kGold) == 1234; });
  // One more second, so that a line brought back by the news would have had time to show and push
  // the panel down.
  StepSeconds(1);
  EXPECT_FALSE(player.IsShown("UUIBuildingSale/TextNoStart"));
  const Box2 panel = player.Find("UUIBuildingSale/Profit").Get<UiRect>()->ScreenBox();
  EXPECT_FALSE(panel.Overlaps(player.Find("UIAssignRisker/BtnStartWork").Get<UiRect>()->ScreenBox()));
  player.Screenshot("shop_assign_empty");
}

// The first shopkeeper of a shop takes over nothing that was sold, and no notice says that nothing was stored.
TEST_F(Earnings, TheFirstShopkeeperBringsNoNoticeOfGoldStored) {
  const int64_t shop = server.Seed("ada").BuildingId(kShop);
  player.EnterCastle("ada");
  HireFinnByHand(shop);
  // The notice of the hiring comes first: looking for the absent notice before the server has
  // answered would prove nothing.
  player.WaitForText("The adventurer has gone to work.");
  EXPECT_FALSE(player.ShowsText("went into the warehouse"));
}

// The amount beside the shop's product is what a whole cycle with its keeper brings: the server pays that much.
TEST_F(Earnings, WhatTheShopSaysACycleEarnsIsWhatTheCyclePays) {
  const int64_t shop = server.Seed("ada").BuildingId(kShop);
  player.EnterCastle("ada");
  HireFinnByHand(shop);
  player.WaitFor("UUIBuildingSale/BtnAccelerate");
  StepSeconds(1.5f);  // the amount counts up to the keeper's
  // Text that does not parse as a number becomes 0, and the checks below then fail on it instead
  // of the test breaking off here.
  const int64_t shown = engine::ParseNumber<int64_t>(player.Text("UUIBuildingSale/TextProduct")).value_or(0);
  EXPECT_GT(shown, PlayerDataManager::S().GetBuildingById(shop)->LevelFuns()->Sale->BaseNum) << "the keeper adds";
  // The first of three comparisons with the shown amount: what the server has set for this cycle,
  // then what it pays, then what the window says of the next cycle.
  EXPECT_EQ(PlayerDataManager::S().GetBuildingById(shop)->Info().production_gold(), shown);
  const int64_t gold = PlayerDataManager::S().GetItemNumByType(kGold);
  player.Tap("UUIBuildingSale/BtnAccelerate");
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(kGold), gold + shown);
  EXPECT_EQ(player.Text("UUIBuildingSale/TextProduct"), std::to_string(shown)) << "and the next cycle the same";
}

TEST_F(Earnings, AShopFinishedForDiamondsPaysAtOnce) {
  const int64_t shop = EnterWithShopkeeper();
  Open(shop, &UUIBuildingSale::SetBuildingInfo);
  // Both counts are read before the price is asked. The checks at the end compare only the
  // direction, diamonds down and gold up, so they do not depend on the price.
  const int64_t diamonds = PlayerDataManager::S().GetItemNumByType(kDiamond);
  const int64_t gold = PlayerDataManager::S().GetItemNumByType(kGold);
  player.Tap("UUIBuildingSale/BtnAccelerate");
  player.WaitFor("UUIAssetNotEnoughTip/SureDesc");
  EXPECT_EQ(player.Text("UUIAssetNotEnoughTip/SureDesc"), "Spend diamonds to finish this at once?");
  EXPECT_FALSE(player.IsShown("UUIAssetNotEnoughTip/TextDesc")) << "nothing is missing to be bought";
  player.Screenshot("shop_finish_now");
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  EXPECT_LT(PlayerDataManager::S().GetItemNumByType(kDiamond), diamonds);
  EXPECT_GT(PlayerDataManager::S().GetItemNumByType(kGold), gold);
}

TEST_F(Earnings, TheHouseShowsEveryResidentAndItsRentIsCollected) {
  PlayerSeed seed = server.Seed("ada");
  const int64_t house = seed.BuildingId(kHouse);
  // The rent's end is set from the server's own clock, 12 seconds ahead, so that the house is
  // still filling when the player opens it.
  seed.With([&](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      if (building.id() == house) building.set_gold_full_time(context.now + kCycleLeft);
    }
  });
  player.EnterCastle("ada");
  OpenByTap(house, "UIRooms/GridRooms");
  const RiskerList residents = PlayerDataManager::S().GetRiskerInfoByRoomId(house);
  // Stops the test on an empty list, because residents.size() - 1 below is unsigned and would wrap
  // round to a huge room number.
  ASSERT_FALSE(residents.empty());
  const std::vector<std::string> names = player.TextsOf("UIRooms/GridRooms");
  for (const auto& resident : residents) {
    EXPECT_NE(std::ranges::find(names, resident->Name), names.end()) << resident->Name;
  }
  player.Screenshot("house_residents");
  const Box2 beds = player.Find("UIRooms/ScrollRiskersBox").Get<UiRect>()->ScreenBox();
  const Box2 first = player.Find("UIRooms/Room_0000").Get<UiRect>()->ScreenBox();
  const Box2 last = player.Find(fmt::format("UIRooms/Room_{:04}", residents.size() - 1)).Get<UiRect>()->ScreenBox();
  // Compares the margin left of the first room with the one right of the last: 30 and 31 pass, 30
  // and 40 do not.
  EXPECT_NEAR(first.min.x - beds.min.x, beds.max.x - last.max.x, 2) << "the rooms stand in the middle of their band";
  // As a page of the building panel the rooms wear the panel's title and close button, not their own.
  EXPECT_FALSE(player.IsShown("UIRooms/Close"));
  EXPECT_FALSE(player.IsShown("UIRooms/TextRoomsTitle"));
  EXPECT_TRUE(player.IsShown("UIBuildingView/CloseDetailBtn"));
  int starred = 0;
  for (const auto& resident : residents) {
    // A resident's index counts from 1 and the room nodes from 0, so index 1 is found at
    // Room_0000.
    const Ref<Node> stars = player.TryFind(fmt::format("UIRooms/Room_{:04}/QualityIcon", resident->Info().index() - 1));
    if (!stars) continue;
    std::vector<Box2> shown;
    for (int i = 0; i < stars->ChildCount(); ++i) {
      if (stars->Child(i)->IsActive()) shown.push_back(stars->Child(i)->Get<UiRect>()->ScreenBox());
    }
    // Counts residents with at least one visible star, as the bool adds 1 or 0.
    starred += !shown.empty();
    for (size_t i = 1; i < shown.size(); ++i) {
      // Neighbours may overlap by less than a quarter of a star: for a star 40 wide, less than 10.
      // Stars piled on one spot would overlap by the full 40 and fail; a gap gives a negative
      // number and passes.
      EXPECT_LT(shown[i - 1].max.x - shown[i].min.x, shown[i].Size().x / 4)
          << resident->Name << "'s stars stand in a row";
    }
  }
  // Rooms without stars are skipped above, so without this check the loop could pass having looked
  // at none.
  EXPECT_GT(starred, 0);
  // The paper of a card ends above its brown rim and shadow; a status of two lines, as clearing the meadow takes, still
  // stands on it.
  constexpr float kCardRim = 10;
  size_t longest_status = 0;
  for (int i = 0; i < std::ssize(residents); ++i) {
    const Node& card = player.Find(fmt::format("UIRooms/Room_{:04}", i));
    const Box2 paper = card.Get<UiRect>()->ScreenBox();
    for (int child = 0; child < card.ChildCount(); ++child) {
      if (!card.Child(child)->IsActive()) continue;
      const Box2 part = card.Child(child)->Get<UiRect>()->ScreenBox();
      // The gap is measured at both ends of the card, here from its lower edge and next from its
      // upper one, for the parts that are active.
      EXPECT_GE(part.min.y - paper.min.y, kCardRim) << card.Child(child)->Name() << " of room " << i;
      EXPECT_GE(paper.max.y - part.max.y, kCardRim) << card.Child(child)->Name() << " of room " << i;
    }
    longest_status = std::max(
        longest_status, player.Get<engine::Text>(fmt::format("UIRooms/Room_{:04}/TxtStatus", i)).Lines().lines.size());
  }
  // Makes sure that a status of two lines really was among the cards, or the margins above would
  // have been checked against short ones only.
  EXPECT_EQ(longest_status, 2);
  // And it leaves its card laid out as the others: the names and the levels stand in rows.
  for (const char* part : {"TextName", "Lv"}) {
    const auto middle = [&](int room) {
      return player.Get<UiRect>(fmt::format("UIRooms/Room_{:04}/{}", room, part)).ScreenBox().Center().y;
    };
    // Starts at room 1, as room 0 is the measure for the others.
    for (int i = 1; i < std::ssize(residents); ++i) EXPECT_NEAR(middle(i), middle(0), 1) << part << " of room " << i;
  }
  player.Tap("UIRooms/TextState");
  player.WaitForText("Rent in Gold");

  const int64_t gold = PlayerDataManager::S().GetItemNumByType(kGold);
  StepSeconds(kCycleLeft / 1000);
  player.WaitFor("UIRooms/BtnCollect");
  player.Tap("UIRooms/BtnCollect");
  // The test seeds when the rent is full but not how much it is, so it asks only that the purse
  // has grown.
  EXPECT_GT(PlayerDataManager::S().GetItemNumByType(kGold), gold);
  // The button to speed things up is back, which shows that the next rent is already running.
  player.WaitFor("UIRooms/BtnAccelerate");
  player.Tap("UIBuildingView/CloseDetailBtn");
  player.WaitUntilGone("UIRooms/GridRooms");
  player.WaitUntilGone("UIBuildingView/ImgTitle");
}

// The price of finishing at once is asked first; a rent or sale that fills while it is asked is collected for nothing,
// as its own button would, where the server used to refuse to finish what had already ended.
TEST_F(Earnings, WhatFillsWhileTheFinishIsConfirmedIsCollectedForNothing) {
  PlayerSeed seed = server.Seed("ada");
  const int64_t shop = PutShopkeeperIn(seed);
  const int64_t house = seed.BuildingId(kHouse);
  seed.With([&](server::Context& context) {
    // Twice the shop's time, 24 seconds against 12. The shop's round runs until a little past its
    // 12 seconds, and the house must still be filling when its own turn comes.
    server::BuildingById(context, house).set_gold_full_time(context.now + 2 * kCycleLeft);
  });
  player.EnterCastle("ada");
  // One round for a building: ask the price, let the time run out with the question still open,
  // then confirm. The window is hidden at the end so that it does not lie over the next round's.
  const auto confirm_too_late = [&](const auto& window, int64_t building, std::string_view accelerate) {
    SCOPED_TRACE(accelerate);
    player.Tap(accelerate);
    player.WaitFor("UUIAssetNotEnoughTip/BtnSure");
    // The time left is worked out once the question is up, and one second is added, so that the
    // confirmation surely falls after the end.
    StepSeconds(
        TimerManager::S().SecondsUntil(PlayerDataManager::S().GetBuildingById(building)->Info().gold_full_time()) + 1);
    const int64_t diamonds = PlayerDataManager::S().GetItemNumByType(kDiamond);
    const int64_t gold = PlayerDataManager::S().GetItemNumByType(kGold);
    player.Tap("UUIAssetNotEnoughTip/BtnSure");
    EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(kDiamond), diamonds);
    EXPECT_GT(PlayerDataManager::S().GetItemNumByType(kGold), gold);
    // The server's record of requests covers both rounds, so the second one also shows that the
    // first sent nothing late.
    EXPECT_THAT(server.Requests<proto::C2S_FinishProductionItem>(), testing::IsEmpty());
    window->HideWindow();
    StepSeconds(0.5f);
  };
  confirm_too_late(Open(shop, &UUIBuildingSale::SetBuildingInfo), shop, "UUIBuildingSale/BtnAccelerate");
  confirm_too_late(Open(house, &UIRooms::SetRoomData), house, "UIRooms/BtnAccelerate");
}

TEST_F(Earnings, TheHouseAndItsRoomsReadAsOneWindowInChinese) {
  // Set before the castle is entered, so that the windows opened afterwards come up in Chinese.
  UAppliaction::SetKey("languageCode", "zh");
  PlayerSeed seed = server.Seed("ada");
  const int64_t house = seed.BuildingId(kHouse);
  player.EnterCastle("ada");
  OpenByTap(house, "UIRooms/GridRooms");
  EXPECT_FALSE(player.IsShown("UIRooms/Close"));
  EXPECT_TRUE(player.IsShown("UIBuildingView/CloseDetailBtn"));
  EXPECT_GE(player.Get<engine::Text>("UIPlayerInfo/lableHouse").ShownFontSize(), 16) << "the word for beds reads";
  player.Screenshot("house_residents_zh");
}

TEST_F(Earnings, RoomsOpenedOnTheirOwnHaveTheirOwnTitleAndCloseButton) {
  PlayerSeed seed = server.Seed("ada");
  const int64_t house = seed.BuildingId(kHouse);
  player.EnterCastle("ada");
  // Opened without the building panel around it, so the window has to supply the title and the
  // close button that the panel otherwise lends.
  Open(house, &UIRooms::SetRoomData);
  EXPECT_EQ(player.Text("UIRooms/TextRoomsTitle"), "House") << "the name that the build menu gives it";
  player.Screenshot("house_rooms_alone");
  player.Tap("UIRooms/Close");
  player.WaitUntilGone("UIRooms/GridRooms");
}

// Recruiting opens at city level 2: before that the button of a house with free beds and the town hall's say so, where
// they did nothing at all.
TEST_F(Earnings, RecruitingFromAHouseOrTheTownHallSaysThatItIsNotOpenYet) {
  PlayerSeed seed = server.Seed("ada");
  seed.Building(kHouse);
  const int64_t house = seed.BuildingId(kHouse);
  const int64_t town_hall = seed.BuildingId(kTownHall);
  player.EnterCastle("ada");
  OpenByTap(house, "UIRooms/BtnRecruit");
  player.Tap("UIRooms/BtnRecruit");
  player.WaitForText("Needs city level 2");
  EXPECT_TRUE(player.IsShown("UIRooms/BtnRecruit")) << "the house stays open";
  player.Tap("UIBuildingView/CloseDetailBtn");
  player.WaitUntilGone("UIRooms/GridRooms");
  // Gives the first notice time to go. The town hall brings the same words, and the wait for them
  // below could otherwise be met by the house's notice.
  StepSeconds(3);

  OpenByTap(town_hall, "UIBuildingView/Grid1/Button");
  EXPECT_EQ(player.Text("UIBuildingView/Grid1/Button"), "Recruit");
  player.Tap("UIBuildingView/Grid1/Button");
  player.WaitForText("Needs city level 2");
  EXPECT_TRUE(player.IsShown("UIBuildingView/Grid1/Button"));
}

TEST_F(Earnings, WhatAWorkerLeftBehindIsCollectedByItselfOnceAndNotAgainAfterARefusal) {
  PlayerSeed seed = server.Seed("ada");
  const int64_t shop = seed.BuildingId(kShop);
  seed.With([&](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      if (building.id() != shop) continue;
      building.set_production_gold(kCycleGold);
      // One millisecond in the past, so the gold is already full when the player arrives. No
      // worker is put in the shop, so the amount is simply left lying there.
      building.set_gold_full_time(context.now - 1);
    }
  });
  player.EnterCastle("ada");
  // Has to be set before the window opens, because the window asks for the gold by itself, without
  // a tap.
  server.RefuseNext<proto::C2S_BuildingReceiveGold>();
  Open(shop, &UUIBuildingSale::SetBuildingInfo);
  // Long enough for a second attempt to show itself if the window went on trying after the
  // refusal.
  StepSeconds(4);
  EXPECT_EQ(server.Requests<proto::C2S_BuildingReceiveGold>().size(), 1) << "one try, and none after the refusal";
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("S2C_BuildingReceiveGold")));

  const int64_t gold = PlayerDataManager::S().GetItemNumByType(kGold);
  UUIManager::S().TryToHideWindow<UUIBuildingSale>();
  StepSeconds(0.5f);
  Open(shop, &UUIBuildingSale::SetBuildingInfo);
  StepSeconds(2);
  // The count runs on from before: one request refused and one granted after reopening make 2. The
  // gold then arrives exactly once.
  EXPECT_EQ(server.Requests<proto::C2S_BuildingReceiveGold>().size(), 2);
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(kGold), gold + kCycleGold);
}

TEST_F(Earnings, AResidentBeyondAFreeRoomIsShownToo) {
  PlayerSeed seed = server.Seed("ada");
  const int64_t house = seed.BuildingId(kHouse);
  seed.With([&](server::Context& context) {
    for (proto::RiskerInfo& risker : *context.player.mutable_riskers()) {
      // Moves out those with an even index. Of indices 1, 2 and 3 the second goes, which leaves a
      // free room between two taken ones.
      if (risker.room_building_id() == house && risker.index() % 2 == 0) risker.set_room_building_id(0);
    }
  });
  player.EnterCastle("ada");
  Open(house, &UIRooms::SetRoomData);
  const RiskerList residents = PlayerDataManager::S().GetRiskerInfoByRoomId(house);
  ASSERT_EQ(residents.size(), 2);
  // Two residents remain, but the last lives at index 3. Showing only as many rooms as there are
  // residents would end at Room_0001 and leave that one out.
  EXPECT_TRUE(player.IsShown("UIRooms/Room_0002"));
  EXPECT_EQ(player.Text("UIRooms/Room_0001/TextName"), "Free room");
  for (const auto& resident : residents) {
    // Residents keep the rooms of their own index and do not move up: index 1 is in Room_0000 and
    // index 3 in Room_0002.
    EXPECT_EQ(player.Text(fmt::format("UIRooms/Room_{:04}/TextName", resident->Info().index() - 1)), resident->Name);
  }
}

}  // namespace
}  // namespace test
