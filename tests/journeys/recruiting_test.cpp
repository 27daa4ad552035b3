/*
 * Hires adventurers in the castle's recruit shop and follows the result through the server's
 * account, the client's data and the screen. OpenShop is the way in for each test and needs the
 * castle's main screen in front. One test buys, one is turned away, and one takes pictures of the
 * shop in two languages and two screen sizes.
 */
#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/ui/uui_manager.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

class Recruiting : public Journey {
 protected:
  void OpenShop() {
    player.Tap("UICastle/BtnNav");
    player.Tap("UICastle/BtnFuncRecurit");
    player.WaitFor("UIRecruitRisker/Offer_0002/BtnBuy");
    StepSeconds(0.5f);
  }
  int64_t Gold() { return server::CountOf(server.GetPlayer("ada"), kGold); }
  const proto::RiskerInfo* Held(int64_t id) {
    // The account is kept in held_ because the returned pointer points into it. The next call
    // overwrites it, so a pointer from an earlier call must not be used any more. An unknown id
    // gives null.
    held_ = server.GetPlayer("ada");
    for (const proto::RiskerInfo& risker : held_.riskers()) {
      if (risker.risker_id() == id) return &risker;
    }
    return nullptr;
  }

  server::Player held_;
};

TEST_F(Recruiting, TwoQuickTapsOnHireBringOneNewcomerIntoTheCastle) {
  server.Seed("ada").Level(2).Gold(3000).Building(kHouse);
  player.EnterCastle("ada");
  OpenShop();
  const proto::RiskerShopInfo shop = server.GetPlayer("ada").recruit_shops(0).info();
  // The first offer on the server is taken to be Offer_0000 on the screen. Its id and price are
  // noted before the purchase, for the checks that follow.
  const int64_t id = shop.risker_info(0).risker_info().risker_id();
  const int64_t price = shop.risker_info(0).prices(0).num();
  const int64_t gold = Gold();
  player.Screenshot("recruit_shop");

  // The second tap comes while the first purchase is still on its way.
  const engine::Vec2 buy = ShownBox(player.Get<engine::Button>("UIRecruitRisker/Offer_0000/BtnBuy").GetNode()).Center();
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
  ASSERT_TRUE(PlayerDataManager::S().GetRiskerInfoById(id));
  const auto simulater = CastleGateSimulater::Current();
  ASSERT_TRUE(simulater);
  EXPECT_TRUE(simulater->FindRiskerById(id)) << "the newcomer walks into the castle";
  EXPECT_TRUE(player.IsShown("UIRecruitRisker/Offer_0000/Hired"));
  EXPECT_FALSE(player.IsShown("UIRecruitRisker/Offer_0000/BtnBuy"));
  player.Screenshot("recruit_shop_hired");
}

TEST_F(Recruiting, WithEveryBedTakenTheShopSaysSoAndBuysNothing) {
  server.Seed("ada").Level(2).Gold(3000).With([](server::Context& context) {
    // The work is done in the condition: adventurers are added until one gets room 0, which means
    // that no bed was left for it. The body stays empty.
    while (server::AddRisker(context, kHazel).room_building_id() != 0) {
    }
  });
  player.EnterCastle("ada");
  OpenShop();
  player.Tap("UIRecruitRisker/Offer_0001/BtnBuy");
  player.WaitForText("Every bed is taken");
  player.Screenshot("recruit_shop_no_bed");
  // The refusal comes from the client itself, without asking the server.
  EXPECT_EQ(server.Requests<proto::C2S_BuyRisker>().size(), 0u);
}

TEST_F(Recruiting, TheShopIsSeenInBothLanguagesAndSizes) {
  server.Seed("ada").Level(2).Gold(3000).Building(kHouse);
  for (const char* language : {"en", "zh"}) {
    // Set before the client starts. The first language comes in with the login, the second needs a
    // restart, as the castle is already open by then.
    UAppliaction::SetKey("languageCode", language);
    if (std::string_view(language) == "en") {
      player.EnterCastle("ada");
    } else {
      player.Restart();
    }
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      // The size changes while the shop is closed, so each opening lays the window out afresh for
      // it.
      engine::Screen::SetSize(size);
      OpenShop();
      player.Screenshot(fmt::format("recruit_shop_{}_{}", language, size.x));
      player.Tap("UIRecruitRisker/Close");
      player.WaitUntilGone("UIRecruitRisker");
      StepSeconds(1);
    }
  }
}

}  // namespace
}  // namespace test
