/*
 * Turns a worker's step into a shorter time or a larger yield, as a fixed amount plus a share of
 * the base value. Without a step, times come back unchanged and bonuses are 0.
 */
#include "game/config/tables/worker_steps.h"

#include "engine/base/math.h"

namespace game {
namespace {

// Ratios count in hundred-thousandths: 25,000 is a quarter.
constexpr int32_t kWholeRatio = 100'000;

// `amount` is 64 bits wide so that the product of two 32-bit values cannot overflow before the
// division.
int64_t WholeShare(int64_t amount, int32_t ratio) { return amount * ratio / kWholeRatio; }

float ExactShare(int32_t amount, int32_t ratio) {
  return static_cast<float>(amount) * static_cast<float>(ratio) / kWholeRatio;
}

}  // namespace

int32_t ReducedWorkTime(int32_t time, engine::Ptr<const row::WorkerTimeReduce> step) {
  if (!step) return time;
  const int64_t reduced = time - (step->ReduceTime + WholeShare(time, step->ReduceRatio));
  // MaxReduceTime is the shortest time allowed, not the largest cut. With time 600, ReduceTime 30
  // and ratio 25,000, 600 - (30 + 150) = 420, which a MaxReduceTime of 450 lifts to 450. The outer
  // min keeps a limit above `time` from lengthening the work.
  return static_cast<int32_t>(std::min<int64_t>(time, std::max<int64_t>(step->MaxReduceTime, reduced)));
}

float ReducedProductTime(int32_t time, engine::Ptr<const row::WorkerTimeReduce> step) {
  if (!step) return static_cast<float>(time);
  // The cut is rounded up, not the result: for time 90, ReduceTime 5 and ratio 12,500 it is 16.25,
  // so 17, which leaves 73.
  const float reduction = std::ceil(static_cast<float>(step->ReduceTime) + ExactShare(time, step->ReduceRatio));
  return std::max(static_cast<float>(step->MaxReduceTime), static_cast<float>(time) - reduction);
}

float SaleBonus(const row::BuildingSale& sale, engine::Ptr<const row::WorkerAdd> step) {
  return step ? static_cast<float>(step->AddNum) + ExactShare(sale.BaseNum, step->AddRatio) : 0;
}

int64_t CollectBonus(const row::BuildingCollect& collect, engine::Ptr<const row::WorkerAdd> step) {
  if (!step) return 0;
  // An AdditionValue of 50 at ratio 25,000 gives 12.5, so 13 here but 12 in SingleCollectBonus.
  return step->AddNum + engine::ToInt<int64_t>(std::ceil(ExactShare(collect.AdditionValue, step->AddRatio)));
}

int64_t SingleCollectBonus(const row::BuildingCollect& collect, engine::Ptr<const row::WorkerAdd> step) {
  return step ? step->AddNum + WholeShare(collect.AdditionValue, step->AddRatio) : 0;
}

}  // namespace game
