/*
 * Hires adventurers from the two shops and checks the payment, the offers and the refreshes. A
 * shop is fetched first, since a purchase names the id of an adventurer on offer; the tests then
 * compare the roster, the purse and the shop before and after. Gold, diamonds and beds are set
 * directly on the stored player to bring about a given refusal. The fixture's roster lookup shares
 * one copy of the player.
 */
#include <gmock/gmock.h>

#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/server/starter_ids.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

constexpr int32_t kLifeShop = 0, kBattleShop = 1;

class RecruitRules : public testing::Test {
 protected:
  RecruitRules() : seed(server.Seed("ada")), ada(server.LogIn("ada")) { seed.Building(kHouse); }

  // Returns a copy, so a shop fetched earlier can be compared with a later one. A bad code is
  // recorded but does not stop the test.
  proto::RiskerShopInfo Shop(int32_t type) {
    proto::C2S_RiskerShopInfo request;
    request.set_shop_type(type);
    const auto reply = ada.Ask(request);
    EXPECT_EQ(reply.code().msg(), proto::OK);
    return reply.risker_shop_info();
  }
  // Despite the name of the request's field, the id is the risker_id of the adventurer on offer.
  proto::S2C_BuyRisker Buy(int64_t id, bool diamonds = false) {
    proto::C2S_BuyRisker request;
    request.set_risker_shop_id(id);
    request.set_is_use_diamonds(diamonds);
    return ada.Ask(request);
  }
  proto::S2C_RefreshRiskerShop Refresh(int32_t type, bool diamonds = false) {
    proto::C2S_RefreshRiskerShop request;
    request.set_shop_type(type);
    request.set_is_use_diamonds(diamonds);
    return ada.Ask(request);
  }
  int64_t Gold() { return CountOf(server.GetPlayer("ada"), kGold); }
  // The pointer leads into the shared copy and lasts until the next call. A missing id gives
  // nullptr.
  const proto::RiskerInfo* InRoster(int64_t id) {
    state = server.GetPlayer("ada");
    for (const proto::RiskerInfo& risker : state.riskers()) {
      if (risker.risker_id() == id) return &risker;
    }
    return nullptr;
  }

  TestServer server;
  PlayerSeed seed;
  TestClient ada;
  Player state;
};

TEST_F(RecruitRules, AHiredAdventurerMovesInAndIsPaidForOnce) {
  seed.Gold(1000);
  const proto::RiskerShopInfo life = Shop(kLifeShop);
  ASSERT_EQ(life.risker_info_size(), 3);
  for (const proto::RiskerInShop& offer : life.risker_info()) {
    EXPECT_EQ(offer.risker_info().risker_job(), proto::RiskerJobType{0}) << "the life shop offers workers";
    ASSERT_EQ(offer.prices_size(), 1);
    EXPECT_EQ(offer.prices(0).type(), kGold);
    EXPECT_EQ(InRoster(offer.risker_info().risker_id()), nullptr) << "an offer is nobody's yet";
  }
  const proto::RiskerShopInfo battle = Shop(kBattleShop);
  for (const proto::RiskerInShop& offer : battle.risker_info()) {
    EXPECT_EQ(offer.risker_info().risker_job(), proto::RiskerJobType{1});
  }
  // Compares the bytes of the whole shop, so a new draw of offers, prices or counters on a second
  // look would show.
  EXPECT_EQ(Shop(kLifeShop).SerializeAsString(), life.SerializeAsString()) << "the offer is kept";

  const proto::RiskerInShop& offer = life.risker_info(1);
  const int64_t id = offer.risker_info().risker_id();
  const int64_t gold = Gold();
  // Counted before the purchase, so that an older push cannot pass for the one that it has to
  // cause.
  const size_t told = ada.Pushes<proto::Task_RiskerInfo>().size();
  const auto reply = Buy(id);
  ASSERT_EQ(reply.code().msg(), proto::OK);
  EXPECT_EQ(reply.risker_id(), id);
  ASSERT_NE(InRoster(id), nullptr);
  EXPECT_NE(InRoster(id)->room_building_id(), 0) << "it has a bed";
  EXPECT_EQ(Gold(), gold - offer.prices(0).num());
  const auto pushes = ada.Pushes<proto::Task_RiskerInfo>();
  ASSERT_GT(pushes.size(), told);
  EXPECT_EQ(pushes.back().risker_info(0).risker_id(), id) << "the client hears of it before the reply";

  // One of the three offers is gone and no new one has taken its place.
  EXPECT_EQ(Shop(kLifeShop).risker_info_size(), 2);
  EXPECT_EQ(Buy(id).code().msg(), proto::NOTepople) << "an offer is sold once";
  EXPECT_EQ(Gold(), gold - offer.prices(0).num());
}

