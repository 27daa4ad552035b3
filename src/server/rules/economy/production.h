// Production lines, and the workers that production and sale buildings need.
#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "server/rule.h"

namespace server {

inline constexpr proto::ErrorMessage kNoWorker = proto::EC70;
inline constexpr proto::ErrorMessage kNoFreeLine = proto::EC71;

// The lines of a building, by index, which counts from 1.
std::vector<proto::BuildingProductionInfo*> LinesOf(Context& context, int64_t building_id);
void PushLines(Context& context, int64_t building_id);

// The worker's next product on that line: it begins when the worker is free, and takes as long as the worker's skill
// allows. Nothing is checked or paid.
void StartProduct(Context& context, const proto::BuildingInfo& building, proto::BuildingProductionInfo& line,
                  const row::RecipeItem& recipe);
// The row of the building's lines: that of its production, or else of its equipment making.
Ptr<const row::BuildingProduct> LinesFunctionOf(const Context& context, const proto::BuildingInfo& building);

// Whether the building has a post for a worker: it makes, forges or sells.
bool NeedsWorker(const Context& context, const proto::BuildingInfo& building);
// None while the building has no worker.
proto::RiskerInfo* WorkerOf(Context& context, const proto::BuildingInfo& building);

// The timer of a building that has no lines (a shop's sale, a house's rent, a mine's gathering), which a request for
// line 0 of C2S_FinishProductionItem ends at once for diamonds. Each domain that keeps such a timer registers how its
// function ends and pays, with FINISH_TIMER; the one of the building's first such function runs.
using TimerFinisher = void (*)(Context& context, proto::BuildingInfo& building, proto::S2C_FinishProductionItem& reply);
void AddTimerFinisher(proto::BuildingFuncType function, TimerFinisher finish);

// The price in diamonds of ending a timer of the building at once, which ends then and makes, sells or gathers the
// item (-1 for none). The first sales, productions, constructions and upgrades that the constants list are free.
int64_t DiamondsToFinish(const Context& context, const proto::BuildingInfo& building, int64_t end_time,
                         int32_t item_id = -1);

// The worker's post ends, and what it was making waits for the next worker.
void ReleaseWorker(Context& context, proto::BuildingInfo& building);

}  // namespace server

#define FINISH_TIMER(function, finish) AT_STARTUP(::server::AddTimerFinisher(function, finish))
