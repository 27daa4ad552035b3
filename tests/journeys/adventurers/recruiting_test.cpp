/*
 * Plays the recruit shop and the harp through their windows and checks both ends of each journey:
 * what the screen shows and what the test server holds or was asked for. Each test seeds the
 * player "ada" first and then enters the castle, since the shop and the harp are reached from the
 * castle's navigation button. The two fixtures keep that path in OpenShop and OpenHarp, and hold a
 * copy of the server's player so that references into it outlive the helper that took it. Several
 * tests check the count of requests, which tells a refusal made in the game from one made by the
 * server.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/platform/screen.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/production/windows/earning_feedback.h"
#include "game/castle/views/scene_objects.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/risker/castle_gu_zheng_view.h"
#include "game/risker/castle_prize_pool_cfg.h"
#include "game/risker/windows/recruit/ui_adventurer_new.h"
#include "game/risker/windows/recruit/ui_new_risker_get.h"
#include "game/risker/windows/recruit/ui_recruit_risker.h"
#include "game/risker/windows/recruit/ui_summon.h"
#include "game/risker/windows/recruit/ui_summon_display.h"
#include "game/ui/uui_manager.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// Shows the game in English and then in Chinese, each on the smallest screen and on a wide one.
void InEachLanguageAndSize(Player& player, const std::function<void(std::string_view, int)>& show) {
  // The callback runs four times: English at 1136 and 2560 wide, then Chinese at the same two
  // widths. All of these share one running castle per language, so the callback has to close the
  // windows that it opens, or the next round can't start from the castle's own buttons.
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    // The key is set before the castle is entered, so the first entry already happens in English.
    // A caller therefore must not enter the castle itself. For Chinese the player is inside
    // already, and a restart lets the game start afresh with the new key.
    if (std::string_view(language) == "en") {
      player.EnterCastle("ada");
    } else {
      player.Restart();
    }
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      engine::Screen::SetSize(size);
      show(language, size.x);
    }
  }
}

// Fixture for the shop's tests. They open the shop from the castle and compare the windows with
// what the server holds for "ada".
class Recruiting : public Journey {
 protected:
  // Waiting for the third offer's button means that rows 0 to 2 are there when this returns, and
  // the tests use just those rows. The extra half second lets the window settle before a tap or a
  // screenshot.
  void OpenShop() {
    player.Tap("UICastle/BtnNav");
    player.Tap("UICastle/BtnFuncRecurit");
    player.WaitFor("UIRecruitRisker/Offer_0002/BtnBuy");
    StepSeconds(0.5f);
  }
  int64_t Gold() { return server::CountOf(server.GetPlayer("ada"), kGold); }
  // Takes a fresh copy of the player from the server and returns a pointer into that copy, or null
  // when the player has no such adventurer. The next call overwrites held_, so a pointer from an
  // earlier call must not be used after it.
  const proto::RiskerInfo* Held(int64_t id) {
    held_ = server.GetPlayer("ada");
    for (const proto::RiskerInfo& risker : held_.riskers()) {
      if (risker.risker_id() == id) return &risker;
    }
    return nullptr;
  }

  // Backs the pointer that Held returns. With a local copy in its place, the pointer would dangle
  // as soon as Held returned.
  server::Player held_;
};

TEST_F(Recruiting, TwoQuickTapsOnHireBringOneNewcomerIntoTheCastle) {
  server.Seed("ada").Level(2).Gold(3000).Building(kHouse);
  player.EnterCastle("ada");
  OpenShop();
  const proto::RiskerShopInfo shop = server.GetPlayer("ada").recruit_shops(0).info();
  const int64_t id = shop.risker_info(0).risker_info().risker_id();
  const int64_t price = shop.risker_info(0).prices(0).num();
  // Read before the purchase, so that the gold left at the end can be compared with this less the
  // price of one hire. Two purchases would miss that sum.
  const int64_t gold = Gold();
  player.Screenshot("recruit_shop");

  // The second tap comes while the first purchase is still on its way.
  const engine::Vec2 buy = ShownBox(player.Get<engine::Button>("UIRecruitRisker/Offer_0000/BtnBuy").GetNode()).Center();
  // The request is held back from here to Release, so the purchase is still unanswered at the
  // second tap, however fast the test server is. Both taps go to a point worked out beforehand, so
  // they hit the same spot whatever the row shows by then.
  server.Hold<proto::C2S_BuyRisker>();
  TapAt(buy);
  StepSeconds(0.3f);
  TapAt(buy);
  StepSeconds(0.3f);
  server.Release();
  player.WaitForText("A new adventurer has joined your castle!");
  EXPECT_EQ(server.Requests<proto::C2S_BuyRisker>().size(), 1u) << "the second tap finds the purchase under way";
  ASSERT_NE(Held(id), nullptr);
  EXPECT_EQ(Gold(), gold - price);
  EXPECT_TRUE(UIRedFlagTools::IsAdventurerNew(id)) << "the roster marks the newcomer";
  // From here the newcomer is looked for in the game's own data and then in the castle's
  // simulation. The server's record was checked above, so a failure tells which of the three
  // missed the hire.
  ASSERT_TRUE(PlayerDataManager::S().GetRiskerInfoById(id));
  const auto simulater = CastleGateSimulater::Current();
  ASSERT_TRUE(simulater);
  EXPECT_TRUE(simulater->FindRiskerById(id)) << "the newcomer walks into the castle";
  EXPECT_FALSE(player.IsShown("UIRecruitRisker/Offer_0000/BtnBuy"));
  player.WaitFor("UIRecruitRisker/Offer_0000/Hired", 1);  // after the row's hired animation
  player.Screenshot("recruit_shop_hired");
}

TEST_F(Recruiting, WithEveryBedTakenTheShopSaysSoAndBuysNothing) {
  server.Seed("ada").Level(2).Gold(3000).With([](server::Context& context) {
    // Adds one Hazel after another until one comes back with room_building_id 0, which means that
    // no room was left for her. With two free beds the loop would add three: two who sleep in them
    // and one without a bed.
    while (server::AddRisker(context, kHazel).room_building_id() != 0) {
    }
  });
  player.EnterCastle("ada");
  OpenShop();
  player.Tap("UIRecruitRisker/Offer_0001/BtnBuy");
  player.WaitForText("Every bed is taken");
  player.Screenshot("recruit_shop_no_bed");
  // The count is 0 and not 1, so the game refuses the hire by itself and does not leave it to the
  // server.
  EXPECT_EQ(server.Requests<proto::C2S_BuyRisker>().size(), 0u);
}

// The lead sleeps in a house, and every other bed is taken: the shop counts the lead's bed as the server does.
TEST_F(Recruiting, WithTheLeadInAHouseAndTheHousesExactlyFullTheShopBuysNothing) {
  server.Seed("ada").Level(2).Gold(3000).Building(kHouse).With([](server::Context& context) {
    for (proto::RiskerInfo& risker : *context.player.mutable_riskers()) {
      // The lead has to move in before the loop below fills the houses, or no room would be left
      // for the lead.
      if (risker.is_lead()) server::MoveIntoFreeRoom(context, risker);
    }
    // The probe is a throwaway record outside the player's list, used to ask whether a room is
    // still free. Each time it finds one, a real adventurer is added. The loop ends without anyone
    // left over, unlike the loop in the test above, so the beds are exactly full and an adventurer
    // without a bed can't be what makes the shop refuse.
    for (proto::RiskerInfo probe; server::MoveIntoFreeRoom(context, probe);) server::AddRisker(context, kHazel);
  });
  player.EnterCastle("ada");
  OpenShop();
  player.Tap("UIRecruitRisker/Offer_0001/BtnBuy");
  player.WaitForText("Every bed is taken");
  EXPECT_EQ(server.Requests<proto::C2S_BuyRisker>().size(), 0u);
}

// Opens the detail on the third offer, walks right to the last and one step further, and hires
// there. The hire must be for the offer on show and not for the one that the window was opened
// with.
TEST_F(Recruiting, TheDetailOfAnOfferStepsThroughTheOffersAndHiresTheOneItShows) {
  server.Seed("ada").Level(2).Gold(3000).Building(kHouse);
  player.EnterCastle("ada");
  OpenShop();
  const proto::RiskerShopInfo shop = server.GetPlayer("ada").recruit_shops(0).info();
  // The detail is opened on the offer with index 2, so fewer than three offers would make the
  // reads below go out of range.
  ASSERT_GE(shop.risker_info_size(), 3);
  player.Tap("UIRecruitRisker/Offer_0002/BtnRole");
  player.WaitFor("UIAdventurer_New/BtnRecruit");
  const auto detail = game::UUIManager::S().GetUIWindow<UIAdventurer_New>();
  // Refers into the copy of the shop taken above, so the walk compares against the offers as they
  // were before the purchase. With exactly three offers the detail already shows the last one, and
  // the loop below takes no step.
  const proto::RiskerInShop& last = shop.risker_info(shop.risker_info_size() - 1);
  EXPECT_EQ(detail->Shown()->ID(), shop.risker_info(2).risker_info().risker_id());
  EXPECT_EQ(player.Text("UIAdventurer_New/TextMoneyCount"), std::to_string(shop.risker_info(2).prices(0).num()));
  EXPECT_FALSE(player.IsShown("UIAdventurer_New/Back")) << "the shop's detail closes by its own button";
  while (detail->Shown()->ID() != last.risker_info().risker_id()) player.Tap("UIAdventurer_New/ArrowRight");
  player.Tap("UIAdventurer_New/ArrowRight");
  const int64_t first = shop.risker_info(0).risker_info().risker_id();
  EXPECT_EQ(detail->Shown()->ID(), first) << "next from the last offer is the first";
  player.Tap("UIAdventurer_New/BtnRecruit");
  player.WaitForText("A new adventurer has joined your castle!");
  const auto bought = server.Requests<proto::C2S_BuyRisker>();
  ASSERT_EQ(bought.size(), 1u);
  // The request names the offer by the id of its adventurer, so it can be compared with the id
  // that the detail showed.
  EXPECT_EQ(bought[0].risker_shop_id(), first);
  EXPECT_NE(Held(first), nullptr);
}

// Follows one speech bubble to its end, and checks on the way that a second row's bubble replaces
// the first.
TEST_F(Recruiting, ATapOnAnOfferLetsItSayALineForNinetyFrames) {
  server.Seed("ada").Level(2).Building(kHouse);
  player.EnterCastle("ada");
  OpenShop();
  player.Tap("UIRecruitRisker/Offer_0001/Figure");
  player.WaitFor("UIRecruitRisker/Offer_0001/Bubble");
  EXPECT_FALSE(player.Text("UIRecruitRisker/Offer_0001/TextBubble").empty());
  EXPECT_FALSE(player.IsShown("UIAdventurer_New")) << "the figure talks; its role button opens the detail";
  player.Tap("UIRecruitRisker/Offer_0000/Figure");
  player.WaitFor("UIRecruitRisker/Offer_0000/Bubble");
  EXPECT_FALSE(player.IsShown("UIRecruitRisker/Offer_0001/Bubble")) << "one row talks at a time";
  // The two checks close in on the moment when the bubble goes: it is still there after
  // kDialogFrames - 10 steps and gone after kDialogFrames + 2. The margins allow for the frames
  // that the wait for the bubble has already used up.
  Step(UIRecruitRisker::kDialogFrames - 10);
  EXPECT_TRUE(player.IsShown("UIRecruitRisker/Offer_0000/Bubble"));
  Step(12);
  EXPECT_FALSE(player.IsShown("UIRecruitRisker/Offer_0000/Bubble"));
}

// The expected tip is looked up from the first nature of the first offer as the server holds it:
// the nature's id leads to a table row, and the row's DescID to the text in the current language.
TEST_F(Recruiting, AnOffersNaturesTellWhatTheyMeanWhenPressed) {
  server.Seed("ada").Level(2).Building(kHouse);
  player.EnterCastle("ada");
  OpenShop();
  const proto::RiskerInfo offered = server.GetPlayer("ada").recruit_shops(0).info().risker_info(0).risker_info();
  // An offer without natures would leave nothing to press, so the test stops here and does not
  // read an entry that isn't there.
  ASSERT_GT(offered.risker_nature_size(), 0);
  const auto nature = FindRow<row::PeoplePersonality>(offered.risker_nature(0));
  ASSERT_TRUE(nature);
  player.Tap("UIRecruitRisker/Offer_0000/TextNature");
  player.WaitForText(UAppliaction::S().Item(nature->DescID));
  player.Screenshot("recruit_shop_nature_tip");
}

TEST_F(Recruiting, TheShopIsSeenInBothLanguagesAndSizes) {
  server.Seed("ada").Level(2).Gold(3000).Building(kHouse);
  InEachLanguageAndSize(player, [&](std::string_view language, int width) {
    OpenShop();
    player.Screenshot(fmt::format("recruit_shop_{}_{}", language, width));
    player.Tap("UIRecruitRisker/Offer_0000/Figure");
    player.WaitFor("UIRecruitRisker/Offer_0000/Bubble");
    player.Screenshot(fmt::format("recruit_shop_talk_{}_{}", language, width));
    player.Tap("UIRecruitRisker/Offer_0000/BtnRole");
    player.WaitFor("UIAdventurer_New/BtnRecruit");
    player.Screenshot(fmt::format("adventurer_new_{}_{}", language, width));
    // The detail lies over the shop, so it is closed first and its end awaited before the shop's
    // own close button is tapped. The last second lets the castle come to rest before the next
    // round opens the shop again.
    player.Tap("UIAdventurer_New/Close");
    player.WaitUntilGone("UIAdventurer_New");
    player.Tap("UIRecruitRisker/Close");
    player.WaitUntilGone("UIRecruitRisker");
    StepSeconds(1);
  });
}

TEST_F(Recruiting, TheWelcomeIsSeenInBothLanguagesAndSizes) {
  server.Seed("ada").Level(2).Building(kHouse);
  InEachLanguageAndSize(player, [&](std::string_view language, int width) {
    // The second adventurer of the seeded village stands in for a newcomer. The window is opened
    // directly with that id, so the welcome can be seen four times without a hire.
    const int64_t newcomer = server.GetPlayer("ada").riskers(1).risker_id();
    // The id is captured by value, because the window is shown asynchronously and the callback may
    // run later than this statement. AutoClose is off so that the window waits for the screenshot
    // and for the tap that closes it.
    UUIManager::S().ShowWindowsAsync<UINewRiskerGet>(
        [newcomer](UINewRiskerGet& window) { window.SetData(newcomer); },
        {.WType = WindowType::Notify, .AutoClose = false, .Masked = false});
    player.WaitFor("UINewRiskerGet/TextNewRiskerName");
    const Ref<UINewRiskerGet> welcome = UUIManager::S().GetUIWindow<UINewRiskerGet>();
    // The window tells through CanClosePanel when it may be closed, so the tap on ClapArea has to
    // wait for it. The check on welcome keeps the condition from calling into a window that is
    // gone.
    player.WaitUntil("the newcomer is all in", [&] { return welcome && welcome->CanClosePanel(); });
    StepSeconds(0.5f);
    player.Screenshot(fmt::format("welcome_{}_{}", language, width));
    player.Tap("UINewRiskerGet/ClapArea");
    player.WaitUntilGone("UINewRiskerGet");
  });
}

// Item ids. The pool tables that two tests below set ask for the same item 9 for a tune, so a
// changed id has to be changed there too.
constexpr int32_t kHarpString = 9, kDiamond = 2;
constexpr std::string_view kNoteEvent = "event:/Harp/zhaohuanzhiqin_note";

// Fixture for the harp's tests. OpenHarp has to come first, because it sets room, and Zither and
// the helpers built on it reach the strings through room.
class Harp : public Journey {
 protected:
  // Goes from the castle to the harp's room and keeps hold of the room's configuration. The
  // window's button can be waited for by name, but the strings belong to the scene, so they are
  // reached through CastleGate.
  void OpenHarp() {
    player.Tap("UICastle/BtnNav");
    player.Tap("UICastle/BtnGoToHarp");
    player.WaitFor("UISummon/BtnSingle");
    StepSeconds(0.5f);
    const auto castle = UAppliaction::Get<CastleGate>();
    ASSERT_TRUE(castle && castle->PrizeCfg && castle->PrizeCfg->guZheng);
    room = castle->PrizeCfg;
  }
  CastleGuZhengView& Zither() { return *room->guZheng; }
  // Taps a play button and waits until the strings answer, since a stroke made before IsPlaying
  // would not be part of the tune. The parameter lets the same steps serve a single tune, ten
  // tunes and a repeat.
  void BeginPlaying(std::string_view button = "UISummon/BtnSingle") {
    player.Tap(button);
    player.WaitUntil("the harp can be played", [this] { return room && room->guZheng && Zither().IsPlaying(); });
    StepSeconds(0.1f);
  }
  // The centre of a string, counted from 0. Dividing by 2.f keeps the half of an odd size: a
  // string 7 wide has its middle at 3.5. An index past the last string throws, through at().
  engine::Vec2 Middle(size_t wire) {
    const WireRect rect = Zither().Rects().at(wire);
    return {rect.x + rect.width / 2.f, rect.y + rect.height / 2.f};
  }
  // One stroke of the mouse from beside the first string to beside the last, two frames to a string.
  void StrokeAll() {
    // The mouse goes down 4 to the left of the first string and comes up 4 beyond the right edge
    // of the last, so it crosses the outer strings whole. With seven strings the glide takes 14
    // frames. With one string, first and last are the same and it takes 2.
    const size_t count = Zither().Rects().size();
    const WireRect first = Zither().Rects().front(), last = Zither().Rects().back();
    const float y = Middle(0).y;
    PressAt({first.x - 4.f, y});
    GlideTo({static_cast<float>(last.x + last.width + 4), y}, static_cast<int>(count) * 2);
    Release();
  }
  // Returns a reference into held_, so the next call replaces what an earlier one returned. The
  // player must have at least one pool.
  const proto::PrizePoolInfo& HeldPool() {
    held_ = server.GetPlayer("ada");
    return held_.prize_pools(0);
  }

  // Null until OpenHarp has run. It becomes null again when the room is unloaded, which is how a
  // test can tell that closing the window took the room with it. BeginPlaying checks it for that
  // reason.
  Ref<CastlePrizePoolCfg> room;
  server::Player held_;
};

// Plays one free tune from start to end and follows its timing, then goes on with paid tunes until
// an adventurer comes, and checks that one in the window, the roster's mark and the castle.
TEST_F(Harp, AFreeTuneSoundsEachStringOnceAndCallsAnAdventurerAfterTheRoomHasPlayed) {
  server.Seed("ada").Level(3).Building(kHouse).Item(kHarpString, 10);
  player.EnterCastle("ada");
  OpenHarp();
  EXPECT_EQ(player.Text("UISummon/SingleText"), "Free play") << "the first free tune has come";
  EXPECT_TRUE(player.IsShown("UISummon/SingleDot"));
  EXPECT_EQ(room->State(), CamState::RoomBeinCam);
  player.Screenshot("harp_room");

  BeginPlaying();
  ASSERT_EQ(Zither().WireCount(), 7);
  // Ending a tune before any string has sounded must do nothing. After a whole second the harp is
  // still being played and no draw was requested, so a stray tap costs the player no tune.
  player.Tap("UISummon/BtnEndPlay");
  StepSeconds(1);
  EXPECT_TRUE(Zither().IsPlaying()) << "no string has sounded yet";
  EXPECT_TRUE(server.Requests<proto::C2S_ExtractPrizePool>().empty());

  StrokeAll();
  EXPECT_EQ(engine::Audio::PlayingCount(kNoteEvent), 7) << "each string once in one stroke";
  // Back over the last string after leaving it sounds it again.
  PressAt(Middle(6));
  // Strings count from 0, so Middle(6) is the seventh and last. The press alone sounds it, without
  // a glide.
  Release();
  // The seven notes of the stroke still count here, so one more makes eight. A string that sounded
  // twice on the second press would make nine.
  EXPECT_EQ(engine::Audio::PlayingCount(kNoteEvent), 8);
  player.Screenshot("harp_playing");

  player.Tap("UISummon/BtnEndPlay");
  StepSeconds(0.5f);
  EXPECT_TRUE(server.Requests<proto::C2S_ExtractPrizePool>().empty()) << "the room's back animation comes first";
  // Counted from the tap that ends the tune, no request is out after about 0.5 s, and exactly one
  // after about 0.8 s. After 2.5 s more, at about 3.3 s, the result is still hidden, and it has to
  // appear within the next 1.5 s.
  StepSeconds(0.3f);
  ASSERT_EQ(server.Requests<proto::C2S_ExtractPrizePool>().size(), 1u);
  StepSeconds(2.5f);
  EXPECT_FALSE(player.IsShown("UISummon/SingleResultRoot"));
  player.WaitFor("UISummon/SingleResultRoot", 1.5);
  EXPECT_GT(HeldPool().next_free_extract(), server.Now()) << "the next free tune lies ahead";

  // The pool gives gifts as well; tunes paid in strings go on until an adventurer answers.
  for (int tune = 0; tune < 8 && player.IsShown("UISummon/SingleItem"); ++tune) {
    // SingleItem marks a gift and SingleName an adventurer. The limit of eight repeats keeps a
    // long run of gifts from going on without end; the assertion after the loop then fails and
    // tells that nobody came.
    player.WaitFor("UISummon/BtnAgain");
    BeginPlaying("UISummon/BtnAgain");
    StrokeAll();
    player.Tap("UISummon/BtnEndPlay");
    player.WaitFor("UISummon/SingleSureRow", 6);
  }
  ASSERT_TRUE(player.IsShown("UISummon/SingleName"));
  // Takes the last entry of the server's list as the adventurer just called, which relies on
  // newcomers being added at the end.
  const auto summoned =
      PlayerDataManager::S().GetRiskerInfoById(server.GetPlayer("ada").riskers().rbegin()->risker_id());
  ASSERT_TRUE(summoned);
  EXPECT_EQ(player.Text("UISummon/SingleName"), summoned->Name);
  EXPECT_TRUE(UIRedFlagTools::IsAdventurerNew(summoned->ID()));
  const auto simulater = CastleGateSimulater::Current();
  ASSERT_TRUE(simulater);
  EXPECT_TRUE(simulater->FindRiskerById(summoned->ID())) << "the newcomer walks into the castle";
  player.Screenshot("harp_single_result");

  player.Tap("UISummon/BtnSingleSure");
  player.WaitFor("UISummon/BtnSingle");
  // The free tune is used up, so the same button now offers a paid one.
  EXPECT_EQ(player.Text("UISummon/SingleText"), "Play once");
  player.Tap("UISummon/Close");
  player.WaitUntilGone("UISummon");
  EXPECT_EQ(room, nullptr) << "the room is unloaded";
}

// Short of strings, a tune asks to make up for them in diamonds; the answer comes long after the tap that asked.
TEST_F(Harp, ATuneShortOfStringsIsPlayedOnceTheShortfallIsPaidInDiamonds) {
  // Diamonds but no harp strings are given, so the shortfall can be made up in diamonds alone.
  server.Seed("ada").Level(3).Building(kHouse).Item(kDiamond, 1000).With([](server::Context& context) {
    // Each pool's free tune an hour away.
    for (const auto& config : context.tables.GetConfigs<row::PeopleRecruitPay>()) {
      // A new player may lack an entry for some pool. Such an entry is added here first, so that
      // the loop below reaches every pool in the table and no free tune is left over.
      if (std::ranges::none_of(context.player.prize_pools(),
                               [&](const auto& pool) { return pool.config_id() == config->ID; })) {
        context.player.add_prize_pools()->set_config_id(config->ID);
      }
    }
    for (proto::PrizePoolInfo& pool : *context.player.mutable_prize_pools()) {
      // The time is counted in milliseconds: 3600 * 1000 = 3,600,000, which is one hour after the
      // server's now.
      pool.set_next_free_extract(context.now + int64_t{3600} * 1000);
    }
  });
  player.EnterCastle("ada");
  OpenHarp();
  ASSERT_NE(player.Text("UISummon/SingleText"), "Free play");
  player.Tap("UISummon/BtnSingle");
  player.WaitFor("UUIAssetNotEnoughTip/BtnSure");
  // Gives a tune a full second in which it could wrongly begin. While the question is open the
  // harp must not play, and it starts as the result of the answer, without a second tap on the
  // play button.
  StepSeconds(1);
  EXPECT_FALSE(Zither().IsPlaying());
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  player.WaitUntil("the harp can be played", [this] { return room && room->guZheng && Zither().IsPlaying(); });
}

// Nine places are one short of ten, so the game must turn ten tunes away and still let a single
// one begin.
TEST_F(Harp, NineFreeWarehousePlacesRefuseTenTunesButNotOne) {
  // Goods of other kinds fill the warehouse until nine places are left.
  server.Seed("ada").Level(3).Building(kHouse).Item(kHarpString, 20).With([](server::Context& context) {
    // Counts the stacks that lie in the main store; the comparison adds 1 or 0 for each. A place
    // is taken by a stack and not by a piece, so the 20 harp strings of one stack count once at
    // most.
    const auto free = [&] {
      int64_t taken = 0;
      for (const proto::Item& stack : context.player.role().items()) taken += stack.barn_type() == proto::BT_MAIN;
      return context.player.role().package_max_size() - taken;
    };
    // Runs through the goods 101 to 110 and then 201 to 210: after 110 the step is 91, and 110 +
    // 91 = 201. One piece of each kind makes a stack of its own, and the loop stops as soon as
    // nine places are left or the twenty kinds are used up.
    for (int32_t good = 101; free() > 9 && good <= 210; good += good == 110 ? 91 : 1) {
      server::Grant(context, {{good, 1}});
    }
  });
  player.EnterCastle("ada");
  OpenHarp();
  player.Tap("UISummon/BtnTen");
  player.WaitForText("The warehouse has too few free places for these gifts.");
  StepSeconds(1);
  EXPECT_FALSE(Zither().IsPlaying());
  BeginPlaying();
  // Starting a tune asks nothing of the server. The draw is requested after the tune has been
  // ended.
  EXPECT_TRUE(server.Requests<proto::C2S_ExtractPrizePool>().empty());
}

// Plays ten tunes at once and opens the first adventurer of the result in the detail window, which
// the shop uses too but which here must offer no hire.
TEST_F(Harp, TenTunesRevealTheirAdventurersFirstAndEachOpensInTheDetailWindow) {
  server.Seed("ada").Level(3).Building(kHouse).Item(kHarpString, 10);
  player.EnterCastle("ada");
  OpenHarp();
  BeginPlaying("UISummon/BtnTen");
  StrokeAll();
  player.Tap("UISummon/BtnEndPlay");
  player.WaitFor("UISummon/BtnTenSure", 8);
  // The ten seeded strings are all spent, so the ten tunes were paid in full and in strings.
  EXPECT_EQ(server::CountOf(server.GetPlayer("ada"), kHarpString), 0);
  // The window's own order of adventurers. Both the cells of the result and the arrows of the
  // detail are checked against it.
  const auto ids = game::UUIManager::S().GetUIWindow<UISummon>()->RiskerIds();
  player.Screenshot("harp_ten_result");
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(player.Text("UISummon/Cell_0000/Name"), PlayerDataManager::S().GetRiskerInfoById(ids[0])->Name)
      << "the adventurers come first";
  player.Tap("UISummon/Cell_0000/Root");
  player.WaitFor("UIAdventurer_New/TextNameRecruit");
  const auto sheet = game::UUIManager::S().GetUIWindow<UIAdventurer_New>();
  EXPECT_EQ(sheet->Shown()->ID(), ids[0]);
  // Arrows are shown when there is more than one adventurer to step through. How many come is left
  // to the draw, so the expectation is worked out from the list, and the step back at the end is
  // skipped for a single one.
  EXPECT_EQ(player.IsShown("UIAdventurer_New/ArrowRight"), ids.size() > 1);
  EXPECT_FALSE(player.IsShown("UIAdventurer_New/BtnRecruit")) << "a summoned adventurer is no offer";
  player.Screenshot("adventurer_new_summoned");
  if (ids.size() > 1) {
    player.Tap("UIAdventurer_New/ArrowLeft");
    EXPECT_EQ(sheet->Shown()->ID(), ids.back()) << "back from the first is the last";
  }
}

// The close comes right after the end of the tune, well before the 0.8 s after which the first
// harp test finds its request. Two seconds are then long enough for a draw that was not called off
// to show itself.
TEST_F(Harp, ClosingTheRoomWhileItsAnimationRunsDrawsNothing) {
  server.Seed("ada").Level(3).Building(kHouse);
  player.EnterCastle("ada");
  OpenHarp();
  BeginPlaying();
  StrokeAll();
  player.Tap("UISummon/BtnEndPlay");
  player.Tap("UISummon/Close");
  StepSeconds(2);
  EXPECT_TRUE(server.Requests<proto::C2S_ExtractPrizePool>().empty());
  EXPECT_FALSE(player.IsShown("UISummon"));
}

// The pool must arrive while the player is in the castle, without a restart. The windows that a
// new level may bring are closed on the way, since they lie in front of the buttons that OpenHarp
// taps.
TEST_F(Harp, TheHarpOpensAsSoonAsTheCityReachesItsLevelInPlay) {
  server.Seed("ada").Level(2).Building(kHouse);
  player.EnterCastle("ada");
  ASSERT_TRUE(PlayerDataManager::S().GetPrizePoolInfo().empty());
  // Seeding "ada" again while she plays raises the level of the same player, from 2 to 3.
  server.Seed("ada").Level(3);
  player.WaitUntil("the harp's pool comes", [] { return !PlayerDataManager::S().GetPrizePoolInfo().empty(); });

  // The ceremony of the new level, if it comes, and of each feature that it opens, closed as a player would.
  const auto may_close = [&](std::string_view button) {
    // The order matters: Get is reached only for a button that is on screen. A button on screen
    // may still refuse taps for a while, which is why both are asked.
    return player.IsShown(button) && player.Get<Button>(button).IsInteractable();
  };
  StepSeconds(3);
  if (player.IsShown("UICityLevelUp")) {
    player.WaitUntil("the ceremony may be closed", [&] { return may_close("UICityLevelUp/CloseBtn"); }, 20);
    player.Tap("UICityLevelUp/CloseBtn");
  }
  // Each round gives the next feature's window four seconds to come, and the first round without
  // one ends the loop. The limit of eight keeps a window that comes back again and again from
  // holding the test up for ever.
  for (int feature = 0; feature < 8; ++feature) {
    StepSeconds(4);
    if (UUIManager::S().GetUIWindows("UUIFuncUnlock").empty()) break;
    player.WaitUntil("the feature may be closed", [&] { return may_close("UUIFuncUnlock/CloseBtn"); });
    player.Tap("UUIFuncUnlock/CloseBtn");
  }
  OpenHarp();
  EXPECT_EQ(player.Text("UISummon/SingleText"), "Free play");
}

// Takes all but the first string away before the tune, as a check that the string areas and the
// stroke work without a second string to measure against.
TEST_F(Harp, AHarpOfOneStringStillPlays) {
  server.Seed("ada").Level(3).Building(kHouse);
  player.EnterCastle("ada");
  OpenHarp();
  for (const Ref<MusicWire>& wire : Zither().GetNode().GetAllInTree<MusicWire>()) {
    // The strings have to be gone before Select is called again, so that the harp is set up with
    // the one that remains. The checks on WireCount and Rects below confirm that it no longer
    // knows the others.
    if (wire->index > 1) wire->GetNode().DestroyNow();
  }
  Zither().Select();
  BeginPlaying();
  ASSERT_EQ(Zither().WireCount(), 1);
  ASSERT_EQ(Zither().Rects().size(), 1u);
  EXPECT_GT(Zither().Rects()[0].width, 0);
  StrokeAll();
  EXPECT_EQ(engine::Audio::PlayingCount(kNoteEvent), 1);
}

TEST_F(Harp, ThePoolsDisplayShowsNineGiftsInDropOrderTheChancesAndSamplesThatOpenInDetail) {
  // Two drop groups of six and five gifts; the first group's row 1 stays the new player's own gifts.
  SetTable<row::Drop>(R"([
      {"ID": 1, "DropID": 1, "RewardIDs": [101, 102, 106, 201, 2003], "RewardNums": [30, 20, 10, 20, 1]},
      {"ID": 31, "DropID": 31, "RewardIDs": [101, 102, 103, 104, 105, 106], "RewardNums": [1, 2, 3, 4, 5, 6]},
      {"ID": 32, "DropID": 32, "RewardIDs": [201, 202, 203, 204, 205], "RewardNums": [7, 8, 9, 10, 11]}])");
  // One pool that draws its gifts from the two groups set above, named 31 and 32 in Drops. Fixed
  // tables keep the numbers expected below apart from the game's real ones.
  SetTable<row::PeopleRecruitPay>(R"([{"ID": 1, "Race": 0, "Name": "Harp_Pool_Meadow_Name",
      "Desc": "Harp_Pool_Meadow_Desc", "ConditionId": 3, "Icon": "SpritePrefab/Icon/HarpPool_Meadow",
      "Model": "LevelScene/guzheng_meadow", "SoundEvent": "event:/Harp/zhaohuanzhiqin_note", "FreeCD": 86400,
      "ItemRequireSingle": 9, "ParamSingle": 1, "ItemRequireMulti": 9, "ParamMulti": 10, "RecruitGroup": [1],
      "RecruitWeight": [20], "Drops": [31, 32], "DropsWeight": [30, 30]}])");
  server.Seed("ada").Level(3).Building(kHouse);
  player.EnterCastle("ada");
  OpenHarp();
  player.Tap("UISummon/BtnPoolDetail");
  player.WaitFor("UISummonDisplay/RewardNode0");
  // The nine slots are filled in the order of the groups. Slots 0 to 5 take the six gifts of group
  // 31, and slot 5 is its last, with the number 6. Slots 6 to 8 take the first three of group 32,
  // so slot 8 is gift 203 with the number 9, and two gifts find no slot.
  EXPECT_EQ(player.Text("UISummonDisplay/RewardNode5/RewardText"), "6");
  EXPECT_EQ(player.Text("UISummonDisplay/RewardNode8/RewardText"), "9") << "the third gift of the second group";
  EXPECT_EQ(player.TextsOf("UISummonDisplay/RatioTag0"), (std::vector<std::string>{"Grade B adventurer", "10%"}));
  EXPECT_TRUE(player.IsShown("UISummonDisplay/RatioTag3"));
  EXPECT_FALSE(player.IsShown("UISummonDisplay/RatioTag4")) << "four grades are listed";
  for (int slot = 0; slot < UISummonDisplay::kModelSlots; ++slot) {
    EXPECT_TRUE(player.IsShown(fmt::format("UISummonDisplay/ImgRoleRotation{}", slot))) << slot;
  }

  // Slot 8 holds gift 203, as traced above, so its tip must carry that item's name.
  player.Tap("UISummonDisplay/RewardNode8");
  player.WaitForText(game::ItemLocalName(203));
  // The middle slot holds the first sample.
  const int32_t first = UISummonDisplay::SampleIds().at(0);
  player.Tap("UISummonDisplay/ImgRoleRotation2");
  player.WaitFor("UISummonDetail/TextPower");
  const auto people = FindRow<row::DefaultPeople>(first);
  ASSERT_TRUE(people);
  // The name on the sheet may hold more than the first name, so it is enough that the first name,
  // in the current language, is part of it.
  EXPECT_THAT(player.Text("UISummonDetail/TextName"),
              testing::HasSubstr(UAppliaction::S().Item(FindRow<row::PeopleName>(people->FirstNameId)->Desc)));
  EXPECT_EQ(player.Text("UISummonDetail/TextPower"),
            std::to_string(UISummonDetail::CalcPower(people->PeopleBaseGenerateId)));
  // The check above compares the window with the function that works out the power. If both came
  // to 0 they would agree, so this one makes sure that there is a real number.
  EXPECT_NE(player.Text("UISummonDetail/TextPower"), "0");
  player.Tap("UISummonDetail/Close");
  player.WaitUntilGone("UISummonDetail");
  player.Tap("UISummonDisplay/Close");
  player.WaitUntilGone("UISummonDisplay");
  EXPECT_TRUE(player.IsShown("UISummon/BtnSingle"));
}

TEST_F(Harp, TheHarpIsSeenInBothLanguagesAndSizes) {
  // Tunes that mostly call adventurers, so that the gifts of every tune fit a warehouse bought large.
  SetTable<row::PeopleRecruitPay>(R"([{"ID": 1, "Race": 0, "Name": "Harp_Pool_Meadow_Name",
      "Desc": "Harp_Pool_Meadow_Desc", "ConditionId": 3, "Icon": "SpritePrefab/Icon/HarpPool_Meadow",
      "Model": "LevelScene/guzheng_meadow", "SoundEvent": "event:/Harp/zhaohuanzhiqin_note", "FreeCD": 86400,
      "ItemRequireSingle": 9, "ParamSingle": 1, "ItemRequireMulti": 9, "ParamMulti": 10, "RecruitGroup": [1, 2, 3],
      "RecruitWeight": [20, 10, 10], "Drops": [1], "DropsWeight": [3]}])");
  // The four rounds play a single tune each and two of them ten more, so at one string a tune they
  // need at most 4 + 20 = 24. The 60 strings cover that without the question about diamonds coming
  // up.
  server.Seed("ada").Level(3).Building(kHouse).Item(kHarpString, 60).With([](server::Context& context) {
    context.player.mutable_role()->set_add_capacity_count(20);
  });
  InEachLanguageAndSize(player, [&](std::string_view language, int width) {
    OpenHarp();
    player.Screenshot(fmt::format("harp_{}_{}", language, width));
    player.Tap("UISummon/BtnInfo");
    player.WaitFor("UISummon/InfoRoot");
    player.Screenshot(fmt::format("harp_info_{}_{}", language, width));
    player.Tap("UISummon/BtnInfoClose");
    player.Tap("UISummon/BtnPoolDetail");
    player.WaitFor("UISummonDisplay/RewardNode0");
    StepSeconds(0.5f);
    player.Screenshot(fmt::format("harp_pools_{}_{}", language, width));
    player.Tap("UISummonDisplay/ImgRoleRotation3");
    player.WaitFor("UISummonDetail/TextPower");
    StepSeconds(0.5f);
    player.Screenshot(fmt::format("harp_sample_{}_{}", language, width));
    player.Tap("UISummonDetail/Close");
    player.WaitUntilGone("UISummonDetail");
    player.Tap("UISummonDisplay/Close");
    player.WaitUntilGone("UISummonDisplay");
    BeginPlaying();
    StrokeAll();
    player.Screenshot(fmt::format("harp_playing_{}_{}", language, width));
    player.Tap("UISummon/BtnEndPlay");
    // The row is awaited for a gift and an adventurer alike, so it doesn't matter which of them
    // the draw brings.
    player.WaitFor("UISummon/SingleSureRow", 6);
    player.Screenshot(fmt::format("harp_single_{}_{}", language, width));
    EXPECT_FALSE(ShownBox(player.Find("UISummon/SingleInfo")).Overlaps(ShownBox(player.Find("UISummon/Close"))))
        << "the card leaves the close button whole";
    player.Tap("UISummon/BtnSingleSure");
    // One tune of ten in each language, seen at both sizes.
    if (width == 1136) {
      BeginPlaying("UISummon/BtnTen");
      StrokeAll();
      player.Tap("UISummon/BtnEndPlay");
      player.WaitFor("UISummon/BtnTenSure", 8);
      player.Screenshot(fmt::format("harp_ten_{}_1136", language));
      // The ten results are kept open while the screen changes, so one draw gives both pictures.
      // The size has to go back to 1136 by 640 afterwards, because the rest of this round belongs
      // to the small screen.
      engine::Screen::SetSize({2560, 1080});
      player.Screenshot(fmt::format("harp_ten_{}_2560", language));
      engine::Screen::SetSize({1136, 640});
      player.Tap("UISummon/BtnTenSure");
    }
    // Closing the harp unloads its room, and the next round has to start from the castle. The wait
    // and the extra second keep OpenHarp from tapping while the old window is still on its way
    // out.
    player.Tap("UISummon/Close");
    player.WaitUntilGone("UISummon");
    StepSeconds(1);
  });
}

}  // namespace
}  // namespace test
