// Missing goods bought with diamonds, at the price that the client showed.
#include "game/config/tables/rows/constant_rows.h"
#include "server/rules/economy/goods.h"

namespace server {
namespace {

// The two lists run in parallel, so entry i of one belongs to entry i of the other. An item listed
// twice is priced and granted per entry.
void DiamondBuyItem(Context& context, const proto::C2S_DiamondBuyItem& request, proto::S2C_DiamondBuyItem&) {
  Require(request.item_id_size() > 0 && request.item_id_size() == request.count_size());
  const int32_t diamond = context.tables.Constants()->DIAMONDID;
  Amounts goods;
  int64_t price = 0;
  for (int i = 0; i < request.item_id_size(); ++i) {
    const Amount wanted{request.item_id(i), request.count(i)};
    Require(wanted.item != diamond && wanted.count > 0);
    const int64_t cost = DiamondsFor(context, wanted);
    // One item without a positive price refuses the whole request, before anything is paid.
    Require(cost > 0, kItemsNotEnough);
    price += cost;
    goods.push_back(wanted);
  }
  // Costs of 3 and 5 make one payment of 8.
  Pay(context, {{diamond, price}});
  Grant(context, goods);
}
RULE(DiamondBuyItem);

}  // namespace
}  // namespace server
