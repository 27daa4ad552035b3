// The adventurer shops: a life shop and a battle shop, each with its offers, its paid refreshes of the day and a free
// refresh that comes round again.
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "server/rules/commissions/commission_kinds.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

constexpr int32_t kLifeShop = 0, kBattleShop = 1;
constexpr int kOffers = 3;
constexpr int64_t kDay = 24 * 60 * 60 * 1000;
// From one free refresh to the next.
constexpr int64_t kFreeRefreshGap = 4 * 60 * 60 * 1000;

// An adventurer of a shop's recruitment groups, as it would join, but kept out of the roster; what it wears goes along.
proto::RiskerInShop DrawOffer(Context& context, int32_t shop_type) {
  // Both lists grow together, so the index drawn from the chances fits the group. Groups without
  // templates are left out, as the second draw would have nothing to choose from.
  std::vector<Ptr<const row::PeopleRecruit>> groups;
  game::row::IntList chances;
  for (const auto& group : context.tables.GetConfigs<row::PeopleRecruit>()) {
    if (group->RecruitType != shop_type || group->RecruitTemplate.empty()) continue;
    groups.push_back(group);
    chances.push_back(group->RecruitGroupChance);
  }
  Require(!groups.empty(), proto::NOTepople);
  // Two draws follow each other: first the group by its chance, then a preset within that group by
  // its own.
  const row::PeopleRecruit& group = *groups[DrawByWeight(context, chances, groups.size())];
  const int32_t preset =
      group.RecruitTemplate[DrawByWeight(context, group.RecruitTemplateChance, group.RecruitTemplate.size())];

  proto::RiskerInShop offer;
  *offer.mutable_risker_info() = AddRisker(context, preset);
  // The new adventurer was appended to the roster, so the last entry is the one just copied.
  // Nothing else may be added to the roster in between.
  context.player.mutable_riskers()->RemoveLast();
  // While in the roster it may have been given a room. That is wiped, and a room is sought again
  // when it is bought.
  offer.mutable_risker_info()->clear_room_building_id();
  offer.mutable_risker_info()->clear_index();
  auto& bodies = *context.player.mutable_equipment_bodies();
  // A profession without an outfit adds no body, and the last one then belongs to somebody else;
  // the id tells the two apart.
  if (!bodies.empty() && bodies.rbegin()->risker_id() == offer.risker_info().risker_id()) {
    *offer.mutable_people_equipment_bodys() = *bodies.rbegin();
    bodies.RemoveLast();
  }
  proto::Item& price = *offer.add_prices();
  price.set_type(context.tables.Constants()->COINID);
  price.set_num(group.Price);
  return offer;
}

// Replaces all offers at once. The index set here is the offer's place in the shop, 0 to 2, not
// the room number of the adventurer inside.
void Restock(Context& context, RecruitShop& shop) {
  auto& offers = *shop.mutable_info()->mutable_risker_info();
  offers.Clear();
  for (int i = 0; i < kOffers; ++i) {
    proto::RiskerInShop& offer = *offers.Add();
    offer = DrawOffer(context, shop.shop_type());
    offer.set_index(i);
  }
}

// The paid refreshes count again each day; the cost is that of the next one, none while the free one is due.
void Reckon(Context& context, RecruitShop& shop) {
  const auto& prices = context.tables.GetConfigs<row::PeopleRecruitRenovate>();
  proto::RiskerShopInfo& info = *shop.mutable_info();
  const int64_t today = context.now / kDay;
  // Compares day numbers, not the time passed, so the count is filled up when the number changes,
  // even shortly after the last refresh.
  if (shop.day() != today) {
    shop.set_day(today);
    info.set_count(static_cast<int32_t>(prices.size()));
  }
  info.set_max_count(static_cast<int32_t>(prices.size()));
  info.clear_refresh_cost();
  // The cost was emptied above, so leaving here shows none: either the free refresh is due or no
  // paid one is left.
  if (info.free_time() <= context.now || info.count() <= 0) return;
  // The count is what remains, so it is turned round to find the row. With 5 rows, a count of 5
  // reads row 0 and a count of 2 reads row 3.
  const auto& next = *prices[prices.size() - static_cast<size_t>(info.count())];
  for (const Amount& each : AmountsOf(next.RenovateItem, next.RenovateNumCost)) {
    proto::Item& cost = *info.add_refresh_cost();
    cost.set_type(each.item);
    cost.set_num(static_cast<int32_t>(each.count));
  }
}

