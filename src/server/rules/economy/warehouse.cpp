// The main warehouse sells and tidies; the temporary one gives back what the main one has room for, and throws away
// what the player will not wait for.
#include "game/config/tables/rows/item_rows.h"
#include "server/rules/economy/goods.h"

namespace server {
namespace {

constexpr int32_t kNotForSale = -1;

const proto::Item& StackById(const Context& context, int64_t id) {
  return Required(FindBy(context.player.role().items(), &proto::Item::id, id), kItemsNotEnough);
}

void SellItems(Context& context, const proto::C2S_SoldItem& request, proto::S2C_SoldItem& reply) {
  Require(!request.sold_item_data().empty());
  Amounts earnings;
  for (const proto::SoldItemData& sold : request.sold_item_data()) {
    const proto::Item& stack = StackById(context, sold.item_id());
    Require(stack.barn_type() == proto::BT_MAIN);
    const row::Item& item = Required(context.tables.GetConfigByID<row::Item>(stack.type()));
    Require(item.SellPriceID != kNotForSale && item.SellPriceNum >= 0);
    const int32_t type = stack.type();
    TakeFromStack(context, sold.item_id(), sold.count());
    earnings.push_back({item.SellPriceID, int64_t{item.SellPriceNum} * sold.count()});
    reply.add_item_id(type);
    reply.add_count(sold.count());
  }
  Grant(context, earnings);
}
RULE(SellItems);

// What the main warehouse has no room for stays behind, and an empty `items` tells the client so.
void Withdraw(Context& context, const proto::C2S_WithdrawItem& request, proto::S2C_WithdrawItem& reply) {
  std::vector<proto::Item> waiting;
  for (const proto::Item& stack : context.player.role().items()) {
    if (stack.barn_type() == proto::BT_TEMP && (request.all() || stack.id() == request.item_id())) {
      waiting.push_back(stack);
    }
  }
  Require(!waiting.empty(), kItemsNotEnough);
  std::vector<int32_t> moved_types;
  for (const proto::Item& stack : waiting) {
    if (MoveToMainWarehouse(context, stack.id()) < stack.num()) moved_types.push_back(stack.type());
  }
  for (const proto::Item& stack : context.player.role().items()) {
    if (stack.barn_type() == proto::BT_TEMP) *reply.add_temp_items() = stack;
    if (stack.barn_type() == proto::BT_MAIN && std::ranges::find(moved_types, stack.type()) != moved_types.end()) {
      *reply.add_items() = stack;
    }
  }
}
RULE(Withdraw);

// Only what waits in the temporary warehouse, and only goods that may be thrown away, go; the whole stack goes.
void Discard(Context& context, const proto::C2S_DiscardItem& request, proto::S2C_DiscardItem&) {
  const proto::Item& stack = StackById(context, request.item_id());
  Require(stack.barn_type() == proto::BT_TEMP);
  const row::Item& item = Required(context.tables.GetConfigByID<row::Item>(stack.type()));
  Require(item.Discard == 1);
  TakeFromStack(context, stack.id(), stack.num());
}
RULE(Discard);

void Tidy(Context& context, const proto::C2S_ClearUpBarn&, proto::S2C_ClearUpBarn&) { RepackWarehouse(context); }
RULE(Tidy);

}  // namespace
}  // namespace server
