// Shops sell while somebody works there, houses collect rent, and mines hand over what their team gathered.
#include <algorithm>
#include <cmath>

#include "engine/base/math.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/worker_steps.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/economy/goods.h"
#include "server/rules/economy/production.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

struct Earning {
  int32_t item = 0;
  int64_t count = 0;
};

bool HasEnded(const Context& context, const proto::BuildingInfo& building) {
  return building.gold_full_time() <= context.now;
}

int64_t SaleYield(const Context& context, const row::BuildingSale& sale, const proto::RiskerInfo* worker) {
  if (!worker) return sale.BaseNum;
  const auto step = game::FindWorkerStep<row::WorkerAdd>(context.tables, sale.WorkerAddIndex,
                                                         ValueOf(*worker, proto::RiskerPropertyType(sale.Ability)));
  return sale.BaseNum + engine::ToInt<int64_t>(std::ceil(game::SaleBonus(sale, step)));
}

// A shop starts a cycle whenever it has a worker and none is under way, and drops one that its worker left unfinished.
void KeepShopsSelling(Context& context) {
  for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
    const auto sale = FunctionOf<row::BuildingSale>(context, building, proto::BFT_Sell);
    if (!sale || building.status() != proto::DEFAULT) continue;
    const proto::RiskerInfo* worker = WorkerOf(context, building);
    const bool is_running = building.production_gold() > 0;
    if (worker && !is_running) {
      building.set_production_gold(static_cast<int32_t>(SaleYield(context, *sale, worker)));
      building.set_gold_full_time(context.now + sale->ProduceGoldTime * kSecond);
      PushBuilding(context, building);
    } else if (!worker && is_running && !HasEnded(context, building)) {
      building.set_production_gold(0);
      building.set_gold_full_time(kNever);
      PushBuilding(context, building);
    }
  }
}
ON_TIME_PASSING(KeepShopsSelling);

void FreeTeam(Context& context, proto::BuildingInfo& building) {
  for (const int64_t id : building.mineral_risker_ids()) {
    proto::RiskerInfo* risker = FindBy(context.player.mutable_riskers(), &proto::RiskerInfo::risker_id, id);
    if (!risker) continue;
    risker->set_big_state(proto::RBST_Stroll);
    risker->set_risker_state(proto::RST_Stroll);
    risker->set_working_building_id(0);
    PushRisker(context, *risker);
  }
  building.clear_mineral_risker_ids();
  building.set_mineral_id(0);
  building.set_production_gold(0);
  building.set_gold_full_time(kNever);
}

Earning CollectMinerals(Context& context, proto::BuildingInfo& building) {
  Require(building.mineral_id() != 0 && HasEnded(context, building), proto::EC47);
  const row::MineralPoint& point =
      Required(context.tables.GetConfigByID<row::MineralPoint>(building.mineral_id()), proto::Error);
  const Earning earning{point.MineralID, building.production_gold()};
  for (const int64_t id : building.mineral_risker_ids()) {
    proto::RiskerInfo* risker = FindBy(context.player.mutable_riskers(), &proto::RiskerInfo::risker_id, id);
    if (risker) GrantRiskerExp(context, *risker, point.RiskerExp);
  }
  FreeTeam(context, building);
  Grant(context, {{earning.item, earning.count}});
  return earning;
}

// A timed earning shows as collectable once its show time of the cycle has passed, and can be collected from then on,
// as the client offers it. It pays for the part of the cycle that has passed, the whole once the cycle is over.
int64_t EarnedSoFar(const Context& context, const proto::BuildingInfo& building, int32_t cycle_seconds,
                    int32_t show_seconds, int64_t whole) {
  const int64_t cycle = int64_t{cycle_seconds} * kSecond;
  const int64_t remaining = building.gold_full_time() - context.now;
  Require(remaining < cycle - int64_t{show_seconds} * kSecond, proto::EC47);
  const int64_t passed = std::clamp(cycle - remaining, int64_t{0}, cycle);
  return cycle > 0 ? whole * passed / cycle : whole;
}

