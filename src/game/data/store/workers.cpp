// Previews of what a worker brings. The server decides the real times and yields.
#include "game/config/rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/worker_steps.h"
#include "game/core/log/debuger.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/mineral_data.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/store/state.h"

namespace game {
namespace {

// The tutorial's first house shows at least this long, so that a builder is worth assigning.
constexpr int64_t kFirstHouseMilliseconds = 480'000;

// The worker's value for the given ability selects a row within the group. `start` is handed on to
// the search, which lets GetCollectValue carry a step from one worker to the next.
Ptr<const row::WorkerAdd> BonusStep(int32_t group, const RiskerInfoData& worker, int32_t ability,
                                    Ptr<const row::WorkerAdd> start = nullptr) {
  const int32_t value = worker.Item(static_cast<proto::RiskerPropertyType>(ability));
  return FindWorkerStep(*ExcelToJSONConfigManager::Current(), group, value, start);
}

int32_t TimeWithBuilder(int32_t time, int32_t group, const Shared<RiskerInfoData>& worker) {
  // Without a worker the time is returned unchanged, so the preview then shows the plain duration.
  if (!worker) return time;
  const int32_t ability = worker->Item(proto::BuildingProduction);
  return ReducedWorkTime(time, PlayerDataManager::S().GetWorkerTimeReduce(group, ability));
}

// `job` is a record with a start and an end, of which `remaining_ms` are left.
template <class Job>
WorkPreview PreviewWork(const Job& job, int64_t remaining_ms, int32_t time, int32_t time_with_worker) {
  // Both ends are converted before the subtraction, so it is done in floating point and cannot
  // overflow an integer.
  const double duration = static_cast<double>(job.end_time()) - static_cast<double>(job.start_time());
  const auto remaining = static_cast<double>(remaining_ms);
  // The share of the job still to do is applied to the worker's time. A job of 600,000 ms with
  // 300,000 ms left is half done, so a worker's time of 480 leaves 240. A job with equal start and
  // end gives 0 instead of a division by zero.
  return {.remaining = duration == 0 ? 0 : ToInt<int64_t>(time_with_worker * remaining / duration),
          .seconds_before_worker = ToInt(remaining / 1000),
          .total_time = static_cast<float>(time),
          .is_over = remaining_ms <= 0};
}

// Callers take a result of zero or less to mean that the work is over.
int64_t MillisecondsUntil(int64_t end_time) { return TimerManager::S().DiffTime(end_time).WholeMilliseconds(); }

}  // namespace

Ptr<const row::WorkerTimeReduce> PlayerDataManager::GetWorkerTimeReduce(int32_t group, int32_t ability) const {
  return FindWorkerStep<row::WorkerTimeReduce>(*ExcelToJSONConfigManager::Current(), group, ability);
}

int32_t PlayerDataManager::GetBuildingTime(Ptr<const row::BuildingLevel> level) const {
  // The cost of reaching a level is looked up under the level below it, so level 3 asks with 2. A
  // null level or a missing cost gives a time of 0.
  const auto cost = level ? GetBuildingCost(level->BuidlingID, level->Level - 1, true) : nullptr;
  return cost ? cost->BuildingTime : 0;
}

WorkPreview PlayerDataManager::GetBuildBuildingCostTimeByRisker(const Shared<BuildingInfoData>& building,
                                                                const Shared<RiskerInfoData>& worker) const {
  // With no building, or one in the DEFAULT status, there is no work to preview, and the result is
  // an empty one.
  if (!building || building->GetBuildingStatus() == proto::DEFAULT) return {};
  const proto::BuildingInfo& info = building->Info();
  const int64_t remaining = MillisecondsUntil(info.end_time());
  const bool is_first_house = building->IsFirstBuildHouseForGuide();
  const auto cost = FindRow<row::BuildingCost>(info.building_cost_id());
  if (!cost) {
    Debuger::LogErrorFormat("Server data not exist buildingCostId! buildingCostId：{0}", info.building_cost_id());
    return {};
  }
  // Work whose time is up needs no more time, out of the whole of it: it reads as done, not as unknown.
  if (remaining <= 0 && !is_first_house) return {.total_time = static_cast<float>(cost->BuildingTime), .is_over = true};
  // A building under creation uses its own level's reduction group, and other work uses that of
  // the next level. If that level has no config, the worker does not change the time.
  const auto level = info.status() == proto::CREATE ? building->LevelConfig() : building->NextLevelConfig();
  const int32_t time = cost->BuildingTime;
  // With 60,000 ms left, the first house still shows 480,000. The floor is positive, so
  // PreviewWork does not report the house as over even when its real time has run out.
  const int64_t shown = is_first_house ? std::max(remaining, kFirstHouseMilliseconds) : remaining;
  WorkPreview preview =
      PreviewWork(info, shown, time, level ? TimeWithBuilder(time, level->TimeReduceIndex, worker) : time);
  // Only the first house gets here with its time already past, since other buildings returned
  // above. With a worker its remaining time drops to 0, while seconds_before_worker keeps the
  // floor of 480, so the worker appears to save all of it.
  if (remaining < 0 && worker) preview.remaining = 0;
  return preview;
}

WorkPreview PlayerDataManager::GetRegionCostTimeByRisker(const Shared<ReginInfoData>& region,
                                                         const Shared<RiskerInfoData>& worker) const {
  // The config row supplies both the full time and the reduction group, so without it the preview
  // is empty.
  if (!region || !region->cfgInfo) return {};
  const int32_t time = region->cfgInfo->UnlockTime;
  return PreviewWork(region->blockInfo, MillisecondsUntil(region->blockInfo.end_time()), time,
                     TimeWithBuilder(time, region->cfgInfo->TimeReduceIndex, worker));
}

float PlayerDataManager::GetRiskerProductTime(Ptr<const row::RecipeItem> recipe, int64_t risker_id,
                                              const Shared<BuildingInfoData>& building) const {
  if (!recipe || risker_id <= 0) return 0;
  // GetRiskerProduceCapacity gives 0 for a missing worker or building, so the reduction is then
  // looked up with an ability of 0.
  const int32_t ability = ToInt(GetRiskerProduceCapacity(GetRiskerInfoById(risker_id), building));
  return ReducedProductTime(recipe->ProductTime, GetWorkerTimeReduce(recipe->TimeReduceIndex, ability));
}

// Picks the property of a worker that counts in this building. Product is tested before Sale, so a
// building with both never uses the sale's ability. A product building whose first function is
// neither BFT_Product nor BFT_Equip ends at FarmeProduction, as does one with neither function.
proto::RiskerPropertyType PlayerDataManager::GetBuildingProduceCapacity(
    const Shared<BuildingInfoData>& building) const {
  if (!building) return {};
  const LevelFuctions& functions = *building->LevelFuns();
  if (functions.Product) {
    // Only the first function type is read, so a level with Product set must list at least one.
    const int32_t first_function = building->LevelConfig()->FunctionTypes[0];
    if (first_function == proto::BFT_Product) return proto::CookProduction;
    if (first_function == proto::BFT_Equip) return proto::MakeProduction;
  } else if (functions.Sale) {
    return static_cast<proto::RiskerPropertyType>(functions.Sale->Ability);
  }
  return proto::FarmeProduction;
}

float PlayerDataManager::GetRiskerProduceCapacity(const Shared<RiskerInfoData>& worker,
                                                  const Shared<BuildingInfoData>& building) const {
  if (!worker || !building) return 0;
  return static_cast<float>(RiskerInfoData::GetPropertyValue(worker->Info(), GetBuildingProduceCapacity(building)));
}

Yield<float> PlayerDataManager::GetRiskerGoldCapacity(const Shared<RiskerInfoData>& worker,
                                                      Ptr<const row::BuildingSale> sale) const {
  if (!sale) return {};
  // The base is paid with or without a worker, and the worker's share is reported separately.
  return {.base = static_cast<float>(sale->BaseNum),
          .workers = worker ? SaleBonus(*sale, BonusStep(sale->WorkerAddIndex, *worker, sale->Ability)) : 0};
}

float PlayerDataManager::GetRoomGoldCapacity(Ptr<const row::BuildingLiveHouse> house) const {
  // A time of zero would divide by zero below, so it yields no gold.
  if (!house || house->ProduceGoldTime == 0) return 0;
  // Both sides are converted first to keep the fraction: 10 gold over a time of 4 is 2.5, not 2.
  return static_cast<float>(house->BaseGold) / static_cast<float>(house->ProduceGoldTime);
}

// The point must be among those the player holds, because both its output and the ability it asks
// for come from there. Otherwise the yield is empty.
Yield<int64_t> PlayerDataManager::GetCollectValue(const std::vector<int64_t>& risker_ids,
                                                  Ptr<const row::BuildingCollect> collect, int32_t point_id) const {
  const auto point = ValueAt(MineralPoints(), point_id);
  if (!collect || !point) return {};
  Yield<int64_t> yield{.base = int64_t{collect->AdditionValue} + point->GetProduceNum()};
  // Declared outside the loop so that it outlives each worker. The order of risker_ids can
  // therefore change the total.
  Ptr<const row::WorkerAdd> step;
  for (const int64_t id : risker_ids) {
    const auto worker = GetRiskerInfoById(id);
    // An id without a worker adds nothing and leaves the carried step as it was.
    if (!worker) continue;
    // A worker who reaches no step shares that of the one before.
    step = BonusStep(collect->WorkerAddIndex, *worker, point->Data->Ability, step);
    yield.workers += CollectBonus(*collect, step);
  }
  return yield;
}

int64_t PlayerDataManager::GetRiskerCollectValue(int64_t risker_id, Ptr<const row::BuildingCollect> collect,
                                                 int32_t point_id) const {
  const auto point = ValueAt(MineralPoints(), point_id);
  const auto worker = GetRiskerInfoById(risker_id);
  if (!collect || !point || !worker) return 0;
  // No earlier step is passed in, so this worker is judged alone. Adding up these values for a
  // group need not give the workers' part of GetCollectValue.
  return SingleCollectBonus(*collect, BonusStep(collect->WorkerAddIndex, *worker, point->Data->Ability));
}

}  // namespace game
