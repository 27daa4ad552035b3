// A mine sends a team of life adventurers to gather one mineral of the mountains that the city has opened.
#include <algorithm>

#include "game/config/tables/professions.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/worker_steps.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/commissions/commissions.h"
#include "server/rules/conditions.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

// How many of the open mountains offer the point.
int32_t MountainsOffering(const Context& context, int32_t point_id) {
  // A count and not a yes or no, because each open mountain adds to the team's yield; 0 makes the
  // assignment refuse.
  int32_t count = 0;
  for (const auto& mountain : context.tables.GetConfigs<row::MineralMountain>()) {
    if (std::ranges::find(mountain->MineralPointID, point_id) != mountain->MineralPointID.end() &&
        AreMet(context, mountain->UnlockConditions)) {
      ++count;
    }
  }
  return count;
}

// Gives the player's own record, so that the caller's changes to it last. One who has any post is
// not strolling and is refused, so a mine does not pull workers from elsewhere.
proto::RiskerInfo& Gatherer(Context& context, int64_t id, const row::MineralPoint& point) {
  proto::RiskerInfo& risker = RiskerById(context, id);
  Require(risker.risker_job() == proto::LifeRisker);
  Require(game::IsProfessionWithin(context.tables, risker.risker_race(), risker.career(), point.CarreId));
  Require(risker.big_state() == proto::RBST_Stroll && risker.risker_state() != proto::RST_DEAD, kRiskerBusy);
  return risker;
}

// As the client shows it: the building's and the mountains' share, and each gatherer's; one who reaches no step of
// the ability shares that of the one before.
int64_t TeamYield(const Context& context, const row::BuildingCollect& collect, const row::MineralPoint& point,
                  int32_t mountains, const std::vector<const proto::RiskerInfo*>& team) {
  // With an addition of 10, 2 mountains and a speed of 5 the team starts from 20. The sum is
  // widened first so that the product cannot overflow.
  int64_t yield = int64_t{collect.AdditionValue} + int64_t{mountains} * point.ProduceSpeed;
  Ptr<const row::WorkerAdd> step;
  for (const proto::RiskerInfo* risker : team) {
    const int32_t ability = ValueOf(*risker, static_cast<proto::RiskerPropertyType>(point.Ability));
    // The step found is carried over to the next gatherer, so the order of the team can change the
    // yield. The first one has none to fall back on.
    step = game::FindWorkerStep<row::WorkerAdd>(context.tables, collect.WorkerAddIndex, ability, step);
    yield += game::CollectBonus(collect, step);
  }
  return yield;
}

void AssignMineral(Context& context, const proto::C2S_AssignProductionMineral& request,
                   proto::S2C_AssignProductionMineral&) {
  proto::BuildingInfo& building = BuildingById(context, request.building_id());
  const row::BuildingCollect& collect =
      Required(FunctionOf<row::BuildingCollect>(context, building, proto::BFT_Collect));
  // A mineral id of 0 marks a mine without a team.
  Require(building.status() == proto::DEFAULT && building.mineral_id() == 0);
  const row::MineralPoint& point = Required(context.tables.GetConfigByID<row::MineralPoint>(request.mineral_id()));
  const int32_t mountains = MountainsOffering(context, point.ID);
  Require(mountains > 0, proto::EC43);
  const auto& ids = request.risker_ids();
  // The slots that BuyLine sold add to the first ones: 2 and 1 bought allow a team of 3.
  Require(!ids.empty() && ids.size() <= collect.OriginAssignSlot + building.open_line());
  // Sorting a copy brings equal ids together while the request keeps its order. An adventurer
  // named twice would otherwise count twice in the yield.
  std::vector<int64_t> seen(ids.begin(), ids.end());
  std::ranges::sort(seen);
  Require(std::ranges::adjacent_find(seen) == seen.end());

  std::vector<const proto::RiskerInfo*> team;
  for (const int64_t id : ids) {
    proto::RiskerInfo& risker = Gatherer(context, id, point);
    // Done after this gatherer's checks, which want a strolling adventurer.
    risker.set_big_state(proto::RBST_Working);
    risker.set_risker_state(proto::RST_Collecting);
    risker.set_working_building_id(building.id());
    team.push_back(&risker);
  }
  building.set_mineral_id(point.ID);
  *building.mutable_mineral_risker_ids() = ids;
  // The fields named for gold hold the mineral's yield here, and the moment when the gathering
  // ends.
  building.set_production_gold(static_cast<int32_t>(TeamYield(context, collect, point, mountains, team)));
  building.set_gold_full_time(context.now + point.ProductionTime * kSecond);
  // Pushed once everything is set, so that the client gets finished records.
  for (const proto::RiskerInfo* risker : team) PushRisker(context, *risker);
  PushBuilding(context, building);
}
RULE(AssignMineral);

}  // namespace
}  // namespace server
