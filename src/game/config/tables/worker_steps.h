// What a worker's ability takes off a time or adds to a yield. The client previews it and the server applies it. Where
// a step is none, the worker brings nothing.
#pragma once

#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/table_store.h"

namespace game {

// The last step of the group that the ability reaches, walking in table order. If it reaches none, `start`, or else
// the group's first. `Step` is row::WorkerTimeReduce or row::WorkerAdd.
template <class Step>
engine::Ptr<const Step> FindWorkerStep(const TableStore& tables, int32_t group, int32_t ability,
                                       engine::Ptr<const Step> start = nullptr) {
  engine::Ptr<const Step> choice = start;
  for (const auto step : tables.GetConfigs<Step>([&](const Step& each) { return each.Index == group; })) {
    if (!choice || step->AbilityNum <= ability) choice = step;
    if (step->AbilityNum >= ability) break;
  }
  return choice;
}

// Of a construction, an upgrade or the unlocking of a block. Never longer than without the worker.
int32_t ReducedWorkTime(int32_t time, engine::Ptr<const row::WorkerTimeReduce> step);
// Of a recipe.
float ReducedProductTime(int32_t time, engine::Ptr<const row::WorkerTimeReduce> step);

float SaleBonus(const row::BuildingSale& sale, engine::Ptr<const row::WorkerAdd> step);
// As it counts in the building's total, rounded up; and as it is shown for a single worker, rounded down.
int64_t CollectBonus(const row::BuildingCollect& collect, engine::Ptr<const row::WorkerAdd> step);
int64_t SingleCollectBonus(const row::BuildingCollect& collect, engine::Ptr<const row::WorkerAdd> step);

}  // namespace game