TEST_F(RecruitRules, NothingIsBoughtWithoutABedOrTheMoney) {
  const proto::RiskerShopInfo life = Shop(kLifeShop);
  // The offers are fetched before the purse is emptied, and the refusals below leave them open, so
  // the same id can be tried three times.
  seed.With([](Context& context) {
    SetCount(context, kGold, 0);
    SetCount(context, kDiamond, 0);
  });
  const int64_t id = life.risker_info(0).risker_info().risker_id();
  EXPECT_EQ(Buy(id).code().msg(), proto::GoldNotEnough);
  EXPECT_EQ(Buy(id, true).code().msg(), proto::EC41) << "the shortfall in diamonds is short too";
  // Gold is still 0, so the diamonds cover the whole price.
  seed.Diamonds(1000);
  EXPECT_EQ(Buy(id, true).code().msg(), proto::OK) << "the gold that is short is bought with diamonds";
  EXPECT_LT(CountOf(server.GetPlayer("ada"), kDiamond), 1000);

  seed.Gold(5000).With([](Context& context) {
    // The condition does the work: it adds adventurers until one finds no room and gets building
    // 0. After that no bed is left for a hire.
    while (AddRisker(context, kHazel).room_building_id() != 0) {
    }
  });
  // Read after the seeding, so the last check shows that the refused hire took nothing from the
  // 5000.
  const int64_t gold = Gold();
  const int64_t other = life.risker_info(1).risker_info().risker_id();
  EXPECT_EQ(Buy(other).code().msg(), proto::PeopleLimit);
  EXPECT_EQ(InRoster(other), nullptr);
  EXPECT_EQ(Gold(), gold);
}

TEST_F(RecruitRules, TheFreeRefreshComesRoundAndThePaidOnesAreCounted) {
  seed.Gold(1000);
  const int64_t gold = Gold();
  const proto::RiskerShopInfo first = Shop(kLifeShop);
  // An empty cost list is how the shop marks a free refresh; once that is used, the list holds one
  // price.
  EXPECT_EQ(first.refresh_cost_size(), 0) << "the first refresh is free";
  // count is what is left of the paid refreshes, starting at max_count. The free one leaves it
  // alone and the first paid one lowers it by 1; with a maximum of 5 it would read 5, 5, 4.
  const int32_t paid = first.max_count();
  ASSERT_GT(paid, 1);
  EXPECT_EQ(first.count(), paid);

  const auto free = Refresh(kLifeShop);
  ASSERT_EQ(free.code().msg(), proto::OK);
  const proto::RiskerShopInfo& after = free.risker_shop_info();
  EXPECT_EQ(Gold(), gold) << "a free refresh costs nothing";
  EXPECT_GT(after.free_time(), server.Now()) << "the next free time lies ahead, never 0";
  EXPECT_EQ(after.count(), paid);
  ASSERT_EQ(after.risker_info_size(), 3);
  // A refresh brings new adventurers, and the first one's id is enough to tell.
  EXPECT_NE(after.risker_info(0).risker_info().risker_id(), first.risker_info(0).risker_info().risker_id());
  ASSERT_EQ(after.refresh_cost_size(), 1);

  const int64_t cost = after.refresh_cost(0).num();
  const auto bought = Refresh(kLifeShop);
  ASSERT_EQ(bought.code().msg(), proto::OK);
  EXPECT_EQ(Gold(), gold - cost);
  EXPECT_EQ(bought.risker_shop_info().count(), paid - 1);

  seed.With([](Context& context) {
    SetCount(context, kGold, 0);
    SetCount(context, kDiamond, 0);
  });
  EXPECT_NE(Refresh(kLifeShop).code().msg(), proto::OK);
  EXPECT_EQ(Shop(kLifeShop).count(), paid - 1) << "a refused refresh is not counted";

  // Moves the server's clock past the free time, so the test need not wait.
  server.AdvanceClock(5 * 60 * 60);
  const proto::RiskerShopInfo later = Shop(kLifeShop);
  EXPECT_EQ(later.refresh_cost_size(), 0) << "the free refresh is due again";
  EXPECT_EQ(Refresh(kLifeShop).code().msg(), proto::OK);
}

}  // namespace
}  // namespace test