// A shop comes into being when it is first asked for. Each call reckons again, so a new day or a
// free refresh that has come due shows in the result.
RecruitShop& ShopOf(Context& context, int32_t shop_type) {
  Require(shop_type == kLifeShop || shop_type == kBattleShop);
  auto* shop = FindBy(context.player.mutable_recruit_shops(), &RecruitShop::shop_type, shop_type);
  if (!shop) {
    shop = context.player.add_recruit_shops();
    // Must be set before the shop is stocked, which draws by this type.
    shop->set_shop_type(shop_type);
    // The first refresh is free at once.
    shop->mutable_info()->set_free_time(context.now);
    Restock(context, *shop);
  }
  Reckon(context, *shop);
  return *shop;
}

void RiskerShopInfo(Context& context, const proto::C2S_RiskerShopInfo& request, proto::S2C_RiskerShopInfo& reply) {
  *reply.mutable_risker_shop_info() = ShopOf(context, request.shop_type()).info();
}
RULE(RiskerShopInfo);

void RefreshRiskerShop(Context& context, const proto::C2S_RefreshRiskerShop& request,
                       proto::S2C_RefreshRiskerShop& reply) {
  RecruitShop& shop = ShopOf(context, request.shop_type());
  proto::RiskerShopInfo& info = *shop.mutable_info();
  // A free refresh that is due goes first and leaves the paid count as it is. The next one is
  // timed from now, not from when this one fell due.
  if (info.free_time() <= context.now) {
    info.set_free_time(context.now + kFreeRefreshGap);
  } else {
    Require(info.count() > 0, proto::PeopleShopRefreshCountNotEnough);
    Amounts cost;
    // The cost was brought up to date by the lookup of the shop above, so it fits the present
    // count.
    for (const proto::Item& each : info.refresh_cost()) cost.push_back({each.type(), each.num()});
    Pay(context, cost, request.is_use_diamonds());
    info.set_count(info.count() - 1);
  }
  Restock(context, shop);
  // Count or free time has just changed, so the next cost is worked out before the reply is
  // copied.
  Reckon(context, shop);
  *reply.mutable_risker_shop_info() = info;
}
RULE(RefreshRiskerShop);

// The request does not say which shop, so each is searched for the adventurer's id, which was
// given when the offer was drawn.
void BuyRisker(Context& context, const proto::C2S_BuyRisker& request, proto::S2C_BuyRisker& reply) {
  for (RecruitShop& shop : *context.player.mutable_recruit_shops()) {
    auto& offers = *shop.mutable_info()->mutable_risker_info();
    const auto offer = std::ranges::find_if(offers, [&](const proto::RiskerInShop& each) {
      return each.risker_info().risker_id() == request.risker_shop_id();
    });
    if (offer == offers.end()) continue;
    // A copy, so that the offer in the shop stays as it was if the room or the price is refused.
    proto::RiskerInfo risker = offer->risker_info();
    // The room comes before the payment, so a full city is refused without taking anything.
    Require(MoveIntoFreeRoom(context, risker), proto::PeopleLimit);
    Amounts price;
    for (const proto::Item& each : offer->prices()) price.push_back({each.type(), each.num()});
    Pay(context, price, request.is_use_diamonds());
    if (offer->has_people_equipment_bodys()) *context.player.add_equipment_bodies() = offer->people_equipment_bodys();
    // Its time in the roster begins with the purchase, not with the drawing of the offer.
    risker.set_create_time(context.now);
    risker.set_last_sync_time(context.now);
    const proto::RiskerInfo& hired = *context.player.add_riskers() = std::move(risker);
    // Only now, as the price and the equipment were read through this iterator. The place stays
    // empty until the shop is stocked again.
    offers.erase(offer);
    PushRisker(context, hired);
    reply.set_risker_id(hired.risker_id());
    return;
  }
  // Reached when no shop holds that id, for instance after the offer was bought or replaced by a
  // refresh.
  Refuse(proto::NOTepople);
}
RULE(BuyRisker);

}  // namespace
}  // namespace server