// A shop's cycle ends when it is collected; with its worker still there, the next one begins.
Earning CollectSale(Context& context, proto::BuildingInfo& building, const row::BuildingSale& sale) {
  Require(building.production_gold() > 0, proto::EC47);
  const Earning earning{sale.ProduceItemID, EarnedSoFar(context, building, sale.ProduceGoldTime, sale.ShowTime,
                                                        building.production_gold())};
  if (proto::RiskerInfo* worker = WorkerOf(context, building)) GrantRiskerExp(context, *worker, sale.RiskerExp);
  building.set_production_gold(0);
  building.set_gold_full_time(kNever);
  Grant(context, {{earning.item, earning.count}});
  KeepShopsSelling(context);
  return earning;
}

// A house's rent is collected as a shop's gold is, and a new cycle begins.
Earning CollectRent(Context& context, proto::BuildingInfo& building, const row::BuildingLiveHouse& house) {
  const Earning earning{context.tables.Constants()->COINID,
                        EarnedSoFar(context, building, house.ProduceGoldTime, house.ShowTime, house.BaseGold)};
  building.set_gold_full_time(context.now + house.ProduceGoldTime * kSecond);
  Grant(context, {{earning.item, earning.count}});
  return earning;
}

// A building keeps earning while it is upgraded, as the client shows, but not before it has first been completed.
Earning CollectEarning(Context& context, proto::BuildingInfo& building) {
  Require(building.status() == proto::DEFAULT || building.status() == proto::UP);
  Earning earning;
  if (FunctionOf<row::BuildingCollect>(context, building, proto::BFT_Collect)) {
    earning = CollectMinerals(context, building);
  } else if (const auto sale = FunctionOf<row::BuildingSale>(context, building, proto::BFT_Sell)) {
    earning = CollectSale(context, building, *sale);
  } else if (const auto house = FunctionOf<row::BuildingLiveHouse>(context, building, proto::BFT_House)) {
    earning = CollectRent(context, building, *house);
  } else {
    Refuse();
  }
  PushBuilding(context, building);
  return earning;
}

// What the building's timer brings in.
int32_t EarnedItem(const Context& context, const proto::BuildingInfo& building) {
  if (FunctionOf<row::BuildingCollect>(context, building, proto::BFT_Collect)) {
    const auto point = context.tables.GetConfigByID<row::MineralPoint>(building.mineral_id());
    return point ? point->MineralID : -1;
  }
  if (const auto sale = FunctionOf<row::BuildingSale>(context, building, proto::BFT_Sell)) return sale->ProduceItemID;
  return context.tables.Constants()->COINID;
}

void ReceiveGold(Context& context, const proto::C2S_BuildingReceiveGold& request,
                 proto::S2C_BuildingReceiveGold& reply) {
  proto::BuildingInfo& building = BuildingById(context, request.building_id());
  const Earning earning = CollectEarning(context, building);
  reply.set_gold(static_cast<int32_t>(earning.count));
  reply.set_production_id(earning.item);
}
RULE(ReceiveGold);

// The building's own timer, which is line 0; the production lines count from 1.
void FinishNow(Context& context, proto::BuildingInfo& building, proto::S2C_FinishProductionItem& reply) {
  Require(!HasEnded(context, building), proto::EC47);
  Pay(context, {{context.tables.Constants()->DIAMONDID,
                 DiamondsToFinish(context, building, building.gold_full_time(), EarnedItem(context, building))}});
  building.set_gold_full_time(context.now);
  reply.set_count(static_cast<int32_t>(CollectEarning(context, building).count));
}
FINISH_TIMER(proto::BFT_Sell, FinishNow);
FINISH_TIMER(proto::BFT_House, FinishNow);
FINISH_TIMER(proto::BFT_Collect, FinishNow);

void DescribeBuilding(Context& context, const proto::C2S_BuildingInfo& request, proto::S2C_BuildingInfo& reply) {
  proto::BuildingInfo& building = BuildingById(context, request.id());
  *reply.mutable_building_change_info()->mutable_self_building_info() = building;
  PushBuilding(context, building);
}
RULE(DescribeBuilding);

}  // namespace
}  // namespace server
